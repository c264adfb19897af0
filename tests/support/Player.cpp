/*
 * Finds nodes by name among what `drive::look` reports, and acts on them with taps and drags.
 * Input and frames go through the driver, or through `hands_` when set. The waiting methods all
 * come down to `wait`, which steps the game, so conditions are checked between frames. Without
 * `hands_`, `launch` must come before anything that steps or touches the game.
 */
#include "support/Player.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/RoundCommand.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using drive::Driver;
using drive::SeenNode;
using drive::Vec2;

namespace {

constexpr double kLookInterval = 0.1;
constexpr double kPauseAfterTap = 0.5;
// `back` lets this much game time pass before each press.
constexpr double kBackKeyDebounce = 2.1;

/// Whether the steps of `name` come in `path` in their order, the last one last.
bool matches(const std::string& path, const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    // The slash put before both makes whole steps match: "btnYes" fits "Popup/btnYes" but not
    // "Popup/oldbtnYes".
    if (!('/' + path).ends_with('/' + last)) return false;
    if (slash == std::string::npos) return true;
    // Tries each shorter path for the steps that remain. For "PopupYesNo/btnYes" in
    // "Canvas/PopupYesNo/panel/btnYes", "Canvas" fails and "Canvas/PopupYesNo" fits, so "panel"
    // may be left out.
    for (std::size_t end = 0; (end = path.find('/', end + 1)) != std::string::npos;) {
        if (matches(path.substr(0, end), name.substr(0, slash))) return true;
    }
    return false;
}

void scrollIntoView(const engine::Node& node, const std::string& name) {
    if (!node.activeSelf()) return;
    if (name.ends_with(node.name()) && matches(node.path(), name)) {
        // A scroll view may lie inside another, so each one around the node is scrolled, from the
        // innermost outwards.
        for (auto* view = node.getInParents<engine::ScrollView>(); view;
             view = view->node().getInParents<engine::ScrollView>()) {
            view->scrollTo(node);
        }
    }
    for (const engine::Node* child : node.children()) scrollIntoView(*child, name);
}

std::string whatIsOnScreen() {
    std::string text = drive::frameName().value_or("no frame") + ", " + drive::dialogName().value_or("no dialog") + ":";
    for (const SeenNode& seen : drive::look()) {
        if (seen.tappable && seen.text.empty()) text += ' ' + seen.node->name();
    }
    return text;
}

}  // namespace

Player::Player() {
    engine::log::consoleLevel(engine::log::Level::Error);
    options.platform.dataDir = folder_.path("data");
    options.platform.tickSeed = 1;
    options.platform.now = engine::DateTime(2024, 6, 12, 12);
}

void Player::launch() {
    // The old game must be closed before the new one is made; assigning alone would build the new
    // one while the old still ran.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options);
    // Kept apart from the options, which a test may change before the next launch, so that `kill`
    // works on the folder in use.
    runningOn_ = options.platform.dataDir;
    driver_->frame();
}

void Player::kill() {
    if (!driver_) return;
    // Once the store's writer has caught up, the files hold between frames exactly what a kill would leave: a kill
    // of the real game a few ms after a save may lose that save, never part of one. Closing writes more, so the
    // files are put back after.
    engine::platform().store().flush();
    namespace fs = std::filesystem;
    const fs::path left = folder_.path("killed");
    fs::remove_all(left);
    if (fs::exists(runningOn_)) fs::copy(runningOn_, left, fs::copy_options::recursive);
    driver_.reset();
    fs::remove_all(runningOn_);
    // When the folder did not exist at the kill, it is left absent.
    if (fs::exists(left)) fs::rename(left, runningOn_);
}

void Player::wait(double seconds) {
    if (hands_) return hands_->run(seconds);
    // The small start keeps rounding from adding a frame: with frames of 0.02 s, a wait of 0.1 s
    // checks 0.000001 up to 0.080001, five frames, and stops at 0.100001. A wait of 0 runs none.
    for (double waited = 1e-6; waited < seconds; waited += Driver::kFrameSeconds) {
        driver_->frame();
        if (everyFrame) everyFrame();
        // A server answers in real time. Without the sleep, stepped frames could use up a limit of
        // 30 game seconds before a reply arrives.
        if (engine::platform().busy() && !options.realtime) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrameSeconds));
        }
    }
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what, double limit) {
    // The condition is checked first, so what already holds costs no frame.
    for (double waited = 0; !condition(); waited += kLookInterval) {
        if (waited > limit) throw std::runtime_error("waited in vain for " + what + " in " + whatIsOnScreen());
        wait(kLookInterval);
    }
}

