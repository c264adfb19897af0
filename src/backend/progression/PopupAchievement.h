// The toast that announces achievements and finished quests, one after another, over whatever is on screen. It keeps
// clear of every control, so that it never hides a button, a clock or a counter.
#pragma once

#include <cstddef>
#include <vector>

#include "backend/progression/Milestone.h"
#include "core/MonoBehave.h"

class PopupAchievement : public MonoBehave {
public:
    static constexpr std::size_t kMaxItems = 64;

    /// Queues a toast; the newest is shown first. It is dropped when the queue is full.
    void load(const Milestone& milestone);
    std::size_t numItems() const { return items.size(); }

private:
    static constexpr float durScale = 0.6f;
    static constexpr float durStretch = 0.6f;
    static constexpr float durRemain = 3;
    static constexpr float durShrink = 0.4f;
    static constexpr float durUnscale = 0.3f;

    void onUpdate() override;

    void launch();
    /// Moves the banner down to the first place where it covers no control, unless it covers none where it is.
    void keepClear();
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
};
