// The events of a round, as the round gives them.
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"

namespace {

/// Unlike the statistics, the events name the story itself.
Analytics::Round eventOf(const Puzzle& p) {
    return {.language = Ext::languageCode(),
            .mode = p.spec->mode,
            .metaMode = p.spec->metaMode,
            .category = p.subCat && p.subCat->asStory() ? p.subCat->type : p.subCategoryKey(),
            .difficulty = p.difficultyMode(),
            .mapLevel = p.mapLevel,
            .isDaily = p.isDaily,
            .numPlayed = MonoBehave::main().me->stats2.byCurrentLanguage().find(p.spec->mode).numPlayed};
}

}  // namespace

void Analytics::begPuzzle(const Puzzle& puzzle) {
    begPuzzle(eventOf(puzzle));
}

void Analytics::evGameComplete(const Puzzle& puzzle, int /*score*/, int /*dur*/, bool isWin) {
    evGameComplete(eventOf(puzzle), isWin);
}
