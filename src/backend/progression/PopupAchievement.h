// The toast that announces achievements and finished quests, one after another, over whatever is on screen. It covers
// nothing that a player reads or taps: it shows only in a band of the screen that is free of controls and texts, and
// while there is none, it waits, its clock stopped.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "backend/progression/Milestone.h"
#include "core/MonoBehave.h"

class PopupAchievement : public MonoBehave {
public:
    static constexpr std::size_t kMaxItems = 64;

    /// Queues a toast; the newest is shown first. It is dropped when the queue is full.
    void load(const Milestone& milestone);
    std::size_t numItems() const { return items.size(); }
    /// Whether it is on show now, rather than waiting for room.
    bool shown() const { return strip.activeSelf(); }

private:
    static constexpr float durScale = 0.6f;
    static constexpr float durStretch = 0.6f;
    static constexpr float durRemain = 3;
    static constexpr float durShrink = 0.4f;
    static constexpr float durUnscale = 0.3f;

    void launch();
    /// Shows the banner where it covers nothing, staying where it is while that is clear; hides it while no band is.
    void findRoom();
    /// Calls `step` with the progress of `duration` seconds of the banner's own clock, which runs while it is shown.
    Routine keepPlacing();
    Routine play(float duration, std::function<void(float)> step);
    Routine showQueue();
    Routine showNewest();
    void fill(const Milestone& milestone);
    /// From the badge's own width (0) to the full banner (1).
    void stretchLine(float k);

    Image& img = find<Image>("img");
    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    Text& txtReward = find<Text>("txtReward");
    Node& trTexts = find("trTexts");
    Node& trReward = find("trReward");
    Node& trLay = find("trLay");
    Node& trLine = find("trLine");
    Node& strip = find("strip");
    const float stripY_ = strip.position().y;
    std::vector<Milestone> items;
    RoutineHandle routine_;
    RoutineHandle placing_;
};
