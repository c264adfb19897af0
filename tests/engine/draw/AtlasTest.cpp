/*
 * Fills an atlas with stamps, trims it against a draw list and drains its uploads. What the list
 * still draws must keep its place while the page count stays low, and both the uv of a stamp and
 * its uploaded pixels must fall within its page.
 */
#include "engine/draw/Atlas.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AtlasTest, KeepsWhatIsShownHoweverLargeAndLetsTheRestGo) {
    Atlas atlas;
    DrawList list;
    EXPECT_FALSE(atlas.trim(list));

    const Atlas::Key backdrop{&list, 1};
    list.batches.push_back({.texture = atlas.add(backdrop, {Bitmap(2000, 2000)}).sprite.texture});
    for (std::uint64_t variant = 0; variant < 1000; ++variant) {
        // Nothing in the list draws these stamps, so they may go. Trimming is repeated until it
        // returns false, and the pages are counted after that.
        atlas.add({&atlas, variant + 1}, {Bitmap(200, 200)});
        while (atlas.trim(list)) continue;
        ASSERT_LE(atlas.pages().size(), 3u);
    }
    EXPECT_TRUE(atlas.find(backdrop));

    // An empty list draws nothing, so the backdrop loses its place too.
    atlas.trim({});
    EXPECT_FALSE(atlas.find(backdrop));
    for (const Atlas::Upload& upload : atlas.takeUploads()) EXPECT_TRUE(atlas.pages()[upload.texture].shared);
}

TEST(AtlasTest, PlacesEveryStampInsideItsPageWhateverItsSize) {
    Atlas atlas;
    std::uint64_t variant = 0;
    for (const int side : {1, 30, 200, 254, 255, 256, 300, 500, 510, 600, 700, 2000}) {
        // Twice, so that the second finds a page already in use.
        for (int copy = 0; copy < 2; ++copy) {
            const Atlas::Entry& entry = atlas.add({&atlas, ++variant}, {Bitmap(side / 2 + 1, side)});
            const Rect uv = entry.sprite.uv;
            EXPECT_TRUE(uv.min.x >= 0 && uv.min.y >= 0 && uv.max.x <= 1 && uv.max.y <= 1) << side;
        }
    }
    for (const Atlas::Upload& upload : atlas.takeUploads()) {
        const Atlas::Page& page = atlas.pages()[upload.texture];
        EXPECT_LE(upload.x + upload.bitmap.width, page.width);
        EXPECT_LE(upload.y + upload.bitmap.height, page.height);
    }
}
