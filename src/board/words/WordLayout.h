// Where the entries of a word list go. Rectangles are measured from the list's top left corner, with y up.
#pragma once

#include <vector>

#include "core/values/MinMax2.h"

namespace wordLayout {

struct LineStyle {
    float wordSpace = 0;
    float wordHeight = 0;
    float lineGap = 0;
};

struct Lines {
    std::vector<MinMax2> places;
    float height = 0;
};

/// The index of the first word of each line, then the number of words. A line holds at least one word.
std::vector<std::size_t> sortWordsForBoard(const std::vector<float>& widths, float wmax, float wordSpace);

/// Centred lines at full size; a list taller than `room` scrolls. Lines that fit are centred in its height too. No
/// entry is wider than the room.
Lines fitWordsByLines(std::vector<float> widths, engine::Vec2 room, LineStyle style);

/// How many of the words that `fitWordsByLines` lays out lie in the whole lines that a view of `room` shows from the
/// top.
std::size_t wordsInView(std::vector<float> widths, engine::Vec2 room, LineStyle style);

/// How many words a limited list shows at a time.
inline constexpr int kLimitedCount = 12;

/// The places of a limited list of `count` words, each `wordHeight` high: three columns of up to four rows, in a
/// band at most 320 high that is centred in a taller room.
std::vector<MinMax2> fitWordsByLinesLimited(int count, engine::Vec2 room, float wordHeight);

}  // namespace wordLayout
