#include "platform/desktop/environment.h"
#include "platform/desktop/first_tune.h"
#include "platform/desktop/sdl_host.h"
#include "platform/device.h"
#include "platform/shell/resources.h"
#include "platform/storage/mounts.h"
#include "platform/win_main.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>

namespace {

int refuse_to_start(const std::string& reason) {
    std::fprintf(stderr, "Chimeforge: %s\n", reason.c_str());
    return 2;
}

std::string read_variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string executable_path() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

} // namespace

int main() {
    using namespace platform;
    // Large blocks get pages of their own, given back when freed. Otherwise glibc raises this bound
    // as such blocks come and go, and a buffer that grows by steps, as libogg's does for cover art,
    // leaves each of its earlier sizes behind as a hole in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A handset's process has one heap. With one for each thread, what a file took while it played
    // on the player's thread would stay held while it is cut on the window's.
    mallopt(M_ARENA_MAX, 1);

    const auto chosen = read_environment(read_variable);
    if (const auto* error = std::get_if<EnvironmentError>(&chosen))
        return refuse_to_start(error->line);
    const auto& environment = std::get<Environment>(chosen);

    const Mounts mounts({environment.store, environment.card, executable_path()});
    if (!mounts.is_usable())
        return refuse_to_start("CHIMEFORGE_STORE: cannot make the folder " + environment.store);
    if (mounts.is_new()) write_first_tune();

    SdlHost host(environment.zoom);
    if (!host.has_display()) return refuse_to_start("there is no display to open a window on");

    const Device device(environment.device, host);
    return WinMain(program_instance, {});
}
