#include "board/words/WordListWord.h"

#include "core/util/Ext.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float kStrikeSeconds = 0.1f;
constexpr float kStrikeAlpha = 0.42f;
constexpr float kFadeSeconds = 0.3f;
/// Glyphs are rounded to pixels, so a text can be a little wider than its share of the full size.
constexpr float kSlack = 4;

}  // namespace

void WordListWord::make(const MinMax2& mm, float align) {
    const float taken = std::min(width(), mm.xsize());
    node().setAnchors({0, 1}, {0, 1});
    node().setSizeDelta({taken + kSlack, mm.ysize()});
    node().setPosition({mm.min.x + (mm.xsize() - taken) * align + taken / 2, mm.ycenter()});
}

void WordListWord::setInk(Color ink) {
    trLine.setColor(ink.withAlpha(kStrikeAlpha));
}

void WordListWord::markFound() {
    ShowHintOverlay(false);
    engine::tween::run(node(), kStrikeSeconds, [this](float k) {
        trLine.setFillAmount(Ext::fourth(k));
    }).ease(engine::Curve::linear);
}

void WordListWord::markFoundRemote() {
    ShowHintOverlay(false);
    engine::tween::fade(node(), 0, kFadeSeconds).onComplete(*this, [this] { setActive(false); });
}
