/*
 * Puts a sample screen into a running game and checks it as a player, a driver and a painter see
 * it. The fixture loads the template on each launch; tests then act through taps, drags, keys or
 * direct changes, and let frames pass with `wait`. What is shown is read back as seen nodes, as a
 * captured picture or as a DrawList. The painting tests hold a painter that copies unchanged parts
 * against one that starts afresh, with small graphics of their own that count, forget or flicker.
 */
#include <SDL_image.h>

#include <gmock/gmock.h>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Protocol.h"
#include "engine/app/Window.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/PaintScene.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CircleWipe.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

using namespace engine;

namespace {

/// A graphic that counts how often it is drawn.
class Counted : public Graphic {
public:
    // Draws in its own colour, so `setColor` is a change that the painter gets to know of.
    void draw(Painter& painter, const Rect& rect) override {
        ++draws;
        painter.box(rect, Corners::round(), {color()});
    }
    int draws = 0;
};

/// A graphic whose shade changes without a word, as one that forgot to call `redraw` would.
class Forgetful : public Graphic {
public:
    void draw(Painter& painter, const Rect& rect) override { painter.box(rect, Corners::round(), {shade}); }
    // A plain field: writing to it tells nobody, unlike `setColor`.
    Color shade = Color::white();
};

/// Changes its node in every frame, and says so.
class Flickering : public Behaviour {
public:
    // Goes between 1 and 0.5, so no two frames in a row are alike.
    void onUpdate() override { node().setAlpha(node().alpha() == 1 ? 0.5f : 1); }
};

/// Where two lists differ, or empty when they draw the same thing the same way.
std::string differenceOf(const DrawList& a, const DrawList& b) {
    // Takes the three fields one by one rather than the whole struct, so any padding between them
    // cannot make equal vertices differ. The comparison is by bytes, with no tolerance for
    // rounding.
    const auto vertexBytes = [](const DrawList& list) {
        std::string bytes;
        for (const Vertex& vertex : list.vertices) {
            bytes.append(reinterpret_cast<const char*>(&vertex.position), sizeof vertex.position);
            bytes.append(reinterpret_cast<const char*>(vertex.color), sizeof vertex.color);
            bytes.append(reinterpret_cast<const char*>(&vertex.uv), sizeof vertex.uv);
        }
        return bytes;
    };
    if (vertexBytes(a) != vertexBytes(b)) return "vertices";
    if (a.indices != b.indices) return "indices";
    const auto batch = [](const Batch& x) { return std::tuple(x.texture, x.clip, x.firstVertex, x.firstIndex); };
    if (!std::ranges::equal(a.batches, b.batches, {}, batch, batch)) return "batches";
    const auto piece = [](const Piece& x) { return std::tuple(x.source, x.firstVertex, x.firstIndex); };
    if (!std::ranges::equal(a.pieces, b.pieces, {}, piece, piece)) return "pieces";
    const auto cover = [](const Cover& x) { return std::tuple(x.rect, x.firstIndex); };
    if (!std::ranges::equal(a.covers, b.covers, {}, cover, cover)) return "covers";
    return "";
}

}  // namespace

class SampleScreen : public GameTest {
protected:
    SampleScreen() {
        // Runs inside `launch`, so it has to be set before. A second launch runs it again and
        // points `root` at the new screen; nodes held from the first must not be used after that.
        options.load = [this] {
            std::stringstream xml;
            xml << std::ifstream(sourceRoot() + "/tests/engine/ui/SampleScreen.xml").rdbuf();
            scene().templates().addSource("Sample", xml.str());
            root = &scene().canvas().instantiate("Sample");
            root->find<Image>("fill").setFillAmount(0.6f);
            root->find<Button>("dice").clicked.connect(*root, [this] { ++clicks; });
        };
        launch();
    }

    // Goes by way of a PNG file, as the driver writes it. Each shot overwrites the one before, so
    // the picture is loaded at once.
    Bitmap shot() {
        const std::string file = folder().path("shot.png");
        driver().shot(file);
        return Bitmap::take(IMG_Load(file.c_str()));
    }

    // Packs the bytes 5b, 4b, e6 into 0x5b4be6, which gives "#5b4be6ff". The alpha of the pixel is
    // not looked at.
    static std::string colorAt(const Bitmap& bitmap, int x, int y) {
        const std::uint8_t* pixel = bitmap.at(x, y);
        return Color::rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]).toHex();
    }

    Node* root = nullptr;
    int clicks = 0;
};

