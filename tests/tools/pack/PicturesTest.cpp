/*
 * Loads each packed picture with SDL_image, as a small bitmap, and fails for those that do not
 * load or come out in a single colour.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "engine/platform/Content.h"
#include "support/TestPlatform.h"

namespace {

TEST(PicturesTest, TheLoaderDrawsSomethingForEveryPackedPicture) {
    constexpr int kWidth = 48;
    TestPlatform host;
    const auto names = host->content().list("pictures");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string svg = host->content().read("pictures/" + name).value();
        // The stream reads from svg without copying it, so svg must outlive the load.
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // A height of 0 lets the loader derive it from the width and the picture's proportions.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadSizedSVG_RW(stream, kWidth, 0),
                                                                               SDL_FreeSurface);
        SDL_RWclose(stream);
        ASSERT_TRUE(picture) << name;
        const std::span pixels(static_cast<const Uint32*>(picture->pixels),
                               picture->h * picture->pitch / sizeof(Uint32));
        // One pixel unlike the first is enough; a blank picture has none.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](Uint32 pixel) { return pixel != pixels[0]; }))
            << name;
    }
}

}  // namespace
