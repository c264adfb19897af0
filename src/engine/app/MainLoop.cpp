#include "engine/app/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, instead of jumping ahead.
constexpr double kLongestFrame = 1.0 / 3;
constexpr int kPausedPollMillis = 250;
/// A screen on which nothing has changed for a few frames is looked at less often, until something happens; and
/// still less often once it has been still for a second, or when its ambient motion shows nowhere; least often when
/// nothing is waiting for a reply.
constexpr int kStillAfterFrames = 3;
constexpr double kStillFrameSeconds = 0.1;
constexpr double kStillerAfterSeconds = 1;
constexpr double kStillerFrameSeconds = 0.25;
/// While nothing is waiting for a reply or for the main thread: what else there is to notice comes from input.
constexpr double kStillestFrameSeconds = 0.5;
/// While the pointer is held and has moved this recently, frames wait for its next event: a shown frame for at least
/// this share of a display frame, and for at most this many frames.
constexpr auto kInputFlows = std::chrono::milliseconds(100);
constexpr double kShownFrameShare = 0.9;
constexpr double kFramesBetweenEvents = 2;
/// How often input is looked for while waiting, where the video driver cannot wait for it.
constexpr auto kInputPollInterval = std::chrono::milliseconds(16);

/// Whether the video driver's wait sleeps until there is an event. Elsewhere SDL's wait looks every millisecond, a
/// thousand wakes a second on a still screen, or in the background.
bool waitsForEvents() {
    static const bool waits = [] {
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        return driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
    }();
    return waits;
}

}  // namespace

class MainLoop::Turns {
public:
    Turns(Scene& scene, Window& window) : scene_(scene), window_(window), input_(scene.input()) { SDL_StopTextInput(); }

    Scene& scene() const { return scene_; }

    std::vector<double>* shownFrameSeconds = nullptr;

    /// One frame, and the wait for the next, which ends by `deadline` at the latest.
    void turn(SteadyClock::time_point deadline) {
        deadline_ = deadline;
        const SteadyClock::time_point start = SteadyClock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (paused_) {
            waitForEvents(SteadyClock::now() + std::chrono::milliseconds(kPausedPollMillis));
            last_ = SteadyClock::now();
            return;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        scene_.runFrame(std::min(Seconds(now - std::exchange(last_, now)).count(), kLongestFrame));
        syncDesktop();
        const bool changed = scene_.revision() != shownRevision_;
        const bool ambientMoved = scene_.ambientRevision() != shownAmbientRevision_;
        const Seconds ambientFrame(1.0 / std::max(scene_.ambientFrameRate, 1));
        const Seconds ambientPace = ambientSeen_ ? ambientFrame : Seconds(kStillerFrameSeconds);
        bool shown = false;
        // While the pointer moves, each frame shown answers a move of it: what else changes is shown with the next
        // move, or once the pointer rests, so that a move that comes late is not shown after a frame of its own.
        const bool awaitsMove = inputFlows(now) && !movedSinceShown_;
        if (!awaitsMove && (changed || (ambientMoved && now - lastShown_ >= ambientPace))) {
            shown = window_.present(scene_);
            movedSinceShown_ = false;
            if (shown && shownFrameSeconds) shownFrameSeconds->push_back(Seconds(SteadyClock::now() - start).count());
            if (!changed) ambientSeen_ = shown;
            shownRevision_ = scene_.revision();
            shownAmbientRevision_ = scene_.ambientRevision();
            lastShown_ = now;
        }
        // A change that the screen said would come, such as a clock's next second, is no sign of more to follow.
        const bool foretold = foretoldAt_ && now >= *foretoldAt_;
        if (changed && !foretold) lastChange_ = now;
        foretoldAt_.reset();
        if (const double within = scene_.changesWithin(); within < kStillerFrameSeconds * 4) {
            foretoldAt_ = now + std::chrono::duration_cast<SteadyClock::duration>(Seconds(within));
        }
        stillFrames_ = changed ? 0 : stillFrames_ + 1;
        const Seconds frame(1.0 / std::max(scene_.targetFrameRate, 1));
        if (stillFrames_ < kStillAfterFrames && inputFlows(now)) {
            // Not before the display's next beat, and then as soon as the next event comes.
            sleepUntil(lastShown_ + frame * kShownFrameShare);
            waitForEvents(now + frame * kFramesBetweenEvents);
        } else if (stillFrames_ < kStillAfterFrames) {
            // A frame that was shown sleeps a little short, so that the display's own beat sets the pace.
            sleepUntil(now + frame * (shown ? kShownFrameShare : 1));
        } else if (ambientMoved && ambientSeen_) {
            waitForEvents(soonest(lastShown_ + ambientFrame));
        } else {
            const bool stiller = now - lastChange_ > Seconds(kStillerAfterSeconds);
            const double pace = !stiller            ? kStillFrameSeconds
                                : platform().busy() ? kStillerFrameSeconds
                                                    : kStillestFrameSeconds;
            waitForEvents(soonest(now + Seconds(pace)));
        }
    }

private:
    /// The pointer is held and has moved within the last moments.
    bool inputFlows(SteadyClock::time_point now) const {
        return input_.pointerDown() && now - lastPointerEvent_ < kInputFlows;
    }

    template <class TimePoint>
    void sleepUntil(TimePoint time) const {
        std::this_thread::sleep_until(std::min(std::chrono::time_point_cast<SteadyClock::duration>(time), deadline_));
    }

    /// The time given, or the one at which the screen said it would change, if that comes first.
    template <class TimePoint>
    SteadyClock::time_point soonest(TimePoint time) const {
        const auto at = std::chrono::time_point_cast<SteadyClock::duration>(time);
        return foretoldAt_ ? std::min(at, *foretoldAt_) : at;
    }

    /// Until the time, or until there is something to handle.
    template <class TimePoint>
    void waitForEvents(TimePoint time) {
        const auto until = std::min(std::chrono::time_point_cast<SteadyClock::duration>(time), deadline_);
        SDL_Event event;
        if (!waitsForEvents()) {
            while (!SDL_PollEvent(&event)) {
                const auto left = until - SteadyClock::now();
                if (left <= decltype(left)::zero()) return;
                std::this_thread::sleep_for(std::min<SteadyClock::duration>(left, kInputPollInterval));
            }
            return handle(event);
        }
        // Rounded up: a wait cut short would spin until the time.
        const double millis = std::ceil(std::chrono::duration<double, std::milli>(until - SteadyClock::now()).count());
        if (millis > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(millis))) handle(event);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERMOTION ||
            event.type == SDL_FINGERDOWN) {
            lastPointerEvent_ = SteadyClock::now();
            movedSinceShown_ = true;
        }
        switch (event.type) {
            case SDL_QUIT: return scene_.requestQuit();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return setPaused(true);
            case SDL_APP_DIDENTERFOREGROUND: return setPaused(false);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION: return input_.move(point(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return input_.wheel(point(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return handleFinger(event.tfinger);
            case SDL_KEYDOWN: return handleKey(event.key);
            case SDL_TEXTINPUT: return input_.type(event.text.text);
            case SDL_USEREVENT: return mainLoopAwoke();
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) setPaused(false);
        window_.invalidate();
        scene_.markChanged();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_X1 && down) input_.key(Key::back);
        if (event.button != SDL_BUTTON_LEFT) return;
        down ? input_.press(point(event.x, event.y)) : input_.release(point(event.x, event.y));
    }

    /// The first finger down is the pointer; others are ignored until it lifts. Touchpads move the mouse instead.
    void handleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
        if (finger_ != event.fingerId) return;
        const Vec2 at = window_.toCanvas(scene_, Vec2{event.x, event.y} * window_.sizeInPoints());
        if (event.type == SDL_FINGERDOWN) return input_.press(at);
        if (event.type == SDL_FINGERMOTION) return input_.move(at);
        input_.release(at);
        finger_.reset();
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) input_.key(Key::back);
        if (key == SDLK_BACKSPACE) input_.key(Key::backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.key(Key::enter);
        if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && input_.focus())
            input_.type(platform().device().clipboard());
    }

