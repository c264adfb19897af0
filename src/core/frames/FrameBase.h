// Base of the full screens, and the one stack that holds them: the lobby at the bottom, the visible one on top.
#pragma once

#include <array>
#include <functional>

#include "core/MonoBehave.h"
#include "core/frames/HideOnce.h"

class FrameBase : public MonoBehave {
public:
    static constexpr int kMaxFrames = 64;

    /// Enters and leaves with the circle wipe instead of the slide.
    bool presentWithCircle = node().dataFlag("circle");
    bool hideByBackKey = node().dataFlag("back");
    Color backgroundColor = Color::white();
    HideOnce delHideOnce;

    // Only the stack's own operations change these.
    static inline int numFrames = 0;
    static inline std::array<FrameBase*, kMaxFrames> frameStack{};

    /// `atOnce` switches without a transition. A push onto a full stack is logged and ignored.
    static void framePush(FrameBase& frame, bool atOnce);
    void asFramePush() { framePush(*this, false); }
    /// Always slides, from below the upper notch band. `onAsFramePush` is told `byPop`.
    void asFramePushWithUpAnim();
    /// A frame that has the wipe appears at once; any other slides.
    void asFramePushWithoutAnime();

    // These pop the top frame, whichever frame they are called on. The bottom frame is never popped.
    static void framePop();
    static void asFramePop() { framePop(); }
    /// A frame that has the wipe goes at once; any other slides.
    static void frameHideWithoutAnim();
    static void pressedBackKey() { framePop(); }
    /// Takes out the frame under the top one, without telling either.
    static void framePopParent();
    /// Forgets the frames of a scene that is gone.
    static void clearStack() { numFrames = 0; }

    /// Null while the stack is empty.
    static FrameBase* frameTop() { return fromTop(0); }
    bool isFrameTop() const { return frameTop() == this; }
    /// Directly under the top frame, and not the bottom one.
    bool isFrameParent() const { return numFrames > 2 && !isFrameTop() && fromTop(1) == this; }
    /// On top, with no dialog over it.
    bool hasBackKey() const;
    bool applyHideOnceChecked() { return delHideOnce.run(); }

    /// About to become the top frame; `byPop` when the one above it is leaving.
    virtual void onAsFrameWillPush(bool /*byPop*/) {}
    virtual void onAsFramePush(bool /*byPop*/) {}
    virtual void onAsFrameWillPop() {}
    /// Popped and hidden.
    virtual void onAsFramePop() {}

protected:
    /// Checks the back key.
    void onUpdate() override;

private:
    static FrameBase* fromTop(int depth);
    static FrameBase* beginPop();
    bool beginPush();

    void frameDoShow();
    void appear(bool byPop);
    void hideIfCovered();
    void doHide();
    void slideIn(FrameBase& below, float notchPlus);
    void slideOut(float notchPlus);
    void stopSliding();
    void wipeWith(const FrameBase& other, std::function<void()> exchange) const;

    RoutineHandle slide_;
    /// Popped, and not hidden yet.
    bool leaving_ = false;
};
