// Finds where a frame differs from the one before it, from their draw lists alone, so that only that is drawn again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

class Damage {
public:
    /// Beyond this many regions they are merged; past this share of the whole, the whole is drawn.
    static constexpr std::size_t kMostRegions = 24;
    static constexpr float kWholeShare = 0.6f;

    /// The pixels of `list` that may look different from the last list given, as whole-pixel regions of `whole`
    /// that do not overlap: none when nothing has changed, `whole` after `forget` or on the first call.
    std::vector<Rect> update(const DrawList& list, const Rect& whole);
    /// What was drawn is lost, or the textures changed under it: the next update gives the whole.
    void forget() { valid_ = false; }

private:
    /// What a piece of the list drew, and where.
    struct Seen {
        const void* source = nullptr;
        std::uint64_t hash = 0;
        Rect bounds;
        /// Where it was drawn told more closely, as rows of `bands_`: none when its bounds say it well enough.
        int firstBand = 0;
        int bandCount = 0;
    };

    /// The last list's pieces that the new one has not copied whole, by source; -1 for a source drawn twice.
    void findLeftOver(const DrawList& list, bool reuses);
    /// Copies what it knows of a stretch of pieces that the new list took whole from the last.
    void takeReused(const Reused& reused, bool valid);
    /// Where a piece that was drawn is: its bands where it has them, else its bounds.
    void addPlace(const Seen& seen, const std::vector<Rect>& bands);
    /// `widenRows` is false for a band whose top and bottom already lie on whole rows.
    void add(const Rect& region, bool widenRows = true);
    /// Joins a region of whole pixels to those that it overlaps, or that it is worth joining.
    void place(Rect region);

    /// Of the last list's pieces and of the new one's, in order.
    std::vector<Seen> seen_;
    std::vector<Seen> next_;
    std::uint64_t seenSerial_ = 0;
    std::vector<char> taken_;
    std::unordered_map<const void*, int> leftOver_;
    int lastOrder_ = -1;
    std::vector<Rect> bands_;
    std::vector<Rect> nextBands_;
    std::vector<Rect> regions_;
    bool valid_ = false;
};

/// Where to copy `regions` to the window: each lies within one of the rectangles returned, of which there are at most
/// `kMostCopies`. Each copy costs about as much as this many pixels, so two are joined wherever what lies between them
/// costs less than a copy of its own; what is copied but not drawn again is as it was. A copy waits for the X server to
/// take it, and on a loaded machine that wait costs more than copying a phone's or a tablet's whole window: a second
/// copy in a drag frame added 0.8 to 1.1 ms at the median, where the bare window copies its 477,000 pixels and clears
/// them in 1.1 ms. So such a window is shown in one copy.
inline constexpr std::size_t kMostCopies = 4;
inline constexpr float kPixelsOfACopy = 512 * 1024;
std::vector<Rect> copiesToShow(std::vector<Rect> regions);

}  // namespace engine
