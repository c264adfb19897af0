// What the screens make of the local player's progress. The record tells; the screens decide how and when to show.
#pragma once

#include <cstdint>

class FatUser;
class Milestone;

class ProgressView {
public:
    virtual ~ProgressView() = default;

    /// A level was reached: shown now, or when the round on screen ends.
    virtual void levelReached(FatUser& player, bool groupG) = 0;
    /// The level-up frame of the level just reached, with its reward.
    virtual void showLevelUp(std::uint32_t level, std::uint32_t coins) = 0;
    virtual void showLevelUpGroupG() = 0;
    virtual void showAchievement(const Milestone& milestone) = 0;
    virtual void coinsChanged() = 0;
};

/// A record's view. A copy of a record (a cloud candidate, a merge) starts without one, so that only the controller's
/// own record ever shows anything.
class ProgressViewLink {
public:
    ProgressViewLink() = default;
    ProgressViewLink(const ProgressViewLink& /*other*/) {}
    ProgressViewLink& operator=(const ProgressViewLink& /*other*/) { return *this; }
    ~ProgressViewLink() = default;

    void set(ProgressView* view) { view_ = view; }
    /// Null when nothing shows this record.
    ProgressView* operator->() const { return view_; }
    explicit operator bool() const { return view_ != nullptr; }

private:
    ProgressView* view_ = nullptr;
};
