/*
 * Builds a small skin and drives the whole program with it on a simulated device. skin_files()
 * compiles the source and keeps the resulting files in memory; small_skins() hands two of them out
 * as seeds, and install_small_skin() writes them all into a run's storage. run_small_program()
 * then puts the given bytes in the skin's place, queues the user's steps and calls WinMain. A
 * fatal error inside the program reaches it as an exception, through the wrapped
 * throw_fatal_error().
 */
#include "tests/fuzz/small_program.h"

#include "app/skins.h"
#include "platform/shell/resources.h"
#include "platform/text/unicode.h"
#include "platform/win_main.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_device.h"
#include "tools/skin_compiler/compiler.h"

#include <gmock/gmock.h>
#include <map>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The four panels of FormMain share the style Step, whose FormTemplate names the form Steps, so
// the controls of the steps are declared just once.
constexpr const char* skin_source = R"(<skin version="Chimeforge_1.00" devices="SP">
  <screen size="176 220"/> <screen size="220 176"/>
  <image name="a" border="2"><svg width="6" height="6"><circle cx="3" cy="3" r="3"/></svg></image>
  <image name="b" border="1" fill="tile"><svg width="9" height="9"><rect width="9" height="9"/></svg></image>
  <style name="Box">
    <point Position="2 2" Size="60 30" BorderMin="1 1"/> <picture Normal="a" Background="b"/>
    <font Normal="8 1 0 0 Tahoma"/> <color Normal="#FFFFFF"/> <string Text="Hint" AnchorX="RATIO"/>
  </style>
  <style name="Key" style="Box"> <string Action="BUTTON_NO_MENU" Cursor="HAND"/> <int TabOrder="1"/> </style>
  <style name="Step"> <point Size="99 99"/> <string FormTemplate="Steps" AnchorY="BOTH_SIDE"/> </style>
  <kind name="Bar"> <int Vertical="1" MinButtonSize="4" Page="1"/> <string KindTrack="Part"/> </kind>
  <kind name="Part" style="Box"/>
  <form name="FormMain">
    <point Size="99 99"/> <int StartPosition="3"/> <picture Background="b"/>
    <control name="MenuMain"/>
    <control name="pbPosition" style="Box"> <int WantFocus="0" TrackSize="4" Orientation="2"/> </control>
    <control name="panelFile" style="Step"/> <control name="panelStart" style="Step"/>
    <control name="panelFinish" style="Step"/> <control name="panelSave" style="Step"/>
  </form>
  <form name="Steps">
    <point Size="99 99"/>
    <control name="t" kind="Auto.Frame" style="Box"> <int Wrap="1" AutoSize="1" Ellipsis="1"/> </control>
    <control name="frmFolder" style="Box"/>
    <control name="lstFiles" style="Box">
      <int ItemHeight="9" IconWidth="8" ScrollWidth="5"/> <string KindScroll="Bar"/>
      <picture IconFolder="a"/> <font ItemNormal="7 0 1 1 Serif"/>
    </control>
    <control name="btnStart" style="Key"/> <control name="btnFinish" style="Key"/>
    <control name="chkPlay" style="Key"/> <control name="btnReedit"/> <control name="btnSave"/>
    <control name="btnAssign"/> <control name="btnExit"/>
  </form>
  <form name="FormConverting"> <control name="btnCancel"/> <control name="pbConverting"/> </form>
  <form name="FormReport">
    <point Size="90 90"/> <int StartPosition="2"/>
    <control name="btnOk"> <string Action="BUTTON_OK"/> </control>
    <control name="frmReport" style="Box"> <int Wrap="1"/> </control>
    <control name="p" kind="Auto.Panel" style="Step"/>
    <control name="i" kind="Auto.Picture" style="Box"> <picture Picture="a"/> </control>
  </form>
</skin>)";

