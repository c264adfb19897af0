/*
 * Prepares one SVG at two sizes: the small one is ready at once, the large one after a worker has
 * drawn it and collect has been called.
 */
#include "engine/draw/Picture.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(PictureTest, OnlyALargeSvgIsLeftToAWorker) {
    Atlas atlas;
    const auto picture =
        Picture::fromSvg(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
    EXPECT_TRUE(picture->prepare(atlas, {100, 100}, false));
    EXPECT_FALSE(picture->prepare(atlas, {1024, 1024}, false));

    // Drops the upload of the small size, so that the one counted below is the worker's.
    atlas.takeUploads();
    while (!picture->prepare(atlas, {1024, 1024}, false)) {
        std::this_thread::yield();
        picture->collect(atlas);
    }
    const std::vector<Atlas::Upload> uploads = atlas.takeUploads();
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(uploads.front().bitmap.at(512, 512)[0], 255);

    picture->sprite(atlas, {1024, 1024}, false);
    EXPECT_TRUE(atlas.takeUploads().empty()) << "what the worker drew is not drawn again";
}

}  // namespace
}  // namespace engine