    Vec2 point(int x, int y) const { return window_.toCanvas(scene_, {static_cast<float>(x), static_cast<float>(y)}); }

    void setPaused(bool paused) {
        if (std::exchange(paused_, paused) == paused) return;
        platform().audio().pause(paused);
        log::guarded("pause", [&] { scene_.paused.emit(paused); });
    }

    void syncDesktop() {
        if (const bool typing = input_.focus(); std::exchange(typing_, typing) != typing) {
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        scene_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    Scene& scene_;
    Window& window_;
    Input& input_;
    std::optional<SDL_FingerID> finger_;
    unsigned shownRevision_ = 0;
    unsigned shownAmbientRevision_ = 0;
    SteadyClock::time_point deadline_ = SteadyClock::time_point::max();
    SteadyClock::time_point last_ = SteadyClock::now();
    SteadyClock::time_point lastShown_;
    SteadyClock::time_point lastChange_;
    SteadyClock::time_point lastPointerEvent_;
    std::optional<SteadyClock::time_point> foretoldAt_;
    bool ambientSeen_ = true;
    bool movedSinceShown_ = false;
    int stillFrames_ = 0;
    bool paused_ = false;
    bool typing_ = false;
};

MainLoop::MainLoop(Scene& scene, Window& window) : turns_(std::make_unique<Turns>(scene, window)) {}

MainLoop::~MainLoop() = default;

void MainLoop::run() {
    while (!turns_->scene().quitRequested()) turns_->turn(SteadyClock::time_point::max());
    turns_->scene().quit();
}

void MainLoop::runFor(double seconds) {
    const auto end = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(Seconds(seconds));
    while (!turns_->scene().quitRequested() && SteadyClock::now() < end) turns_->turn(end);
}

void MainLoop::timeShownFrames(std::vector<double>* seconds) {
    turns_->shownFrameSeconds = seconds;
}

void runMainLoop(Scene& scene, Window& window) {
    MainLoop(scene, window).run();
}

}  // namespace engine
