#pragma once

#include <string>

namespace os {

/// The full path of the running program.
std::u16string get_module_file_name();

/// Empty when the device has no folder of that number.
std::u16string get_special_folder(int number);

extern const std::u16string folder_my_documents;
extern const std::u16string folder_windows;
extern const std::u16string folder_startup;
extern const std::u16string folder_programs;
extern const std::u16string folder_program_files;
extern const std::u16string folder_start_menu;

} // namespace os
