#include "engine/draw/Atlas.h"

#include <utility>

namespace engine {
namespace {

/// Software OpenGL keeps a zeroed copy of every texture, in full: a page too tall for what a screen needs is waste.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 512;
/// Making a texture takes time, and the first frame needs little room.
constexpr int kFirstPageHeight = 256;
/// A larger picture gets a texture of its own, of its own size. A shelf must fit in a page.
constexpr int kLargestShared = kFirstPageHeight;
/// Shelves come in steps of this height, so that glyphs of about one size share them.
constexpr int kShelfStep = 16;
/// Large pictures that are off screen are kept up to this size in all, in case they come back.
constexpr std::int64_t kSpareTexels = std::int64_t{kPageWidth} * kPageHeight / 2;

/// Over all atlases, since a window may outlive one.
int pagesMade = 0;

}  // namespace

Atlas::Atlas() {
    clear();
}

void Atlas::clear() {
    for (TextureId texture = 0; texture < std::ssize(pages_); ++texture) dropPage(texture);
    restartSharedPages(kFirstPageHeight);
    sharedPagesAllowed_ = 1;
}

void Atlas::dropPage(TextureId texture) {
    ++revision_;
    pages_[texture] = {};
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.sprite.texture == texture; });
    std::erase_if(uploads_, [&](const Upload& upload) { return upload.texture == texture; });
}

void Atlas::restartSharedPages(int pageHeight) {
    for (TextureId texture = 0; texture < std::ssize(pages_); ++texture) {
        if (pages_[texture].shared) dropPage(texture);
    }
    shelves_.clear();
    sharedPagesAllowed_ = 0;
    openPage(pageHeight);

    Bitmap texel(1, 1);
    texel.bytes.assign(texel.bytes.size(), 0xFF);
    white_ = add({this}, {texel}).sprite;
    white_.uv = {white_.uv.center(), white_.uv.center()};
}

void Atlas::dropUnusedPictures(const DrawList& list) {
    std::int64_t kept = 0;
    for (TextureId texture = 0; texture < std::ssize(pages_); ++texture) {
        const Page& page = pages_[texture];
        if (page.shared || std::ranges::count(list.batches, texture, &Batch::texture) > 0) continue;
        const std::int64_t texels = std::int64_t{page.width} * page.height;
        if (kept + texels > kSpareTexels) {
            dropPage(texture);
        } else {
            kept += texels;
        }
    }
}

bool Atlas::trim(const DrawList& list) {
    dropUnusedPictures(list);
    const auto sharedPages = static_cast<int>(std::ranges::count(pages_, true, &Page::shared));
    // A screen that nearly fills its pages gets another, or scrolling it would restart them again and again.
    if (sharedPagesAllowed_ == 0) sharedPagesAllowed_ = sharedPages + (openPageUsed_ > kPageHeight * 2 / 3 ? 1 : 0);
    if (sharedPages <= sharedPagesAllowed_) return false;
    restartSharedPages(kPageHeight);
    return true;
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
    if (width > kLargestShared || height > kLargestShared) return {addPage(width, height, false)};

    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageWidth) {
            return {shelf.texture, std::exchange(shelf.used, shelf.used + width), shelf.y};
        }
    }
    if (openPageUsed_ + shelfHeight > pages_[openPage_].height) openPage(kPageHeight);
    shelves_.push_back({openPage_, openPageUsed_, shelfHeight, width});
    return {openPage_, 0, std::exchange(openPageUsed_, openPageUsed_ + shelfHeight)};
}

void Atlas::openPage(int height) {
    openPage_ = addPage(kPageWidth, height, true);
    openPageUsed_ = 0;
}

TextureId Atlas::addPage(int width, int height, bool shared) {
    const auto slot = std::ranges::find(pages_, 0, &Page::width) - pages_.begin();
    if (slot == std::ssize(pages_)) pages_.emplace_back();
    pages_[slot] = {width, height, shared, ++pagesMade};
    return static_cast<TextureId>(slot);
}

std::vector<Atlas::Upload> Atlas::takeUploads() {
    return std::exchange(uploads_, {});
}

}  // namespace engine