/// By name. "zipped" is the archive.
const std::map<std::string, std::string>& skin_files() {
    // The compiler and the external commands run at the first call only; later calls return the
    // same map. The files are read into memory because the temporary folder goes away when the
    // lambda returns.
    static const auto files = [] {
        const test::TemporaryFolder folder;
        skin_compiler::compile(skin_source, "small.xml", folder.path() / "default.skin");
        // The conversions give the archive pictures of several formats: BMP with 24 bits and with
        // 1 bit per pixel, and GIF. Storing without compression (-0) leaves the skin's bytes as
        // they are inside the archive, so that a mutation there changes the skin itself and not a
        // compressed stream.
        test::run_command("cd " + test::shell_word(folder.path()) +
                          " && ffmpeg -v error -i a.png -pix_fmt bgr24 a.bmp"
                          " && ffmpeg -v error -i a_8.png -pix_fmt monob a_8.bmp"
                          " && ffmpeg -v error -i b.png b.gif"
                          " && zip -q0X all.zip default.skin *.bmp *.gif && mv all.zip zipped"
                          " && rm *.bmp *.gif *_x?*.png");
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            contents[entry.path().filename()] = test::read_file(entry);
        return contents;
    }();
    return files;
}

// Carries the place of a fatal report up to run_small_program(). It owns a copy of the text, as
// the view it is made from need not outlive the unwinding.
struct FatalError {
    std::u16string place;
};

// Only queues the steps, which are carried out while the program handles its messages.
void add_steps(test::Script& user) {
    using namespace platform;
    // With the second rotate() below, the forms are seen in both orientations; the skin lists a
    // screen for each.
    user.right_soft_key().press(VK_DOWN).back().drag({60, 40}, {60, 60}).press(VK_END).rotate();
    // Select, Start, Finish and Assign, wherever the skin has put the focus.
    for (int step = 0; step < 4; ++step)
        user.left_soft_key();
    user.wait(Milliseconds(100)).rotate().tap({50, 80}).press(VK_TAB).request_close();
}

} // namespace

// The label is the name to which the linker's --wrap option redirects calls of FATAL_ERROR_SYMBOL,
// so the program's own calls land here. The body must throw on every path to keep the promise of
// [[noreturn]].
[[noreturn]] void throw_fatal_error(std::u16string_view place,
                                    std::u16string_view message) asm("__wrap_" FATAL_ERROR_SYMBOL);

void throw_fatal_error(std::u16string_view place, std::u16string_view) {
    throw FatalError{std::u16string(place)};
}

// at() throws for a file that the commands did not yield, rather than pass on an empty seed.
std::vector<std::string> small_skins() {
    return {skin_files().at("default.skin"), skin_files().at("zipped")};
}

// This writes a skin too, so a caller with a skin of its own must write that afterwards.
void install_small_skin(const test::TestStorage& storage) {
    const fs::path folder = storage.host_path(app::default_skin).parent_path();
    for (const auto& [name, bytes] : skin_files())
        test::write_file(folder / name, bytes);
}

// A skin of 3001 bytes runs on kind 3001 % 3 = 1, and one byte more moves it to kind 2.
void run_small_program(std::string_view skin) {
    // The length chooses the kind, so that a mutation can change it.
    test::TestDevice device(test::all_device_kinds[skin.size() % 3], {176, 220});
    install_small_skin(device.storage());
    device.storage().write(u"\\z.wav", test::make_wav(1, 8000, {}));
    // Replaces only the skin: the pictures installed beside it stay, for the names in the mutated
    // bytes to refer to.
    device.storage().write(app::default_skin, skin);

    // Queued first, since WinMain does not return until the program has ended.
    add_steps(device.user());
    try {
        WinMain(platform::program_instance, {});
    } catch (const FatalError& error) {
        // These places report a form or control that the skin lacks or gets wrong. Any other place
        // is recorded as a failure, but does not stop the function, so the remaining steps are
        // still pumped.
        EXPECT_THAT(platform::to_utf8(error.place),
                    testing::AnyOf("report_no_form", "report_no_control",
                                   "Container::register_control",
                                   "ControlCheckBox::create_checkbox_impl"));
    }
    // Whatever the user had left to do.
    device.pump();
}

} // namespace fuzz
