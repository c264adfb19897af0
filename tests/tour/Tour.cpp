#include "tour/Tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include "backend/progression/PopupAchievement.h"
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/tutorial/TutorialBox.h"
#include "core/Hierarchy.h"
#include "core/anim/TextAnimator.h"
#include "core/records/FatUser.h"
#include "drive/RoundCommand.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "puzzle/I18n.h"
#include "support/LiveServices.h"
#include "tour/EnglishLeaks.h"

namespace {

/// Labels are designed at 30 or more; a long translation may shrink this far.
constexpr float kSmallestText = 26;
constexpr float kSmallestTarget = 96;
/// A line's height holds this much room above and below its letters, for each unit of its font's size.
constexpr float kLeading = 0.12f;

std::string className(const engine::Behaviour& behaviour) {
    const std::string mangled = typeid(behaviour).name();
    return mangled.substr(mangled.find_first_not_of("0123456789"));
}

/// A strip along the whole edge of the screen is easy to hit however thin it is.
bool hardToHit(Vec2 size) {
    return std::min(size.x, size.y) < kSmallestTarget - 0.5f && size.y < engine::Scene::kDesignSize.y;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouching = 2;
    const engine::Rect shared = a.intersection(b);
    return shared.width() > kTouching && shared.height() > kTouching;
}

bool isInside(const drive::SeenNode& seen, const drive::SeenNotice& notice) {
    return seen.node && notice.node && seen.node->isInside(*notice.node);
}

/// The words of a toast or banner that lie off any shape of it drawn before them, as when its body is still growing.
std::vector<std::string> wordsOffTheirBody(const Node& notice) {
    constexpr float kTolerance = 2;
    std::vector<engine::Rect> bodies;
    std::vector<std::string> off;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const Node& node = *placed.node;
        if (!node.isInside(notice) || placed.alpha < 0.01f) return;
        const engine::Rect drawn = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (const auto* image = node.get<engine::Image>(); image && image->visible() && image->color().a > 0.5f) {
            bodies.push_back(drawn);
        }
        const auto* text = node.get<engine::Text>();
        if (!text || !text->visible() || text->plainText().empty() || text->color().a * placed.alpha < 0.01f) return;
        const Vec2 extent = text->textSize();
        const Vec2 corner = placed.rect.min + (placed.rect.size() - extent) * text->align();
        const engine::Rect ink = placed.transform.bounds({corner, corner + extent});
        const bool onBody = std::ranges::any_of(
            bodies, [&](const engine::Rect& body) { return body.grown(kTolerance).intersection(ink) == ink; });
        if (!onBody) off.push_back(text->plainText());
    });
    return off;
}

/// The band of a label's letters on the canvas, from the foot of its last line to the top of its first.
std::pair<float, float> letterBand(const drive::SeenNode& seen, const engine::Rect& box) {
    const auto& text = seen.node->require<engine::Text>();
    const float scale = seen.node->size().y > 0 ? box.height() / seen.node->size().y : 1;
    const float height = text.textSize().y * scale;
    const float foot = box.min.y + (box.height() - height) * text.align().y;
    const float leading = kLeading * text.fittedSize() * scale;
    return {foot + leading, foot + height - leading};
}

/// Whether a node that fades a list's edge out (`data-fade`), as the story card has, lies over this part of it.
bool fadedOver(const engine::Rect& part) {
    bool faded = false;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        if (!placed.node->dataFlag("fade")) return;
        const engine::Rect drawn = placed.transform.bounds(placed.rect).intersection(placed.clip);
        faded |= !drawn.intersection(part).empty();
    });
    return faded;
}

