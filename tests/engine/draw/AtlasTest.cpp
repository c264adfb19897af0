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
        atlas.add({&atlas, variant + 1}, {Bitmap(200, 200)});
        while (atlas.trim(list)) continue;
        ASSERT_LE(atlas.pages().size(), 3u);
    }
    EXPECT_TRUE(atlas.find(backdrop));

    atlas.trim({});
    EXPECT_FALSE(atlas.find(backdrop));
    for (const Atlas::Upload& upload : atlas.takeUploads()) EXPECT_TRUE(atlas.pages()[upload.texture].shared);
}
