/*
 * Draws a picture at the size asked for and keeps the result in an atlas, under a key of picture,
 * size and grayscale. Sizes are rounded up in steps, so near sizes share one drawing. `sprite`
 * draws at once whatever the atlas lacks. For a large SVG, `prepare` starts a worker and returns
 * false, a later `collect` puts the result into the atlas, and from then on `prepare` returns
 * true. One worker at most runs for a picture.
 */
#include "engine/draw/Picture.h"

#include <SDL_image.h>

#include <bit>
#include <charconv>
#include <future>
#include <optional>

#include "engine/draw/Font.h"

namespace engine {
namespace {

constexpr int kLargestSide = 2040;
constexpr float kMostPixelsInAFrame = 400 * 400;
constexpr std::uint32_t kLargestPhotoSide = 4096;

// The stream reads the bytes where they are, so they must outlive it.
SDL_RWops* reader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Rounds up to one of sixteen sizes between two powers of two, so that a growing picture is not drawn every frame.
int sizeStep(float pixels) {
    // 300 pixels lie between 256 and 512, so the step is 16 and the result 304. Small sizes go in
    // steps of 2. Near the top, 2000 would round to 2048 and is held to 2040.
    const auto whole = static_cast<unsigned>(std::clamp(std::round(pixels), 1.f, static_cast<float>(kLargestSide)));
    const unsigned step = std::max(std::bit_floor(whole) / 16, 2u);
    return std::min(static_cast<int>((whole + step - 1) / step * step), kLargestSide);
}

/// The last two numbers of the viewBox, which is much cheaper to read than the whole picture.
std::optional<Vec2> viewBoxSize(std::string_view svg) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    std::size_t at = svg.find(kAttribute);
    if (at == std::string_view::npos) return std::nullopt;
    at += kAttribute.size();
    Vec2 size;
    // The four numbers go to x, y, x, y, so the last two overwrite the first two: "0 0 24 32"
    // leaves 24 by 32. A number that cannot be read leaves its place unchanged.
    for (int i = 0; i < 4; ++i) {
        at = std::min(svg.find_first_not_of(" ,", at), svg.size());
        at = static_cast<std::size_t>(std::from_chars(svg.data() + at, svg.data() + svg.size(), size[i % 2]).ptr -
                                      svg.data());
    }
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// Bytes past the end count as 0, so a file cut short can be read at any position.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return value;
}

/// The longer side that a PNG or JPEG declares, or 0 for anything else. A few hostile bytes can declare gigabytes.
std::uint32_t declaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    // Goes from segment to segment by their declared lengths. It ends even on broken data: each
    // turn moves on by at least 2, and past the end the marker byte reads as 0.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return 0;
}

Vec2 sizeOf(const Bitmap& bitmap) {
    return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

}  // namespace

struct Picture::Job {
    int side;
    bool grayscale;
    std::future<Bitmap> result;
};

Picture::Picture(Vec2 naturalSize, Draw draw) : naturalSize_(naturalSize), draw_(std::move(draw)) {}

// Defined here because `Job` is incomplete in the header.
Picture::~Picture() = default;

