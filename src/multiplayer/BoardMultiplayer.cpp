/*
 * Runs the header's two slots, one for each player, and the emote picker they share. The board
 * chooses layout and colours, while players, scores and emotes arrive through the setters and go
 * to the slot concerned. A picked emote is played here at once and also passed to the match
 * session. Enabling the header clears what an earlier match left: bubbles, picker and scores.
 */
#include "multiplayer/BoardMultiplayer.h"

#include "core/Hierarchy.h"
#include "core/anim/Twe.h"
#include "core/look/Colors.h"
#include "core/records/SlimUser.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "multiplayer/Multiplayer.h"

namespace {

// A bubble's size, in pictures.
constexpr float kEmoteSmall = 0.1f;
constexpr float kEmoteLarge = 1.1f;
constexpr float kEmoteGrowSeconds = 1.4f;
constexpr float kEmoteShrinkSeconds = 0.4f;

constexpr float kScoreSwell = 1.35f;
constexpr float kScoreSettleSeconds = 0.35f;

}  // namespace

// Each layout names its size, and has places for the picture and the score that both share.
void BoardMultiplayer::Slot::arrange(bool isWide) const {
    // Both layouts stay in the tree and only one is active. The picture and the score exist once
    // and are moved into the active one.
    root.find("portrait").setActive(!isWide);
    root.find("landscape").setActive(isWide);
    const Node& layout = root.find(isWide ? "landscape" : "portrait");
    root.setSizeDelta({layout.dataNumber("w"), layout.dataNumber("h")});
    root.find("face").setParent(layout.find("facePlace"));
    txtScore.node().setParent(layout.find("scorePlace"));
    // The score lines up with the name that is visible in this layout.
    txtScore.setAlign((isWide ? txtNameLandscape : txtNamePortrait).align());
}

void BoardMultiplayer::Slot::show(const SlimUser* player) const {
    if (!player) return;
    // Both names are written, so a later change of layout needs no new call.
    for (Text* name : {&txtNamePortrait, &txtNameLandscape})
        name->setText(Ext::shownName(player->nameForMultiplayer()));
    player->avatar().setImage(imgAvatar);
}

void BoardMultiplayer::Slot::showScore(int score) const {
    const std::string text = Ext::grouped(score);
    // An unchanged score must not start the swell again. Going from 0 to 5 writes and swells, a
    // second 5 does nothing, and a return to 0 writes without swelling.
    if (text == txtScore.text()) return;
    txtScore.setText(text);
    if (score == 0) return;
    Node& face = root.find("face");
    // A tween still running from the last score would pull at the same scale as the new one.
    engine::tween::kill(face);
    face.setScale(kScoreSwell);
    engine::tween::scale(face, 1.f, kScoreSettleSeconds);
}

void BoardMultiplayer::onCreate() {
    for (Button* opener : {&local.btn, &other.btn, &btnEmote}) Ext::onClickAdd(*opener, [this] { emoteToggle(); });
    Ext::onClickAdd(
        btnScrollEmo, [this] { emoteHide(); }, false);
    const Colors& colors = *hierarchy().colors;
    for (int index = 0; index < static_cast<int>(colors.emotes.size()); ++index) addEmoteButton(index);
    // Each player's ring has the colour of that player's lines.
    local.root.find<Image>("ring").setColor(colors.multiplayerColorLocal.withAlpha(1));
    other.root.find<Image>("ring").setColor(colors.multiplayerColorRemote.withAlpha(1));
}

void BoardMultiplayer::onEnable() {
    // `corEmote` hides its bubble only in its last step, so one that was cut short could still be
    // on show.
    local.imgEmote.setActive(false);
    other.imgEmote.setActive(false);
    emoteHide();
    resetScores();
}

void BoardMultiplayer::addEmoteButton(int index) {
    Node& button = scrollEmo.content().instantiate("multiplayer/BoardMultiplayer#Emotion");
    button.setName("emote" + std::to_string(index));
    button.find<Image>("picture").setPicture(hierarchy().colors->emotes.at(static_cast<std::size_t>(index)));
    // The session gets the index and not the picture, so the order of `emotes` gives the number
    // its meaning.
    Ext::onClickAdd(button.require<Button>(), [this, index] {
        emoteHide();
        emoteLocal(index);
        hierarchy().multiplayer->sendEmote(index);
    });
}

void BoardMultiplayer::setLayout(bool isWide, bool hasWordList) {
    wide = isWide;
    local.arrange(isWide);
    other.arrange(isWide);
    scrollWordList.setActive(hasWordList);
    // The button gives way to the word list. The picker can still be opened by pressing either
    // player's card.
    btnEmote.setActive(!hasWordList);
}

void BoardMultiplayer::setColors(Color card, Color ink) {
    for (const Slot* slot : {&local, &other}) {
        slot->btn.image().setColor(card);
        for (Text* text : {&slot->txtNamePortrait, &slot->txtNameLandscape, &slot->txtScore}) text->setColor(ink);
    }
    btnEmote.image().setColor(card);
    btnEmote.find<Image>("icon").setColor(ink);
    find<Image>("pickerCard").setColor(card);
}

void BoardMultiplayer::resetScores() {
    setScoreLocal(0);
    setScoreOther(0);
}

void BoardMultiplayer::setEmote(Slot& slot, int index) {
    slot.imgEmote.setPicture(hierarchy().colors->emotes.at(static_cast<std::size_t>(index)));
    // The old routine would go on scaling the bubble and hide it in the middle of the new emote.
    // Each slot has its own handle, so the two players' emotes do not stop each other.
    slot.emote.stop();
    slot.emote = start(corEmote(&slot.imgEmote.node(), slot.imgAvatar.node().size()));
}

Routine BoardMultiplayer::corEmote(Node* bubble, Vec2 pictureSize) {
    // Scaled rather than resized, so that the picture is rendered once.
    const auto grownTo = [bubble](float k) { bubble->setScale(engine::lerp(kEmoteSmall / kEmoteLarge, 1.f, k)); };
    // The node gets its largest size once, and the scale does the rest. For a picture 100 units
    // wide the bubble measures 110, and the scale runs from 0.1 / 1.1, about 0.09, up to 1, so it
    // appears to grow from 10 units to 110.
    bubble->setSize(pictureSize * kEmoteLarge);
    bubble->setActive(true);
    // The clamp holds the bubble between its smallest and largest size even where the curve
    // overshoots.
    co_await engine::over(kEmoteGrowSeconds, [grownTo](float k) { grownTo(engine::clamp01(Twe::oelastic(k))); });
    // Runs the growth backwards from full size. The whole emote lasts 1.4 + 0.4 = 1.8 seconds.
    co_await engine::over(kEmoteShrinkSeconds, [grownTo](float k) { grownTo(1 - Twe::opow3(k)); });
    bubble->setActive(false);
}
