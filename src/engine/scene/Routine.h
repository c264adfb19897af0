// Coroutines that a behaviour runs over several frames, and what they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// The return type of a routine. It does nothing until it is given to `Behaviour::start` or awaited by another one.
/// Take parameters by value: references do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) noexcept;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// One pause of a routine; made by the functions below.
struct [[nodiscard]] Wait {
    enum class For { nextFrame, gameTime, realTime, endOfFrame };

    For what = For::nextFrame;
    double duration = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const noexcept {}
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(double duration) {
    return {Wait::For::gameTime, duration};
}
inline Wait realSeconds(double duration) {
    return {Wait::For::realTime, duration};
}
/// Resumes after this frame's layout has settled.
inline Wait endOfFrame() {
    return {Wait::For::endOfFrame};
}

/// Tests once a frame; does not wait at all when the condition already holds.
Routine until(std::function<bool()> condition);

/// Calls `step` once a frame with the progress in (0, 1], first at once, and ends on the frame after it was given 1.
/// With no duration it ends at once, without a step.
Routine over(float duration, std::function<void(float)> step);

/// Refers to a started routine. It may be kept for as long as one likes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
