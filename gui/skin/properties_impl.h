#pragma once

#include "gui/paint/font.h"
#include "gui/paint/picture.h"
#include "gui/skin/skin_file.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// One loaded skin, at the scale that suits the screen, with its pictures and fonts. It finds the
/// section that a lookup means, and reports a missing one as a fatal error.
class PropertiesImpl {
public:
    using Name = std::u16string_view;

    /// The work done by lookups, for the log.
    struct Counters {
        int comparisons = 0;
        int lookups = 0;
    };

    /// No skin.
    PropertiesImpl();
    PropertiesImpl(std::u16string_view path, Point screen_size);

    /// Null when the skin is not valid.
    const SkinHeader* header() const { return header_; }
    const SkinFile& file() const { return file_; }
    const std::u16string& path() const { return path_; }
    int scale() const { return scale_; }
    Counters& counters() { return counters_; }

    /// A property of a form's control or, with no form, of a kind.
    template <typename Node>
    std::optional<Node> find(Name form, Name section, Name key) {
        const auto node = find_section(form, section);
        return node ? find_in<Node>(*node, key) : std::nullopt;
    }

    /// A property of the form itself.
    template <typename Node>
    std::optional<Node> find(Name form, Name key) {
        ++counters_.lookups;
        return find_in<Node>(get_form(form), key);
    }

    /// The variant of a form that best fills the screen. The skin must be valid.
    std::optional<SectionNode> choose_variant(Name form);
    /// The same, but to find none is fatal.
    SectionNode get_form(Name form);

    /// Nothing when the skin has no picture or font of the node's index.
    std::optional<Picture> make(const PictureNode& node) const;
    std::optional<Font> make(const FontNode& node) const;

private:
    /// The answer to the latest search. A control reads all its keys in a row, so it mostly serves.
    struct Cache {
        std::u16string name;
        std::optional<SectionNode> node;
    };

    template <typename Node>
    std::optional<Node> find_in(const SectionNode& section, Name key) {
        return file_.find<Node>(section, key, counters_.comparisons);
    }

    bool load_pictures_and_fonts();
    std::optional<SectionNode> find_section(Name form, Name section);
    std::optional<SectionNode> search(Cache& cache, SkinOffset root, Name name);
    std::optional<Point> size_if_fitting(const SectionNode& variant);
    void require_skin() const;
    [[noreturn]] void report(Name place, const std::u16string& complaint) const;

    std::u16string path_;
    Point screen_size_;
    Point workarea_size_;
    SkinFile file_;
    const SkinHeader* header_ = nullptr;
    int scale_ = 1;
    std::vector<Picture> pictures_;
    std::vector<Font> fonts_;

    Cache form_cache_;
    Cache control_cache_;
    Cache kind_cache_;
    Counters counters_;
    std::u16string variant_log_; ///< Why the latest choice of a variant came out as it did.
};

} // namespace tessel
