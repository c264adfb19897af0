// The parsed template files, and the colours, styles and definitions in them.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace engine {

struct TemplateFile {
    std::string name;
    std::string source;
    pugi::xml_document document;
    pugi::xml_node root;

    /// "screens/core/Scene.xml:12".
    std::string place(std::ptrdiff_t offset) const;
};

struct TemplateElement {
    const TemplateFile* file = nullptr;
    pugi::xml_node xml;

    explicit operator bool() const { return file != nullptr; }
};

struct TemplateLibrary {
    /// Reads the file when first asked for it. Throws `SceneError`.
    const TemplateFile& file(std::string_view name);
    const TemplateFile& add(const std::string& name, std::string source);

    /// A `<color>`, `<style>` or `<define>` of `from` (which may be null) or else of the kit.
    TemplateElement declared(std::string_view kind, std::string_view name, const TemplateFile* from);
    /// Throws `std::invalid_argument` for an unknown one.
    Color color(std::string_view text, const TemplateFile* from);

private:
    void readKit();

    std::map<std::string, TemplateFile, std::less<>> files_;
    /// By file (empty for the kit), kind and name.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, TemplateElement> declarations_;
    bool kitRead_ = false;
};

}  // namespace engine
