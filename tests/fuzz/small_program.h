#pragma once

#include "tests/support/test_storage.h"

#include <string>
#include <vector>

// The program with a skin that has every kind of control and property, yet is small enough to be
// loaded many times a second, and for a mutation to hit something that matters.
namespace fuzz {

/// As a plain file, and as an archive with its pictures.
std::vector<std::string> small_skins();

/// Puts the small skin and its pictures in the default skin's place.
void install_small_skin(const test::TestStorage& storage);

/// Takes the program through all its forms, with these bytes as its skin. The
/// fatal report of a skin that lacks something ends the run; any other is a failure.
void run_small_program(std::string_view skin);

} // namespace fuzz
