#include "gui/paint/cursor.h"

#include <utility>

namespace tessel {
namespace {

using namespace platform;

constexpr std::pair<std::u16string_view, SystemCursor> cursors[] = {
    {u"ARROW", IDC_ARROW},     {u"HAND", IDC_HAND},
    {u"IBEAM", IDC_IBEAM},     {u"SIZENESW", IDC_SIZENESW},
    {u"SIZENS", IDC_SIZENS},   {u"SIZENWSE", IDC_SIZENWSE},
    {u"SIZEWE", IDC_SIZEWE},   {u"WAIT", IDC_WAIT},
    {u"SIZEALL", IDC_SIZEALL}, {u"NO", IDC_NO},
    {u"HELP", IDC_HELP},       {u"APPSTARTING", IDC_APPSTARTING},
};

} // namespace

bool Cursor::parse(std::u16string_view name) {
    handle_ = {};
    for (const auto& [known_name, cursor] : cursors)
        if (name == known_name) handle_ = LoadCursorW(cursor);
    return handle_ != HCURSOR{};
}

void Cursor::apply() const {
    SetCursor(handle_ == HCURSOR{} ? LoadCursorW(IDC_ARROW) : handle_);
}

} // namespace tessel
