// Packs glyphs and pictures into a few textures, so that a screen takes few draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"

namespace engine {

/// It knows no graphics interface: a renderer takes what has been added and mirrors it in real textures.
class Atlas {
public:
    struct Key {
        const void* owner = nullptr;
        std::uint64_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    /// A bitmap, and where its top left corner lies from the point it is drawn at (y down).
    struct Stamp {
        Bitmap bitmap;
        Vec2 offset;
    };

    struct Entry {
        Sprite sprite;
        Vec2 offset;
        Vec2 size;
    };

    struct Upload {
        TextureId texture = 0;
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    struct Page {
        int width = 0;
        int height = 0;
    };

    Atlas();

    const Entry* find(const Key& key) const;
    const Entry& add(const Key& key, const Stamp& stamp);
    Sprite white() const { return white_; }

    /// Between frames: starts afresh when too much has piled up. What is still shown is simply added again.
    void trim();
    void clear();

    /// Changes whenever the textures are to be thrown away.
    int generation() const { return generation_; }
    const std::vector<Page>& pages() const { return pages_; }
    std::vector<Upload> takeUploads();

private:
    struct Shelf {
        TextureId texture = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.owner) ^ (key.variant * 0x9E3779B97F4A7C15ull >> 16);
        }
    };

    Upload reserve(int width, int height);
    TextureId addPage(int width, int height);

    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<Page> pages_;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    Sprite white_;
    TextureId openPage_ = 0;
    int openPageUsed_ = 0;
    std::int64_t texels_ = 0;
    std::int64_t budget_ = 0;
    int generation_ = 0;
    bool justCleared_ = false;
};

}  // namespace engine