TEST_F(SampleScreen, ATapClicksAndADragScrollsInstead) {
    tap("dice");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(see("last"));

    const Vec2 from = see("dice")->rect.center();
    // Starts on the button that was just tapped and moves 200 up the screen in three steps. The
    // count must stay at 1: a press that turns into a drag is no click.
    drag({from, from - Vec2{0, 40}, from - Vec2{0, 120}, from - Vec2{0, 200}});
    const ScrollView& list = root->find<ScrollView>("list");
    const float atRelease = list.offset();
    wait(3);
    EXPECT_EQ(clicks, 1);
    // Measured against the offset at release, so the drag itself does not count: the list has to
    // travel another 50 with no finger on it.
    EXPECT_GT(list.offset(), atRelease + 50) << "it coasts on";
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset()) << "and springs back to its end";
    // Out of sight before the drag, "last" has now been scrolled into view and can be tapped.
    EXPECT_TRUE(see("last")->tappable);

    scene().input().wheel({540, 900}, 100);
    wait(0.1);
    EXPECT_FLOAT_EQ(list.normalizedPosition(), 1);
}

TEST_F(SampleScreen, WhatCoversOrDisablesAButtonTakesItsTaps) {
    Node& cover = root->addChild("cover");
    // The cover is the last child and so lies over the button.
    cover.setBlocks(true);
    EXPECT_FALSE(see("dice")->tappable);
    // A higher sorting order lifts the button above the cover, although its place in the tree is
    // unchanged.
    root->find("dice").setSortingOrder(100);
    EXPECT_TRUE(see("dice")->tappable);

    // Set on the node around the button, not on the button itself. The tap goes to the place where
    // the button is seen, and must not count.
    root->find("tiles").setInteractable(false);
    tapAt(see("dice")->rect.center());
    EXPECT_EQ(clicks, 0);
}

TEST_F(SampleScreen, LabelsShrinkToFitAndSayWhenTheyCannot) {
    const Text& shrunk = root->find<Text>("btnMenu/label");
    EXPECT_LT(shrunk.fittedSize(), shrunk.fontSize());
    // One unit is allowed for rounding in the measured width.
    EXPECT_LE(shrunk.textSize().x, shrunk.node().size().x + 1);
    // The whole list is compared: this label must be reported, with its path and text, and no
    // other may be.
    EXPECT_EQ(overflowing(),
              std::vector<std::string>{"Sample/list/content/tiles/long/label: A name that no tile could ever hold"});
    EXPECT_TRUE(textOf("rich").starts_with("AVATAR: a bold word"));
    EXPECT_FALSE(root->find<Text>("title").lacksGlyphs());

    root->find<Text>("title").setText("<b>Eve</b>");
    EXPECT_EQ(textOf("title"), "<b>Eve</b>") << "markup is off unless asked for";
}

TEST_F(SampleScreen, AFieldEditsByCharacters) {
    TextField& field = root->find<TextField>("name");
    std::string edited;
    field.edited.connect(*root, [&](const std::string& text) { edited = text; });
    tap("name");
    // "Ada" stands in the field already. After one backspace "AdaЯ" is left, so only one character
    // of those after the Я was taken: the line break and the surplus were dropped. The Я is two
    // bytes long, so a limit or a backspace that counted bytes would give another result.
    driver().type("Я\nşxyz");
    scene().input().key(Key::backspace);
    driver().back();
    EXPECT_EQ(edited, "AdaЯ");
    EXPECT_FALSE(scene().input().backPressed()) << "the key only ended the editing";
}

TEST_F(SampleScreen, ACaptureShowsTheScreenAndAStillOneDoesNotChange) {
    const Bitmap before = shot();
    ASSERT_EQ(Vec2(before.width, before.height), Vec2(1080, 1920));
    EXPECT_EQ(colorAt(before, 1000, 20), "#5b4be6ff");
    EXPECT_EQ(colorAt(before, 4, 1000), "#f4f5fcff");

    // The revision stands for what is shown: a second of frames on a still screen leaves it alone,
    // while a change moves it at once, before any frame.
    const unsigned revision = scene().revision();
    wait(1);
    EXPECT_EQ(scene().revision(), revision);

    root->find<CircleWipe>("wipe").setRadius(0.3f);
    EXPECT_NE(scene().revision(), revision);
    const Bitmap after = shot();
    // The wipe now covers the corner, while the middle lies within its open circle and keeps its
    // colour.
    EXPECT_EQ(colorAt(after, 1079, 0), "#3c8f7aff");
    EXPECT_EQ(colorAt(after, 540, 960), colorAt(before, 540, 960));
}

