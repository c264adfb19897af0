/*
 * Builds node trees from templates. `expand` sorts the given attributes into parameters and
 * overrides, `buildElement` decides what each element is, and `buildNode` makes a node and goes on
 * with the children, so the three call one another down the tree. A chain of scopes on the stack
 * records which definition is being filled in and who used it, which settles parameters, slots and
 * colours. Problems with a value are thrown as `std::invalid_argument` and become a `SceneError`
 * that names the place in the file.
 */
#include "engine/templates/Templates.h"

#include <fmt/core.h>

#include "engine/anim/Animator.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Elements.h"
#include "engine/templates/TemplateLibrary.h"

namespace engine {

/// Walks a template's elements, expanding definitions, and makes a node of each.
class TemplateBuilder {
public:
    explicit TemplateBuilder(TemplateLibrary& library) : library_(library) {}

    Node& build(std::string_view name, Node& parent) {
        // The new node will be the child at this index, which is how it is found again for the
        // result and for the clean-up.
        const int before = parent.childCount();
        try {
            Attributes inactive;
            // Handed in as an override, this beats the root element's own attribute, so that the
            // tree is born inactive and is not at work while half built.
            inactive.set("active", "false");
            expand(lookUp(name), inactive, {}, parent);
            // This happens when the root element has an "if" that comes out empty, for instance.
            if (parent.childCount() == before) throw std::invalid_argument("it makes no node");
        } catch (const std::exception& error) {
            // What was built before the failure is taken down, so that the parent is not left with
            // part of a template.
            if (parent.childCount() > before) parent.child(before).destroy();
            // Such an error already says where it happened; others get the name of the template
            // here.
            if (dynamic_cast<const SceneError*>(&error)) throw;
            throw SceneError(fmt::format("template {}: {}", name, error.what()));
        }
        parent.child(before).template_ = name;
        return parent.child(before);
    }

private:
    /// Deeper than any real screen: a definition that uses itself.
    static constexpr int kMaxDepth = 40;

    /// What the elements of a definition can refer to.
    struct Scope {
        // Decides which file's declarations the elements can see, apart from those of the kit.
        const TemplateFile* file = nullptr;
        Attributes parameters;
        pugi::xml_node use;  ///< Its children fill the slot, in the scope `outer`.
        // Points to a scope further up the call stack, so it holds only while the build is
        // running. Null for the template that the build began with.
        const Scope* outer = nullptr;
        int depth = 0;
    };

    /// A file's root element or, for "file#Name", one of its definitions.
    TemplateElement lookUp(std::string_view name) {
        // "core/Scene#Card" loads core/Scene and takes its definition Card, or one of the kit if
        // the file has none. Without a hash the cut at npos keeps the whole name.
        const std::size_t hash = name.find('#');
        const TemplateFile& file = library_.file(name.substr(0, hash));
        const TemplateElement found = hash == std::string_view::npos
                                          ? TemplateElement{&file, file.root}
                                          : library_.declared("define", name.substr(hash + 1), &file);
        // Also reached when the file holds only declarations and so has no root element.
        if (!found.xml) throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
        return found;
    }

    /// Attributes of `given` that are not parameters of the definition go to its root element.
    void expand(const TemplateElement& source, const Attributes& given, Scope scope, Node& parent) {
        if (scope.depth > kMaxDepth) throw std::invalid_argument("definitions are nested too deeply");
        const bool isDefinition = std::string_view(source.xml.name()) == "define";
        scope.file = source.file;
        // The attributes of a definition are its parameters with their defaults. They go in first,
        // so that given values replace them below.
        for (const pugi::xml_attribute parameter : source.xml.attributes()) {
            if (isDefinition && std::string_view(parameter.name()) != "name")
                scope.parameters.set(parameter.name(), parameter.value());
        }
        Attributes overrides;
        // With title="" on the definition, a use with title="Hi" w="100" sets the parameter title
        // and hands w to the root element. The attribute "name" is never a parameter: on the
        // definition it is the name to look up, and on a use it names the node.
        for (const Attributes::Entry& entry : given.entries()) {
            const bool isParameter =
                isDefinition && entry.name != "name" && source.xml.attribute(std::string(entry.name).c_str());
            (isParameter ? scope.parameters : overrides).set(entry.name, entry.value, entry.fromStyle);
        }
        // Only the first child of a definition is built. If there is none, the null element fails
        // the type check in `buildElement`.
        buildElement(isDefinition ? source.xml.first_child() : source.xml, scope, parent, overrides);
    }