/// A column half out of a strip that can scroll on to show it is how a strip looks; a text that no scrolling can show
/// whole is cut. A list shows whole rows: one that shows part of a row of letters cuts it, unless its edge fades out.
bool scrollsIntoView(const drive::SeenNode& seen) {
    for (const Node* at = seen.node->parent(); at; at = at->parent()) {
        const auto* view = at->get<engine::ScrollView>();
        if (!view) continue;
        const engine::Rect shown = at->canvasRect();
        const engine::Rect box{drive::toCanvas({seen.rect.min.x, seen.rect.max.y}),
                               drive::toCanvas({seen.rect.max.x, seen.rect.min.y})};
        const float before = view->horizontal() ? shown.min.x - box.min.x : box.max.y - shown.max.y;
        const float after = view->horizontal() ? box.max.x - shown.max.x : shown.min.y - box.min.y;
        if (before <= 0 && after <= 0) continue;
        if (view->horizontal()) {
            return (before <= 0 || view->offset() > 1) && (after <= 0 || view->offset() < view->maxOffset() - 1);
        }
        // A row that a card drawn above the list hides, as a pinned row of the player's own, is not read.
        const std::vector<engine::ShownText> read = engine::textsOnScreen();
        if (std::ranges::none_of(read, [&](const engine::ShownText& text) { return text.node == seen.node.get(); })) {
            return true;
        }
        const auto [foot, top] = letterBand(seen, box);
        const float seenFoot = std::max(foot, shown.min.y);
        const float seenTop = std::min(top, shown.max.y);
        if (seenTop <= seenFoot) return true;
        const engine::Rect part{{box.min.x, seenFoot}, {box.max.x, seenTop}};
        return fadedOver(part);
    }
    return false;
}

/// A figure that rolls in from below passes its window's edge while it moves; at rest it is judged as any text.
bool isRolling(const drive::SeenNode& seen) {
    const Node* window = seen.node->parent();
    return window && std::ranges::any_of(window->children(), [](const Node* text) {
               const auto* roll = text->get<TextAnimator>();
               return roll && roll->rolling();
           });
}

/// Decoration may pass under an edge: nobody reads it.
bool isDecoration(const drive::SeenNode& seen) {
    for (const Node* at = seen.node.get(); at; at = at->parent()) {
        if (at->dataFlag("decor")) return true;
    }
    return false;
}

/// The interface texts of a language, with its own content (topics, stories) and the names of its days and months.
const EnglishLeaks::Table& translations(const std::string& language) {
    static std::map<std::string, EnglishLeaks::Table> loaded;
    if (!loaded.contains(language)) {
        const LangSpec& spec = *I18n::langSpecByCode(language);
        const bool english = language == "en";
        const std::shared_ptr<LangItem> item = I18n::loadWithSpec(spec, {}, !english, !english, true);
        EnglishLeaks::Table table = item ? item->dict() : EnglishLeaks::Table();
        const auto add = [&table](const std::string& text) { table[fmt::format("content {}", table.size())] = text; };
        for (const PuzzleSourcePtr& topic : item ? item->subCats() : std::vector<PuzzleSourcePtr>()) {
            add(topic->nameCapital);
        }
        for (const StoryCategoryPtr& topic : item ? item->storyCats() : std::vector<StoryCategoryPtr>()) {
            add(topic->nameCapital);
            for (const PuzzleSourceStory& story : topic->stories) add(story.title() + " " + story.content);
        }
        // English dates are no interface texts: "Mar" is Spanish for the sea.
        for (const bool abbreviated : {false, true}) {
            if (english) break;
            for (int day = 0; day < 7; ++day) {
                table[fmt::format("day {} {}", day, abbreviated)] =
                    engine::DateTime::dayName(static_cast<engine::Weekday>(day), spec.culture, abbreviated);
            }
            for (int month = 1; month <= 12; ++month) {
                table[fmt::format("month {} {}", month, abbreviated)] =
                    engine::DateTime::monthName(month, spec.culture, abbreviated);
            }
        }
        loaded[language] = std::move(table);
    }
    return loaded[language];
}

