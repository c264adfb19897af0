/*
 * Packs a small made-up source tree into a second temporary folder, then looks at the files that
 * come out and at the faults that the job collects. The fixture lays down fonts, an icon set, one
 * drawing and a list of picture names; each test adds the scene and screen files that refer to
 * them before it packs.
 */
#include "pack/Assets.h"

#include <gmock/gmock.h>

#include "engine/platform/Disk.h"
#include "pack/Job.h"
#include "support/TempDir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        // The packing reads fonts and icons from these package folders, so the tree needs them
        // even though no test looks at the fonts.
        source.write("node_modules/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf", "bold");
        source.write("node_modules/@expo-google-fonts/nunito/600SemiBold/Nunito_600SemiBold.ttf", "regular");
        source.write("node_modules/@iconify-json/fluent-emoji-flat/icons.json",
                     R"({"width": 32, "height": 32, "icons": {
            "fox": {"body": "<defs><path id='a' d='M1 1'/></defs><use href='#a' fill='red'/>"},
            "owl": {"body": "<path/>"}, "unused": {"body": "<path/>"}}})");
        source.write("content/art/reveal/01.svg", "<svg/>");
        source.write("content/art/pictures.txt", "// Names\nmascot = emoji/fox\n");
    }

    std::vector<std::string> packed() {
        pack::Job job(source.path(), output.path());
        pack::packAssets(job);
        return job.faults();
    }

    TempDir source;
    TempDir output;
};

// The fox is reached through the name mascot, the owl through JSON and the drawing through a
// screen. The icon "unused" has no reference and must stay out, and old.svg from an earlier
// packing must go.
TEST_F(AssetsTest, PacksThePicturesInUseAndDropsStaleOnes) {
    source.write("content/scene/modes.json", R"({"icon": "emoji/owl"})");
    source.write("content/screens/Home.xml", R"(<a picture="mascot"><b picture="reveal/01"/></a>)");
    output.write("pictures/old.svg", "");

    EXPECT_THAT(packed(), ElementsAre());
    EXPECT_THAT(engine::disk::list(output.path("pictures")),
                ElementsAre("emoji/fox.svg", "emoji/owl.svg", "mascot.svg", "reveal/01.svg"));
    // The use element must arrive as an element with the red fill around the path itself, not as a
    // reference.
    EXPECT_THAT(engine::disk::read(output.path("pictures/mascot.svg")).value_or(""), HasSubstr(R"("red"><path)"));
    EXPECT_TRUE(engine::disk::exists(output.path("screens/Home.xml")));
}

TEST_F(AssetsTest, NamesFileAndLineOfEachFault) {
    source.write("content/art/label.svg", "<svg>\n<text/></svg>");
    source.write("content/art/pictures.txt", "\n\nmascot = emoji/wolf\n");
    source.write("content/scene/modes.json", "{\n\"icon\": \"emoji/Owl\"}");
    source.write("content/screens/Broken.xml", "<a>\n\n<b></a>");
    source.write("content/screens/Home.xml", "<a>\n<b picture=\"reveal/02\"/></a>");

    // ElementsAre wants exactly these five, in this order, so one bad file must not hide the
    // faults of the next. Names are case-sensitive: emoji/Owl is not emoji/owl. For the broken XML
    // only file and line are fixed, as the rest is the parser's wording.
    EXPECT_THAT(packed(), ElementsAre("content/art/label.svg:2: the game cannot draw <text>",
                                      "content/art/pictures.txt:3: there is no picture \"emoji/wolf\"",
                                      "content/scene/modes.json:2: there is no picture \"emoji/Owl\"",
                                      HasSubstr("content/screens/Broken.xml:3: "),
                                      "content/screens/Home.xml:2: there is no picture \"reveal/02\""));
}

}  // namespace
