/*
 * Opens one skin at a scale chosen for the screen and resolves lookups to sections of its file.
 * Construction reads the header, then the pictures and fonts, and a failure in reading the header
 * or a picture leaves header_ null, which lookups treat as fatal. With a form, a lookup picks the
 * variant that fits and searches that variant's control tree; without one it searches the tree of
 * kinds. The latest form, control and kind are remembered, and choosing another form drops the
 * remembered control.
 */
#include "gui/skin/properties_impl.h"

#include "base/liba/conversions.h"
#include "base/os/fatal_error.h"
#include "base/os/log.h"
#include "gui/paint/picture_files.h"
#include "gui/skin/device_match.h"
#include "gui/skin/platform_services.h"

#include <tuple>

namespace tessel {

using liba::operator<<; // NOLINT(misc-unused-using-decls): clang-tidy 14 misses uses of operators.

namespace {

void log_record_sizes() {
    constexpr std::pair<std::string_view, int> records[] = {
        {"IntegerNode", IntegerNode::size}, {"PointNode", PointNode::size},
        {"ColorNode", ColorNode::size},     {"StringNode", StringNode::size},
        {"PictureNode", PictureNode::size},
    };
    for (const auto& [name, size] : records)
        os::log() << "sizeof(" << name << ")=" << size << "\n" << name << "::Size=" << size << "\n";
}

/// Logs the record sizes, then the work area, before anything that reading the file may add.
Point begin_loading() {
    log_record_sizes();
    return get_workarea(InputPanel::ignore).size;
}

std::u16string braced(std::u16string_view name) {
    return u'{' + std::u16string(name) + u'}';
}

} // namespace

PropertiesImpl::PropertiesImpl() {
    log_record_sizes();
}

// Members initialise in the order the class declares them, so begin_loading has run before file_
// opens the path.
PropertiesImpl::PropertiesImpl(std::u16string_view path, Point screen_size)
    : path_(path), screen_size_(screen_size), workarea_size_(begin_loading()), file_(path) {
    if (!file_.header()) return;
    header_ = &*file_.header();
    scale_ = choose_scale(*header_, screen_size);
    if (!load_pictures_and_fonts()) header_ = nullptr;
}

bool PropertiesImpl::load_pictures_and_fonts() {
    const auto held_for_all_pictures = PictureFiles::of(path_);
    // Picture names come first in the string table and font descriptions follow them, so one
    // position runs through both loops and their order matters. With 3 pictures, the fourth string
    // is the first font.
    SkinOffset position = header_->string_table;
    for (const Name name : file_.take_strings(position, header_->picture_count)) {
        if (pictures_.emplace_back(path_, name, false, scale_).has_image()) continue;
        os::log() << "PropertiesImpl::PropertiesImpl picture failed to load {" << name << "}\n";
        return false;
    }
    for (const Name description : file_.take_strings(position, header_->font_count))
        fonts_.emplace_back(scale_).set_description(description);
    return true;
}

std::optional<Picture> PropertiesImpl::make(const PictureNode& node) const {
    if (node.index >= std::ssize(pictures_)) return std::nullopt;
    Picture picture = pictures_[node.index];
    // The file keeps corners at the skin's own size: at scale 2 an outer origin of 3, 4 becomes 6,
    // 8.
    picture.set_outer_origin(node.layout.outer_origin * scale_);
    picture.set_inner_origin(node.layout.inner_origin * scale_);
    picture.set_inner_end(node.layout.inner_end * scale_);
    picture.set_outer_end(node.layout.outer_end * scale_);
    picture.set_stretch(node.layout.stretch);
    return picture;
}

std::optional<Font> PropertiesImpl::make(const FontNode& node) const {
    if (node.index < 0 || node.index >= std::ssize(fonts_)) return std::nullopt;
    return fonts_[node.index];
}

SectionNode PropertiesImpl::get_form(Name form) {
    require_skin();
    if (const auto variant = choose_variant(form)) return *variant;
    std::u16string complaint = u"has no form " + braced(form);
    complaint << " for workarea_size=" << workarea_size_.x << " " << workarea_size_.y
              << ". list of all forms:\n"
              << variant_log_;
    report(u"report_no_form", complaint);
}

std::optional<SectionNode> PropertiesImpl::find_section(Name form, Name section) {
    ++counters_.lookups;
    require_skin();
    if (!form.empty()) {
        if (const auto variant = choose_variant(form))
            if (auto control = search(control_cache_, file_.control_tree(*variant), section))
                return control;
        report(u"report_no_control",
               u"form " + braced(form) + u" has no control " + braced(section));
    }

    if (section.empty()) return std::nullopt;
    if (auto kind = search(kind_cache_, header_->kinds_root, section)) return kind;
    report(u"report_no_form", u"has no kind " + braced(section));
}

std::optional<SectionNode> PropertiesImpl::search(Cache& cache, SkinOffset root, Name name) {
    // The cache is keyed by name alone, not by root, so it holds good only while the tree stays
    // the same. A failed search is not reused: without a node the tree is searched again.
    if (!cache.node || cache.name != name)
        cache = {std::u16string(name), file_.find_section(root, name, counters_.comparisons)};
    return cache.node;
}

std::optional<SectionNode> PropertiesImpl::choose_variant(Name form) {
    if (form == form_cache_.name) return form_cache_.node;
    form_cache_ = {};
    // Another form may have a control of the same name, so a remembered one would answer from the
    // wrong tree.
    control_cache_ = {};
    if (form.empty()) return std::nullopt;

    variant_log_.clear();
    Point best;
    for (const SectionNode& node : file_.list_sections(header_->forms_root)) {
        // Variants are matched by prefix: the form Main takes in Main and MainWide.
        const bool is_variant = node.name.starts_with(form);
        variant_log_ << (is_variant ? "+" : "-") << node.name;
        // The widest wins, then the tallest, then the last.
        const auto size = is_variant ? size_if_fitting(node) : std::nullopt;
        // With 240 by 320 held, 240 by 300 loses, 320 by 100 wins, and a second 240 by 320 takes
        // over.
        if (size && std::tie(size->x, size->y) >= std::tie(best.x, best.y)) {
            best = *size;
            form_cache_ = {std::u16string(form), node};
        }
        variant_log_ << "\n";
    }
    return form_cache_.node;
}

std::optional<Point> PropertiesImpl::size_if_fitting(const SectionNode& variant) {
    const Point size = find_in<PointNode>(variant, u"Size").value_or(PointNode{}).value * scale_;
    const Name devices = find_in<StringNode>(variant, u"Devices").value_or(StringNode{}).value;
    const int fullscreen =
        find_in<IntegerNode>(variant, u"Fullscreen").value_or(IntegerNode{}).value;

    variant_log_ << " Size=" << size.x << " " << size.y << " Devices=" << devices;
    if (!suits_device(devices)) return std::nullopt;
    variant_log_ << " good_for_device";

    // At scale 2 a variant of 240 by 320 needs 480 by 640. It just fits a 480 by 640 screen if
    // Fullscreen is nonzero, but not a work area 588 high.
    const Point bound = fullscreen != 0 ? screen_size_ : workarea_size_;
    return size.x <= bound.x && size.y <= bound.y ? std::optional(size) : std::nullopt;
}

void PropertiesImpl::require_skin() const {
    if (!header_) report(u"report_no_skin", u"was invalid, but no check_version performed");
}

void PropertiesImpl::report(Name place, const std::u16string& complaint) const {
    os::fatal_error(place, u"Skin file " + braced(path_) + u' ' + complaint);
}

} // namespace tessel
