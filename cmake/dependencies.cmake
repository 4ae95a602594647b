# Every library comes from a Debian package; scripts/packages.txt lists them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(sdl2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)

add_library(codecs INTERFACE)
foreach(codec mp3lame mad vorbisidec ogg mpcdec gsm)
    find_library(${codec}_library ${codec} REQUIRED)
    target_link_libraries(codecs INTERFACE ${${codec}_library})
endforeach()
