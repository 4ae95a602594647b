/*
 * Answers lookups of skin values and tells observers when the skin or the language changes.
 * PropertiesImpl holds the loaded skin and is replaced as a whole by each load, after which
 * refresh_skin calls the observers, who can then read the new values. A getter asks the skin for a
 * node of the type it needs and turns it into the result, applying the scale or the translator
 * where that belongs. Without such a node it returns the caller's fallback as given, neither
 * scaled nor translated.
 */
#include "gui/skin/properties.h"

#include "base/liba/stopwatch.h"
#include "base/os/log.h"
#include "gui/skin/device_match.h"
#include "gui/skin/properties_impl.h"

namespace tessel {

// Even without a skin there is an object here, so the other methods use skin_ with no null check.
Properties::Properties() : skin_(std::make_unique<PropertiesImpl>()) {}

// Tells nobody, unlike load_skin, as no observer can be registered yet.
Properties::Properties(std::u16string_view skin_path, Point screen_size)
    : skin_(std::make_unique<PropertiesImpl>(skin_path, screen_size)) {}

Properties::~Properties() = default;

bool Properties::is_valid() const {
    return skin_->header() != nullptr;
}

bool Properties::check_version(std::u16string_view version_id, Point screen_size) const {
    // The header has to be checked first, since the tests after it read from it. An empty
    // version_id accepts any version.
    const SkinHeader* header = skin_->header();
    return header && suits_device(header->devices) &&
           (version_id.empty() || version_id == header->version_id) &&
           suits_screen(*header, screen_size);
}

bool Properties::has_form(std::u16string_view form) const {
    return is_valid() && skin_->choose_variant(form);
}

void Properties::load_skin(std::u16string_view skin_path, Point screen_size) {
    // The old skin is dropped even if the new one turns out invalid. The observers are called in
    // both cases, and is_valid tells them apart.
    skin_ = std::make_unique<PropertiesImpl>(skin_path, screen_size);
    refresh_skin();
}

void Properties::load_skin_and_language(std::u16string_view skin_path,
                                        std::u16string_view language_file, Point screen_size) {
    // Set before the skin is loaded, so that the observers are called once and find both changes
    // in place.
    translator_ = liba::StringTranslator(language_file);
    load_skin(skin_path, screen_size);
}

bool Properties::load_language(std::u16string_view language_file) {
    // Loaded into a local object, so that a file that fails leaves the current language as it was
    // and the observers uncalled.
    liba::StringTranslator translator;
    if (!translator.load(language_file)) return false;
    translator_ = std::move(translator);
    refresh_skin();
    return true;
}

std::u16string Properties::get_skin_file() const {
    return skin_->path();
}

void Properties::add_observer(Observer& observer) {
    // Only the address is kept, so an observer must be removed before it is destroyed. One added
    // twice is called twice, and a single removal takes out both entries.
    observers_.push_back(&observer);
}

void Properties::remove_observer(Observer& observer) {
    std::erase(observers_, &observer);
}

void Properties::refresh_skin() {
    const liba::Stopwatch stopwatch;
    os::log() << "Properties::refresh_skin() " << skin_->path() << "\n";
    // Starts the counts afresh, so that the figures logged below belong to this refresh.
    skin_->counters() = {};
    // By index: forms may come and go while one reloads.
    for (std::size_t i = 0; i < observers_.size(); ++i) // NOLINT(modernize-loop-convert)
        observers_[i]->on_properties_changed();
    os::log() << "elapsed=" << stopwatch.elapsed() << "\n"
              << "CompareCounter=" << skin_->counters().comparisons << "\n"
              << "PropertyCounter=" << skin_->counters().lookups << "\n"
              << "FoundPropertyCounter=0\n";
}

std::u16string Properties::translate(std::u16string_view key, std::u16string_view fallback) const {
    return translator_.translate(key, std::u16string(fallback));
}

int Properties::get_int(Name form, Name section, Name key, int fallback) const {
    const auto node = skin_->find<IntegerNode>(form, section, key);
    // Multiplied in 64 bits and then held to int's range: 12 at scale 2 gives 24, while 2000000000
    // stops at INT_MAX.
    return node ? saturate(std::int64_t{node->value} * skin_->scale()) : fallback;
}

int Properties::get_int_unscaled(Name form, Name section, Name key, int fallback) const {
    const auto node = skin_->find<IntegerNode>(form, section, key);
    return node ? node->value : fallback;
}

Point Properties::get_point(Name form, Name section, Name key, Point fallback) const {
    const auto node = skin_->find<PointNode>(form, section, key);
    return node ? node->value * skin_->scale() : fallback;
}

std::u16string Properties::get_string(Name form, Name section, Name key,
                                      std::u16string_view fallback) const {
    const auto node = skin_->find<StringNode>(form, section, key);
    // The stored string serves as the translator's key.
    return node ? translate(node->value) : std::u16string(fallback);
}

Color Properties::get_color(Name form, Name section, Name key, Color fallback) const {
    const auto node = skin_->find<ColorNode>(form, section, key);
    return node ? node->value : fallback;
}

Cursor Properties::get_cursor(Name form, Name section, Name key, Cursor fallback) const {
    const auto node = skin_->find<StringNode>(form, section, key);
    Cursor cursor;
    // A string that does not parse is treated like a missing one, and whatever parse left in the
    // cursor is dropped.
    return node && cursor.parse(node->value) ? cursor : fallback;
}

Picture Properties::get_picture(Name form, Name section, Name key, const Picture& fallback) const {
    const auto node = skin_->find<PictureNode>(form, section, key);
    // The fallback serves two cases: no node, and a node from which make yields nothing. get_font
    // and get_form_picture work the same way.
    return node ? skin_->make(*node).value_or(fallback) : fallback;
}

Font Properties::get_font(Name form, Name section, Name key, const Font& fallback) const {
    const auto node = skin_->find<FontNode>(form, section, key);
    return node ? skin_->make(*node).value_or(fallback) : fallback;
}

// Not scaled, unlike get_int and get_form_point: a stored 3 is 3 at every scale.
int Properties::get_form_int(Name form, Name key, int fallback) const {
    const auto node = skin_->find<IntegerNode>(form, key);
    return node ? node->value : fallback;
}

Point Properties::get_form_point(Name form, Name key, Point fallback) const {
    const auto node = skin_->find<PointNode>(form, key);
    return node ? node->value * skin_->scale() : fallback;
}

Picture Properties::get_form_picture(Name form, Name key, const Picture& fallback) const {
    const auto node = skin_->find<PictureNode>(form, key);
    return node ? skin_->make(*node).value_or(fallback) : fallback;
}

int Properties::get_control_count(Name form) const {
    return skin_->file().control_count(skin_->get_form(form));
}

// The index counts within the form that get_form picks, the same one get_control_count uses. Name
// and kind are copied into strings of their own, so the entry stays usable after another skin is
// loaded.
ControlEntry Properties::get_control_entry(Name form, int index) const {
    const auto [name, kind] = skin_->file().control_entry(skin_->get_form(form), index);
    return {std::u16string(name), std::u16string(kind)};
}

} // namespace tessel
