// The least a program with a window can cost: an SDL window drawn with the game's renderer, for the whole-process
// benchmarks to measure the game beside.
//
//   lumigrid-bare-window WIDTH HEIGHT [LEFT TOP]
//
// It clears the window to one colour and shows it, and does so again whenever the window is exposed or the mouse moves
// over it, as a game redraws after each move of a drag. Closing the window ends it; it then writes how many frames it
// showed for moves of the mouse, and the median and 99th percentile of the time each took from its event to its
// showing, in ms: "shown N p50 X p99 Y". Without LEFT and TOP it stands in the middle of the display.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/SoftwareOpenGL.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: lumigrid-bare-window WIDTH HEIGHT [LEFT TOP]\n");
        return 2;
    }
    // As few threads of Mesa's software OpenGL as the game takes for a window of this size.
    engine::limitSoftwareRasterThreads(std::atof(argv[1]) * std::atof(argv[2]));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "lumigrid-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    const int left = argc == 5 ? std::atoi(argv[3]) : SDL_WINDOWPOS_CENTERED;
    const int top = argc == 5 ? std::atoi(argv[4]) : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window =
        SDL_CreateWindow("bare window", left, top, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
    // Shown at once, as the game shows a frame of a drag: its copies to the window wait for no display beat. Waiting
    // for it would put a whole display frame into each frame that comes sooner than one after the last.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "lumigrid-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    const auto show = [renderer] {
        SDL_SetRenderDrawColor(renderer, 0x56, 0x47, 0xDA, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    show();
    std::vector<double> millis;
    // As the game's loop does, what has come is taken whole and shown once.
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        const auto start = std::chrono::steady_clock::now();
        bool moved = false;
        bool exposed = false;
        bool quit = false;
        do {
            moved = moved || event.type == SDL_MOUSEMOTION;
            exposed = exposed || event.type == SDL_WINDOWEVENT;
            quit = quit || event.type == SDL_QUIT;
        } while (SDL_PollEvent(&event));
        if (quit) break;
        if (!moved && !exposed) continue;
        show();
        if (moved) {
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ranges::sort(millis);
    const auto at = [&](double share) {
        return millis.empty() ? 0 : millis[static_cast<std::size_t>(share * static_cast<double>(millis.size() - 1))];
    };
    std::printf("shown %zu p50 %.3f p99 %.3f\n", millis.size(), at(0.5), at(0.99));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
