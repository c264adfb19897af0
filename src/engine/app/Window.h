// A window, or an unseen stand-in for one, that shows the scene through OpenGL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Damage.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/PaintScene.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Atlas;
class SubBufferShow;
class Scene;

/// There is one at a time. Its constructors throw `std::runtime_error` with one line for the player.
class Window {
public:
    struct Offscreen {
        Vec2 size;
    };

    /// On the desktop, as large as suits the display, in the shape of `screenSize`.
    Window(const std::string& title, Vec2 screenSize);
    explicit Window(Offscreen offscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window that exists, or null.
    static Window* current();

    void setIcon(const Bitmap& icon);

    /// Draws the scene, as large as fits, and shows it. Only what changed is drawn again, and when nothing did, nothing
    /// is shown: false.
    bool present(Scene& scene);
    /// What has been shown since the window opened: frames, and the copies of their parts to the window, a frame shown
    /// whole counting one.
    struct Shown {
        long frames = 0;
        long copies = 0;
    };
    const Shown& shown() const { return shown_; }
    /// The window has lost what it showed, as when it is uncovered: the next `present` shows the whole again.
    void invalidate() { stale_ = true; }
    /// Waits until what was presented has really been drawn.
    void finish();
    /// The scene at the device's screen size.
    Bitmap capture(Scene& scene);

    /// From the window coordinates of a mouse event, or the fractions of a touch event.
    Vec2 toCanvas(const Scene& scene, Vec2 windowPoint) const;
    Vec2 sizeInPoints() const;

private:
    /// The mirror of an atlas page.
    struct Texture {
        SDL_Texture* handle = nullptr;
        int serial = 0;
    };

    void open(const std::string& title, Vec2 size, bool shown);
    void close();
    void draw(Scene& scene, const Rect& viewport, Drafts drafts = Drafts::allowed);
    /// True when a texture was made anew, so that what was drawn from its old self may be gone.
    bool syncTextures(Atlas& atlas);
    /// Draws the list within `regions`, on the surround's colour where nothing opaque covers them. `white` is the
    /// atlas's white texel.
    void drawList(const DrawList& list, const std::vector<Rect>& regions, const Sprite& white);
    /// Draws `cutVertices_` and `cutIndices_` from `texture`, whose white texel is at `white`.
    void drawCut(SDL_Texture* texture, Vec2 white);
    /// Holds what is shown between frames, at the size of the viewport.
    bool keepCanvas(Vec2 size);
    Vec2 sizeInPixels() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Texture> textures_;
    /// For a capture, and for a window that cannot keep what it showed.
    DrawList list_;
    ScenePainter painter_;
    Damage damage_;
    /// Kept from frame to frame for their room.
    std::vector<Rect> masks_;
    /// For each region, the first index of what shows there; -1 where nothing opaque covers it.
    std::vector<int> regionStarts_;
    std::vector<int> starts_;
    std::vector<Vertex> cutVertices_;
    std::vector<int> cutIndices_;
    SDL_Texture* canvas_ = nullptr;
    Vec2 canvasSize_;
    Vec2 shownSize_;
    bool keepsBackBuffer_ = false;
    std::unique_ptr<SubBufferShow> subBufferShow_;
    Shown shown_;
    bool stale_ = true;
    /// Since a texture was made, filled or drawn into.
    bool bindingsTouched_ = true;
};

}  // namespace engine
