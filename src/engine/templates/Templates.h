// The screen templates, with the colours, styles and definitions that they share. docs/screens.md has the language.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Node;
class Text;
struct TemplateLibrary;

class Templates {
public:
    Templates();
    ~Templates();

    /// Builds the template as the last child of `parent`, inactive. Throws `SceneError`, naming file and line.
    Node& build(std::string_view name, Node& parent);

    /// A colour as templates write it: "ink", "ink/0.5", "#23264A". Throws `SceneError` for an unknown one.
    Color color(std::string_view name);

    /// Adds a template that is not among the packaged ones.
    void addSource(const std::string& name, std::string xml);
    /// The names of all packaged templates.
    std::vector<std::string> packagedNames() const;

    /// Called for every text with a `key`, with that key and its `case`; the game translates it.
    std::function<void(Text&, const std::string& key, std::string_view letterCase)> onTextKey;
    /// Called with each built template, its whole tree made and still inactive; the game adds what its data asks for.
    std::function<void(Node&)> onBuilt;

private:
    std::unique_ptr<TemplateLibrary> library_;
};

/// Short for `scene().templates().color(name)`.
Color namedColor(std::string_view name);

}  // namespace engine
