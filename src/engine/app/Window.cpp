#include "engine/app/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/app/SoftwareOpenGL.h"
#include "engine/app/SubBufferShow.h"
#include "engine/base/Log.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Capture.h"
#include "engine/draw/PaintScene.h"
#include "engine/draw/RegionCut.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kShareOfDisplayHeight = 0.9f;
constexpr Vec2 kSmallestWindow{225, 400};
/// Of the bars beside the canvas when the window has another shape.
constexpr SDL_Color kSurround{0x19, 0x1B, 0x33, 0xFF};

Window* currentWindow = nullptr;

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect wholePixels(const Rect& rect) {
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
            whole(rect.max.y) - whole(rect.min.y)};
}

Rect viewportIn(Vec2 target, Vec2 canvas) {
    const Vec2 size = canvas * std::min(target.x / canvas.x, target.y / canvas.y);
    const Vec2 corner{std::floor((target.x - size.x) / 2), std::floor((target.y - size.y) / 2)};
    return {corner, corner + size};
}

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL falls back to a driver that shows nothing, which is no use to a player.
bool nobodyWouldSee() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Software OpenGL on X11 copies the back buffer to the window and keeps it as it was, so that what has not changed
/// need not be drawn again. Other drivers may hand back an older buffer, or none.
bool keepsBackBuffer() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

/// Left alone, the allocator keeps the room of every large bitmap that has come and gone, and a heap for each thread
/// that has drawn one.
void keepTheHeapSmall() {
    constexpr int kOwnPagesFromBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    mallopt(M_TRIM_THRESHOLD, 8 * kOwnPagesFromBytes);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace

Window::Window(const std::string& title, Vec2 screenSize) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (nobodyWouldSee()) {
        close();
        throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    SDL_Rect display{};
    float scale = 0.5f;
    if (SDL_GetDisplayUsableBounds(0, &display) == 0) {
        scale = std::min(static_cast<float>(display.h) * kShareOfDisplayHeight / screenSize.y,
                         static_cast<float>(display.w) / screenSize.x);
    }
    open(title, screenSize * std::min(scale, 1.f), true);
    SDL_SetWindowMinimumSize(window_, whole(kSmallestWindow.x), whole(kSmallestWindow.y));
}

Window::Window(Offscreen offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const int failure = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failure != 0) fail("cannot draw off screen");
    open("", offscreen.size, false);
}

void Window::open(const std::string& title, Vec2 size, bool shown) {
    keepTheHeapSmall();
    limitSoftwareRasterThreads(static_cast<double>(size.x) * size.y);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // With shaders SDL compiles a program for every texture format it knows, video ones included, when the renderer is
    // made; with software OpenGL that costs about 9 MB for good. The game draws only coloured RGBA textures, which the
    // fixed pipeline draws alike.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.x),
                               whole(size.y), flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot open an OpenGL window: " + reason);
    }
    keepsBackBuffer_ = shown && keepsBackBuffer();
    if (keepsBackBuffer_) subBufferShow_ = SubBufferShow::open(window_);
    currentWindow = this;
}

Window::~Window() {
    close();
}

void Window::close() {
    subBufferShow_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);  // And with it the textures.
    canvas_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (currentWindow == this) currentWindow = nullptr;
}

Window* Window::current() {
    return currentWindow;
}