/// The words of the spelling dictionary of a locale ("de-DE"), lowercased; none where it is not installed. Only those
/// written in small letters when `common`: names and abbreviations ("Albi", "OPEC") are no words to look for.
std::set<std::string> dictionaryWords(std::string culture, bool common) {
    std::replace(culture.begin(), culture.end(), '-', '_');
    const std::string stem = "/usr/share/hunspell/" + culture;
    std::ifstream affixes(stem + ".aff");
    bool utf8 = false;
    for (std::string line; !utf8 && std::getline(affixes, line);) utf8 = line.starts_with("SET UTF-8");
    std::set<std::string> words;
    std::ifstream dictionary(stem + ".dic");
    for (std::string line; std::getline(dictionary, line);) {
        const std::string word = line.substr(0, line.find('/'));
        const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return (c & 0x80) == 0; });
        const bool small = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if ((utf8 || ascii) && (small || !common)) words.insert(engine::unicode::toLower(word));
    }
    return words;
}

/// The words of the round on show, which are the language's own whatever they look like.
std::set<std::string> roundWords() {
    std::set<std::string> words;
    const nlohmann::ordered_json round = drive::roundCommand();
    if (round.is_null()) return words;
    for (const auto& word : round["words"]) words.insert(engine::unicode::toLower(word["word"].get<std::string>()));
    return words;
}

Hierarchy& registry() {
    return MonoBehave::hierarchy();
}

void hideDeveloperTab() {
    if (Node* tab = engine::scene().canvas().findOptional("btnControlPanel")) tab->setActive(false);
}

}  // namespace

std::string TourLive::pictureFolder() {
    const char* folder = std::getenv("LUMIGRID_SCREENSHOTS");
    return folder ? folder : "";
}

void TourLive::install(const std::string& layoutGroup, Network network) {
    if (running()) EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
    engine::PlatformOptions& platform = options.platform;
    platform.dataDir = folder().path(std::to_string(++devices_));
    platform.deviceClass = GetParam().device;
    platform.systemLanguage = I18n::langSpecByCode(GetParam().language)->name;
    platform.remoteOverrides = {{"UILayoutTestv1", layoutGroup}};
    platform.settingsFile = network == Network::on ? LiveServices::shared().settingsFile() : "";
    everyFrame = [this] {
        watchBanner();
        watchCoins();
        watchTutorialBox();
    };
}

void TourLive::arrive(const std::string& layoutGroup, Network network) {
    install(layoutGroup, network);
    enterLobby([] {
        me().level(24);
        me().gameCount(1003);
        // Seven digits, the most a balance is laid out for.
        me().numCoins(1234567);
        if (me().name().empty()) me().name("Ada");
    });
    awaitServer();
}

void TourLive::awaitServer() {
    waitUntil([] { return !engine::platform().busy(); }, "the server's answers");
}

void TourLive::visit(const std::string& button, const std::string& name) {
    tap(button);
    awaitServer();
    stop(name);
}

void TourLive::returnToLobby() {
    waitUntil(
        [this] {
            if (!drive::dialogName() && drive::frameName() == "newLobby") return true;
            back();
            wait(1);
            return false;
        },
        "the lobby", 2);
}

void TourLive::stop(const std::string& name, double rest) {
    wait(rest);
    hideDeveloperTab();
    lastStop_ = name;
    roundWords_ = roundWords();
    const std::vector<drive::SeenNode> seenNodes = drive::look();
    for (std::size_t i = 0; i < seenNodes.size(); ++i) {
        const drive::SeenNode& seen = seenNodes[i];
        const bool captioned = i + 1 < seenNodes.size() && seenNodes[i + 1].node->parent() == seen.node->parent();
        checkNumbers(seen, captioned ? seenNodes[i + 1].text : "", name);
    }
    checkTiles(seenNodes, name);
    for (const drive::SeenNode& seen : seenNodes) {
        const Vec2 size = seen.node->size();
        if (!seen.text.empty()) {
            checkLabel(seen, name);
        } else if (seen.tappable && hardToHit(size)) {
            report(seen, name, fmt::format("is only {:.0f} x {:.0f} to tap", size.x, size.y));
        }
    }
    checkNotices(name);
    checkRoom(name);
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        seenNames_.insert(placed.node->name());
        for (const engine::Behaviour* behaviour : placed.node->behaviours()) seenNames_.insert(className(*behaviour));
    });

    if (pictureFolder().empty()) return;
    const std::string pictures = pictureFolder() + '/' + GetParam().name();
    std::filesystem::create_directories(pictures);
    driver().shot(fmt::format("{}/{:03}-{}.png", pictures, ++stops_, name));
}

