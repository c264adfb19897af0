/*
 * Writes small language folders into a temporary source tree and runs the packer's language
 * readers on them, without the rest of the packing. Readers report to a shared job instead of
 * stopping, so the tests read its faults afterwards; where content is good, they compare the
 * words, stories and interface texts that come out. The fixture supplies an English interface text
 * and the Turkish alphabet and names, on which the other files build.
 */
#include <gmock/gmock.h>

#include "pack/Job.h"
#include "pack/languages/CategoryCheck.h"
#include "pack/languages/InterfaceTexts.h"
#include "pack/languages/LanguageSource.h"
#include "support/TempDir.h"

namespace {

// Six rows of five letters, for a tutorial board that holds no word but runs of A.
constexpr const char* kEmptyRows = "AAAAA\nAAAAA\nAAAAA\nAAAAA\nAAAAA\nAAAAA\n";

class PackLanguages : public testing::Test {
protected:
    PackLanguages() {
        write("en/interface/main.txt", "MAIN#Hello {0}. = Hello {0}.");
        write("tr/language.txt", "alphabet = AEIİKLMRTUŞ\nmale = Ali\nfemale = Ela\nsurnames = Kurt");
    }

    void write(const std::string& name, std::string_view text) { root.write("content/languages/" + name, text); }

