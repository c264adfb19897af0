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

    /// One texture: shared by small things, or a large picture's own. A free slot has no size.
    struct Page {
        int width = 0;
        int height = 0;
        bool shared = false;
        /// Differs whenever the slot holds another page.
        int serial = 0;
    };

    Atlas();

    const Entry* find(const Key& key) const;
    const Entry& add(const Key& key, const Stamp& stamp);
    Sprite white() const { return white_; }

    /// After painting: lets go of what has piled up. True when that took some of what `list` shows, so that it has
    /// to be painted again.
    bool trim(const DrawList& list);
    void clear();

    const std::vector<Page>& pages() const { return pages_; }
    /// Counts up whenever something is let go of, so that where a sprite was may now hold another.
    std::uint64_t revision() const { return revision_; }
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
    TextureId addPage(int width, int height, bool shared);
    void openPage(int height);
    void dropPage(TextureId texture);
    void dropUnusedPictures(const DrawList& list);
    void restartSharedPages(int pageHeight);

    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<Page> pages_;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    Sprite white_;
    TextureId openPage_ = 0;
    int openPageUsed_ = 0;
    int sharedPagesAllowed_ = 0;
    std::uint64_t revision_ = 0;  ///< 0 until the first painting after a restart has shown what a screen needs.
};

}  // namespace engine
