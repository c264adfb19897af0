// The result of a won daily puzzle: the rank, the leader points and the experience, with a link to share.
#pragma once

#include <optional>

#include "board/results/DailyResult.h"
#include "board/results/ResultWidgets.h"

class PopupGameResultDaily : public DailyResult {
public:
    PopupGameResultDaily();

    void load(const Puzzle& puzzle, const FatUser& fu, float dxp);

private:
    void offerShare(bool offered);
    void share();
    static void postShare(const std::optional<std::string>& url);

    Button& btnShare = find<Button>("btnShare");
    Image& fshareImage = find<Image>("btnShare/icon");
    ExperienceRow& experience = attach<ExperienceRow>("experience");
};
