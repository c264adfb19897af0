/*
 * Dresses a bare node according to its tag: first the settings that every element shares, then the
 * components that the tag calls for. Values come from the typed readers of `Attributes`, and each
 * reader leaves a mark, so an attribute that no branch here asks for is later reported by
 * `requireAllRead`. Colours go through the lookup that the caller hands in, because what a name
 * means depends on the template being built. The node handed back is the one that takes the
 * children, which for a scroll element is an inner node.
 */
#include "engine/templates/Elements.h"

#include <fmt/core.h>

#include "engine/anim/Particles.h"
#include "engine/draw/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CircleWipe.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

class ElementReader {
public:
    // Both arguments are kept as references, so a reader must not outlive the call that made it.
    ElementReader(const Attributes& attributes, const ColorLookup& colors) : attributes_(attributes), colors_(colors) {}

    Node& apply(Node& node, std::string_view tag) const {
        // Placement assigns the node's layout hints as a whole, so it runs before any component is
        // added.
        applyCommon(node);
        if (tag == "text") {
            addText(node);
        } else if (tag == "image") {
            addImage(node);
        } else if (tag == "field") {
            // The text sits on a child named "value", while the field itself sits on the node. The
            // text attributes of the element therefore style the child.
            addText(node.addChild("value"));
            node.add<TextField>().setMaxLength(static_cast<int>(attributes_.number("max-length", 24)));
        } else if (tag == "wipe") {
            node.add<CircleWipe>().setColor(color("color", Color::white()));
        } else if (tag == "particles") {
            addParticles(node);
        } else {
            return applyContainer(node, tag);
        }
        return node;
    }

private:
    Color color(std::string_view name, Color fallback) const {
        const std::string* value = attributes_.find(name);
        return value ? colors_(*value) : fallback;
    }

    std::string picture() const {
        // An icon wins over a picture: icon="star" looks for "icon/star". An empty name means that
        // none was given and is passed on, while a name that the assets do not have stops the
        // build.
        std::string name = attributes_.has("icon") ? "icon/" + attributes_.text("icon") : attributes_.text("picture");
        if (name.empty() || scene().assets().hasPicture(name)) return name;
        throw std::invalid_argument(fmt::format("missing picture \"{}\"", name));
    }

    void applyCommon(Node& node) const {
        applyPlacement(node, attributes_);
        node.setAlpha(attributes_.number("alpha", 1));
        node.setClips(attributes_.flag("clip", false));
        node.setBlocks(attributes_.flag("blocks", false));
        node.setGhost(attributes_.flag("ghost", false));
        node.setSortingOrder(static_cast<int>(attributes_.number("order", 0)));
        constexpr std::string_view kDataPrefix = "data-";
        for (const Attributes::Entry& entry : attributes_.entries()) {
            if (!entry.name.starts_with(kDataPrefix)) continue;
            // The attribute data-id="7" is stored under "id". The value is fetched through `text`
            // and not from the entry, because that marks it as read.
            node.setData(std::string(entry.name.substr(kDataPrefix.size())), attributes_.text(entry.name));
        }
    }

    Node& applyContainer(Node& node, std::string_view tag) const {
        // Any container can have a background, but it gets an Image only when one of these asks
        // for something to draw.
        if (attributes_.has("color") || attributes_.has("gradient") || attributes_.has("picture") ||
            attributes_.has("icon")) {
            addImage(node);
        }
        if (tag == "scroll") return addScroll(node);
        if (tag == "button") {
            node.add<Button>();
            addLayout(node, attributes_.text("layout", "none"));
        } else if (tag == "row" || tag == "column" || tag == "grid") {
            addLayout(node, tag);
        } else if (tag != "node") {
            // Tags handled in `apply` never get here, so a tag that matches nothing above is a
            // misspelling or a definition that was not found.
            throw std::invalid_argument(fmt::format("unknown element <{}>", tag));
        }
        return node;
    }

