#pragma once

#include "base/liba/nocopy.h"
#include "base/liba/string_translator.h"
#include "gui/paint/color.h"
#include "gui/paint/cursor.h"
#include "gui/paint/font.h"
#include "gui/paint/picture.h"
#include "gui/paint/point.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

class PropertiesImpl;

/// A control that a skin declares for one of its forms.
struct ControlEntry {
    std::u16string name;
    std::u16string kind;
};

/// The skin and the language that forms and controls read. Main thread only.
///
/// A lookup names a form and one of its controls, or no form and a kind of control. With neither,
/// and for a key that the section lacks, it gives the fallback. A form, control or kind that the
/// skin lacks is fatal, and so is any lookup in a skin that is not valid.
class Properties : liba::Nocopy {
public:
    /// Every form observes the properties it was built with for as long as it lives.
    class Observer {
    public:
        virtual ~Observer() = default;
        /// The skin or the language has changed: read everything again.
        virtual void on_properties_changed() = 0;
    };

    Properties();
    Properties(std::u16string_view skin_path, Point screen_size);
    ~Properties();

    bool is_valid() const;
    /// Whether the skin has this version id, unless that is empty, and suits device and screen.
    bool check_version(std::u16string_view version_id, Point screen_size) const;

    /// Whether the skin is valid and has a variant of the form that fits.
    bool has_form(std::u16string_view form) const;

    /// The new skin replaces the old one even when it is not valid.
    void load_skin(std::u16string_view skin_path, Point screen_size);
    void load_skin_and_language(std::u16string_view skin_path, std::u16string_view language_file,
                                Point screen_size);
    /// Keeps the old language when the file does not load.
    bool load_language(std::u16string_view language_file);

    std::u16string get_skin_file() const;
    const std::u16string& get_language_file() const { return translator_.file_name(); }

    void add_observer(Observer& observer);
    void remove_observer(Observer& observer);
    /// Has every observer reload, oldest first. All three loads end with this.
    void refresh_skin();

    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;
    std::u16string translate(std::u16string_view key) const { return translate(key, key); }

    using Name = std::u16string_view;

    /// Integers, points and pictures from the skin come at its scale; a fallback is not scaled.
    int get_int(Name form, Name section, Name key, int fallback) const;
    int get_int_unscaled(Name form, Name section, Name key, int fallback) const;
    Point get_point(Name form, Name section, Name key, Point fallback) const;
    /// A text from the skin is translated; the fallback is not.
    std::u16string get_string(Name form, Name section, Name key,
                              std::u16string_view fallback) const;
    Color get_color(Name form, Name section, Name key, Color fallback) const;
    Cursor get_cursor(Name form, Name section, Name key, Cursor fallback) const;
    Picture get_picture(Name form, Name section, Name key, const Picture& fallback) const;
    Font get_font(Name form, Name section, Name key, const Font& fallback) const;

    /// The properties of the form itself. This integer is not scaled.
    int get_form_int(Name form, Name key, int fallback) const;
    Point get_form_point(Name form, Name key, Point fallback) const;
    Picture get_form_picture(Name form, Name key, const Picture& fallback) const;

    int get_control_count(Name form) const;
    ControlEntry get_control_entry(Name form, int index) const;

private:
    std::unique_ptr<PropertiesImpl> skin_;
    liba::StringTranslator translator_;
    std::vector<Observer*> observers_;
};

} // namespace tessel
