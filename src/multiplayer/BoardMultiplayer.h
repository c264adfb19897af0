// The two-player header above the board of a match.
#pragma once

#include "core/MonoBehave.h"
#include "engine/ui/ScrollView.h"

class SlimUser;

// PENDING: the slots, the emotes and the bodies below.
class BoardMultiplayer : public MonoBehave {
public:
    bool wide = false;
    /// Holds the word list in the wide layout. Its content has no layout group: the board places the words.
    engine::ScrollView& scrollWordList = find<engine::ScrollView>("scrollWordList");

    void setLayout(bool isWide, bool hasWordList) {
        wide = isWide;
        scrollWordList.setActive(hasWordList);
    }
    void setLocal(const SlimUser* /*player*/) {}
    void setOther(const SlimUser* /*player*/) {}
    void setScoreLocal(int /*score*/) {}
    void setScoreOther(int /*score*/) {}
    void resetScores() {}
    /// The colours of the board's scheme; the names are written in `ink`.
    void setColors(Color /*card*/, Color /*ink*/) {}
};
