/*
 * Draws the rounds of each mode as ring pieces that fill one after another, so that together they
 * make one sweep. reload() takes the counts in the order of the puzzle modes, and a share's index
 * therefore leads back to its mode. It runs one routine for each piece and one for the caption,
 * and stops the old ones before it starts again.
 */
#include "daily/stats/StatCircleChart.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/Twe.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "daily/stats/ChartShares.h"
#include "puzzle/Logic.h"

namespace {

constexpr float kTurnSeconds = 1.2f;
constexpr float kCaptionSeconds = 0.6f;
constexpr float kDegreesPerTurn = 360;
constexpr float kUnplayedAlpha = 0.45f;

std::uint32_t roundsIn(PuzzleMode mode) {
    return MonoBehave::main().me->stats2.byCurrentLanguage().find(mode).numPlayed;
}

}  // namespace

void StatCircleChartPlayedItem::load(PuzzleMode mode) {
    const PuzzleOption& option = *hierarchy().logic->puzzleSpecByMode(mode);
    const std::uint32_t rounds = roundsIn(mode);
    img.setColor(option.themeForLobby->color);
    txtName.setText(option.trNameCapital());
    txtCount.setText(Ext::grouped(rounds));
    node().setAlpha(rounds > 0 ? 1 : kUnplayedAlpha);
}

void StatCircleChart::reload() {
    const std::vector<PuzzleOption>& options = hierarchy().logic->puzzleModes;
    std::vector<std::uint32_t> counts;
    for (const PuzzleOption& option : options) counts.push_back(roundsIn(option.mode));
    const std::vector<ChartShare> slices = ChartShares::slices(counts);
    // The slices ascend, so the last is the most played; of equal counts it is the mode listed
    // later. The list of modes must not be empty.
    const ChartShare& favourite = slices.back();
    setActive(favourite.share > 0);
    if (!activeSelf()) return;

    // Must precede the clearing, because a running coruCircle() holds a reference to its ring.
    stopRoutines();
    Ext::destroyChildren(trConCircle);
    for (const ChartShare& slice : slices) {
        if (slice.share > 0) addSlice(slice, options[slice.index].themeForLobby->color);
    }
    txtCategory.setText(options[favourite.index].trNameCapital());
    // The caption waits 0.6 seconds and grows for 0.6, so it is complete when the sweep of 1.2
    // seconds closes.
    start(coruText(kTurnSeconds / 2, kCaptionSeconds));

    Ext::destroyChildren(modesPlayed);
    // Backwards, to put the most played first. Unlike the donut, the legend keeps modes without
    // rounds, which load() dims.
    for (auto slice = slices.rbegin(); slice != slices.rend(); ++slice) {
        modesPlayed.make<StatCircleChartPlayedItem>("daily/StatCircleChart#Legend").load(options[slice->index].mode);
    }
}

void StatCircleChart::addSlice(const ChartShare& slice, Color color) {
    auto& ring = trConCircle.instantiate("daily/StatCircleChart#Ring").require<Image>();
    ring.setColor(color);
    // A slice that starts at 0.25 with a share of 0.5 is turned by -90 degrees, waits 0.3 seconds
    // and fills for 0.6, just until the next one begins.
    ring.node().setRotation(-kDegreesPerTurn * slice.start);
    start(
        coruCircle(ring, ChartShares::sliceFill(slice.share), slice.start * kTurnSeconds, slice.share * kTurnSeconds));
}

Routine StatCircleChart::coruCircle(Image& ring, float fill, float durWait, float dur) {
    if (durWait > 0) co_await engine::seconds(durWait);
    co_await engine::over(dur, [&ring, fill](float k) { ring.setFillAmount(k * fill); });
}

Routine StatCircleChart::coruText(float durWait, float durShow) {
    trCaption.setActive(false);
    co_await engine::seconds(durWait);
    trCaption.setScale(0);
    trCaption.setActive(true);
    co_await engine::over(durShow, [this](float k) { trCaption.setScale(Twe::ipow5(k)); });
}
