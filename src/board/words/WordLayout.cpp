#include "board/words/WordLayout.h"

#include <algorithm>

namespace wordLayout {
namespace {

constexpr float kShrinkStep = 0.04f;
constexpr int kLimitedColumns = 3;
constexpr float kLimitedTallest = 320;

Lines linesAt(std::vector<float> widths, float wmax, LineStyle style, float scale) {
    for (float& width : widths) width = std::min(width * scale, wmax);
    const float space = style.wordSpace * scale;
    const float height = style.wordHeight * scale;
    const float gap = style.lineGap * scale;
    const std::vector<std::size_t> starts = sortWordsForBoard(widths, wmax, space);

    Lines lines{.places = {}, .height = 0, .scale = scale};
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        float taken = -space;
        for (std::size_t i = starts[line]; i < starts[line + 1]; ++i) taken += widths[i] + space;
        float x = (wmax - taken) / 2;
        const float top = -lines.height - gap / 2;
        for (std::size_t i = starts[line]; i < starts[line + 1]; ++i) {
            lines.places.emplace_back(x, top - height, x + widths[i], top);
            x += widths[i] + space;
        }
        lines.height += height + gap;
    }
    return lines;
}

}  // namespace

std::vector<std::size_t> sortWordsForBoard(const std::vector<float>& widths, float wmax, float wordSpace) {
    std::vector<std::size_t> starts;
    float taken = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        taken += wordSpace + widths[i];
        if (i > 0 && taken <= wmax) continue;
        starts.push_back(i);
        taken = widths[i];
    }
    starts.push_back(widths.size());
    return starts;
}

Lines fitWordsByLines(const std::vector<float>& widths, engine::Vec2 room, LineStyle style, float minScale) {
    Lines lines = linesAt(widths, room.x, style, 1);
    while (lines.height > room.y && lines.scale > minScale) {
        lines = linesAt(widths, room.x, style, std::max(minScale, lines.scale - kShrinkStep));
    }
    const float spare = std::max(0.f, room.y - lines.height);
    for (MinMax2& place : lines.places) place.ycenter(place.ycenter() - spare / 2);
    return lines;
}

std::vector<MinMax2> fitWordsByLinesLimited(int count, engine::Vec2 room) {
    const int shown = std::min(count, kLimitedCount);
    const int rows = (shown + kLimitedColumns - 1) / kLimitedColumns;
    const float height = std::min(room.y, kLimitedTallest);
    std::vector<MinMax2> places;
    for (int i = 0; i < shown; ++i) {
        const engine::Vec2 size{room.x / kLimitedColumns, height / static_cast<float>(rows)};
        const int row = i / kLimitedColumns;
        const engine::Vec2 min{size.x * static_cast<float>(i % kLimitedColumns),
                               (height - room.y) / 2 - size.y * static_cast<float>(row + 1)};
        places.emplace_back(min, min + size);
    }
    return places;
}

}  // namespace wordLayout