// The window draws again only what changed since the frame before, which must come to the same: within an opaque
// card, from the card up; with letters never shown before, from a texture just filled; and after a capture.
TEST_F(SampleScreen, ARealWindowShowsTheSameAsACapture) {
    // The steps look up `root` when they are called, so the same ones work on the first screen and
    // on the one launched after it.
    const auto steps = [this] {
        return std::vector<std::function<void()>>{
            [this] { root->find<Image>("fill").setFillAmount(0.3f); },
            [this] { root->find<Text>("label").setText("Ωραία ώρα"); },
            [this] { root->find<CircleWipe>("wipe").setRadius(0.3f); },
        };
    };
    // The expected pictures, taken without a window: `shots[0]` before any step, `shots[i + 1]`
    // after step i.
    std::vector<Bitmap> shots{shot()};
    for (const auto& step : steps()) {
        step();
        shots.push_back(shot());
    }
    // Starts over with an unchanged screen, so the steps can be repeated from the same beginning.
    launch();
    // Declared before the window, and so destroyed after it: the window needs its display to the
    // end.
    const VirtualDisplay display;
    // Set only while the window is made, so that it opens on the virtual display.
    setenv("DISPLAY", display.name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    Window window("Sample", scene().screenSize());
    unsetenv("DISPLAY");
    // What is presented reaches the display some time later, so this presents and compares again
    // and again, and throws when 3 s have passed.
    const auto comesToShow = [&](const Bitmap& screen) {
        waitUntil(
            [&] {
                window.present(scene());
                return display.differenceFrom(screen) < 0.0001;
            },
            "the window", 3);
    };
    EXPECT_NO_THROW(comesToShow(shots[0]));
    EXPECT_FALSE(window.present(scene())) << "nothing changed";
    for (std::size_t i = 0; i < steps().size(); ++i) {
        steps()[i]();
        EXPECT_NO_THROW(comesToShow(shots[i + 1])) << "step " << i;
        // A capture between two presents: the next step shows whether it disturbed what the window
        // keeps from its last frame.
        if (i == 0) window.capture(scene());
    }
}

// A painting that copies what did not change must come to what a painting afresh gives, whatever changed and however
// deep, and must not even draw what did not change.
TEST_F(SampleScreen, APaintingCopiesOnlyWhatDidNotChangeAndComesToTheSame) {
    Node& card = root->find("tiles").child(4);
    Counted& counted = card.addChild("counted").add<Counted>();
    counted.setColor(Color::white().withAlpha(0.5f));
    // Two levels further down, so that a change here has to be noticed through nodes that did not
    // change themselves.
    Node& deep = card.addChild("outer").addChild("inner");
    Counted& deepCounted = deep.add<Counted>();
    wait(0.1);
    const Rect viewport{{}, scene().screenSize()};
    // Kept for the whole test, since it copies from its own last painting; `fresh` is painted from
    // nothing each time.
    ScenePainter painter;
    DrawList fresh;
    // Paints the scene both ways and compares the lists. The counters go up on the fresh side too,
    // so they tell about the painter only when no fresh painting lies in between.
    const auto paintsTheSame = [&](const std::string& what) {
        const DrawList& painted = painter.paint(scene(), viewport);
        paintScene(scene(), viewport, fresh);
        EXPECT_EQ(differenceOf(painted, fresh), "") << what;
    };
    paintsTheSame("the first painting");
    painter.paint(scene(), viewport);
    EXPECT_EQ(painter.work().drawn, 0) << "nothing changed";

    // The order matters, as each change starts from the state that the one before left: the card
    // must be hidden before its text is changed unseen, and the title is changed under the opaque
    // screen before that is taken away.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a colour deep in a card", [&] { deepCounted.setColor(Color::black()); }},
        {"a text in a card", [&] { root->find<Text>("long/label").setText("Ωραία ώρα"); }},
        {"a node moved within a card",
         [&] {
             deep.setPosition({12, -7});
         }},
        {"a card hidden", [&] { card.setActive(false); }},
        {"a text changed while hidden, and the card shown",
         [&] {
             root->find<Text>("dice/label").setText("Hidden");
             card.find<Text>("label").setText("Changed unseen");
             card.setActive(true);
         }},
        {"a card moved to the front", [&] { card.moveToFront(); }},
        {"the list scrolled",
         [&] {
             root->find<ScrollView>("list").content().setPosition({0, 300});
         }},
        {"the wipe over all", [&] { root->find<CircleWipe>("wipe").setRadius(0.4f); }},
        {"an opaque screen over all",
         [&] { scene().canvas().addChild("screen").add<Image>().setColor(Color::white()); }},
        {"a text under it", [&] { root->find<Text>("title").setText("Unseen"); }},
        {"the screen gone", [&] { scene().canvas().find("screen").setActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        wait(0.1);
        paintsTheSame(what);
    }

    // Untouched, the card's subtree is neither walked nor drawn: a change elsewhere is drawn alone.
    const int draws = counted.draws + deepCounted.draws;
    root->find<CircleWipe>("wipe").setRadius(0.2f);
    wait(0.1);
    painter.paint(scene(), viewport);
    EXPECT_EQ(counted.draws + deepCounted.draws, draws) << "an unchanged card was drawn again";
    EXPECT_EQ(painter.work().drawn, 2) << "the wipe, and the ground of the screen that holds it";
    paintScene(scene(), viewport, fresh);
    EXPECT_EQ(differenceOf(painter.list(), fresh), "");
}

// Frames under test are painted both ways, often enough that a graphic that changes what it draws without saying so is
// caught within a quarter of a second, by its node, and said once for as long as it stays stale: on a still screen,
// whose frames a window would not show, and beside something that changes in every frame.
TEST_F(SampleScreen, AFrameThatCopiesWhatChangedUnsaidIsAnError) {
    Node& node = root->addChild("forgetful");
    node.setSize({100, 100});
    Forgetful& forgetful = node.add<Forgetful>();
    Node& flickering = root->addChild("flickering");
    flickering.setSize({50, 50});
    // Gives the node something to draw, so that its changing alpha shows in the painting.
    flickering.add<Counted>();
    wait(0.1);
    ASSERT_EQ(driver().takeErrors(), std::vector<std::string>());

    // The first round has a still screen; in the second the flickering goes on to the end.
    for (const bool beside : {false, true}) {
        if (beside) flickering.add<Flickering>();
        wait(0.1);
        // The shade starts white, so black and then white are each a real change, in both rounds.
        for (const Color shade : {Color::black(), Color::white()}) {
            forgetful.shade = shade;
            wait(0.3);
            const std::vector<std::string> errors = driver().takeErrors();
            // The wait of 0.3 s spans many frames, yet exactly one error is expected: found in
            // time, and not repeated.
            ASSERT_EQ(errors.size(), 1u) << "beside a change " << beside << testing::PrintToString(errors);
            EXPECT_THAT(errors[0],
                        testing::HasSubstr("drawn by Sample/forgetful there and by Sample/forgetful afresh"));
            // Said, it is painted again and the two agree.
            forgetful.setColor(shade);
            wait(0.1);
            EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
        }
    }
}

TEST_F(SampleScreen, TheProtocolAnswersEveryLine) {
    const auto ask = [this](const char* line) { return nlohmann::json::parse(drive::answer(driver(), line)); };
    // No JSON, JSON that is not an object, an unknown command, a point with one number, a negative
    // time and a file that cannot be written: each gets an answer that parses and holds exactly
    // one error.
    for (const char* bad : {"nonsense", "[]", R"({"do":"fly"})", R"({"do":"press","at":[1]})",
                            R"({"do":"wait","seconds":-1})", R"({"do":"shot","file":"/no/such/folder/a.png"})"}) {
        EXPECT_EQ(ask(bad)["errors"].size(), 1u) << bad;
    }
    const nlohmann::json back = ask(R"({"do":"look"})")["nodes"].back();
    // Compared as parsed objects, so the order of the keys is free, but a missing or additional
    // key fails.
    EXPECT_EQ(
        back,
        nlohmann::json::parse(
            R"({"path":"Sample/header/btnBack","rect":[32,38,104,104],"text":"","tappable":true,"overflow":false,"cut":false})"));
}

TEST_F(SampleScreen, LookSaysWhatTheEdgeCutsAndWhereANoticeLies) {
    // "half" reaches from 900 to 1300 on a screen 1080 wide. "cutThrough" is 80 high inside a
    // clipping node of 30, so it is cut although it lies well within the screen.
    scene().templates().addSource("Edge", R"(<node name="Edge">
        <text name="half" text="Half off the screen" left="900" w="400" top="300" h="80" wrap="false"/>
        <node name="masked" clip="true" left="100" w="300" top="500" h="30">
          <text name="cutThrough" text="Cut through" h="80" wrap="false"/>
        </node>
        <node name="toast" data-notice="true" ghost="true"><image color="ink" top="1200" h="100" left="40" w="500"/></node>
      </node>)");
    root->instantiate("Edge");
    EXPECT_TRUE(see("half")->cut);
    EXPECT_TRUE(see("cutThrough")->cut);
    EXPECT_FALSE(see("title")->cut);

    const std::vector<drive::SeenNotice> notices = drive::notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].path, "Sample/Edge/toast");
    // The extent is that of the image inside the notice: left 40 and 500 wide, 1200 from the top
    // and 100 high. Here y runs down from the top, unlike in `canvasRect`.
    EXPECT_EQ(notices[0].rect, (engine::Rect{{40, 1200}, {540, 1300}}));
}
