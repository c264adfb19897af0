#include "engine/draw/Atlas.h"

#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
/// A larger picture gets a texture of its own.
constexpr int kLargestShared = 640;
/// Shelves come in steps of this height, so that glyphs of about one size share them.
constexpr int kShelfStep = 16;
/// Room for large pictures beside what one screen needs.
constexpr std::int64_t kSpareTexels = std::int64_t{kPageSide} * kPageSide * 3 / 4;

}  // namespace

Atlas::Atlas() {
    clear();
}

void Atlas::clear() {
    entries_.clear();
    pages_.clear();
    shelves_.clear();
    uploads_.clear();
    texels_ = 0;
    ++generation_;
    justCleared_ = true;
    openPage_ = addPage(kPageSide, kPageSide);
    openPageUsed_ = 0;

    Bitmap texel(1, 1);
    texel.bytes.assign(texel.bytes.size(), 0xFF);
    white_ = add({this}, {texel}).sprite;
    white_.uv = {white_.uv.center(), white_.uv.center()};
}

// The budget follows what the first frame after a clearing needed, so that a heavy screen never clears every frame.
void Atlas::trim() {
    if (std::exchange(justCleared_, false)) budget_ = texels_ + kSpareTexels;
    if (texels_ > budget_) clear();
}

const Atlas::Entry* Atlas::find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::add(const Key& key, const Stamp& stamp) {
    const Bitmap& bitmap = stamp.bitmap;
    if (bitmap.empty()) return entries_[key] = {white_};

    // A border that repeats the edge keeps the neighbours out of the filtering.
    Upload& upload = uploads_.emplace_back(reserve(bitmap.width + 2, bitmap.height + 2));
    upload.bitmap = bitmap.part(-1, -1, bitmap.width + 2, bitmap.height + 2);

    const Page& page = pages_[static_cast<std::size_t>(upload.texture)];
    const Vec2 texel{1 / static_cast<float>(page.width), 1 / static_cast<float>(page.height)};
    const Vec2 corner{static_cast<float>(upload.x + 1), static_cast<float>(upload.y + 1)};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return entries_[key] = {{upload.texture, {corner * texel, (corner + size) * texel}}, stamp.offset, size};
}

Atlas::Upload Atlas::reserve(int width, int height) {
    if (width > kLargestShared || height > kLargestShared) return {addPage(width, height)};

    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) {
            return {shelf.texture, std::exchange(shelf.used, shelf.used + width), shelf.y};
        }
    }
    if (openPageUsed_ + shelfHeight > kPageSide) {
        openPage_ = addPage(kPageSide, kPageSide);
        openPageUsed_ = 0;
    }
    shelves_.push_back({openPage_, openPageUsed_, shelfHeight, width});
    return {openPage_, 0, std::exchange(openPageUsed_, openPageUsed_ + shelfHeight)};
}

TextureId Atlas::addPage(int width, int height) {
    pages_.push_back({width, height});
    texels_ += std::int64_t{width} * height;
    return static_cast<TextureId>(pages_.size()) - 1;
}

std::vector<Atlas::Upload> Atlas::takeUploads() {
    return std::exchange(uploads_, {});
}

}  // namespace engine
