/*
 * Turns word widths, or just a count of words, into rectangles below and to the right of the
 * origin, so y grows more negative down the list. Lines are broken in one place, and both the
 * layout and the count of words in view clamp widths to the room before asking for them, so their
 * lines agree. The limited list ignores widths and deals out equal columns row by row.
 */
#include "board/words/WordLayout.h"

#include <algorithm>

namespace wordLayout {
namespace {

constexpr int kLimitedColumns = 3;
constexpr float kLimitedTallest = 320;
/// A room taller than this centres the band of rows.
constexpr float kLimitedCentredAbove = 400;
/// From the top of each row's share to the top of its words, and the gap under the first row.
constexpr float kLimitedTopInset = 20;
constexpr float kLimitedFirstGap = 10;

}  // namespace

std::vector<std::size_t> sortWordsForBoard(const std::vector<float>& widths, float wmax, float wordSpace) {
    std::vector<std::size_t> starts;
    float taken = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        taken += wordSpace + widths[i];
        // Widths 100, 80 and 90 in 230 with a space of 40 take 220 for two words and 350 for
        // three, so the starts are 0, 2 and 3. An empty list gives just 0, which makes no lines.
        if (i > 0 && taken <= wmax) continue;
        starts.push_back(i);
        taken = widths[i];
    }
    starts.push_back(widths.size());
    return starts;
}

Lines fitWordsByLines(std::vector<float> widths, engine::Vec2 room, LineStyle style) {
    for (float& width : widths) width = std::min(width, room.x);
    const std::vector<std::size_t> starts = sortWordsForBoard(widths, room.x, style.wordSpace);
    Lines lines;
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        float taken = -style.wordSpace;
        for (std::size_t i = starts[line]; i < starts[line + 1]; ++i) taken += widths[i] + style.wordSpace;
        float x = (room.x - taken) / 2;
        // Half a gap lies above each line and half below: with height 60 and gap 10 the tops are
        // -5 and -75, and two lines make 140.
        const float top = -lines.height - style.lineGap / 2;
        for (std::size_t i = starts[line]; i < starts[line + 1]; ++i) {
            lines.places.emplace_back(x, top - style.wordHeight, x + widths[i], top);
            x += widths[i] + style.wordSpace;
        }
        lines.height += style.wordHeight + style.lineGap;
    }
    const float spare = std::max(0.f, room.y - lines.height);
    for (MinMax2& place : lines.places) place.ycenter(place.ycenter() - spare / 2);
    return lines;
}

std::size_t wordsInView(std::vector<float> widths, engine::Vec2 room, LineStyle style) {
    for (float& width : widths) width = std::min(width, room.x);
    const std::vector<std::size_t> starts = sortWordsForBoard(widths, room.x, style.wordSpace);
    // The half unit forgives rounding: at 70 a line, a room of 209.6 still counts three. The clamp
    // keeps a negative value from the unsigned cast.
    const auto shown = static_cast<std::size_t>(std::max(0.f, (room.y + 0.5f) / (style.wordHeight + style.lineGap)));
    // The start of the first line out of view is also the number of words before it, and the last
    // entry is the total.
    return starts[std::min(shown, starts.size() - 1)];
}

std::vector<MinMax2> fitWordsByLinesLimited(int count, engine::Vec2 room, float wordHeight) {
    const int shown = std::min(count, kLimitedCount);
    const int rows = (shown + kLimitedColumns - 1) / kLimitedColumns;
    const float band = std::min(room.y, kLimitedTallest);
    // Up to four rows share the band, so that is its pitch whenever there are four.
    const float pitch = band / static_cast<float>(std::max(rows, 1));
    const float shift = room.y > kLimitedCentredAbove ? -(room.y - kLimitedTallest) / 2 : 0;
    const float column = room.x / kLimitedColumns;
    std::vector<MinMax2> places;
    for (int i = 0; i < shown; ++i) {
        const int row = i / kLimitedColumns;
        // With a pitch of 80 and no shift the tops are -20, -90 and -170: later rows are raised by
        // 10, which brings the second nearer the first.
        const float top =
            -pitch / 2 - pitch * static_cast<float>(row) + kLimitedTopInset + (row > 0 ? kLimitedFirstGap : 0) + shift;
        const float left = column * static_cast<float>(i % kLimitedColumns);
        places.emplace_back(left, top - wordHeight, left + column, top);
    }
    return places;
}

}  // namespace wordLayout
