set(SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough)
# Designated initialisers leave fields out on purpose, and g++ 12 sees overlaps in plain string
# assignments that are not there (its bug 105329).
add_compile_options(-Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# At -O2, g++ would otherwise vectorise only the loops whose length it knows.
add_compile_options(-ftree-vectorize)

if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS SANITIZED_BUILD)
    add_link_options(-fsanitize=${SANITIZERS})
endif()
if(SANITIZERS MATCHES "fuzzer")
    add_compile_options(-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/unguided.txt)
endif()
