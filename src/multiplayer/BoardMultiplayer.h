// The two-player header above the board of a match: pictures, names, scores and emotes.
#pragma once

#include "core/MonoBehave.h"
#include "engine/ui/ScrollView.h"

class SlimUser;

class BoardMultiplayer : public MonoBehave {
public:
    bool wide = false;
    /// Holds the word list in the wide layout. Its content has no layout group: the board places the words.
    engine::ScrollView& scrollWordList = find<engine::ScrollView>("scrollWordList");

    void setLayout(bool isWide, bool hasWordList);
    /// The colours of the board's scheme; the names are written in `ink`.
    void setColors(Color card, Color ink);

    // A null player is ignored.
    void setLocal(const SlimUser* player) { local.show(player); }
    void setOther(const SlimUser* player) { other.show(player); }
    void setScoreLocal(int score) { local.showScore(score); }
    void setScoreOther(int score) { other.showScore(score); }
    void resetScores();

    // By the index into `Colors::emotes`.
    void emoteLocal(int index) { setEmote(local, index); }
    void emoteOther(int index) { setEmote(other, index); }
    void emoteToggle() { picker_.setActive(!picker_.activeSelf()); }
    void emoteHide() { picker_.setActive(false); }

private:
    struct Slot {
        Node& root;
        Button& btn = root.require<Button>();
        Text& txtNamePortrait = root.find<Text>("txtNamePortrait");
        Text& txtNameLandscape = root.find<Text>("txtNameLandscape");
        Text& txtScore = root.find<Text>("txtScore");
        Image& imgEmote = root.find<Image>("imgEmote");
        Image& imgAvatar = root.find<Image>("imgAvatar");
        RoutineHandle emote{};

        void arrange(bool isWide) const;
        void show(const SlimUser* player) const;
        void showScore(int score) const;
    };

    void onCreate() override;
    void onEnable() override;

    void addEmoteButton(int index);
    void setEmote(Slot& slot, int index);
    static Routine corEmote(Node* bubble, Vec2 pictureSize);

    Slot local{find("local")};
    Slot other{find("other")};
    Button& btnEmote = find<Button>("btnEmote");
    Button& btnScrollEmo = find<Button>("btnScrollEmo");
    engine::ScrollView& scrollEmo = find<engine::ScrollView>("scrollEmo");
    Node& picker_ = find("picker");
};