std::unique_ptr<Picture> Picture::fromSvg(std::string svg) {
    const std::optional<Vec2> declared = viewBoxSize(svg);
    // The function owns the text, so the reader's bytes last as long as the picture. The size had
    // to be read first, since the text is moved from here.
    Draw draw = [svg = std::move(svg)](int width, int height) {
        SDL_RWops* source = reader(svg);
        Bitmap bitmap = Bitmap::take(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
        if (source) SDL_RWclose(source);
        return bitmap;
    };
    // Without a readable viewBox the picture is drawn once at its own size, which 0 by 0 asks for.
    const Vec2 natural = declared ? *declared : sizeOf(draw(0, 0));
    if (natural.x <= 0) return nullptr;
    auto picture = std::make_unique<Picture>(natural, std::move(draw));
    picture->drawsOnAnyThread_ = true;
    return picture;
}

std::unique_ptr<Picture> Picture::fromPngOrJpeg(std::string_view bytes) {
    const std::uint32_t side = declaredSide(bytes);
    // The check comes before decoding, so that an oversized picture is refused before memory is
    // taken for its pixels.
    if (side == 0 || side > kLargestPhotoSide) return nullptr;
    Bitmap photo = Bitmap::take(IMG_Load_RW(reader(bytes), 1));
    if (photo.empty()) return nullptr;
    const Vec2 natural = sizeOf(photo);
    return std::make_unique<Picture>(natural, [photo = std::move(photo)](int w, int h) { return photo.shrunk(w, h); });
}

std::unique_ptr<Picture> Picture::fromIcon(Font& font, const std::string& name) {
    constexpr Vec2 kIconSize{24, 24};
    if (!font.hasLigature(name)) return nullptr;
    // The icon keeps a reference to `font`, which must therefore outlive the picture. One side is
    // enough as icons are square.
    return std::make_unique<Picture>(kIconSize, [&font, name](int side, int) { return font.drawLigature(name, side); });
}

Bitmap Picture::bitmap(Vec2 pixelSize) const {
    // A thin picture can round to 0 on one side; at least one pixel is asked for.
    return draw_(std::max(1, static_cast<int>(std::lround(pixelSize.x))),
                 std::max(1, static_cast<int>(std::lround(pixelSize.y))));
}

// The larger ratio makes the drawing cover the wanted size both ways. A 200 by 100 picture wanted
// at 50 by 50 has ratios 0.25 and 0.5, so its longer side is 100 and `sizeAt` makes it 100 by 50.
int Picture::sideFor(Vec2 pixelSize) const {
    const float longerSide = std::max(naturalSize_.x, naturalSize_.y);
    return sizeStep(longerSide * std::max(pixelSize.x / naturalSize_.x, pixelSize.y / naturalSize_.y));
}

Vec2 Picture::sizeAt(int side) const {
    return naturalSize_ * (static_cast<float>(side) / std::max(naturalSize_.x, naturalSize_.y));
}

// The lowest bit holds the grayscale flag: side 100 gives 200 in colour and 201 in gray.
Atlas::Key Picture::keyOf(int side, bool grayscale) const {
    return {this, static_cast<std::uint64_t>(side) << 1 | (grayscale ? 1 : 0)};
}

Sprite Picture::add(Atlas& atlas, int side, bool grayscale, Bitmap drawn) const {
    Atlas::Stamp stamp{std::move(drawn)};
    // A failed drawing still gets an entry of one pixel, so that the next lookup finds it instead
    // of drawing again.
    if (stamp.bitmap.empty()) stamp.bitmap = Bitmap(1, 1);
    if (grayscale) stamp.bitmap.makeGrayscale();
    return atlas.add(keyOf(side, grayscale), stamp).sprite;
}

Sprite Picture::sprite(Atlas& atlas, Vec2 pixelSize, bool grayscale) const {
    const int side = sideFor(pixelSize);
    if (const Atlas::Entry* entry = atlas.find(keyOf(side, grayscale))) return entry->sprite;
    return add(atlas, side, grayscale, bitmap(sizeAt(side)));
}

void Picture::collect(Atlas& atlas) {
    // Waiting for zero seconds only asks whether the worker is done, so the frame is not held up.
    if (!job_ || job_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the job out lets `prepare` start the next one. Its result is dropped if `sprite` has
    // drawn the same size meanwhile.
    const std::unique_ptr<Job> done = std::move(job_);
    if (!atlas.find(keyOf(done->side, done->grayscale))) add(atlas, done->side, done->grayscale, done->result.get());
}

bool Picture::prepare(Atlas& atlas, Vec2 pixelSize, bool grayscale) {
    const int side = sideFor(pixelSize);
    const Vec2 size = sizeAt(side);
    if (!drawsOnAnyThread_ || size.x * size.y <= kMostPixelsInAFrame) return true;

    if (atlas.find(keyOf(side, grayscale))) return true;
    // While a job runs, a request for another size starts nothing and also gets false, so the
    // caller has to ask again after `collect`.
    if (!job_) {
        // The worker uses this object, so the picture must stay where it is until the job ends.
        // The future's destructor waits for it.
        auto result = std::async(std::launch::async, [this, size] { return bitmap(size); });
        job_ = std::make_unique<Job>(Job{side, grayscale, std::move(result)});
    }
    return false;
}

}  // namespace engine