void TourLive::checkNotices(const std::string& stopName, const Node* only) {
    const std::vector<drive::SeenNotice> notices = drive::notices();
    if (notices.empty()) return;
    const std::vector<drive::SeenNode> seen = drive::look();
    for (const drive::SeenNotice& notice : notices) {
        if (only && notice.node.get() != only) continue;
        // Coins on their way to a counter pass over words, and a message that shades the screen hides it as a
        // dialog does. Anything else covers no text that is read: none that a shade or a card above it hides.
        const bool readsOver = !notice.node->dataFlag("passes-over") && !notice.node->dataFlag("shades");
        std::set<const Node*> read;
        if (readsOver) {
            for (const engine::ShownText& text : engine::textsOnScreen(notice.node.get())) read.insert(text.node);
        }
        for (const drive::SeenNode& under : seen) {
            if (isInside(under, notice) || !(under.tappable || read.contains(under.node.get()))) continue;
            if (overlaps(under.rect, notice.rect)) report(under, stopName, "is covered by " + notice.node->name());
        }
        for (const std::string& words : readsOver ? wordsOffTheirBody(*notice.node) : std::vector<std::string>()) {
            const std::string what = fmt::format("{} shows \"{}\" off its body", notice.node->name(), words);
            if (reported_.insert(what).second) ADD_FAILURE() << GetParam().name() << ", " << stopName << ": " << what;
        }
    }
}

void TourLive::watchBanner() {
    if (!running()) return;
    const PopupAchievement& banner = registry().popupAchievement();
    if (!banner.shown()) return;
    hideDeveloperTab();
    checkNotices("after " + lastStop_, &banner.node());
}

void TourLive::watchCoins() {
    // Long enough for a coin that starts or lands slowly to cross a line of text, too short to read it under a coin.
    constexpr double kLongestPass = 0.25;
    const Node* frame = running() ? engine::scene().canvas().findOptional("EarnCoin") : nullptr;
    if (!frame || !frame->activeInHierarchy()) {
        coinOver_.clear();
        return;
    }
    // What each coin draws, and what the counter does; a coin is a node of that name, the counter the rest.
    std::map<const Node*, engine::Rect> pieces;
    // Only what is drawn before a piece can be covered by it: the achievement banner is drawn over the coins.
    std::map<const Node*, std::size_t> drawn;
    std::map<const Node*, std::size_t> pieceDrawn;
    // A text is covered where its letters are, not the rest of its box.
    std::map<const Node*, engine::Rect> letters;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const Node& node = *placed.node;
        drawn.emplace(&node, drawn.size());
        if (const auto* text = node.get<engine::Text>()) {
            // A line's height holds room above and below its letters.
            const Vec2 extent = text->textSize();
            const Vec2 corner = placed.rect.min + (placed.rect.size() - extent) * text->align();
            const Vec2 leading{0, kLeading * text->fittedSize()};
            letters[&node] = placed.transform.bounds({corner + leading, corner + extent - leading});
        }
        const auto* image = node.get<engine::Image>();
        if (!node.isInside(*frame) || !image || !image->visible() || image->color().a * placed.alpha < 0.01f) return;
        const Node* piece = frame;
        for (const Node* at = &node; at != frame; at = at->parent()) {
            if (at->name() == "coin") piece = at;
        }
        const engine::Rect shape = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (shape.empty()) return;
        pieceDrawn.emplace(piece, drawn.size());
        const auto known = pieces.find(piece);
        if (known == pieces.end()) {
            pieces[piece] = shape;
        } else {
            engine::Rect& all = known->second;
            all = {{std::min(all.min.x, shape.min.x), std::min(all.min.y, shape.min.y)},
                   {std::max(all.max.x, shape.max.x), std::max(all.max.y, shape.max.y)}};
        }
    });
    std::vector<std::pair<const Node*, engine::Rect>> under;
    for (const engine::ShownText& text : engine::textsOnScreen(frame)) {
        under.emplace_back(text.node, letters.contains(text.node) ? letters[text.node] : text.rect);
    }
    for (const drive::SeenNode& seen : drive::look()) {
        if (seen.tappable && !seen.node->isInside(*frame)) {
            under.emplace_back(seen.node.get(), engine::Rect{drive::toCanvas({seen.rect.min.x, seen.rect.max.y}),
                                                             drive::toCanvas({seen.rect.max.x, seen.rect.min.y})});
        }
    }
    std::map<std::pair<const Node*, const Node*>, double> over;
    for (const auto& [piece, rect] : pieces) {
        for (const auto& [node, shown] : under) {
            if (!overlaps(rect, shown) || drawn[node] > pieceDrawn[piece]) continue;
            const auto key = std::make_pair(piece, node);
            const double seconds = (coinOver_.contains(key) ? coinOver_[key] : 0) + drive::Driver::kFrameSeconds;
            over[key] = seconds;
            if (piece != frame && seconds <= kLongestPass) continue;
            const auto* text = node->get<engine::Text>();
            const std::string what =
                fmt::format("{} \"{}\" is covered by {} {}", node->path(), text ? text->plainText() : "",
                            piece == frame ? "the coin counter" : "a coin",
                            piece == frame ? "while it counts" : "that stays over it");
            if (reported_.insert(what).second) {
                ADD_FAILURE() << GetParam().name() << ", after " << lastStop_ << ": " << what;
            }
        }
    }
    coinOver_ = std::move(over);
}

