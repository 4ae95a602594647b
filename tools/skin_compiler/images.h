#pragma once

#include "tools/skin_compiler/element.h"
#include "tools/skin_compiler/skin.h"
#include "tools/skin_compiler/values.h"

#include <map>
#include <string>

namespace skin_compiler {

/// The images of a source. Each is rendered when it is first used, so a skin gets no files for
/// those of a shared source that it does without.
class Images {
public:
    /// The element must outlive this object.
    void declare(const Element& image, const Variables& variables);

    /// By an image's name, or by a colour for one pixel of it.
    ImageUse use(const std::string& name, const Place& place);

    Files take_files() { return std::move(files_); }

private:
    struct Declaration {
        const Element* element;
        Variables variables;
    };

    ImageUse render(const std::string& name, Declaration declaration);
    ImageUse render_colour(const std::string& colour, const Place& place);

    std::map<std::string, Declaration> declared_;
    std::map<std::string, ImageUse> rendered_;
    Files files_;
};

} // namespace skin_compiler
