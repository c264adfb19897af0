/*
 * Loads template files on demand and keeps them, together with an index of the colours, styles and
 * definitions they declare. A name is looked up in the asking file and then in the kit, whose
 * files are all read before the first such lookup. Files stay at one address in the map, so the
 * index and the callers can hold pointers and views into them.
 */
#include "engine/templates/TemplateLibrary.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/templates/Attributes.h"

namespace engine {

std::string TemplateFile::place(std::ptrdiff_t offset) const {
    const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
    return fmt::format("screens/{}.xml:{}", name, std::count(source.begin(), end, '\n') + 1);
}

const TemplateFile& TemplateLibrary::file(std::string_view name) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;
    std::optional<std::string> source = platform().content().read(fmt::format("screens/{}.xml", name));
    if (!source) throw SceneError(fmt::format("missing template screens/{}.xml", name));
    return add(std::string(name), std::move(*source));
}

const TemplateFile& TemplateLibrary::add(const std::string& name, std::string source) {
    const auto [entry, isNew] = files_.try_emplace(name);
    if (!isNew) throw SceneError(fmt::format("there is a template {} already", name));
    // The file is filled where it will stay, because the index below keeps its address and views
    // of its texts.
    TemplateFile& file = entry->second;
    file.name = name;
    file.source = std::move(source);
    if (const pugi::xml_parse_result parsed = file.document.load_string(file.source.c_str()); !parsed) {
        // The message needs the source for the line number, so it is made before the entry is
        // erased. Once erased, the name can be added again.
        const std::string message = fmt::format("{}: {}", file.place(parsed.offset), parsed.description());
        files_.erase(entry);
        throw SceneError(message);
    }

    // Kit files share one owner, so a name may be declared only once per kind across the whole
    // kit.
    const std::string_view owner = name.starts_with("kit/") ? std::string_view() : file.name;
    for (const pugi::xml_node element : file.document.children()) {
        const std::string_view kind = element.name();
        const std::string_view declaredName = element.attribute("name").value();
        if (kind != "color" && kind != "style" && kind != "define") {
            // A file that holds nothing but declarations keeps an empty root.
            file.root = element;
        } else if (!declarations_.try_emplace({owner, kind, declaredName}, TemplateElement{&file, element}).second) {
            throw SceneError(
                fmt::format("{}: \"{}\" is declared twice", file.place(element.offset_debug()), declaredName));
        }
    }
    return file;
}

void TemplateLibrary::readKit() {
    // Only the first call reads. "buttons.xml" becomes "kit/buttons", and a kit file that is
    // already loaded is not parsed again.
    if (std::exchange(kitRead_, true)) return;
    for (const std::string& name : platform().content().list("screens/kit"))
        file("kit/" + name.substr(0, name.rfind('.')));
}

TemplateElement TemplateLibrary::declared(std::string_view kind, std::string_view name, const TemplateFile* from) {
    readKit();
    auto found = from ? declarations_.find({from->name, kind, name}) : declarations_.end();
    // For a file of the kit the first search finds nothing, as its declarations are stored under
    // the shared owner.
    if (found == declarations_.end()) found = declarations_.find({{}, kind, name});
    return found == declarations_.end() ? TemplateElement{} : found->second;
}

Color TemplateLibrary::color(std::string_view text, const TemplateFile* from) {
    // The last slash splits off an alpha that multiplies the rest, so "accent/0.5/0.5" ends at a
    // quarter of the alpha of accent.
    if (const std::size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        const Color base = color(text.substr(0, slash), from);
        return base.withAlpha(base.a * Attributes::toNumber("alpha", text.substr(slash + 1)));
    }
    const TemplateElement named = declared("color", text, from);
    // A declared name wins over a literal colour. Its value is parsed directly, so it cannot refer
    // to another declared colour.
    const std::optional<Color> parsed = Color::parse(named ? named.xml.attribute("value").value() : text);
    if (!parsed) throw std::invalid_argument(fmt::format("unknown colour \"{}\"", text));
    return *parsed;
}

}  // namespace engine