    void buildChildren(pugi::xml_node element, const Scope& scope, Node& parent) {
        for (const pugi::xml_node child : element.children()) buildElement(child, scope, parent, {});
    }

    void buildElement(pugi::xml_node element, const Scope& scope, Node& parent, const Attributes& overrides) {
        try {
            const std::string_view tag = element.name();
            if (element.type() != pugi::node_element) throw std::invalid_argument("only elements belong here");
            const pugi::xml_attribute condition = element.attribute("if");
            // Any text that is not empty passes, even "false". With if="$title" the element
            // appears only when a title was given.
            if (condition && substitute(condition.value(), scope).empty()) return;

            const Attributes attributes = gather(element, scope, overrides);
            // Prepared in case this element turns out to use a definition. The file is still open,
            // and `expand` sets it.
            const Scope inner{.use = element, .outer = &scope, .depth = scope.depth + 1};
            if (tag == "slot") {
                // The children come from the element that used the definition and are built in its
                // scope, so their parameters and names mean what they mean there. The outermost
                // template has no user, so its slot stays empty.
                if (scope.outer) buildChildren(scope.use, *scope.outer, parent);
            } else if (tag == "clip") {
                buildClip(element, scope, attributes, parent);
            } else if (tag == "use") {
                expand(lookUp(substitute(element.attribute("template").value(), scope)), attributes, inner, parent);
            } else if (const TemplateElement definition = library_.declared("define", tag, scope.file)) {
                expand(definition, attributes, inner, parent);
            } else {
                buildNode(element, scope, attributes, parent);
            }
        } catch (const std::invalid_argument& error) {
            // The library reports an unknown name or value without a place, and this is where file
            // and line are added.
            throw SceneError(fmt::format("{}: {}", scope.file->place(element.offset_debug()), error.what()));
        }
    }

    void buildNode(pugi::xml_node element, const Scope& scope, const Attributes& attributes, Node& parent) {
        // A node without a name is called after its tag.
        Node& node = parent.addChild(attributes.text("name", element.name()),
                                     attributes.flag("active", true) ? Born::active : Born::inactive);
        // A colour may have been handed in from the file that uses this definition.
        const ColorLookup colors = [&](std::string_view text) {
            // Starts at the scope of the element and moves outwards until a file declares the
            // name, ignoring an alpha such as the "/0.5" in "accent/0.5". If none does, the
            // outermost scope gets the text, which may be a literal colour.
            const Scope* from = &scope;
            while (from->outer && !library_.declared("color", text.substr(0, text.find('/')), from->file))
                from = from->outer;
            return library_.color(text, from->file);
        };
        Node& container = applyElement(node, element.name(), attributes, colors);
        // Has to follow `applyElement`, whose reads leave the marks that are checked here.
        attributes.requireAllRead();
        // The children go into the container, which can be a node inside the new one.
        buildChildren(element, scope, container);
    }

