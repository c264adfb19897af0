/*
 * Builds the content files of each supported language in one pass and feeds two collections that
 * span the languages: the category check and the tutorial boards. Those two are completed after
 * the loop, because they need what every language contributed.
 */
#include "pack/Languages.h"

#include "pack/Job.h"
#include "pack/languages/CategoryCheck.h"
#include "pack/languages/ContentWriters.h"
#include "pack/languages/InterfaceTexts.h"
#include "pack/languages/LanguageSource.h"
#include "pack/languages/Levels.h"
#include "puzzle/rules/content/LangSpec.h"

namespace pack {

void packLanguages(Job& job) {
    CustomPuzzleDB tutorials;
    CategoryCheck categories(job);
    const InterfaceTexts english(job, supportedLanguages().front().code);
    for (const LangSpec& spec : supportedLanguages()) {
        const std::string& code = spec.code;
        LanguageSource source(job, code);

        // Must run before stories(): it records the category keys in the source, and stories()
        // refuses a title that equals one of them.
        const SpecMain words = source.words();
        const SpecStory stories = source.stories();
        categories.add(code, words, stories);
        job.write("db/" + code + "-words.bytes", writeWords(words));
        job.write("db/" + code + "-story.bytes", writeStories(stories));
        job.write("adventuredb/" + code + "-adventure.json", writeAdventure(source.adventure()));
        job.write("db/" + code + "-arcade.bytes", writeLevels(makeLevels(words, PuzzleMode::arcade)));
        job.write("db/" + code + "-challange.bytes", writeLevels(makeLevels(words, PuzzleMode::challange)));
        for (CustomBoardItem& board : source.tutorialBoards())
            tutorials.CustomBoardItemList.push_back(std::move(board));

        // The first language reuses the texts already loaded, so its files are not read again and
        // their faults not reported twice.
        const InterfaceTexts texts = code == english.code() ? english : InterfaceTexts(job, code);
        texts.checkAgainst(job, english, spec.culture);
        job.write("db-translations/" + code + "-translation.json", texts.toJson());
    }
    categories.finish();
    job.write("CustomBoardDB/TutorialDBJson.json", writeTutorialBoards(tutorials));
}

}  // namespace pack
