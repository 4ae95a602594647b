# Tremor built from Debian's source, with the fuzz build's sanitizers and coverage, so that
# libFuzzer is guided inside the decoder too. scripts/build unpacks the source into this folder.
# The headers stay libvorbisidec-dev's, which are of the same version.
enable_language(C)
set(tremor_dir ${PROJECT_BINARY_DIR}/tremor)
if(NOT EXISTS ${tremor_dir}/vorbisfile.c)
    message(FATAL_ERROR "Tremor's source is missing from ${tremor_dir}; scripts/build fuzz fetches it.")
endif()

# The sources of libvorbisidec_la in its Makefile.am.
set(tremor_sources mdct block window synthesis info floor1 floor0 vorbisfile res012 mapping0
                   registry codebook sharedbook)
list(TRANSFORM tremor_sources PREPEND ${tremor_dir}/)
list(TRANSFORM tremor_sources APPEND .c)
add_library(tremor STATIC ${tremor_sources})
# Its configure finds libogg, which stays Debian's, by pkg-config.
pkg_check_modules(ogg REQUIRED IMPORTED_TARGET ogg)
target_link_libraries(tremor PUBLIC PkgConfig::ogg)
# What its configure defines on a machine that is not ARM.
target_compile_definitions(tremor PRIVATE _REENTRANT USE_MEMORY_H)
target_compile_options(tremor PRIVATE -fsigned-char)
# Its warnings are not ours to mend. Its fixed-point arithmetic lets signed sums and shifts wrap in
# every block of sound, and it shifts by what it has read before checking the result, so those
# checks would end each run at the first Vorbis file. AddressSanitizer still watches its memory.
target_compile_options(tremor PRIVATE -w -fno-sanitize=signed-integer-overflow,shift)
set_target_properties(tremor PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