    Corners corners() const {
        // The word has to be tested before the numbers, which would reject it. Four radii are
        // taken in the order given; otherwise the text must be a single number, so "4 8" is
        // rejected.
        if (attributes_.text("radius") == "round") return Corners::round();
        const std::vector<float> radii = attributes_.numbers("radius");
        if (radii.size() == 4) return {radii[0], radii[1], radii[2], radii[3]};
        return Corners::all(attributes_.number("radius", 0));
    }

    void addImage(Node& node) const {
        Image& image = node.add<Image>();
        image.setColor(color("color", Color::white()));
        image.setCorners(corners());
        image.setStroke(attributes_.number("stroke", 0));
        // The index is cast straight to the enum, so the options here and the values of
        // `Image::Fit` must stay in the same order. The same goes for `Image::Fill` below.
        image.setFit(static_cast<Image::Fit>(attributes_.choice("fit", {"contain", "cover", "stretch"})));
        image.setFill(static_cast<Image::Fill>(attributes_.choice("fill", {"horizontal", "radial"})));
        image.setFillAmount(attributes_.number("amount", 1));
        image.setSlice(attributes_.number("slice", 0));
        image.setGrayscale(attributes_.flag("grayscale", false));
        // An image with nothing to show yet waits for a picture, instead of being a white box.
        if (const std::string name = picture();
            !name.empty() || !(attributes_.has("color") || attributes_.has("gradient"))) {
            image.setPicture(name);
        }
        if (const auto stops = attributes_.words("gradient"); !stops.empty()) {
            // The first and last words are the two ends, so a single colour serves as both.
            image.setGradient(Gradient{colors_(stops.front()), colors_(stops.back()),
                                       attributes_.pair("gradient-direction", {0, 1})});
        }
        if (const auto shadow = attributes_.words("shadow"); !shadow.empty()) {
            // A shadow is a colour followed by two numbers, with no defaults for the parts.
            if (shadow.size() != 3) Attributes::reject("shadow", attributes_.text("shadow"));
            image.setShadow({colors_(shadow[0]), Attributes::toNumber("shadow", shadow[1]),
                             Attributes::toNumber("shadow", shadow[2])});
        }
    }

    void addText(Node& node) const {
        Text& text = node.add<Text>();
        text.setFont(attributes_.text("font", text.font()));
        scene().assets().font(text.font());
        text.setFontSize(attributes_.number("font-size", text.fontSize()));
        // This and the line height are set only when given, so that the component otherwise keeps
        // its own behaviour and is not handed a 0.
        if (attributes_.has("min-font-size")) text.setMinFontSize(attributes_.number("min-font-size", 0));
        if (attributes_.has("line-height")) text.setLineHeight(attributes_.number("line-height", 0));
        text.setBestFit(attributes_.flag("best-fit", true));
        text.setWraps(attributes_.flag("wrap", true));
        text.setMarkup(attributes_.flag("markup", false));
        text.setAlign(attributes_.alignment("align", text.align()));
        text.setColor(color("color", Color::black()));
        text.setText(attributes_.text("text"));

        // The index is not needed. The call rejects any other word and marks the attribute as
        // read, even when there is no key to apply it to.
        attributes_.choice("case", {"upper", "first"});
        const auto& translate = scene().templates().onTextKey;
        if (const std::string* key = attributes_.find("key")) {
            // A key comes after the plain text and takes its place. Without a translator the key
            // itself is shown, so the element is not blank.
            translate ? translate(text, *key, attributes_.text("case")) : text.setText(*key);
        }
    }

    Padding padding() const {
        const std::vector<float> sides = attributes_.numbers("padding");
        // Four numbers are used in the order given. One or two go through `pair`, so "10 4"
        // becomes {10, 4, 10, 4}, and three are rejected there.
        if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
        const Vec2 both = attributes_.pair("padding", {});
        return {both.x, both.y, both.x, both.y};
    }