void Window::setIcon(const Bitmap& icon) {
    if (icon.empty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes.data()), icon.width, icon.height, 32,
                                           icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::sizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toCanvas(const Scene& scene, Vec2 windowPoint) const {
    const Rect viewport = viewportIn(sizeInPixels(), scene.canvasSize());
    const Vec2 pixel = windowPoint * (sizeInPixels().x / sizeInPoints().x);
    return Vec2{pixel.x - viewport.min.x, viewport.max.y - pixel.y} * (scene.canvasSize().x / viewport.width());
}

bool Window::syncTextures(Atlas& atlas) {
    bool replaced = false;
    const std::size_t before = textures_.size();
    textures_.resize(atlas.pages().size());
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        const Atlas::Page& page = atlas.pages()[i];
        Texture& texture = textures_[i];
        if (std::exchange(texture.serial, page.serial) == page.serial) continue;
        replaced = replaced || i < before;
        if (texture.handle) SDL_DestroyTexture(std::exchange(texture.handle, nullptr));
        if (page.width == 0) continue;
        bindingsTouched_ = true;
        texture.handle =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        SDL_SetTextureBlendMode(texture.handle, SDL_BLENDMODE_BLEND);
    }
    // What is added goes where nothing that is on show was taken from, so it changes nothing already drawn.
    for (const Atlas::Upload& upload : atlas.takeUploads()) {
        bindingsTouched_ = true;
        const SDL_Rect place{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
        SDL_UpdateTexture(textures_[upload.texture].handle, &place, upload.bitmap.bytes.data(),
                          place.w * Bitmap::kChannels);
    }
    return replaced;
}

void Window::drawList(const DrawList& list, const std::vector<Rect>& regions, const Sprite& white) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderSetClipRect(renderer_, nullptr);
    // What is drawn untextured blends as the textures do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (std::exchange(bindingsTouched_, false)) {
        // OpenGL's renderer may still believe bound the texture that it had before one was made, filled or drawn
        // into; an untextured draw makes it bind the next one again. It is see-through, so it changes no pixel.
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &pixel);
    }

    // Where a region lies within an opaque shape, what was drawn before that shape is hidden there.
    regionStarts_.assign(regions.size(), -1);
    for (const Cover& cover : list.covers) {
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const Rect& region = regions[i];
            if (cover.rect.contains(region.min) && cover.rect.contains(region.max)) regionStarts_[i] = cover.firstIndex;
        }
    }

    // The ground of the regions that nothing covers.
    cutVertices_.clear();
    cutIndices_.clear();
    const std::uint8_t surround[4]{kSurround.r, kSurround.g, kSurround.b, kSurround.a};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regionStarts_[i] >= 0) continue;
        const SDL_Rect r = wholePixels(regions[i]);
        const int first = static_cast<int>(cutVertices_.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            cutVertices_.push_back({{static_cast<float>(r.x) + corner.x * static_cast<float>(r.w),
                                     static_cast<float>(r.y) + corner.y * static_cast<float>(r.h)},
                                    {surround[0], surround[1], surround[2], surround[3]},
                                    white.uv.min});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) cutIndices_.push_back(first + corner);
    }
    if (!cutIndices_.empty()) drawCut(textures_[white.texture].handle, white.uv.min);

    const Batch end{.firstVertex = static_cast<int>(list.vertices.size()),
                    .firstIndex = static_cast<int>(list.indices.size())};
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Batch& batch = list.batches[i];
        const Batch& next = i + 1 < list.batches.size() ? list.batches[i + 1] : end;
        // The regions that this batch reaches, in groups by where they start within it.
        starts_.clear();
        for (const int start : regionStarts_) {
            const int from = std::max(start, batch.firstIndex);
            if (from < next.firstIndex && std::ranges::find(starts_, from) == starts_.end()) starts_.push_back(from);
        }
        for (const int from : starts_) {
            masks_.clear();
            for (std::size_t r = 0; r < regions.size(); ++r) {
                if (std::max(regionStarts_[r], batch.firstIndex) != from) continue;
                const SDL_Rect mask = wholePixels(batch.clip.intersection(regions[r]));
                if (mask.w > 0 && mask.h > 0) {
                    masks_.push_back({{static_cast<float>(mask.x), static_cast<float>(mask.y)},
                                      {static_cast<float>(mask.x + mask.w), static_cast<float>(mask.y + mask.h)}});
                }
            }
            if (masks_.empty()) continue;
            // Cut on this side instead of masked by the driver: every region in one call, and the driver sets up
            // only the triangles that reach into one.
            cutToRegions(std::span(list.vertices)
                             .subspan(static_cast<std::size_t>(batch.firstVertex),
                                      static_cast<std::size_t>(next.firstVertex - batch.firstVertex)),
                         std::span(list.indices)
                             .subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(next.firstIndex - from)),
                         masks_, cutVertices_, cutIndices_);
            if (!cutIndices_.empty()) drawCut(textures_[batch.texture].handle, white.uv.min);
        }
    }
}

