// One row of a list of finished matches.
#pragma once

#include "core/MonoBehave.h"

struct LastPlayed;

class LastGameItem : public MonoBehave {
public:
    static constexpr const char* kTemplate = "multiplayer/LastGameItem";

    /// `number` is 1 for the newest match.
    void load(const LastPlayed& entry, int number);

private:
    Image& imgAvatar = find<Image>("imgAvatar");
    Image& imgResult = find<Image>("imgResult");
    Text& txtIndex = find<Text>("txtIndex");
    Text& txtName = find<Text>("txtName");
    Text& txtLevel = find<Text>("txtLevel");
};
