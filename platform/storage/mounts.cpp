/*
 * Translates paths of the device into paths of this computer. A path is split into names, matched
 * first against the card and program folders and otherwise placed in the store; descend then finds
 * the spelling the host uses. The mounted layout and the change counter are plain globals set by
 * the constructor and destructor of Mounts, so to_host_path gives nothing while no Mounts object
 * lives. The cached folder listings are per thread and need no lock.
 */
#include "platform/storage/mounts.h"

#include "platform/closer.h"
#include "platform/storage/internal/stamp.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <sys/stat.h>

namespace platform {
namespace {

using Names = std::span<const std::u16string_view>;

constexpr std::u16string_view card_folder[] = {u"Storage Card"};
constexpr std::u16string_view program_folder[] = {u"Program Files", u"Chimeforge"};

constexpr std::pair<int, std::u16string_view> special_folders[] = {
    {CSIDL_PERSONAL, u"\\My Documents"},
    {CSIDL_WINDOWS, u"\\Windows"},
    {CSIDL_STARTUP, u"\\Windows\\StartUp"},
    {CSIDL_STARTMENU, u"\\Windows\\Start Menu"},
    {CSIDL_PROGRAMS, u"\\Windows\\Start Menu\\Programs"},
    {CSIDL_PROGRAM_FILES, u"\\Program Files"},
};

// Points into the living Mounts object, which therefore must stay where it is in memory.
const StorageLayout* mounted = nullptr;
int changes = 0;

// The names are views into path, which must outlive them. Empty names and "." vanish, and ".."
// takes back the name before it: \Windows\..\.\My Documents gives the single name My Documents.
std::vector<std::u16string_view> split_names(std::u16string_view path) {
    std::vector<std::u16string_view> names;
    while (!path.empty()) {
        const std::u16string_view name = path.substr(0, path.find_first_of(u"\\/"));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == u"..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != u".") {
            names.push_back(name);
        }
    }
    return names;
}

// Compares whole names, so \Storage Card2 does not count as lying in \Storage Card.
bool begins_with(Names path, Names folder) {
    return path.size() >= folder.size() &&
           std::ranges::equal(folder, path.first(folder.size()), equal_ignoring_case);
}

// lstat does not follow links, so a dangling link counts as an entry too.
bool exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// A folder's names by their lower case. Looking for a picture tries many names that are not
/// there, so the latest folder's are kept for as long as it stays the same.
const std::map<std::u16string, std::string>& spellings_in(const std::string& folder) {
    thread_local std::optional<Stamp> known_stamp;
    thread_local std::map<std::u16string, std::string> spellings;
    // Taken before the listing: a change made while the folder is being read then leaves an
    // outdated stamp behind, and the next call lists again.
    const auto stamp = Stamp::of(folder);
    if (stamp && stamp == known_stamp) return spellings;

    spellings.clear();
    const std::unique_ptr<DIR, Closer<closedir>> listing(opendir(folder.c_str()));
    known_stamp = listing ? stamp : std::nullopt;
    // When two entries differ only in case, emplace keeps the one listed first. Names that are not
    // valid UTF-8 are left out.
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr)
        if (const auto name = from_utf8(entry->d_name))
            spellings.emplace(to_lower(*name), entry->d_name);
    return spellings;
}

/// The folder's own spelling of a name; the given one when it has no such entry.
std::string spelling_in(const std::string& folder, std::u16string_view name) {
    std::string exact = to_utf8(name);
    if (exists(folder + '/' + exact)) return exact;
    const auto& spellings = spellings_in(folder);
    const auto found = spellings.find(to_lower(name));
    return found == spellings.end() ? exact : found->second;
}

std::string descend(std::string folder, Names names) {
    std::string exact = folder;
    for (const std::u16string_view name : names)
        exact += '/' + to_utf8(name);
    // Trying the whole path first means that one already spelt right needs no folder listings.
    if (exists(exact)) return exact;

    // Each name is looked up in the folder found so far. Below a missing folder nothing can be
    // listed, so the remaining names keep the spelling they were given, ready for a file to be
    // made there.
    for (const std::u16string_view name : names)
        folder += '/' + spelling_in(folder, name);
    return folder;
}

/// A zero would end the path early and half a surrogate pair would be replaced: either way the
/// path would name another file.
bool survives_as_utf8(std::u16string_view path) {
    return path.find(u'\0') == path.npos && from_utf8(to_utf8(path)) == path;
}

} // namespace

Mounts::Mounts(StorageLayout layout) : layout_(std::move(layout)) {
    mounted = &layout_;
    ++changes;
    // Must come before the loop below, which makes My Documents itself.
    new_ = !exists(descend(layout_.store, split_names(special_folder(CSIDL_PERSONAL))));
    std::error_code error;
    for (const auto& [number, path] : special_folders)
        std::filesystem::create_directories(descend(layout_.store, split_names(path)), error);
    // A failure to make a single folder is passed over; what counts is whether the store is a
    // directory in the end.
    usable_ = std::filesystem::is_directory(layout_.store, error);
}

Mounts::~Mounts() {
    mounted = nullptr;
    ++changes;
}

std::optional<HostPath> to_host_path(std::u16string_view device_path) {
    if (!mounted || device_path.empty() || !survives_as_utf8(device_path)) return std::nullopt;
    const auto split = split_names(device_path);
    const Names names = split;

    // The writable flag keeps its default of false here, which is what makes the card read-only.
    if (begins_with(names, card_folder))
        return HostPath{descend(mounted->card, names.subspan(std::size(card_folder)))};
    if (begins_with(names, program_folder)) {
        const std::string folder = mounted->executable.substr(0, mounted->executable.rfind('/'));
        return HostPath{descend(folder, names.subspan(std::size(program_folder))), true};
    }

    HostPath in_store{descend(mounted->store, names), true};
    // A mount is listed in its parent folder: the root, which has no names, gets Storage Card, and
    // \Program Files gets Chimeforge.
    for (const Names mount : {Names(card_folder), Names(program_folder)})
        if (mount.size() == names.size() + 1 && begins_with(mount, names))
            in_store.mount_points.push_back(mount.back());
    return in_store;
}

int mount_changes() {
    return changes;
}

std::u16string module_path() {
    if (!mounted) return {};
    std::u16string path;
    for (const std::u16string_view name : program_folder)
        path.append(u"\\").append(name);
    const std::string name = mounted->executable.substr(mounted->executable.rfind('/') + 1);
    return path + u'\\' + from_utf8(name).value_or(u"Chimeforge");
}

std::u16string_view special_folder(int number) {
    for (const auto& [known, path] : special_folders)
        if (known == number) return path;
    return {};
}

} // namespace platform
