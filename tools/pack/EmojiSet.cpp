/*
 * Turns the text of an icon set into a map of named SVG bodies and wraps the body asked for in a
 * complete SVG document. The constructor stores the icons first and resolves the aliases against
 * that same map, so an alias ends up as an ordinary entry. References inside a picture are
 * expanded only when svg() is called.
 */
#include "pack/EmojiSet.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Json.h"

namespace pack {
namespace {

namespace json = engine::json;

/// The loader does not know <use>, so each one becomes a group around a copy of its target.
std::string withoutReferences(const std::string& svg) {
    pugi::xml_document document;
    // A picture without references skips the XML round trip, and text that does not parse comes
    // back unchanged.
    if (svg.find("<use") == std::string::npos || !document.load_string(svg.c_str())) return svg;
    for (const pugi::xpath_node& found : document.select_nodes("//use")) {
        pugi::xml_node use = found.node();
        const std::string reference = use.attribute("href").value();
        use.set_name("g");
        use.append_copy(document.find_node([&reference](pugi::xml_node node) {
            return reference == std::string("#") + node.attribute("id").value();
        }));
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace

EmojiSet::EmojiSet(std::string_view text) {
    const engine::Json set = json::parse(text);
    const int width = json::getInt(set, "width");
    const int height = json::getInt(set, "height");
    // An icon that gives no size of its own takes the set's.
    for (const auto& [name, icon] : json::member(set, "icons").items()) {
        icons_[name] = {json::getString(icon, "body"), json::getInt(icon, "width", width),
                        json::getInt(icon, "height", height)};
    }
    for (const auto& [name, alias] : json::member(set, "aliases").items()) {
        const auto parent = icons_.find(json::getString(alias, "parent"));
        if (parent == icons_.end()) continue;
        Icon icon = parent->second;
        if (json::getBool(alias, "hFlip")) {
            // The matrix maps x to width - x: in a picture 128 wide, x = 10 lands on 118, so the
            // mirrored drawing stays inside the viewBox.
            icon.body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", icon.width, icon.body);
        }
        icons_[name] = icon;
    }
}

std::optional<std::string> EmojiSet::svg(const std::string& name) const {
    const auto found = icons_.find(name);
    if (found == icons_.end()) return std::nullopt;
    const Icon& icon = found->second;
    return withoutReferences(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
        icon.width, icon.height, icon.body));
}

}  // namespace pack