void TourLive::checkRoom(const std::string& stopName) {
    constexpr float kTolerance = 4;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const auto* view = placed.node->get<engine::ScrollView>();
        if (!view || view->horizontal()) return;
        const Node& list = view->content();
        const engine::LayoutGroup* group = list.layoutGroup();
        if (!group || !list.hints().fillParentHeight) return;
        const engine::Rect room = placed.node->canvasRect();
        if (list.preferredHeight(list.size().x) > room.height() + 1) return;
        // What the list draws, not the boxes that hold it: an empty box that takes the room uses none of it. y is up.
        std::optional<std::pair<float, float>> shown;
        engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& drawn) {
            if (drawn.node == &list || !drawn.node->isInside(list)) return;
            const auto* image = drawn.node->get<engine::Image>();
            const auto* text = drawn.node->get<engine::Text>();
            const bool draws = (image && image->visible() && image->color().a * drawn.alpha > 0.01f) ||
                               (text && text->visible() && !text->plainText().empty());
            if (!draws) return;
            const engine::Rect rect = drawn.transform.bounds(drawn.rect);
            shown = shown ? std::pair{std::min(shown->first, rect.min.y), std::max(shown->second, rect.max.y)}
                          : std::pair{rect.min.y, rect.max.y};
        });
        if (!shown) return;
        // A turned picture's box passes its edges: room that it reaches is no empty room.
        const float under = std::max(shown->first - room.min.y - group->padding().bottom, 0.f);
        const float over = std::max(room.max.y - group->padding().top - shown->second, 0.f);
        // A list that fills its view reaches its foot, or stands what it shows in the middle of the room, as an
        // empty state does; one that its view centres stands in its middle.
        const bool centred = group->align().y == 0.5f;
        const float amiss = centred ? std::abs(under - over) / 2 : under - over;
        const std::string what = fmt::format("{} leaves {:.0f} of its {:.0f} empty under its list, and {:.0f} over it",
                                             placed.node->path(), under, room.height(), over);
        if (amiss > kTolerance && reported_.insert(what).second) {
            ADD_FAILURE() << GetParam().name() << ", " << stopName << ": " << what;
        }
    });
}

