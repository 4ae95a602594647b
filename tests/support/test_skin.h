#pragma once

#include "tests/support/test_storage.h"

#include <string>
#include <string_view>

namespace test {

/// Compiles a skin source (see docs/skins.md) onto the device and gives its path there. The
/// <skin> element may be left out, which makes a skin for any screen at scale 1:
///
///     tessel::Properties properties(test::build_skin(storage, R"(
///         <form name="Form">
///           <point Size="100 80"/> <picture Background="#000080"/>
///           <control name="btnOk" kind="Auto.Button"> <point Size="40 20"/> </control>
///         </form>)"), {240, 320});
std::u16string build_skin(const TestStorage& storage, const std::string& source,
                          std::u16string_view path = u"\\skin\\test.skin");

} // namespace test
