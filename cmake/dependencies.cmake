# Every library comes from a Debian package; scripts/packages.txt lists them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(sdl2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)

add_library(codecs INTERFACE)
set(codecs mp3lame mad vorbisidec ogg mpcdec gsm)
# A prebuilt library gives libFuzzer no coverage to follow, so the fuzz build compiles its own Tremor.
if(SANITIZERS MATCHES "fuzzer")
    include(cmake/tremor.cmake)
    list(REMOVE_ITEM codecs vorbisidec)
    target_link_libraries(codecs INTERFACE tremor)
endif()
foreach(codec ${codecs})
    find_library(${codec}_library ${codec} REQUIRED)
    target_link_libraries(codecs INTERFACE ${${codec}_library})
endforeach()
