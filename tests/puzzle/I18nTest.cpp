/*
 * Switches languages on a private copy of the content and checks the texts, the order of loading
 * and the fallback to English. Each test first spoils or replaces files in the copy if it needs
 * to, then calls setLanguage, which reads them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Content.h"
#include "puzzle/I18n.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

namespace {

/// Runs on a copy of the packed languages, which a test may spoil.
class I18nTest : public testing::Test {
protected:
    static engine::PlatformOptions copyLanguagesTo(const TempDir& folder) {
        TestPlatform original;
        for (const char* part : {"db", "db-translations", "CustomBoardDB"}) {
            std::filesystem::copy(original->content().path(part), folder.path(part));
        }
        return {.contentDir = folder.path()};
    }

    // The order of these members matters: the folder must exist before the platform is built on
    // it, and the platform before I18n.
    TempDir content;
    TestPlatform platform{copyLanguagesTo(content)};
    I18n i18n;
};

TEST_F(I18nTest, TranslatesKeysAndMarksThoseItLacks) {
    content.write("db-translations/en-translation.json", R"({"MAIN#Hello {0}.": "Hi {0}!", "NOS#Back": ""})");
    i18n.setLanguage("en");
    EXPECT_EQ(i18n.translate("MAIN#Hello {0}.", {"Abc"}), "Hi Abc!");
    EXPECT_EQ(i18n.translate(I18n::keyFromSceneText("TR MAIN#Hello {0}.")), "Hi {0}!");
    // A scene text without a section gets "NOS#"; translate itself adds none, so the bare "Back"
    // below is not found.
    EXPECT_EQ(i18n.translate(I18n::keyFromSceneText("TR Back")), "(NOS#Back empty)");
    EXPECT_EQ(i18n.translate("Back"), "(Back nokey)");
}

TEST_F(I18nTest, TheCallbackSeesTheNewTextsBeforeTheWords) {
    int calls = 0;
    i18n.setLanguage("de", [&] {
        ++calls;
        EXPECT_EQ(i18n.translate("NOS#adventure-capital"), "Abenteuer");
        EXPECT_TRUE(i18n.now->subCats().empty());
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(i18n.now->mixSubCat);
}

TEST_F(I18nTest, AnUnknownOrDamagedLanguageFallsBackToEnglish) {
    // The first byte announces an array of three elements, but only one follows.
    content.write("db/fr-story.bytes", "\x93\x01");
    const LogCapture log;
    for (const char* code : {"nl", "fr"}) {
        std::string announced;
        EXPECT_EQ(i18n.setLanguage(code, [&] { announced = i18n.now->spec.code; })->spec.code, "en");
        EXPECT_EQ(announced, "en");
        EXPECT_FALSE(i18n.now->storyCats().empty());
    }
    // The unknown "nl" falls back without an error.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("db/fr-story.bytes")));
}

}  // namespace