    /// Tracks can name the nodes that come before the clip.
    void buildClip(pugi::xml_node clip, const Scope& scope, const Attributes& attributes, Node& owner) {
        Animator& animator = owner.add<Animator>(attributes.flag("loop", false));
        for (const pugi::xml_node element : clip.children("track")) {
            const Attributes track = gather(element, scope, {});
            // Nodes are built in document order, so the search finds only what stands above the
            // clip. Without a name the track moves the owner itself.
            Node* target = track.has("node") ? owner.findOptional(track.text("node")) : &owner;
            if (!target)
                throw std::invalid_argument(fmt::format("no node \"{}\" comes before the clip", track.text("node")));
            const std::optional<Curve> curve = curveByName(track.text("ease", "inOutSine"));
            if (!curve) Attributes::reject("ease", track.text("ease"));

            std::vector<Animator::KeyFrame> keys;
            for (const std::string_view key : track.words("keys")) {
                const std::size_t colon = key.find(':');
                // A key is a time and a value: "0.5:1" reaches 1 at time 0.5.
                keys.push_back({Attributes::toNumber("keys", key.substr(0, colon)),
                                Attributes::toNumber("keys", key.substr(colon + 1))});
            }
            // At least one key is needed and times must not go backwards. Two keys with equal
            // times pass.
            if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Animator::KeyFrame::time))
                Attributes::reject("keys", track.text("keys"));
            // Cast to `Animator::Property` below, so the order must match that enum. Without the
            // attribute it is the first, alpha.
            const int property = track.choice("property", {"alpha", "scale", "rotation", "x", "y", "fill"});
            track.requireAllRead();
            animator.addTrack(*target, static_cast<Animator::Property>(property), *curve, std::move(keys));
        }
    }

    /// Styles first, then the element's own attributes, then those of the element that uses it.
    Attributes gather(pugi::xml_node element, const Scope& scope, const Attributes& overrides) {
        Attributes attributes;
        // The order of the three steps is what gives precedence, since `set` replaces an earlier
        // entry. The style names are substituted first, so a parameter can choose the style.
        applyStyles(substitute(element.attribute("style").value(), scope), scope, attributes);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // These three are used up by the builder itself; passed on, they would be reported as
            // having no meaning.
            if (name != "style" && name != "if" && name != "template")
                attributes.set(name, substitute(attribute.value(), scope));
        }
        for (const Attributes::Entry& entry : overrides.entries())
            attributes.set(entry.name, entry.value, entry.fromStyle);
        return attributes;
    }

    void applyStyles(const std::string& names, const Scope& scope, Attributes& attributes, int depth = 0) {
        for (const std::string_view name : splitWords(names)) {
            const TemplateElement style = library_.declared("style", name, scope.file);
            // A style that builds on itself never comes to an end, and the depth limit stops it
            // with this same error.
            if (!style || depth > kMaxDepth) throw std::invalid_argument(fmt::format("unknown style \"{}\"", name));
            // The styles that this one builds on are applied first, so that its own attributes
            // win. In a list of names the later ones win.
            applyStyles(style.xml.attribute("style").value(), scope, attributes, depth + 1);
            for (const pugi::xml_attribute attribute : style.xml.attributes()) {
                const std::string_view key = attribute.name();
                // Marked as coming from a style, so nobody complains if the element has no use for
                // it. The value is taken as written, without replacing parameters.
                if (key != "name" && key != "style") attributes.set(key, attribute.value(), true);
            }
        }
    }

    /// Replaces each $parameter; the longest name that fits wins.
    static std::string substitute(std::string_view text, const Scope& scope) {
        std::string result;
        for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const Attributes::Entry* best = nullptr;
            for (const Attributes::Entry& entry : scope.parameters.entries()) {
                // With the parameters "title" and "title-color", the text "$title-color" fits
                // both, and the longer name is taken.
                if (text.starts_with(entry.name) && (!best || entry.name.size() > best->name.size())) best = &entry;
            }
            if (!best) throw std::invalid_argument(fmt::format("unknown parameter ${}", text));
            // The inserted value is not searched again, so a dollar sign inside it stays as it is.
            result += best->value;
            text.remove_prefix(best->name.size());
        }
        return result += text;
    }

    TemplateLibrary& library_;
};

Templates::Templates() : library_(std::make_unique<TemplateLibrary>()) {}
// Defined where `TemplateLibrary` is a complete type, which the `unique_ptr` needs to delete it.
Templates::~Templates() = default;

Node& Templates::build(std::string_view name, Node& parent) {
    Node& made = TemplateBuilder(*library_).build(name, parent);
    // Called only once the whole tree stands, and not for a build that failed.
    if (onBuilt) onBuilt(made);
    return made;
}

Color Templates::color(std::string_view name) {
    try {
        // There is no asking file here, so only colours of the kit and literal ones are known.
        return library_->color(name, nullptr);
    } catch (const std::invalid_argument& error) {
        throw SceneError(error.what());
    }
}

void Templates::addSource(const std::string& name, std::string xml) {
    // Has to come before the first use of that name, because the library refuses a name it already
    // holds.
    library_->add(name, std::move(xml));
}

std::vector<std::string> Templates::packagedNames() const {
    std::vector<std::string> names;
    for (const std::string& path : platform().content().list("screens")) {
        const std::string name = path.substr(0, path.rfind('.'));
        // Every listed file is loaded and parsed here, so one broken file makes the call throw.
        // Those with declarations alone have no root and are left out.
        const TemplateFile& file = library_->file(name);
        if (file.root) names.push_back(name);
    }
    return names;
}

Color namedColor(std::string_view name) {
    return scene().templates().color(name);
}

}  // namespace engine
