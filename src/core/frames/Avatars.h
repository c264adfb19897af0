// The frame in which the player picks the picture that stands for them.
#pragma once

#include <optional>
#include <string>

#include "core/frames/FrameBase.h"
#include "engine/ui/ScrollView.h"

class Avatars : public FrameBase {
public:
    void onAsFramePush(bool byPop) override;

    /// Lists the first or the second set, after the default picture and the player's social one.
    void gender(bool male);
    /// Closes the frame and makes that picture the player's.
    void selectAvatar(int idx);

private:
    void onCreate() override;

    void addTile(int idx, const std::string& picture);
    void markChosenTile();

    Image& imgHeaderBG = find<Image>("imgHeaderBG");
    Button& btnClose = find<Button>("btnClose");
    Button& btnMale = find<Button>("btnMale");
    Button& btnFemale = find<Button>("btnFemale");
    Node& imgActiveMale = find("imgActiveMale");
    Node& imgActiveFemale = find("imgActiveFemale");
    engine::ScrollView& scrollGrid = find<engine::ScrollView>("scrollGrid");

    /// Whether the first set is listed; none until a list has been built.
    std::optional<bool> genderNow;
};
