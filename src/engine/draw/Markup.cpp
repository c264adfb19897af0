/*
 * Turns a text into characters that each carry the colour, size and boldness in force where they
 * stand. Each property has its own stack of open tags, so different kinds may overlap and a
 * closing tag brings back the outer value.
 */
#include "engine/draw/Markup.h"

#include <charconv>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

template <class T>
bool close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;

    /// False when it is no tag of ours.
    bool apply(std::string_view tag) {
        if (tag == "/color") return close(colors);
        if (tag == "/size") return close(sizes);
        if (tag == "/b") return close(bolds);

        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            bolds.push_back(true);
        } else if (const auto color = Color::parse(value); color && tag.starts_with("color=")) {
            colors.push_back(*color);
        } else {
            float size = 0;
            std::from_chars(value.data(), value.data() + value.size(), size);
            // A value that is no number leaves `size` at 0, which is refused; the negated test
            // refuses NaN too.
            if (!tag.starts_with("size=") || !(size > 0 && size <= kLargestSize)) return false;
            sizes.push_back(size);
        }
        return true;
    }
};

}  // namespace

std::vector<StyledCharacter> readStyledText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    OpenTags open;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = markup && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (end != std::string_view::npos && open.apply(text.substr(at + 1, end - at - 1))) {
            at = end + 1;
            continue;
        }
        // A refused tag gives up only its '<' here: in "<<b>" the first stays as text and the
        // second opens a tag.
        characters.push_back(
            {utf8::next(text, at), open.colors.empty() ? std::nullopt : std::optional(open.colors.back()),
             open.sizes.empty() ? std::nullopt : std::optional(open.sizes.back()), !open.bolds.empty()});
    }
    return characters;
}

}  // namespace engine