void TourLive::watchTutorialBox() {
    // The box keeps this far from the edges of the safe area, as from the notches.
    constexpr float kEdge = 24;
    // And this far from what it would cover.
    constexpr float kClearance = 16;
    constexpr float kStep = 20;
    const Node* box = running() ? engine::scene().canvas().findOptional("imgTutorialBoxOut") : nullptr;
    if (!box || !box->activeInHierarchy() || box->scale().x < 0.01f) return;
    const Node* panel = box;
    while (panel->parent() && panel->name() != "Tutorial") panel = panel->parent();
    const engine::Rect safe = panel->parent() ? panel->parent()->canvasRect() : engine::scene().canvas().rect();
    // First to last: what the round is read by (its header, the words to find, in whichever view the round shows
    // them, and those found on the grid), which it never covers; the screen's other texts; its controls; the grid's
    // letters. It may cover one only where no place of its size was clear of it and of all that come before it.
    enum class Rank { kept, text, control, letter };
    struct Under {
        const Node* node;
        engine::Rect rect;
        Rank rank;
    };
    std::vector<const Node*> keptParts;
    const Node* cells = nullptr;
    const Node* capsules = nullptr;
    if (const Board* board = registry().board) {
        const BoardScreen& round = board->bs;
        keptParts = {&round.header.node(), &round.remoteWordList, round.txtMarathonLine.node().parent()};
        if (round.scroll) keptParts.push_back(&round.scroll->node());
        cells = &round.cells.node();
        capsules = &round.cells.trLines;
    }
    std::vector<Under> under;
    // The texts that the box lies over are those that a player would read past its veil.
    std::set<const Node*> read;
    for (const engine::ShownText& text : engine::textsOnScreen(panel)) read.insert(text.node);
    const Node* screen = registry().board ? &registry().board->node() : nullptr;
    engine::Rect drawn;
    std::vector<std::string> faults;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const Node& node = *placed.node;
        if (placed.alpha < 0.01f) return;
        const engine::Rect bounds = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (&node == box) drawn = placed.transform.bounds(placed.rect);
        const auto* text = node.get<engine::Text>();
        const bool shown = text && text->visible() && !text->plainText().empty() && text->color().a > 0.01f;
        engine::Rect ink = bounds;
        if (shown) {
            const Vec2 extent = text->textSize();
            const Vec2 corner = placed.rect.min + (placed.rect.size() - extent) * text->align();
            const Vec2 leading{0, kLeading * text->fittedSize()};
            ink = placed.transform.bounds({corner + leading, corner + extent - leading});
        }
        if (node.isInside(*box)) {
            if (!shown) return;
            if (text->overflows()) faults.push_back(fmt::format("\"{}\" does not fit in it", text->plainText()));
            if (ink.intersection(safe) != ink || ink.intersection(placed.clip) != ink) {
                faults.push_back(fmt::format("\"{}\" is cut off", text->plainText()));
            }
            return;
        }
        if (node.isInside(*panel) || bounds.empty()) return;
        // The words that the grid shows found, as the one that a lesson draws, but for the dots on single letters.
        if (capsules && node.parent() == capsules) {
            const Vec2 extent = bounds.size();
            if (std::abs(extent.x - extent.y) >= extent.y / 4) under.push_back({&node, bounds, Rank::kept});
            return;
        }
        // A button's own label is part of the control.
        const bool control =
            (node.get<engine::Button>() || node.getInParents<engine::Button>()) && screen && node.isInside(*screen);
        if (!(shown && read.contains(&node)) && !(control && !shown)) return;
        Rank rank = control ? Rank::control : cells && node.isInside(*cells) ? Rank::letter : Rank::text;
        if (std::ranges::any_of(keptParts, [&node](const Node* part) { return node.isInside(*part); }))
            rank = Rank::kept;
        under.push_back({&node, shown ? ink : bounds, rank});
    });
    if (drawn.intersection(safe) != drawn) faults.emplace_back("runs off the safe area");
    // The header, the panel of the word asked for and the entries of the list stay in view whole, as the box keeps
    // them, not their texts alone: a narrow box fits where it would cover half the panel.
    if (const Board* board = registry().board) {
        const BoardScreen& round = board->bs;
        for (const Node* part : {&round.header.node(), round.txtMarathonLine.node().parent()}) {
            if (part->activeInHierarchy()) under.push_back({part, part->canvasRect(), Rank::kept});
        }
        if (round.scroll && round.scroll->node().activeInHierarchy()) {
            const engine::Rect view = round.scroll->node().canvasRect();
            for (const Node* entry : round.scroll->content().children()) {
                const engine::Rect part = entry->canvasRect().intersection(view);
                if (entry->activeSelf() && !part.empty()) under.push_back({entry, part, Rank::kept});
            }
        }
    }
    const auto covers = [&under](const engine::Rect& place, Rank upTo) {
        return std::ranges::any_of(under, [&](const Under& it) { return it.rank <= upTo && overlaps(place, it.rect); });
    };
    // The screen changes as a round begins and while a word is shown, so a place once clear need not be clear now.
    std::vector<engine::Rect> shownUnder;
    for (const Under& it : under) shownUnder.push_back(it.rect);
    // The box has a wide form and a narrow one for a column beside the board: a place clear for either will do.
    std::vector<Vec2> sizes{box->size()};
    if (const auto* forms = box->get<TutorialBox>()) {
        for (const Vec2 form : forms->formSizes()) {
            if (form != sizes.front()) sizes.push_back(form);
        }
    }
    if (!boxRoom_ || boxRoom_->position != box->position() || boxRoom_->sizes != sizes ||
        boxRoom_->under != shownUnder) {
        boxRoom_ = BoxRoom{box->position(), sizes, shownUnder, {}};
    }
    for (const Under& it : under) {
        if (!overlaps(drawn, it.rect)) continue;
        std::optional<std::optional<engine::Rect>>& known = boxRoom_->room[static_cast<int>(it.rank)];
        if (it.rank != Rank::kept && !known) {
            // A place of either form's full size anywhere in the safe area clear of this rank and those before it.
            known.emplace();
            for (const Vec2 size : sizes) {
                const Vec2 low = safe.min + size / 2 + Vec2{kEdge, kEdge};
                const Vec2 high = safe.max - size / 2 - Vec2{kEdge, kEdge};
                for (float x = low.x; !*known && x <= high.x; x += kStep) {
                    for (float y = low.y; !*known && y <= high.y; y += kStep) {
                        const engine::Rect place = engine::Rect::around({x, y}, size);
                        if (!covers(place.grown(kClearance), it.rank)) *known = place;
                    }
                }
            }
        }
        if (it.rank != Rank::kept && !*known) continue;
        const auto* text = it.node->get<engine::Text>();
        std::string where;
        if (it.rank != Rank::kept) {
            const engine::Rect& room = **known;
            where = fmt::format(" where it had room at [{:.0f},{:.0f},{:.0f},{:.0f}]", room.min.x, room.min.y,
                                room.max.x, room.max.y);
        }
        faults.push_back(fmt::format("covers {} \"{}\"{}", it.node->path(), text ? text->plainText() : "", where));
    }
    for (const std::string& fault : faults) {
        const std::string what = "the tutorial's box " + fault;
        if (reported_.insert(what).second)
            ADD_FAILURE() << GetParam().name() << ", after " << lastStop_ << ": " << what;
    }
}

