// The pieces of the statistics screen: a tab, a counter, and a category's row of bars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/MonoBehave.h"
#include "core/records/Stats2.h"
#include "core/widgets/Line.h"

class StatTabItem : public MonoBehave {
public:
    Button& btn = node().require<Button>();
    /// The text key of the caption.
    std::string key;

    /// The colour of the capsule behind the selected tab.
    void colorCurBG(Color value) { colorCurBG_ = value; }
    void setState(bool on);
    void realign();

private:
    LineWithText& capsule_ = node().add<LineWithText>();
    Text& txt = find<Text>("txt");
    static constexpr Color colorOn = Color::white();
    const Color colorOff = txt.color();
    Color colorCurBG_ = capsule_.line.img.color();
};

class StatGridItem : public MonoBehave {
public:
    struct Counter {
        const char* picture;
        const char* captionKey;
        std::string value;
        /// What the caption counts, when it counts something: "12 Runden".
        std::optional<std::uint32_t> count;
    };

    void load(const Counter& counter);

private:
    Image& img = find<Image>("img");
    Text& txtLabel = find<Text>("txtLabel");
    Text& txtAttribute = find<Text>("txtAttribute");
};

/// The rounds of one category, with a bar for each difficulty. A bar is the node named after its difficulty.
class StatBestTimeItem : public MonoBehave {
public:
    void load(const std::string& cat, Stats2::BySubCat& dat);

private:
    Text& txtCat = find<Text>("txtCat");
    Node& trBars = find("trBars");
};