void Window::drawCut(SDL_Texture* texture, Vec2 white) {
    // Runs of plain colour, which sample only the white texel, go untextured: a software renderer fills them for a
    // third of what a textured pixel costs, which is worth the extra call.
    const auto plain = [&](std::size_t first) {
        for (std::size_t i = first; i < first + 3; ++i) {
            if (cutVertices_[static_cast<std::size_t>(cutIndices_[i])].uv != white) return false;
        }
        return true;
    };
    for (std::size_t from = 0; from < cutIndices_.size();) {
        const bool isPlain = plain(from);
        std::size_t to = from + 3;
        while (to < cutIndices_.size() && plain(to) == isPlain) to += 3;
        SDL_RenderGeometry(
            renderer_, isPlain ? nullptr : texture, reinterpret_cast<const SDL_Vertex*>(cutVertices_.data()),
            static_cast<int>(cutVertices_.size()), cutIndices_.data() + from, static_cast<int>(to - from));
        from = to;
    }
}

void Window::draw(Scene& scene, const Rect& viewport, Drafts drafts) {
    Atlas& atlas = scene.assets().atlas();
    // A new window has none of what an earlier one uploaded.
    if (textures_.empty()) atlas.clear();
    paintScene(scene, viewport, list_, drafts);
    syncTextures(atlas);
    // The list in hand is no longer the one that the canvas holds.
    damage_.forget();

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    SDL_RenderClear(renderer_);
    drawList(list_, {viewport}, atlas.white());
}

bool Window::keepCanvas(Vec2 size) {
    if (canvas_ && canvasSize_ == size) return false;
    if (canvas_) SDL_DestroyTexture(std::exchange(canvas_, nullptr));
    canvasSize_ = size;
    bindingsTouched_ = true;
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole(size.x), whole(size.y));
    if (!canvas_) {
        log::warning("drawing every frame whole: {}", SDL_GetError());
        return true;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    return true;
}

bool Window::present(Scene& scene) {
    const Rect viewport = viewportIn(sizeInPixels(), scene.canvasSize());
    const Vec2 size{std::round(viewport.width()), std::round(viewport.height())};
    // Into the back buffer where it keeps what it showed, else into a canvas that is then copied whole.
    const bool direct = keepsBackBuffer_;
    if (direct ? std::exchange(shownSize_, size) != size || stale_ : keepCanvas(size)) damage_.forget();
    if (!direct && !canvas_) {
        draw(scene, viewport);
        SDL_RenderPresent(renderer_);
        ++shown_.frames;
        ++shown_.copies;
        return true;
    }

    const Vec2 corner = direct ? viewport.min : Vec2{};
    Atlas& atlas = scene.assets().atlas();
    if (textures_.empty()) atlas.clear();
    const DrawList& list = painter_.paint(scene, {corner, corner + viewport.size()});
    if (syncTextures(atlas)) damage_.forget();
    const std::vector<Rect> regions = damage_.update(list, {corner, corner + size});
    if (regions.empty() && !stale_) return false;
    const bool whole = std::exchange(stale_, false);

    if (direct) {
        if (whole) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
            SDL_RenderClear(renderer_);
        }
        drawList(list, regions, atlas.white());
        if (subBufferShow_ && !whole && regions != std::vector{Rect{corner, corner + size}}) {
            SDL_RenderFlush(renderer_);
            const std::vector<Rect> copies = copiesToShow(regions);
            subBufferShow_->show(copies, static_cast<int>(std::lround(sizeInPixels().y)));
            ++shown_.frames;
            shown_.copies += static_cast<long>(copies.size());
            return true;
        }
    } else {
        SDL_SetRenderTarget(renderer_, canvas_);
        bindingsTouched_ = true;
        drawList(list, regions, atlas.white());
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
        SDL_RenderClear(renderer_);
        const SDL_Rect place = wholePixels({viewport.min, viewport.min + size});
        SDL_RenderCopy(renderer_, canvas_, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
    ++shown_.frames;
    ++shown_.copies;
    return true;
}

void Window::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Window::capture(Scene& scene) {
    Bitmap shot(whole(scene.screenSize().x), whole(scene.screenSize().y));
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, shot.width, shot.height),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) fail("cannot capture the screen");
    bindingsTouched_ = true;
    draw(scene, {{}, scene.screenSize()}, Drafts::never);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.bytes.data(), shot.width * Bitmap::kChannels);
    SDL_SetRenderTarget(renderer_, nullptr);
    // Its target goes, and with it what was bound.
    bindingsTouched_ = true;
    return shot;
}

std::string captureScreenPng() {
    std::string png;
    log::guarded("screen capture", [&] {
        std::optional<Window> standIn;
        Window& window = Window::current() ? *Window::current() : standIn.emplace(Window::Offscreen{kSmallestWindow});
        png = window.capture(scene()).toPng(false);
    });
    return png;
}

}  // namespace engine
