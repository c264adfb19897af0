/*
 * Reads and writes what a play mode keeps outside its own fields, with preference and text keys
 * formed from `key`, and sizes its board from the difficulty and the remote configuration.
 */
#include "puzzle/PuzzleOption.h"

#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "daily/LeaderboardOverview.h"
#include "puzzle/rules/DifficultySpec.h"

void PuzzleOption::initWithLanguage(const std::string& /*langCode*/) {
    dailyOverview = std::make_shared<LeaderboardOverview>();
}

bool PuzzleOption::tutorialEnabled() const {
    return shouldLaunchTutorial && !Prefs::tutorialCompleted(key);
}

std::string PuzzleOption::trNameCapital() const {
    return Ext::tr("NOS#" + key + "-capital");
}

std::string PuzzleOption::trDesc() const {
    return Ext::tr("MAIN#" + key + " DESC");
}

std::optional<std::string> PuzzleOption::datPersistent() const {
    return Prefs::findStr(keyPersistent());
}

void PuzzleOption::datPersistent(const std::string& json) {
    Prefs::setStr(keyPersistent(), json);
    Prefs::save();
}

int DifficultySpec::boardSizeBySpec(const PuzzleOption& option) const {
    // The two modes differ only while `subSpec` is set.
    return boardSizeByMode(option.mode, option.logicMode(), FirebaseAbTest::current().checkRemoteBoardSize);
}

bool DifficultySpec::validForModeCategory(const PuzzleOption& option, int shortest) const {
    // A board of 5 cannot take content whose shortest length is 6, while one of 6 can.
    return boardSizeBySpec(option) >= shortest;
}
