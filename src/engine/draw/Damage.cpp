#include "engine/draw/Damage.h"

#include <cstring>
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

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

bool touch(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// What a piece drew, and where, within the masks of its batches.
struct Drawn {
    std::uint64_t hash = 0;
    Rect bounds;
};

class PieceReader {
public:
    explicit PieceReader(const DrawList& list) : list_(list) {}

    Drawn read(std::size_t index) {
        const Piece& piece = list_.pieces[index];
        const bool last = index + 1 == list_.pieces.size();
        const int endVertex = last ? size(list_.vertices) : list_.pieces[index + 1].firstVertex;
        const int endIndex = last ? size(list_.indices) : list_.pieces[index + 1].firstIndex;
        Drawn drawn;
        drawn.hash = mix(0, list_.vertices.data() + piece.firstVertex,
                         static_cast<std::size_t>(endVertex - piece.firstVertex) * sizeof(Vertex));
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
            drawn.hash = mixValue(drawn.hash, batch.firstVertex - piece.firstVertex);
            drawn.hash =
                mix(drawn.hash, list_.indices.data() + from, static_cast<std::size_t>(to - from) * sizeof(int));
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
    const bool valid = std::exchange(valid_, true);
    PieceReader reader(list);
    int lastOrder = -1;
    for (std::size_t i = 0; i < list.pieces.size(); ++i) {
        const Drawn drawn = reader.read(i);
        const void* source = list.pieces[i].source;
        const int order = static_cast<int>(i);
        if (auto [twice, inserted] = next_.try_emplace(source, Seen{drawn.hash, drawn.bounds, order}); !inserted) {
            // One source drawn twice: changed if either part did.
            twice->second.hash = mixValue(twice->second.hash, drawn.hash);
            twice->second.bounds = unite(twice->second.bounds, drawn.bounds);
        }
        if (!valid) continue;
        const auto before = seen_.find(source);
        if (before == seen_.end()) {
            add(drawn.bounds);
            continue;
        }
        // What now comes before something that it used to follow may cover it differently.
        if (before->second.hash != drawn.hash || before->second.order < lastOrder) {
            add(before->second.bounds);
            add(drawn.bounds);
        } else {
            lastOrder = before->second.order;
        }
        seen_.erase(before);
    }
    for (const auto& [source, gone] : seen_) add(gone.bounds);
    seen_.swap(next_);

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

void Damage::add(const Rect& drawn) {
    if (drawn.empty()) return;
    // Whole pixels, and one more for the soft edges of what lies just outside.
    Rect region{{std::floor(drawn.min.x) - 1, std::floor(drawn.min.y) - 1},
                {std::ceil(drawn.max.x) + 1, std::ceil(drawn.max.y) + 1}};
    for (std::size_t i = 0; i < regions_.size();) {
        if (touch(regions_[i], region)) {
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
    add(joined);
}

}  // namespace engine
