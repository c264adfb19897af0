// A text that counts a number up, or slides a new text in from below.
#pragma once

#include <string>

#include "core/MonoBehave.h"
#include "core/settings/Conf.h"

/// Sits on a text that fills a clipping parent. Sliding needs a sibling text named "textAnimationHelper".
class TextAnimator : public MonoBehave {
public:
    TextAnimator();

    Text& text = node().require<Text>();
    /// The number shown when the last count ended.
    int currentCount = 0;
    float moveAnimTime = Conf::animTimeForTextAnimatorInSeconds;

    // Neither does anything while the text is not active.
    /// A count that is not above `currentCount` is shown at once.
    virtual void IncreaseNumberFast(int count);
    virtual void StartSmoothAnim(const std::string& nextText);
    /// A new text is rolling in, and the two are partly out of their window.
    bool rolling() const { return sliding_; }

protected:
    /// Completes a slide that was under way.
    void onDisable() override;

private:
    Routine countUp(int count);
    Routine slide();
    void shiftTexts(float heights);
    void finishSlide();

    Text* textAnimationHelper = node().parent()->findOptional<Text>("textAnimationHelper");
    RoutineHandle routineMoveIncreaseAnim;
    bool sliding_ = false;
};
