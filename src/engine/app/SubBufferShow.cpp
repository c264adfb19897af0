/*
 * Copies rectangles of the back buffer straight to an X11 window through a GLX extension, without
 * a swap. Opening yields null unless the window is on X11 and the extension is both listed and
 * resolved. The result borrows SDL's display and window, so it must be destroyed before them.
 */
#include "engine/app/SubBufferShow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

using QueryExtensions = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);

class GlxSubBufferShow : public SubBufferShow {
public:
    GlxSubBufferShow(Display* display, ::Window window, CopySubBuffer copy)
        : display_(display), window_(window), copy_(copy) {}

    void show(const std::vector<Rect>& regions, int windowHeight) override {
        for (const Rect& region : regions) {
            // Edges are rounded, not sizes, so neighbouring regions still meet: 10.4 to 20.6
            // becomes left 10, width 11.
            const int left = static_cast<int>(std::lround(region.min.x));
            const int top = static_cast<int>(std::lround(region.min.y));
            const int width = static_cast<int>(std::lround(region.max.x)) - left;
            const int height = static_cast<int>(std::lround(region.max.y)) - top;
            // OpenGL counts rows from the bottom.
            if (width > 0 && height > 0) copy_(display_, window_, left, windowHeight - top - height, width, height);
        }
    }

private:
    Display* display_;
    ::Window window_;
    CopySubBuffer copy_;
};

// Matches whole space-separated words, passing over longer names that merely contain this one; a
// null list has none.
bool names(const char* list, const char* extension) {
    for (const char* at = list ? std::strstr(list, extension) : nullptr; at; at = std::strstr(at + 1, extension)) {
        const char after = at[std::strlen(extension)];
        if ((at == list || at[-1] == ' ') && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SubBufferShow> SubBufferShow::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto* query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto* copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* display = info.info.x11.display;
    // An address alone proves nothing, since GLX may return one for unsupported functions.
    if (!query || !copy || !names(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::make_unique<GlxSubBufferShow>(display, info.info.x11.window, copy);
}

}  // namespace engine
