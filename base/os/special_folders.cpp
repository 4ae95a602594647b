/*
 * Asks the platform for the program's path and for the folders that the path macros stand for.
 */
#include "base/os/special_folders.h"

#include "platform/storage/mounts.h"

namespace os {

std::u16string get_module_file_name() {
    return platform::module_path();
}

std::u16string get_special_folder(int number) {
    return std::u16string(platform::special_folder(number));
}

// These are filled before main, and C++ leaves the order between files open, so another file's
// static initialiser must not read them.
const std::u16string folder_my_documents = get_special_folder(platform::CSIDL_PERSONAL);
const std::u16string folder_windows = get_special_folder(platform::CSIDL_WINDOWS);
const std::u16string folder_startup = get_special_folder(platform::CSIDL_STARTUP);
const std::u16string folder_programs = get_special_folder(platform::CSIDL_PROGRAMS);
const std::u16string folder_program_files = get_special_folder(platform::CSIDL_PROGRAM_FILES);
const std::u16string folder_start_menu = get_special_folder(platform::CSIDL_STARTMENU);

} // namespace os
