// The help screen: a list of topics, and a page that explains the chosen one.
#pragma once

#include <string>

#include "core/frames/FrameBase.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/rules/PuzzleMode.h"

class MmHelp : public FrameBase {
public:
    static constexpr const char* kTemplate = "lobby/MmHelp";

    void onAsFramePush(bool /*byPop*/) override { back(); }

    /// Shows the list of topics.
    void back();
    void hideBack();
    /// Shows the topic of a mode, with its picture.
    void howTo(PuzzleMode mode);
    /// Shows the topic of that key, without a picture.
    void butts(const std::string& key);

private:
    void onCreate() override;
    void onUpdate() override;

    Button& btnBack = find<Button>("btnBack");
    Node& scroll = find("scroll");
    Node& layHowTo = find("layHowTo");
    engine::ScrollView& scrollHowTo = find<engine::ScrollView>("scrollHowTo");
    Image& imgHowTo = find<Image>("imgHowTo");
    Text& txtHowToUpper = find<Text>("txtHowToUpper");
    Text& txtHowToLower = find<Text>("txtHowToLower");
};
