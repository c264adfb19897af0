// The spinner shown while the game waits: over the whole dimmed screen, or small in one field of a dialog.
#pragma once

#include <functional>

#include "core/MonoBehave.h"

/// Callbacks may be empty.
class BusyIndicator : public MonoBehave {
public:
    using Action = std::function<void()>;

    static constexpr float invalidValue = -1;
    /// Seconds that it stays fully shown before a patient hide.
    static constexpr float shownMinDur = 1;

    void show() { showTimeout(invalidValue, {}); }
    /// With a `timeout` above 0 it hides itself after that many seconds, two at the least, and calls `timeoutFn`.
    void showTimeout(float timeout, Action timeoutFn);
    /// `giveItARest` lets it stay for `shownMinDur` first. When it is already hidden `endFn` is not called.
    void hide(bool giveItARest, Action endFn = {});
    void hideChecked();

private:
    void onCreate() override;
    void onUpdate() override;

    Routine growIn(float timeout, Action timeoutFn);
    Routine shrinkOut(bool giveItARest, Action endFn);
    void present(float share);

    Image& imgBG = find<Image>("imgBG");
    Node& imgFG = find("imgFG");
    Node& trSpinner = find("trSpinner");
    float alphaBG = imgBG.color().a;
    const Vec2 indicatorSize = imgFG.sizeDelta();
    float shownAt = 0;
};