void TourLive::checkLabel(const drive::SeenNode& seen, const std::string& stopName) {
    const Text& label = seen.node->require<Text>();
    if (seen.text.find(" nokey)") != std::string::npos || seen.text.find(" empty)") != std::string::npos) {
        report(seen, stopName, "has no translation");
    }
    if (seen.text.find("{0}") != std::string::npos) report(seen, stopName, "has an unfilled placeholder");
    if (GetParam().language != "en") {
        if (!englishLeaks_) englishLeaks_.emplace(translations("en"), translations(GetParam().language));
        const std::optional<std::string> leak = englishLeaks_->find(seen.text);
        // A word of the round may carry its bonus: "SEE +4".
        const std::string shown = engine::unicode::toLower(seen.text);
        const bool roundWord = std::any_of(roundWords_.begin(), roundWords_.end(), [&shown](const std::string& word) {
            return shown.starts_with(word) && EnglishLeaks::words(shown.substr(word.size())).empty();
        });
        if (leak && !roundWord) report(seen, stopName, *leak);
    }
    if (label.lacksGlyphs()) report(seen, stopName, "has a character that no font has");
    if (seen.overflow) {
        report(seen, stopName, "does not fit");
    } else if (seen.cut && !scrollsIntoView(seen) && !isDecoration(seen) && !isRolling(seen)) {
        report(seen, stopName, "is cut off");
    } else if (label.fittedSize() < kSmallestText) {
        report(seen, stopName, fmt::format("is only {:.0f} high", label.fittedSize()));
    }
}

