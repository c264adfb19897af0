/*
 * Checks the line colours, avatar pictures, fonts and sounds of a launched game, including how
 * they survive a restart and what replaces a bad value. Settings go in through Prefs and the
 * colour profile, and results are read from the live Colors and Sfx objects or from the clips that
 * the platform reports as played.
 */
#include <gmock/gmock.h>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "core/settings/Prefs.h"
#include "core/util/ImageExt.h"
#include "engine/draw/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class LookTest : public GameTest {
protected:
    void SetUp() override { launch(); }

    // Looked up anew on each call, so it also serves after a test has launched the game again.
    static Colors& colors() { return *MonoBehave::hierarchy().colors; }
    static Sfx& sfx() { return *MonoBehave::hierarchy().sfx; }

    // Positions must lie below the number of colours, as the indexing is unchecked. An empty list
    // switches every colour off.
    static void enableOnly(std::initializer_list<std::size_t> positions) {
        ColorProfile profile = colors().currentColorProfile();
        profile.enabled.assign(profile.colors.size(), false);
        for (const std::size_t position : positions) profile.enabled[position] = true;
        colors().currentColorProfile(profile);
    }

    // The picture arrives through a callback that must run before fromDBInfo() returns; otherwise
    // the result is empty.
    static std::string pictureOf(std::string_view info) {
        std::string picture;
        Avatar::fromDBInfo(
            colors(), [&picture](const std::string& name) { picture = name; }, info);
        return picture;
    }
};

TEST_F(LookTest, EachPaletteKeepsItsOwnChoiceOfLineColours) {
    // A copy, because the palette is compared after the game has been quit and launched again.
    const std::vector<Color> normal = colors().lineColors;
    enableOnly({0, 2});
    Prefs::blindMode(true);
    EXPECT_EQ(colors().pickedLineColors, colors().lineColorsCBFriendly);
    enableOnly({});
    // With nothing enabled, one fallback colour remains, so that there is always a colour to pick.
    EXPECT_THAT(colors().pickedLineColors, ElementsAre(colors().lineColorsCBFriendly[1]));
    Prefs::blindMode(false);

    driver().quit();
    launch();
    const std::vector cycle{colors().nextLineColor(), colors().nextLineColor(), colors().nextLineColor()};
    // Only positions 0 and 2 are enabled in this palette, so the third call wraps round to the
    // first.
    EXPECT_THAT(cycle, ElementsAre(normal[0], normal[2], normal[0]));
}

TEST_F(LookTest, AnIndexOrIdThatNamesNothingGivesTheDefault) {
    // The last digits are the index: 20011 is entry 11 of the female list, and 20012 lies past its
    // end.
    EXPECT_EQ(pictureOf("20011"), colors().avatarsFemale.at(11));
    for (const char* info : {"10012", "20012", "2147483647", "-1", "abc", "fb:", "fb:../me?x=1"}) {
        EXPECT_EQ(pictureOf(info), colors().defaultAvatar) << info;
    }
    Prefs::setInt("preferred-font", 99);
    launch();
    EXPECT_EQ(colors().selectedFontIndex(), 0);
}

TEST_F(LookTest, ASocialPictureComesFromItsCacheFileOnlyForASafeId) {
    Image& image = engine::scene().canvas().addChild("avatar").add<Image>();
    for (const auto& [id, fromCache] : {std::pair{"123", true}, {"a.b", false}}) {
        // Both ids get a cache file, so a missing file cannot be the reason for the default
        // picture.
        ImageExt::saveTexture(std::string(id) + ".png", colors().avatarsMale[0]);
        Avatar avatar;
        avatar.checkCache = true;
        avatar.setAvatarByFacebookId(id);
        avatar.setImage(image);
        EXPECT_EQ(image.picture() != colors().defaultAvatar, fromCache) << id;
        EXPECT_TRUE(engine::scene().assets().hasPicture(image.picture()));
    }
}

TEST_F(LookTest, TonesRiseToTheTopStartOverOnAMissAndFollowTheSoundSetting) {
    std::vector<std::string> heard;
    const engine::Lifetime owner;
    engine::platform().audio().played.connect(owner, [&heard](const std::string& clip, float volume) {
        // Clips reported with no volume are left out, so a muted sound counts as not heard.
        if (volume > 0) heard.push_back(clip);
    });
    for (int i = 0; i < 11; ++i) sfx().wordFound();
    // Eleven words climb to tone 10 and stay there, so the last three are 9, 10 and 10.
    heard.erase(heard.begin(), heard.end() - 3);
    sfx().wordNotFound();
    sfx().WrongWordFound();
    sfx().wordFound();
    Prefs::soundMode(false);
    sfx().confetti();
    sfx().click();
    EXPECT_THAT(heard, ElementsAre("sfxWordFound9", "sfxWordFound10", "sfxWordFound10", "sfxWordNotFound",
                                   "sfxWordFound1", "sfxWordFound1"));
}

}  // namespace