void Player::waitFor(const std::string& className) {
    waitUntil([&] { return (drive::dialogName() ? drive::dialogName() : drive::frameName()) == className; }, className);
}

std::optional<SeenNode> Player::see(const std::string& name) const {
    std::optional<SeenNode> top;
    for (const SeenNode& seen : drive::look()) {
        // Later matches replace earlier ones, so the last one reported is the answer.
        if (matches(seen.path, name)) top = seen;
    }
    return top;
}

std::optional<SeenNode> Player::tappable(const std::string& name) const {
    // Unlike `see`, this takes the first match, and only one that can be tapped.
    for (const SeenNode& seen : drive::look()) {
        if (seen.tappable && matches(seen.path, name)) return seen;
    }
    return std::nullopt;
}

std::string Player::textOf(const std::string& name) const {
    const std::optional<SeenNode> found = see(name);
    if (!found) throw std::runtime_error("no " + name + " in " + whatIsOnScreen());
    for (const SeenNode& seen : drive::look()) {
        if (!seen.text.empty() && seen.node->isInside(*found->node)) return seen.text;
    }
    return "";
}

bool Player::seesText(const std::string& part) const {
    return std::ranges::any_of(drive::look(),
                               [&](const SeenNode& seen) { return seen.text.find(part) != std::string::npos; });
}

std::vector<std::string> Player::overflowing() const {
    std::vector<std::string> paths;
    for (const SeenNode& seen : drive::look()) {
        if (seen.overflow) paths.push_back(seen.path + ": " + seen.text);
    }
    return paths;
}

void Player::tap(const std::string& name) {
    waitUntil(
        [&] {
            // Repeated at each look, as the node may only appear while waiting.
            if (!tappable(name)) scrollIntoView(engine::scene().canvas(), name);
            return tappable(name).has_value();
        },
        name + " to tap");
    // No frame runs between the condition's success and this look, so the node is still there to
    // dereference.
    tapAt(tappable(name)->rect.center());
    wait(kPauseAfterTap);
}

void Player::tapAt(Vec2 point) {
    drag({point});
}

// Needs at least one point; a single one presses and releases in the same place, which is a tap.
void Player::drag(const std::vector<Vec2>& points) {
    if (hands_) return hands_->gesture(points);
    driver_->press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) driver_->move(points[i]);
    driver_->release(points.back());
}

void Player::back() {
    wait(kBackKeyDebounce);
    hands_ ? hands_->back() : driver_->back();
    wait(kPauseAfterTap);
}

bool Player::findWord() {
    const auto wordsLeft = [](const nlohmann::ordered_json& round) {
        return !round.is_null() &&
               std::ranges::any_of(round["words"], [](const auto& word) { return word["found"] == false; });
    };
    std::vector<Vec2> path;
    waitUntil(
        [&] {
            const nlohmann::ordered_json round = drive::roundCommand();
            // Ends the wait with `path` still empty, which is how the code below knows that no
            // word is left. Words that are left but cannot be traced yet keep it waiting.
            if (!wordsLeft(round)) return true;
            for (const auto& word : round["words"]) {
                if (round["accepting"] == false || word["found"] == true || word["available"] == false) continue;
                for (const auto& at : word["path"])
                    path.push_back({at[0].template get<float>(), at[1].template get<float>()});
                return true;
            }
            return false;
        },
        "a word to find");
    if (path.empty()) return false;
    drag(path);
    // Frames must run before the round is read again, or the word just traced could still stand
    // there as not found.
    wait(kLookInterval);
    return true;
}

void Player::finishRound() {
    constexpr int kMoreThanAnyRoundHas = 200;
    for (int traced = 0; findWord(); ++traced) {
        // Keeps a round whose words are traced but never counted from looping forever.
        if (traced > kMoreThanAnyRoundHas)
            throw std::runtime_error("the round cannot be finished: " + drive::roundCommand().dump());
    }
}