void TourLive::checkNumbers(const drive::SeenNode& seen, const std::string& below, const std::string& stopName) {
    if (seen.text.empty()) return;
    if (!numbers_)
        numbers_.emplace(I18n::langSpecByCode(GetParam().language)->culture, translations(GetParam().language));
    const bool number = NumberReading::isNumber(seen.text);
    if (const std::optional<std::string> wrong = numbers_->find(seen.text, number ? below : "")) {
        report(seen, stopName, *wrong);
    }
}

void TourLive::checkTiles(const std::vector<drive::SeenNode>& seen, const std::string& stopName) {
    const std::string& language = GetParam().language;
    if (language == "en") return;
    if (!tileWords_) {
        // Every word of a language: its word lists, the words of its interface texts and those of its dictionary.
        const auto vocabulary = [](const std::string& code) {
            std::set<std::string> words = dictionaryWords(I18n::langSpecByCode(code)->culture, code == "en");
            for (const auto& [key, text] : translations(code)) words.merge(EnglishLeaks::words(text));
            if (const auto item = I18n::loadWithSpec(*I18n::langSpecByCode(code), {}, true, false, false)) {
                for (const PuzzleSourcePtr& topic : item->subCats()) {
                    for (const std::string& word : topic->words) words.insert(engine::unicode::toLower(word));
                }
            }
            return words;
        };
        const auto item = I18n::loadWithSpec(*I18n::langSpecByCode(language), {}, true, false, false);
        tileWords_.emplace(vocabulary("en"), vocabulary(language), item ? item->alphabet() : std::string());
    }
    for (const std::string& word : tileWords_->find(seen)) {
        if (reported_.insert(stopName + word).second) {
            ADD_FAILURE() << GetParam().name() << ", " << stopName << ": shows " << word;
        }
    }
    // A picture with words in it has one for each language, or it is English in all but those it has.
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const Node& node = *placed.node;
        if (!node.data("en").empty() && node.data(language).empty() && reported_.insert(node.name()).second) {
            ADD_FAILURE() << GetParam().name() << ", " << stopName << ": " << node.name()
                          << " shows its English picture";
        }
    });
}

void TourLive::report(const drive::SeenNode& seen, const std::string& stopName, const std::string& finding) {
    const std::string what =
        fmt::format("{}/{} \"{}\" {}", seen.node->parent()->name(), seen.node->name(), seen.text, finding);
    if (reported_.insert(what).second) ADD_FAILURE() << GetParam().name() << ", " << stopName << ": " << what;
}

std::set<std::string> TourLive::unseenScreens() const {
    // A screen's template stops presses or has a dialog's panel, and its root is named after its class.
    std::set<std::string> unseen;
    for (const std::string& name : engine::scene().templates().packagedNames()) {
        Node& built = engine::scene().canvas().instantiate(name, Born::inactive);
        const bool isScreen = built.blocks() || built.findOptional("trMain");
        if (isScreen && name != "core/ControlPanel" && !seenNames_.contains(built.name())) unseen.insert(name);
        built.destroy();
    }
    return unseen;
}
