#include "engine/draw/Damage.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// A change of any one word always changes the result, since each step is a bijection of the state.
std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t bytes) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (; bytes >= sizeof(std::uint64_t); bytes -= sizeof(std::uint64_t), byte += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, byte, sizeof word);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; bytes > 0; --bytes, ++byte) hash = (hash ^ *byte) * 0x100000001B3ull;
    return hash;
}

template <class T>
std::uint64_t mixValue(std::uint64_t hash, const T& value) {
    return mix(hash, &value, sizeof value);
}

/// Indices as counted from `base`, two to a word.
std::uint64_t mixIndices(std::uint64_t hash, std::span<const int> indices, int base) {
    std::size_t i = 0;
    for (; i + 1 < indices.size(); i += 2) {
        const auto low = static_cast<std::uint32_t>(indices[i] - base);
        const auto high = static_cast<std::uint32_t>(indices[i + 1] - base);
        hash = (hash ^ (low | std::uint64_t{high} << 32)) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return i < indices.size() ? mixValue(hash, indices[i] - base) : hash;
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

/// Regions that overlap must be joined, since each is drawn on its own; those that only touch, or lie close, are
/// joined when that adds little that need not be drawn.
bool worthJoining(const Rect& a, const Rect& b) {
    constexpr float kNear = 8;
    constexpr float kWaste = 0.25f;
    if (a.min.x - kNear > b.max.x || b.min.x - kNear > a.max.x || a.min.y - kNear > b.max.y ||
        b.min.y - kNear > a.max.y) {
        return false;
    }
    const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    return overlap || area(unite(a, b)) <= (1 + kWaste) * (area(a) + area(b));
}

/// A tall piece of few triangles, such as a long slanted line, is told by what it reaches of each band of rows of
/// this height, instead of by its bounds, most of which it may leave alone.
constexpr float kBandHeight = 32;
constexpr int kMostBandedIndices = 3 * 128;

/// What a piece drew, and where, within the masks of its batches.
struct Drawn {
    std::uint64_t hash = 0;
    Rect bounds;
    /// The one batch that holds all of it, if one does.
    const Batch* batch = nullptr;
    int firstIndex = 0;
    int endIndex = 0;
};

/// Widens `left` and `right` to what the triangle reaches between two rows.
void widenBetween(const Vec2 (&corners)[3], float top, float bottom, float& left, float& right) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = corners[i];
        const Vec2 q = corners[(i + 1) % 3];
        if (p.y >= top && p.y <= bottom) left = std::min(left, p.x), right = std::max(right, p.x);
        for (const float row : {top, bottom}) {
            if ((p.y < row) != (q.y < row)) {
                const float x = p.x + (q.x - p.x) * (row - p.y) / (q.y - p.y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
    }
}

class PieceReader {
public:
    explicit PieceReader(const DrawList& list) : list_(list) {}

    /// Without `withBounds` it leaves the bounds empty: a piece that hashes as before has the bounds it had.
    Drawn read(std::size_t index, bool withBounds) {
        const Piece& piece = list_.pieces[index];
        const bool last = index + 1 == list_.pieces.size();
        const int endVertex = last ? size(list_.vertices) : list_.pieces[index + 1].firstVertex;
        const int endIndex = last ? size(list_.indices) : list_.pieces[index + 1].firstIndex;
        Drawn drawn;
        drawn.hash = mix(0, list_.vertices.data() + piece.firstVertex,
                         static_cast<std::size_t>(endVertex - piece.firstVertex) * sizeof(Vertex));
        drawn.firstIndex = piece.firstIndex;
        drawn.endIndex = endIndex;
        int batchesReached = 0;
        // Batches and pieces both follow the order of the list, so the batch in hand only ever moves on.
        while (batch_ + 1 < list_.batches.size() && list_.batches[batch_ + 1].firstIndex <= piece.firstIndex) ++batch_;
        for (std::size_t b = batch_; b < list_.batches.size(); ++b) {
            const Batch& batch = list_.batches[b];
            const bool lastBatch = b + 1 == list_.batches.size();
            const int batchEndIndex = lastBatch ? size(list_.indices) : list_.batches[b + 1].firstIndex;
            const int batchEndVertex = lastBatch ? size(list_.vertices) : list_.batches[b + 1].firstVertex;
            const int from = std::max(piece.firstIndex, batch.firstIndex);
            const int to = std::min(endIndex, batchEndIndex);
            if (batch.firstIndex >= endIndex) break;
            if (from >= to) continue;
            drawn.hash = mixValue(drawn.hash, batch.texture);
            drawn.hash = mixValue(drawn.hash, batch.clip);
            // From the piece's own first vertex in the batch: what comes before it in the batch may have grown.
            const int base = std::max(piece.firstVertex, batch.firstVertex) - batch.firstVertex;
            drawn.hash = mixIndices(
                drawn.hash,
                std::span(list_.indices).subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
                base);
            drawn.batch = ++batchesReached == 1 ? &batch : nullptr;
            if (!withBounds) continue;
            Rect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
            for (int v = std::max(piece.firstVertex, batch.firstVertex); v < std::min(endVertex, batchEndVertex); ++v) {
                const Vec2 at = list_.vertices[static_cast<std::size_t>(v)].position;
                bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                          {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
            }
            drawn.bounds = unite(drawn.bounds, bounds.intersection(batch.clip));
        }
        return drawn;
    }

    /// The rows that a tall piece of few triangles reaches, band by band, within its batch's mask.
    void band(const Drawn& drawn, std::vector<Rect>& bands) const {
        if (!drawn.batch || drawn.bounds.height() < 2 * kBandHeight ||
            drawn.endIndex - drawn.firstIndex > kMostBandedIndices) {
            return;
        }
        // On rows of the screen, not of the piece: a line that moves or grows then changes the same bands as it did,
        // and what it no longer covers and what it newly covers are told band by band.
        const float top = std::floor(drawn.bounds.min.y / kBandHeight) * kBandHeight;
        const int count = static_cast<int>(std::ceil((drawn.bounds.max.y - top) / kBandHeight));
        const std::size_t first = bands.size();
        for (int i = 0; i < count; ++i) {
            const float rowTop = top + kBandHeight * static_cast<float>(i);
            bands.push_back({{1e30f, rowTop}, {-1e30f, rowTop + kBandHeight}});
        }
        const Vertex* vertices = list_.vertices.data() + drawn.batch->firstVertex;
        for (int t = drawn.firstIndex; t + 2 < drawn.endIndex; t += 3) {
            const int* corner = list_.indices.data() + t;
            const Vec2 corners[3] = {vertices[corner[0]].position, vertices[corner[1]].position,
                                     vertices[corner[2]].position};
            const float lowest = std::min({corners[0].y, corners[1].y, corners[2].y});
            const float highest = std::max({corners[0].y, corners[1].y, corners[2].y});
            const int from = std::clamp(static_cast<int>((lowest - top) / kBandHeight), 0, count - 1);
            const int to = std::clamp(static_cast<int>((highest - top) / kBandHeight), 0, count - 1);
            for (int i = from; i <= to; ++i) {
                Rect& row = bands[first + static_cast<std::size_t>(i)];
                widenBetween(corners, row.min.y, row.max.y, row.min.x, row.max.x);
            }
        }
        for (std::size_t i = first; i < bands.size(); ++i) bands[i] = bands[i].intersection(drawn.bounds);
    }

private:
    template <class T>
    static int size(const std::vector<T>& items) {
        return static_cast<int>(items.size());
    }

    const DrawList& list_;
    std::size_t batch_ = 0;
};

}  // namespace

std::vector<Rect> Damage::update(const DrawList& list, const Rect& whole) {
    regions_.clear();
    next_.clear();
    nextBands_.clear();
    const bool valid = std::exchange(valid_, true);
    // What the list copied counts only if it copied it from the list seen last.
    const bool reuses = list.previousSerial != 0 && list.previousSerial == seenSerial_ &&
                        std::ranges::all_of(list.reused, [&](const Reused& reused) {
                            return reused.previousFirstPiece >= 0 && reused.pieces > 0 &&
                                   reused.previousFirstPiece + reused.pieces <= static_cast<int>(seen_.size()) &&
                                   reused.firstPiece + reused.pieces <= static_cast<int>(list.pieces.size());
                        });
    findLeftOver(list, reuses);
    PieceReader reader(list);
    lastOrder_ = -1;
    std::size_t nextReused = 0;
    next_.reserve(list.pieces.size());
    for (std::size_t i = 0; i < list.pieces.size();) {
        if (reuses && nextReused < list.reused.size() && list.reused[nextReused].firstPiece == static_cast<int>(i)) {
            const Reused& reused = list.reused[nextReused++];
            takeReused(reused, valid);
            i += static_cast<std::size_t>(reused.pieces);
            continue;
        }
        Drawn drawn = reader.read(i, false);
        const void* source = list.pieces[i].source;
        int before = -1;
        if (const auto found = leftOver_.find(source); found != leftOver_.end()) {
            // A second piece of the same source counts as new.
            before = std::exchange(found->second, -1);
        }
        const auto firstBand = static_cast<int>(nextBands_.size());
        Seen now;
        if (before >= 0 && seen_[static_cast<std::size_t>(before)].hash == drawn.hash) {
            // Drawn as before, where it was before.
            now = seen_[static_cast<std::size_t>(before)];
            now.firstBand = firstBand;
            const auto bands = std::span(bands_).subspan(static_cast<std::size_t>(seen_[before].firstBand),
                                                         static_cast<std::size_t>(now.bandCount));
            nextBands_.insert(nextBands_.end(), bands.begin(), bands.end());
        } else {
            drawn = reader.read(i, true);
            reader.band(drawn, nextBands_);
            now = {source, drawn.hash, drawn.bounds, firstBand, static_cast<int>(nextBands_.size()) - firstBand};
        }
        next_.push_back(now);
        ++i;
        if (before >= 0) taken_[static_cast<std::size_t>(before)] = 1;
        if (!valid) continue;
        if (before < 0) {
            addPlace(now, nextBands_);
            continue;
        }
        // What now comes before something that it used to follow may cover it differently.
        const Seen& was = seen_[static_cast<std::size_t>(before)];
        if (was.hash != drawn.hash || before < lastOrder_) {
            addPlace(was, bands_);
            addPlace(now, nextBands_);
        } else {
            lastOrder_ = before;
        }
    }
    for (std::size_t i = 0; valid && i < seen_.size(); ++i) {
        if (!taken_[i]) addPlace(seen_[i], bands_);
    }
    seen_.swap(next_);
    bands_.swap(nextBands_);
    seenSerial_ = list.serial;

    if (!valid) return {whole};
    float damaged = 0;
    for (Rect& region : regions_) {
        region = region.intersection(whole);
        damaged += area(region);
    }
    std::erase_if(regions_, [](const Rect& region) { return region.empty(); });
    if (damaged > kWholeShare * area(whole)) return {whole};
    return regions_;
}

void Damage::findLeftOver(const DrawList& list, bool reuses) {
    taken_.assign(seen_.size(), 0);
    for (const Reused& reused : reuses ? list.reused : std::vector<Reused>{}) {
        std::fill_n(taken_.begin() + reused.previousFirstPiece, reused.pieces, 1);
    }
    leftOver_.clear();
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        if (taken_[i]) continue;
        if (auto [found, added] = leftOver_.try_emplace(seen_[i].source, static_cast<int>(i)); !added) {
            // Drawn twice: each of its pieces counts as changed.
            found->second = -1;
        }
    }
}

void Damage::takeReused(const Reused& reused, bool valid) {
    const auto first = static_cast<std::size_t>(reused.previousFirstPiece);
    const auto count = static_cast<std::size_t>(reused.pieces);
    // What now comes before something that it used to follow may cover it differently; the stretch keeps its order.
    const bool moved = reused.previousFirstPiece < lastOrder_;
    const Seen& last = seen_[first + count - 1];
    const auto bandsFrom = static_cast<std::size_t>(seen_[first].firstBand);
    const auto bandsTo = static_cast<std::size_t>(last.firstBand + last.bandCount);
    const int shift = static_cast<int>(nextBands_.size()) - seen_[first].firstBand;
    nextBands_.insert(nextBands_.end(), bands_.begin() + static_cast<std::ptrdiff_t>(bandsFrom),
                      bands_.begin() + static_cast<std::ptrdiff_t>(bandsTo));
    for (std::size_t i = first; i < first + count; ++i) {
        Seen& now = next_.emplace_back(seen_[i]);
        now.firstBand += shift;
        if (valid && moved) addPlace(now, nextBands_);
    }
    if (!moved) lastOrder_ = reused.previousFirstPiece + reused.pieces - 1;
}

void Damage::addPlace(const Seen& seen, const std::vector<Rect>& bands) {
    if (seen.bandCount == 0) return add(seen.bounds);
    // The bands meet on whole rows, and only the outer ones take the margin for soft edges above and below.
    const int last = seen.firstBand + seen.bandCount - 1;
    for (int i = seen.firstBand; i <= last; ++i) {
        Rect band = bands[static_cast<std::size_t>(i)];
        band.min.y = i == seen.firstBand ? std::floor(band.min.y) - 1 : band.min.y;
        band.max.y = i == last ? std::ceil(band.max.y) + 1 : band.max.y;
        add(band, false);
    }
}

void Damage::add(const Rect& drawn, bool widenRows) {
    if (drawn.empty()) return;
    // Whole pixels, and one more for the soft edges of what lies just outside.
    const float margin = widenRows ? 1 : 0;
    place({{std::floor(drawn.min.x) - 1, std::floor(drawn.min.y) - margin},
           {std::ceil(drawn.max.x) + 1, std::ceil(drawn.max.y) + margin}});
}

void Damage::place(Rect region) {
    for (std::size_t i = 0; i < regions_.size();) {
        if (worthJoining(regions_[i], region)) {
            region = unite(region, regions_[i]);
            regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (regions_.size() < kMostRegions) return regions_.push_back(region);
    // Joined to the one that grows the least.
    std::size_t best = 0;
    float growth = 1e30f;
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        const float more = area(unite(regions_[i], region)) - area(regions_[i]);
        if (more < growth) std::tie(best, growth) = std::pair(i, more);
    }
    const Rect joined = unite(regions_[best], region);
    regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(best));
    place(joined);
}

std::vector<Rect> copiesToShow(std::vector<Rect> regions) {
    std::erase_if(regions, [](const Rect& region) { return region.empty(); });
    while (regions.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        float least = 1e30f;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                const float waste = area(unite(regions[i], regions[j])) - area(regions[i]) - area(regions[j]);
                if (waste < least) std::tie(first, second, least) = std::tuple(i, j, waste);
            }
        }
        if (regions.size() <= kMostCopies && least >= kPixelsOfACopy) break;
        regions[first] = unite(regions[first], regions[second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return regions;
}

}  // namespace engine
