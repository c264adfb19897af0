// What the random player can do.
#include <fmt/core.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/Hierarchy.h"
#include "core/settings/Conf.h"
#include "drive/RoundCommand.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "monkey/Monkey.h"
#include "multiplayer/Multiplayer.h"
#include "support/LiveServices.h"
#include "support/Player.h"

using drive::SeenNode;
using drive::Vec2;

namespace {

constexpr double kSlowFrame = 0.1;
constexpr double kSecondsADay = 24 * 60 * 60;
/// Real seconds that a frame may wait for the servers.
constexpr double kServerPatience = 0.02;
constexpr int kMostWordsInARound = 80;
/// A restart is no way out of a screen, so it comes only this few moves after the screen has changed.
constexpr int kRestartWithinMoves = 10;

constexpr std::array kExits{"btnMainMenu", "btnHeaderBack", "btnBack", "btnClose", "btnCancel", "btnMenu", "btnSkip"};
constexpr std::array kTypedTexts{
    "Ada", " ", "İıß", "Жанна", "<b>x</color>", "{0}%s", "\"'\\|", "🙂", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

bool leadsOut(const SeenNode& button) {
    return std::ranges::find(kExits, button.node->name()) != kExits.end();
}

/// The screen and the button, without the containers between them.
std::string shortPath(const std::string& path) {
    const std::size_t name = path.rfind('/');
    return path.substr(path.rfind('/', name - 1) + 1);
}

std::string text(Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

}  // namespace

const std::vector<Monkey::Move>& Monkey::moves() {
    static const std::vector<Move> all{
        {&Monkey::tapButton, 56, 22, 50}, {&Monkey::tapTwice, 4, 2, 0},
        {&Monkey::tapAnywhere, 5, 4, 5},  {&Monkey::holdButton, 2, 2, 0},
        {&Monkey::swipe, 13, 3, 2},       {&Monkey::scribble, 1, 9, 0},
        {&Monkey::pressBack, 5, 4, 20},   {&Monkey::type, 2, 0, 0},
        {&Monkey::idle, 8, 5, 15},        {&Monkey::findWord, 1, 32, 4},
        {&Monkey::finishRound, 0, 14, 4}, {&Monkey::changeLanguage, 0.7, 0, 0},
        {&Monkey::suspend, 0.5, 1, 0},    {&Monkey::switchNetwork, 0.3, 0.3, 0},
        {&Monkey::restart, 0.3, 1, 0},
    };
    return all;
}

std::vector<SeenNode> Monkey::buttons() const {
    std::vector<SeenNode> seen = drive::look();
    std::erase_if(seen, [](const SeenNode& node) { return !node.tappable || !node.node->get<engine::Button>(); });
    return seen;
}

/// Mostly one that has seldom been tapped, which is what leads to the far corners of the game.
const SeenNode& Monkey::favourite(const std::vector<SeenNode>& buttons) {
    std::vector<double> weights;
    for (const SeenNode& button : buttons) {
        const double curiosity = 1.0 / (1 + taps_[button.path]);
        const double exitBias = goingHome_ ? 50 : 0.3;
        weights.push_back((goingHome_ ? 1 : curiosity + 0.02) * (leadsOut(button) ? exitBias : 1));
    }
    const SeenNode& chosen = buttons[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    ++taps_[chosen.path];
    return chosen;
}

void Monkey::tapButton() {
    const std::vector<SeenNode> choice = buttons();
    if (choice.empty()) return idle();
    const SeenNode& button = favourite(choice);
    note("tap " + shortPath(button.path));
    player_->tapAt(button.rect.center());
}

/// The second tap comes before the screen has had time to change, on the same button or another.
void Monkey::tapTwice() {
    const std::vector<SeenNode> choice = buttons();
    if (choice.empty()) return idle();
    const SeenNode& first = favourite(choice);
    const SeenNode& second = chance(0.5) ? first : choice[below(choice.size())];
    note("tap " + shortPath(first.path) + " and at once " + shortPath(second.path));
    player_->tapAt(first.rect.center());
    pass(between(0, 0.15));
    player_->tapAt(second.rect.center());
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    note("tap " + text(point));
    player_->tapAt(point);
}

/// The screen may change under the finger.
void Monkey::holdButton() {
    const std::vector<SeenNode> choice = buttons();
    const Vec2 point = choice.empty() || chance(0.3) ? anywhere() : choice[below(choice.size())].rect.center();
    const bool withBackKey = chance(0.6);
    note("hold " + text(point) + (withBackKey ? " over the back key" : ""));
    player_->driver().press(point);
    if (withBackKey) player_->driver().back();
    pass(between(0, 2));
    player_->driver().release(point);
}

void Monkey::swipe() {
    const Vec2 from = anywhere();
    Vec2 to = anywhere();
    (chance(0.7) ? to.x = from.x : to.y = from.y);
    note("swipe " + text(from) + " to " + text(to));
    const int steps = 1 + below(6);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    player_->drag(points);
}

/// Wanders about, also off the screen.
void Monkey::scribble() {
    const auto stride = [this] { return static_cast<float>(between(-220, 220)); };
    std::vector<Vec2> points{anywhere()};
    for (int left = below(14); left >= 0; --left) points.push_back(points.back() + Vec2{stride(), stride()});
    note("scribble from " + text(points.front()));
    player_->drag(points);
}

void Monkey::pressBack() {
    note("back");
    player_->driver().back();
}

void Monkey::type() {
    if (!engine::scene().input().focus()) return tapButton();
    const std::string typed = kTypedTexts[below(kTypedTexts.size())];
    note("type " + typed);
    for (int left = below(20); left > 0; --left) engine::scene().input().key(engine::Key::backspace);
    player_->driver().type(typed);
    if (chance(0.5)) engine::scene().input().key(engine::Key::enter);
}

void Monkey::idle() {
    const double seconds = chance(0.06) ? between(10, 70) : between(0.5, 3);
    note(fmt::format("wait {:.1f} s", seconds));
    pass(seconds);
}

bool Monkey::traceWord() {
    const nlohmann::ordered_json round = drive::roundCommand();
    if (round.is_null()) return false;
    std::vector<std::vector<Vec2>> paths;
    for (const auto& word : round["words"]) {
        // Now and then one that would not count.
        if ((word["found"] == true || word["available"] == false) && chance(0.98)) continue;
        std::vector<Vec2>& path = paths.emplace_back();
        for (const auto& at : word["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
    }
    if (paths.empty()) return false;
    std::vector<Vec2>& path = paths[below(paths.size())];
    if (chance(0.1)) std::ranges::reverse(path);
    player_->drag(path);
    return round["accepting"] == true;
}

void Monkey::findWord() {
    note("find a word");
    traceWord();
}

void Monkey::finishRound() {
    note("finish the round");
    for (int i = 0; i < kMostWordsInARound && traceWord(); ++i) pass(between(0, 0.3));
}

bool Monkey::tapNamed(const std::string& name) {
    for (const SeenNode& button : buttons()) {
        if (button.node->name() != name) continue;
        player_->tapAt(button.rect.center());
        pass(1);
        return true;
    }
    return false;
}

/// Through the menus, as far as they go from here.
void Monkey::changeLanguage() {
    const std::vector<std::string> codes = Conf::supportedLanguages();
    switchLanguage(codes[below(codes.size())]);
}

void Monkey::switchLanguage(const std::string& code) {
    note("change the language to " + code);
    for (const std::string name : {"btnSideMenu", "btnSettings", "optLanguage", code.c_str()}) tapNamed(name);
}

/// The device sleeps, sometimes into another day or month.
void Monkey::suspend() {
    const double seconds = chance(0.5) ? between(1, 600) : between(0.5, 12) * kSecondsADay;
    note(fmt::format("sleep {:.0f} s", seconds));
    engine::scene().paused.emit(true);
    engine::platform().clock().skip(seconds);
    engine::scene().paused.emit(false);
}

void Monkey::switchNetwork() {
    if (!online()) return idle();
    engine::Device& device = engine::platform().device();
    const bool reachable = !device.reachable() || chance(0.6);
    note(reachable ? "network on" : "network off");
    device.forceReachable(reachable);
}

void Monkey::restart() {
    if (made_ - screenChangedAt_ > kRestartWithinMoves) return idle();
    const bool killed = chance(0.5);
    note(killed ? "kill and start again" : "quit and start again");
    if (!killed) player_->driver().quit();
    player_->options.platform.now = engine::platform().clock().utcNow();
    launch();
}

/// A social login waits for the browser. Mostly someone is there to pick an account.
void Monkey::answerLoginPage() {
    const std::vector<std::string>& pages = engine::platform().device().openedUrls();
    if (std::exchange(pagesSeen_, pages.size()) == pages.size()) return;
    if (pages.back().find("code_challenge") == std::string::npos || chance(0.2)) return;
    constexpr std::array kAccounts{"1001", "1002", "1003", "1004", "none"};
    // The relay keeps one connection for each id, so two that share a server take accounts of their own: the phone
    // the odd ones, the tablet the even ones. Either may also decline.
    const auto pick = [this, &kAccounts] {
        if (!paired()) return kAccounts[below(kAccounts.size())];
        const std::size_t half = (kAccounts.size() - 1) / 2;
        const std::size_t drawn = below(half + 1);
        return drawn == half ? kAccounts.back() : kAccounts[2 * drawn + (options_.tablet ? 1 : 0)];
    };
    const std::string account = pick();
    note("log in as " + account);
    try {
        LiveServices::pickSocialAccount(account);
    } catch (const std::runtime_error&) {
        note("the login had been cancelled");
    }
}

/// In frames of uneven length, as on a slow machine. Two that share a server keep to the wall's pace while connected
/// to the relay: their clocks would otherwise send a match's moves and the heartbeat faster than any player does, and
/// the relay closes a client that sends too much.
void Monkey::pass(double seconds) {
    const Multiplayer& session = *MonoBehave::hierarchy().multiplayer;
    for (double left = seconds; left > 0 && !player_->driver().quitRequested();) {
        const double frame = between(drive::Driver::kFrameSeconds, kSlowFrame);
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(frame);
        engine::scene().runFrame(frame);
        left -= frame;
        if (online() && engine::platform().busy()) engine::platform().settle(kServerPatience);
        if (paired() && (session.isReady() || session.isConnecting())) std::this_thread::sleep_until(frameEnd);
    }
}

Vec2 Monkey::anywhere() {
    const Vec2 size = engine::scene().screenSize();
    return {static_cast<float>(between(0, size.x)), static_cast<float>(between(0, size.y))};
}