    TempDir root;
};

TEST_F(PackLanguages, RefusesBadContentByFileAndLine) {
    const struct {
        const char* file;
        std::string text;
        const char* fault;
    } cases[] = {
        {"words.txt", "[MISCELLANEOUS] Mix\n\nKUŞ KEDİ", "tr/words.txt:3: D in KEDİ is not in the alphabet"},
        {"words.txt", "[MISCELLANEOUS] Mix\nKUŞ\n// birds\nKUŞ", "tr/words.txt:4: KUŞ is repeated"},
        {"adventure.txt", "[Farm]\nAT", "tr/adventure.txt:2: AT must have 3 to 12 letters"},
        {"stories.txt", "[FABLES] Masal\n# Kuş\nbir *kuş\nuçtu*", "tr/stories.txt:3: a marked word is not closed"},
        {"stories.txt", "[FABLES] Masal\n# Kuş\n🐦 *kuş*", "tr/stories.txt:3: an emoji"},
        {"tutorial.txt", std::string("[phone]\nwords = KUŞ\nKUAŞA\n") + kEmptyRows,
         "tr/tutorial.txt:2: KUŞ is not on the board"},
        {"interface/main.txt", "MAIN#Hello {0}. = Merhaba {1}.", "tr/interface/main.txt:1: the placeholders"},
        {"interface/main.txt", "MAIN#Hi = Selam", "tr/interface/main.txt:1: English has no key MAIN#Hi"},
        {"interface/main.txt", "MAIN#Hello {0}. = {0, plural, other {# kez merhaba}}",
         "tr/interface/main.txt:1: MAIN#Hello {0}.: a plural field lacks the form \"one\""},
        {"interface/main.txt", "MAIN#Hello {0}. = {0, plural, one {Merhaba} other {Merhaba}",
         "tr/interface/main.txt:1: MAIN#Hello {0}.: a plural field cannot be read"},
        {"interface/main.txt", "", "en/interface/main.txt:1: the key MAIN#Hello {0}. is missing in \"tr\""},
        {"interface/main.txt", "MAIN#Hello {0}. = Merhaba {0}’e.\nMAIN#Hi = İzmir'e",
         "tr/interface/main.txt:2: MAIN#Hi: an apostrophe"},
    };
    // The folder is shared by all cases, so a file from an earlier case stays until a later one
    // overwrites it. The second case's repeated KUŞ, for instance, is still there when the stories
    // are read. Hence each case asks only that its own fault be among those reported.
    for (const auto& bad : cases) {
        write(std::string("tr/") + bad.file, bad.text);
        pack::Job job(root.path(), root.path("out"));
        pack::LanguageSource source(job, "tr");
        source.words();
        source.adventure();
        source.stories();
        source.tutorialBoards();
        // Keys and placeholders are judged against English, so both tables are read from the same
        // job.
        pack::InterfaceTexts(job, "tr").checkAgainst(job, pack::InterfaceTexts(job, "en"), "tr-TR");
        EXPECT_THAT(job.faults(), testing::Contains(testing::HasSubstr(bad.fault)));
    }
}

// Turkish has the categories MISCELLANEOUS, BIRDS and FABLES, German only the first. German has no
// stories file at all, and must still be told that it lacks FABLES.
TEST_F(PackLanguages, RefusesACategoryThatALanguageOrThePicturesLack) {
    // Only MISCELLANEOUS gets its two picture lines, which leaves both of BIRDS and the one of
    // FABLES to be reported.
    root.write("content/art/pictures.txt",
               "wc-MISCELLANEOUS-icon = emoji/game-die\nwordCategory-MISCELLANEOUS-icon = x");
    write("tr/words.txt", "[MISCELLANEOUS] Karışık\nKUŞ\n[BIRDS] Kuşlar\nKUŞ");
    write("tr/stories.txt", "[FABLES] Masal\n# Kuş\n*kuş*");
    write("de/language.txt", "alphabet = KUSH\nmale = Ali\nfemale = Ela\nsurnames = Kurt");
    write("de/words.txt", "[MISCELLANEOUS] Gemischt\nHUSK");

    pack::Job job(root.path(), root.path("out"));
    pack::CategoryCheck check(job);
    for (const char* code : {"tr", "de"}) {
        pack::LanguageSource source(job, code);
        const SpecMain words = source.words();
        check.add(code, words, source.stories());
    }
    // Both languages are added before this, so that the outcome covers what either of them has.
    check.finish();
    EXPECT_THAT(job.faults(),
                testing::IsSupersetOf({testing::HasSubstr("de/words.txt: there is no [BIRDS]"),
                                       testing::HasSubstr("de/stories.txt: there is no [FABLES]"),
                                       testing::HasSubstr("pictures.txt: there is no line for wc-BIRDS-icon"),
                                       testing::HasSubstr("pictures.txt: there is no line for wordCategory-BIRDS-icon"),
                                       testing::HasSubstr("pictures.txt: there is no line for sc-FABLES-icon")}));
    // Whatever else the job reports, the category that both languages and the pictures have must
    // not be named.
    EXPECT_THAT(job.faults(), testing::Not(testing::Contains(testing::HasSubstr("MISCELLANEOUS"))));
}

TEST_F(PackLanguages, FrenchSetsItsPunctuationANarrowNoBreakSpaceFromItsWords) {
    write("en/interface/main.txt", "MAIN#Hello {0}. = Hello {0}!");
    write("fr/interface/main.txt", "MAIN#Hello {0}. = « Salut {0} ! » Ça va ? Oui : très ; merci.");
    write("tr/interface/main.txt", "MAIN#Hello {0}. = Merhaba {0} ! Nasılsın ?");
    write("fr/language.txt", "alphabet = ABCEILOQRSTU\nmale = Luc\nfemale = Léa\nsurnames = Roux");
    write("fr/stories.txt", "[FABLES] Fables\n# Le coq\nLe *coq* crie :\n« *Ciel* ! »");
    pack::Job job(root.path(), root.path("out"));
    // Goes through the packed JSON and back, so it sees the text as a reader of the packed file
    // would.
    const auto shown = [&](const char* code) {
        return readTranslation(pack::InterfaceTexts(job, code).toJson()).data["MAIN#Hello {0}."];
    };
    EXPECT_EQ(shown("fr"), "«\u202FSalut {0}\u202F!\u202F» Ça va\u202F? Oui\u202F: très\u202F; merci.");
    // The same blanks before the marks stay ordinary ones in Turkish.
    EXPECT_EQ(shown("tr"), "Merhaba {0} ! Nasılsın ?") << "only French sets its marks so";
    // Across the story's lines too, and its marked words keep their places.
    const PuzzleSourceStory story = pack::LanguageSource(job, "fr").stories().data.at(0)->stories.at(0);
    EXPECT_EQ(story.content, "Le coq crie\u202F: «\u202FCiel\u202F!\u202F»");
    // Offsets count characters of the joined text, after the blanks are replaced and the asterisks
    // removed. "Le " puts coq at 3; "Le coq crie", the narrow space, the colon, a blank, the
    // guillemet and another narrow space make 16 before Ciel. In UTF-8 bytes it would be 21.
    EXPECT_EQ(story.offsets, (std::vector<int>{3, 16}));
    EXPECT_EQ(job.faults(), std::vector<std::string>());
}

TEST_F(PackLanguages, EscapesLetAKeyEndInABlank) {
    // A raw string, so that the backslashes reach the file. The \s keeps a blank that would
    // otherwise merge with the one before the equals sign, and only the first " = " parts key from
    // text: the second belongs to the text.
    write("en/interface/main.txt", R"(TUT#Find them!\s = Find\nthem = all)");
    pack::Job job(root.path(), root.path("out"));
    EXPECT_EQ(readTranslation(pack::InterfaceTexts(job, "en").toJson()).data["TUT#Find them! "], "Find\nthem = all");
}

}  // namespace
