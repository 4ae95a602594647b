/*
 * Gives read_environment a lookup into a map instead of the process's real variables and checks
 * the settings or the error that comes back. The result holds either an Environment or an
 * EnvironmentError, and std::get throws on the wrong one, so an unexpected outcome fails the test
 * without a check of its own.
 */
#include "platform/desktop/environment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace {

using namespace platform;
using Variables = std::map<std::string, std::string>;

// The map is a copy, so it can be added to freely: emplace sets HOME only where a case has not,
// and looking up an unset name gives an empty string.
auto read_with(Variables variables) {
    variables.emplace("HOME", "/usr");
    return read_environment([&](const char* name) { return variables[name]; });
}

TEST(Environment, ChoosesTheScreenAndZoomByTheDevice) {
    // Where no zoom is given, the 240 by 320 screen expects 2 and the others 1, even the one that
    // is a single row taller. A given zoom leaves the screen's size alone.
    const struct {
        Variables variables;
        DeviceKind kind;
        SIZE screen;
        int zoom;
    } cases[] = {
        {{}, DeviceKind::pocket_pc, {480, 640}, 1},
        {{{"CHIMEFORGE_DEVICE", "pocketpc-classic"}}, DeviceKind::pocket_pc_classic, {240, 320}, 2},
        {{{"CHIMEFORGE_DEVICE", "smartphone"}, {"CHIMEFORGE_SCREEN", "240x321"}},
         DeviceKind::smartphone,
         {240, 321},
         1},
        {{{"CHIMEFORGE_ZOOM", "4"}}, DeviceKind::pocket_pc, {480, 640}, 4},
    };
    for (const auto& [variables, kind, screen, zoom] : cases) {
        const auto environment = std::get<Environment>(read_with(variables));
        EXPECT_EQ(environment.device.kind, kind);
        EXPECT_EQ(environment.device.screen, screen);
        EXPECT_EQ(environment.zoom, zoom);
    }
}

TEST(Environment, FindsTheStore) {
    // The program's own folder name is added below the data folder, whether that comes from HOME
    // or XDG_DATA_HOME. A store named outright is used as it is, with a relative one starting from
    // the current folder.
    const std::pair<Variables, std::string> cases[] = {
        {{}, "/usr/.local/share/chimeforge"},
        {{{"XDG_DATA_HOME", "/data"}}, "/data/chimeforge"},
        {{{"CHIMEFORGE_STORE", "here"}}, std::filesystem::current_path() / "here"},
    };
    for (const auto& [variables, store] : cases) {
        const auto environment = std::get<Environment>(read_with(variables));
        EXPECT_EQ(environment.store, store);
        // With no card named, HOME serves as the card.
        EXPECT_EQ(environment.card, "/usr");
    }
}

TEST(Environment, NamesABadValue) {
    // The screens lack a part, have one too many, are negative or overflow an int; 0 and 5 lie
    // just outside the zooms, of which 4 is accepted above.
    const Variables::value_type cases[] = {
        {"CHIMEFORGE_DEVICE", "watch"},    {"CHIMEFORGE_SCREEN", "240"},
        {"CHIMEFORGE_SCREEN", "240x"},     {"CHIMEFORGE_SCREEN", "240x320x1"},
        {"CHIMEFORGE_SCREEN", "-240x320"}, {"CHIMEFORGE_SCREEN", "99999999999x320"},
        {"CHIMEFORGE_ZOOM", "0"},          {"CHIMEFORGE_ZOOM", "5"},
        {"CHIMEFORGE_ZOOM", "1.5"},        {"CHIMEFORGE_CARD", "/no/such/folder"},
    };
    // The message must open with the name and the value as given, such as CHIMEFORGE_ZOOM is "5".
    for (const auto& variable : cases)
        EXPECT_THAT(std::get<EnvironmentError>(read_with({variable})).line,
                    testing::StartsWith(variable.first + " is \"" + variable.second + '"'));
}

} // namespace