    void addLayout(Node& node, std::string_view kind) const {
        // Leaving here also leaves padding, gap and align unread. Written on a button without a
        // layout, they are reported as attributes without meaning, unless a style brought them.
        if (kind == "none") return;
        if (kind == "row") {
            node.add<RowLayout>();
        } else if (kind == "column") {
            node.add<ColumnLayout>();
        } else if (kind == "grid") {
            GridLayout& grid = node.add<GridLayout>();
            grid.setColumns(static_cast<int>(attributes_.number("columns", 1)));
            grid.setCellSize({attributes_.number("cell-w", 0), attributes_.number("cell-h", 0)});
        } else {
            Attributes::reject("layout", kind);
        }
        // Each branch that gets this far has just added a group, so the pointer is not null.
        LayoutGroup& group = *node.layoutGroup();
        group.setPadding(padding());
        group.setSpacing(attributes_.pair("gap", {}));
        group.setAlign(attributes_.alignment("align", group.align()));
    }

    Node& addScroll(Node& node) const {
        const bool horizontal = attributes_.choice("axis", {"vertical", "horizontal"}) == 1;
        // The ScrollView below is added without settings. These words are left in the node's data
        // before that, as empty text when not given.
        for (const char* name : {"axis", "inertia", "elastic"}) node.setData(name, attributes_.text(name));

        Node& content = node.addChild("content");
        // The content is fixed to the edge where scrolling starts and spans the other axis: the
        // left edge at full height, or the top edge at full width. Its pivot lies on the same
        // edge, so that it grows to the right or downwards.
        content.setAnchors(horizontal ? Vec2{0, 0} : Vec2{0, 1}, horizontal ? Vec2{0, 1} : Vec2{1, 1});
        content.setPivot({horizontal ? 0 : 0.5f, horizontal ? 0.5f : 1});
        addLayout(content, attributes_.text("layout", horizontal ? "row" : "column"));
        // With layout="none" there is no group to measure the children, so the content is not
        // fitted to them.
        if (content.layoutGroup()) (horizontal ? content.editHints().fitWidth : content.editHints().fitHeight) = true;
        // A list shorter than its view may stand in its middle, or have its flexible children take the rest of the
        // view, where a tall screen would leave its lower part empty.
        const bool centre = attributes_.flag("centre", false);
        if (!horizontal && content.layoutGroup() && (centre || attributes_.flag("fill", false))) {
            content.editHints().fillParentHeight = true;
            // Only the vertical part changes; the children keep their place from left to right.
            if (centre) content.layoutGroup()->setAlign({content.layoutGroup()->align().x, 0.5f});
        }
        // With custom="true" the content is built just the same, but the node gets no ScrollView.
        if (!attributes_.flag("custom", false)) node.add<ScrollView>();
        return content;
    }

    void addParticles(Node& node) const {
        Particles::Settings& settings = node.add<Particles>().settings;
        settings.count = static_cast<int>(attributes_.number("count", static_cast<float>(settings.count)));
        // Each entry pairs an attribute with the setting it fills, whose present value is the
        // fallback. The piece size has a name of its own because "size" already means the node's
        // width and height in the placement.
        for (const auto& [name, value] : {std::pair{"duration", &settings.duration},
                                          {"lifetime", &settings.lifetime},
                                          {"speed", &settings.speed},
                                          {"direction", &settings.direction},
                                          {"spread", &settings.spread},
                                          {"gravity", &settings.gravity},
                                          {"drag", &settings.drag},
                                          {"piece-size", &settings.size}}) {
            *value = attributes_.number(name, *value);
        }
        if (const auto names = attributes_.words("colors"); !names.empty()) {
            // A given list replaces the default colours instead of adding to them.
            settings.colors.clear();
            for (const std::string_view name : names) settings.colors.push_back(colors_(name));
        }
        settings.picture = picture();
        settings.playsOnEnable = attributes_.flag("autoplay", false);
    }

    const Attributes& attributes_;
    const ColorLookup& colors_;
};

}  // namespace

Node& applyElement(Node& node, std::string_view tag, const Attributes& attributes, const ColorLookup& colors) {
    return ElementReader(attributes, colors).apply(node, tag);
}

}  // namespace engine
