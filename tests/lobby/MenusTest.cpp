// The side menu and what it leads to: profile, settings, pickers and help.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "backend/DBParse.h"
#include "core/look/Colors.h"
#include "core/records/CachedState.h"
#include "core/settings/Conf.h"
#include "core/widgets/CustomToggle2.h"
#include "core/widgets/WordPicture.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "lobby/help/MmHelp.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/MainProfile.h"
#include "lobby/settings/MainSettings.h"
#include "puzzle/I18n.h"
#include "support/LiveServices.h"
#include "tour/EnglishLeaks.h"

namespace {

class MenusTest : public LobbyFixture {
protected:
    static Hierarchy& screens() { return MonoBehave::hierarchy(); }
    // Reads the widget and not the stored preference, so a test can tell whether the two agree.
    static bool switchIsOn(const char* row) {
        return screens().settings().find(row).find<CustomToggle2>("trAct").value();
    }

    void openFromMenu(const std::string& button) {
        // The drawer stays open under the screens it leads to. After one of them closes it is
        // often still there, and only a closed drawer needs the button.
        if (!lobby().mainMenu.activeSelf()) tap("btnSideMenu");
        tap(button);
        wait(1);
    }
    // Needs the settings on the screen, and answers the question with yes.
    void deleteAccount() {
        tap("btnDeleteAccount");
        tap("btnYes");
    }
    // Starts and ends on the settings. The path before the code keeps the tap inside the picker.
    void pickLanguage(const std::string& code) {
        tap("optLanguage");
        tap("PopupLanguages/" + code);
        tap("PopupLanguages/btnClose");
    }
};

TEST_F(MenusTest, TheDrawerStaysOpenUnderItsFramesAndFollowsThePlayer) {
    // The first level takes 250 XP, so 300 put the player on level 2 and give the reset something
    // to undo.
    enterLobby([] { me().addXP(300, true); });
    openFromMenu("btnSettings");
    tap("btnResetScore");
    // Answering no must leave the level alone; only the second round, with yes, resets it.
    tap("btnNo");
    EXPECT_EQ(me().level(), 2U);
    tap("btnResetScore");
    tap("btnYes");
    wait(3);
    // The drawer was open under the settings all along, so its level and XP have to be refreshed
    // without being opened anew.
    back();
    wait(1);
    EXPECT_EQ(textOf("mainMenu/txtLevel"), "LEVEL 1");
    EXPECT_EQ(textOf("mainMenu/txtXP"), "0/250 XP");
    EXPECT_TRUE(textOf("txtVersion").ends_with("/37 n"));

    EXPECT_EQ(textOf("txtDQuestCount"), "5");
    Prefs::dailyQuestCount(0);
    EXPECT_FALSE(see("txtDQuestCount"));

    tap("mainMenu/btnAvatar");
    tap("avatar10000");
    // The number in an avatar's name counts from 10000: 10000 is the first male picture, and
    // 10001, used in the next test, the second.
    EXPECT_EQ(lobby().mainMenu.find<Image>("imgAvatar").picture(), screens().colors->avatarsMale.front());

    back();
    wait(1);
    EXPECT_FALSE(lobby().mainMenu.activeSelf());
    EXPECT_EQ(top(), "newLobby");
}

TEST_F(MenusTest, TheProfileListsVisibleAchievementsKeepsItsTabAndLeadsToTheStatistics) {
    layoutGroup("GroupG");
    enterLobby();
    Stats2::Slot& totals = me().stats2.byCurrentLanguage();
    // Seven played and five won, written before the profile is opened, must give the two losses
    // checked further down.
    totals.numPlayed = 7;
    totals.numWins = 5;
    tap("levelBar");
    waitFor("MainProfile");
    EXPECT_TRUE(see("MainProfile/levelText"));
    EXPECT_FALSE(see("MainProfile/txtXP"));
    const auto visible = std::ranges::count(me().milestones2, false, &Milestone::isShowing);
    EXPECT_EQ(screens().profile().find("scrollTabAchievement/content").childCount(), visible);
    // The button counts the whole list of milestones, so its figure can be higher than the number
    // of rows.
    EXPECT_EQ(textOf("btnAchievement/label"), "Achievements (" + std::to_string(me().milestones2.size()) + ")");

    // The tab is changed before the picker opens, so that coming back to the first tab would be
    // noticed: the losses are shown on the overview.
    tap("btnOverview");
    tap("MainProfile/btnAvatar");
    tap("avatar10001");
    wait(1);
    // Back from the picker with the new face, on the tab that was open.
    EXPECT_EQ(screens().profile().find<Image>("imgAvatar").picture(), screens().colors->avatarsMale.at(1));
    EXPECT_EQ(textOf("ssLosts/txtCount"), "2");

    tap("btnMoreStats");
    EXPECT_FALSE(lobby().mainMenu.activeSelf());
    EXPECT_TRUE(see("hscrollTabs/overview"));
}

TEST_F(MenusTest, DeletingTheAccountStartsANewPlayerWhoseSwitchesShowTheStoredValues) {
    enterLobby([] { me().numCoins(777); });
    openFromMenu("btnSettings");
    // Turns each of the four over once. Sound, music and notifications go off and blind mode goes
    // on, while haptic is not touched and has to stay on.
    for (const std::string row : {"optSound", "optMusic", "optBlindMode", "optNotifications"}) tap(row + "/btnToggle");
    EXPECT_FALSE(Prefs::soundMode() || Prefs::musicMode() || Prefs::notifications());
    EXPECT_TRUE(Prefs::blindMode() && Prefs::haptic());
    tap("btnDeleteAccount");
    tap("btnNo");
    // Leaves a deletion started by mistake time to show itself before the coins are compared.
    wait(2);
    EXPECT_EQ(top(), "MainSettings");
    EXPECT_EQ(me().numCoins(), 777U);

    deleteAccount();
    waitFor("Intro");
    EXPECT_NE(me().numCoins(), 777U);
    EXPECT_FALSE(Prefs::hasKey(Conf::whatsNewPopUpShown));
    // Both marks are set before the intro is skipped. Without them the new player would be led to
    // the tutorial board, or would meet the announcement over the lobby.
    me().isClassicTutorialCompleted(true);
    Prefs::setInt(Conf::whatsNewPopUpShown, 1);
    tap("btnSkip");
    waitFor("newLobby");
    openFromMenu("btnSettings");
    // The switches are read after the account has changed. They must show the new player's values,
    // the opposite of what was tapped above.
    EXPECT_TRUE(switchIsOn("optSound") && switchIsOn("optMusic") && switchIsOn("optNotifications"));
    EXPECT_FALSE(switchIsOn("optBlindMode"));
}

TEST_F(MenusTest, ANewLanguageClearsSavedRoundsAndRussianResetsTheFont) {
    enterLobby();
    // Any text that is not empty will do here; the test only follows whether it is kept or
    // cleared.
    option(PuzzleMode::blitz).datPersistent("{}");
    openFromMenu("btnSettings");
    tap("optFont");
    tap("Lato");
    back();
    // English is already in use, so picking it again must keep both the font and the saved round.
    pickLanguage("en");
    EXPECT_EQ(textOf("txtPickedFont"), "Lato");
    EXPECT_EQ(option(PuzzleMode::blitz).datPersistent(), "{}");

    // A real change of language: the saved round is emptied, and for Russian the font goes back to
    // Nunito.
    pickLanguage("ru");
    EXPECT_EQ(me().lang(), "ru");
    EXPECT_EQ(textOf("MainSettings/txtHeader"), "Настройки");
    EXPECT_EQ(textOf("txtPickedFont"), "Nunito");
    EXPECT_EQ(lobby().find<Text>("leConType/txtName").text(), "Классика");
    EXPECT_EQ(option(PuzzleMode::blitz).datPersistent(), "");

    // The tick has moved with the font, so the earlier one can be chosen again.
    tap("optFont");
    tap("Lato");
    // Compares the stored number, so a tap that only moved the tick would not pass.
    EXPECT_EQ(Prefs::getInt(Colors::keyPreferredFont), 3);
}

// "200" and "1 000" end on one edge, however long the language writes a figure and whatever the row has instead.
TEST_F(MenusTest, TheAchievementsRewardsAndSharesEndOnOneEdge) {
    enterLobby();
    // Taken once and used for all three languages, which works because the profile screen is kept
    // when it closes.
    const Node& list = screens().profile().find("scrollTabAchievement/content");
    // Where the letters of each shown label of that name end, not its box: the nearest and the farthest.
    const auto rightOfLetters = [&list](const std::string& name) {
        // Starts with the edges the wrong way round, so the first label sets both. If no label is
        // shown they stay at the extremes and the comparisons below fail.
        std::pair edges{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const Node* item : list.children()) {
            const Node& label = item->find(name);
            // Rows that have something else in this place keep the label hidden, and its position
            // says nothing.
            if (!label.activeInHierarchy()) continue;
            const Text& text = label.require<Text>();
            const engine::Rect box = label.rect();
            // The room the letters leave free in the box is divided by the alignment. In a box 100
            // wide, letters 60 wide start at 40 and end at 100 with alignment 1, and start at 20
            // and end at 80 with 0.5.
            const engine::Vec2 corner = box.min + (box.size() - text.textSize()) * text.align();
            // Each label has coordinates of its own; only on the canvas can the edges of different
            // rows be compared.
            const float right = label.toCanvas().bounds({corner, corner + text.textSize()}).max.x;
            edges = {std::min(edges.first, right), std::max(edges.second, right)};
        }
        return edges;
    };
    // Each with the way it writes the longest kind of reward.
    for (const auto& [language, thousand] : {std::pair{"en", "1,000"}, {"de", "1.000"}, {"ru", "1\u00A0000"}}) {
        SCOPED_TRACE(language);
        openFromMenu("btnSettings");
        pickLanguage(language);
        // Closes the settings but leaves the drawer, from which the profile is opened next.
        back();
        wait(1);
        openFromMenu("btnProfile");
        tap("btnAchievement");
        std::set<std::string> rewards;
        std::set<float> sizes;
        for (const Node* item : list.children()) {
            const Node& reward = item->find("txtReward");
            if (!reward.activeInHierarchy()) continue;
            rewards.insert(reward.require<Text>().plainText());
            // Holds one value as long as no label had to shrink its letters to fit.
            sizes.insert(reward.require<Text>().fittedSize());
        }
        EXPECT_EQ(sizes.size(), 1U) << "a long figure shrinks: " << testing::PrintToString(sizes);
        // Makes sure the longest kind of figure is among the rows, since short ones alone could
        // line up by chance. It also checks the language's own separator, in Russian a space that
        // does not break.
        ASSERT_TRUE(rewards.contains(thousand)) << testing::PrintToString(rewards);
        const auto [nearest, farthest] = rightOfLetters("txtReward");
        EXPECT_NEAR(nearest, farthest, 1) << testing::PrintToString(rewards);
        const auto [shareNearest, shareFarthest] = rightOfLetters("txtProgress");
        // The shares are measured against the rewards' edge and not just among themselves, so both
        // columns must end at the same place.
        EXPECT_NEAR(shareNearest, nearest, 1);
        EXPECT_NEAR(shareFarthest, nearest, 1);
        // The first step back closes the profile and the second the drawer, so the next language
        // starts from the plain lobby.
        back();
        wait(1);
        back();
        wait(1);
    }
}

TEST_F(MenusTest, ALanguageSwitchLeavesNoOldTextOnTheScreensThatAreKept) {
    // Loads a language's dictionary on its own, leaving the language the game is running in as it
    // is.
    const auto texts = [](const char* code) {
        return I18n::loadWithSpec(*I18n::langSpecByCode(code), {}, false, false, true)->dict();
    };
    // Filled only after the game has started. The lambda below holds it by reference and reads
    // through it unchecked, so it must be filled before the first reading.
    std::optional<EnglishLeaks> german;
    const auto readEveryText = [&german](const std::string& where) {
        for (const drive::SeenNode& seen : drive::look()) {
            if (const std::optional<std::string> left = german->find(seen.text)) {
                // Records the text and goes on, so one run lists all leftovers of a screen
                // together with the place they were found.
                ADD_FAILURE() << where << ": " << seen.path << " \"" << seen.text << "\" " << *left;
            }
        }
    };
    options.platform.systemLanguage = "German";
    enterLobby([] { me().level(24); });
    german.emplace(texts("de"), texts("ru"));
    // Each screen of the side menu and each tab of the lobby is made now, and kept through the switch.
    const std::array tabs{"tabGroup/Stats", "Games_Baseline", "Home_Baseline"};
    // A screen first made after the switch would get its texts in Russian anyway and prove
    // nothing, so each is visited in German first.
    for (const char* tab : tabs) tap(tab);
    const std::array screens{"btnProfile", "btnDailyQuest", "btnHelp"};
    for (const char* screen : screens) {
        openFromMenu(screen);
        back();
        wait(1);
    }
    openFromMenu("btnSettings");
    pickLanguage("ru");
    wait(2);
    readEveryText("settings");
    back();
    wait(1);
    // The drawer must be open for this reading; otherwise the lobby would be read in its place and
    // the check would pass without having looked.
    ASSERT_TRUE(lobby().mainMenu.activeSelf());
    readEveryText("side menu");
    for (const char* screen : screens) {
        openFromMenu(screen);
        readEveryText(screen);
        back();
        wait(1);
    }
    // The drawer has to be gone before the tabs are tapped and read.
    back();
    wait(1);
    ASSERT_FALSE(lobby().mainMenu.activeSelf());
    for (const char* tab : tabs) {
        tap(tab);
        wait(1);
        readEveryText(tab);
    }
}

TEST_F(MenusTest, LineColoursAreSavedHoweverThePickerClosesAndOneAlwaysRemains) {
    enterLobby();
    startRound(PuzzleMode::classic);
    tap("btnMenu");
    tap("btnColors");
    // A tap on a colour in use turns it off. This time the picker is closed with the back key,
    // further down with its own button, and both ways must save.
    tap("color0");
    back();
    wait(1);
    // Read back from the stored text and not from the running game, so it shows what a later start
    // would find.
    const auto stored = [] { return CachedState::fromJson(Prefs::cachedState()).lineColors; };
    std::vector<bool> expected(screens().colors->lineColors.size(), true);
    expected[0] = false;
    EXPECT_EQ(stored(), expected);

    tap("btnColors");
    // Colour 0 is off already, so tapping all the others would leave none. Colour 1 is then the
    // one in use, not the last one tapped.
    for (std::size_t index = 1; index < expected.size(); ++index) tap("color" + std::to_string(index));
    tap("PopupColors/btnClose");
    expected.assign(expected.size(), false);
    expected[1] = true;
    EXPECT_EQ(stored(), expected);
}

TEST_F(MenusTest, EveryHelpTopicHasItsTextAndTheBackKeyGoesOneStep) {
    enterLobby();
    openFromMenu("btnHelp");
    for (const std::string topic :
         {"Blitz", "Marathon", "Story", "FreeDraw", "Multiplayer", "Arcade", "Challange", "Tips", "Terms"}) {
        tap("btn" + topic);
        // This text stands for no topic's content, so seeing it fails the topic.
        EXPECT_FALSE(seesText("nokey")) << topic;
        // The two topics without a tip section are named here; each of the others in the list must
        // have one.
        EXPECT_EQ(seesText("Tip\n"), topic != "Tips" && topic != "Terms") << topic;
        back();
        // Stops the test if a step back went too far, since the next topic's button would not be
        // there to tap.
        ASSERT_EQ(top(), "MmHelp");
    }
    tap("btnContact");
    // Exactly one address, so none of the topics visited before may have opened one.
    ASSERT_EQ(engine::platform().device().openedUrls().size(), 1U);
    EXPECT_TRUE(engine::platform().device().openedUrls().front().starts_with("mailto:"));
    back();
    waitFor("newLobby");
}

// On a tablet a help topic shorter than the room under the header stands in its middle, with or without a picture,
// and a longer one begins at its top.
TEST_F(MenusTest, ATabletsHelpTopicStandsInTheMiddleOfItsRoom) {
    constexpr float kPadding = 48;
    // Set before the game starts, like the language in the loop, which is why each language enters
    // the lobby anew.
    options.platform.deviceClass = engine::DeviceClass::Tablet;
    for (const char* language : {"German", "Russian"}) {
        options.platform.systemLanguage = language;
        enterLobby();
        openFromMenu("btnHelp");
        for (const std::string topic : {"Classic", "Story", "Marathon", "Blitz", "FreeDraw", "Multiplayer", "Challange",
                                        "Arcade", "Adventure", "Mosaic", "Zen", "Reveal", "Tips", "Terms"}) {
            tap("btn" + topic);
            wait(1);
            const std::string where = std::string(language) + ", " + topic;
            const Node& view = screens().help().find("scrollHowTo");
            const Node& page = view.require<engine::ScrollView>().content();
            // The canvas counts upwards.
            engine::Rect shown{{0, std::numeric_limits<float>::max()}, {0, std::numeric_limits<float>::lowest()}};
            for (const Node* part : page.children()) {
                // A part that is switched off, such as an unused picture, takes no room and must
                // not stretch the range.
                if (!part->activeSelf()) continue;
                shown.min.y = std::min(shown.min.y, part->canvasRect().min.y);
                shown.max.y = std::max(shown.max.y, part->canvasRect().max.y);
            }
            // Fails when no part was active, as the range is then still the wrong way round.
            ASSERT_LT(shown.min.y, shown.max.y) << where;
            const engine::Rect room = view.canvasRect();
            // In a room 1000 high, a page of 600 leaves 200 above it. A page of 950 would leave 25
            // and one of 1200 a negative margin, so both begin at the padding of 48.
            const float margin = std::max(kPadding, (room.height() - shown.height()) / 2);
            // The upper end is the larger value, so this is the gap between the top of the room
            // and the top of the page.
            EXPECT_NEAR(room.max.y - shown.max.y, margin, 1) << where;
            back();
        }
    }
}

TEST_F(MenusTest, APicturesSignWritesItsNumbersAsTheLanguageDoesAndAgainAfterASwitch) {
    options.platform.systemLanguage = "German";
    enterLobby();
    // The first form groups its figures with the separator of the language. The second turns 75
    // seconds into a minute and 15, written alike in both.
    const struct {
        const char* form;
        const char* german;
        const char* english;
    } cases[] = {
        {"count 1500 20000", "1.500 / 20.000", "1,500 / 20,000"},
        {"bonus 75", "+01:15", "+01:15"},
    };
    // Points into nodes that the scene owns, so the pictures have to stay in place until the last
    // check.
    std::vector<engine::Text*> signs;
    for (const auto& sign : cases) {
        Node& picture = engine::scene().canvas().addChild("picture");
        // Numbers of the letters that form a word, counted from 0, which is why three letters are
        // added below.
        picture.setData("words", "0 1 2");
        picture.setData("sign", sign.form);
        for (int letter = 0; letter < 3; ++letter) picture.addChild("letter").add<engine::Text>();
        signs.push_back(&picture.addChild("sign").add<engine::Text>());
        // Called last, when the picture has its data, letters and sign.
        WordPicture::attachAll(picture);
    }
    wait(0.1);
    for (std::size_t i = 0; i < signs.size(); ++i) EXPECT_EQ(signs[i]->text(), cases[i].german) << cases[i].form;
    // The pictures are already standing and are not attached again, so the signs must write
    // themselves anew.
    MonoBehave::main().setLanguage("en", false);
    wait(1);
    for (std::size_t i = 0; i < signs.size(); ++i) EXPECT_EQ(signs[i]->text(), cases[i].english) << cases[i].form;
}

// Each help picture spells words of its own from the language's everyday words, where every German picture began
// with "ACHT" over the same filling rows; and its filling letters are consonants, which spell no chance word of any
// language.
TEST_F(MenusTest, EveryHelpPictureSpellsWordsOfItsOwnOverConsonants) {
    const std::array modes{"classic",   "story",  "marathon",  "blitz",  "freeDraw", "multiplayer",
                           "challange", "arcade", "adventure", "mosaic", "zen",      "reveal"};
    for (const auto& [language, vowels] :
         {std::pair{"de", std::u32string(U"AEIOUYÄÖÜ")}, {"ru", U"АЕЁИОУЫЭЮЯ"}, {"en", U"AEIOUY"}}) {
        // The game is started for the first language only; the later ones are switched to while it
        // runs.
        if (!running()) enterLobby();
        MonoBehave::main().setLanguage(language, false);
        wait(1);
        // Both sets begin empty for each language, so the counts at the end speak of one language
        // only.
        std::set<std::string> firstWords;
        std::set<std::string> fillingRows;
        int filling = 0;
        for (const char* mode : modes) {
            Node& picture = engine::scene().canvas().instantiate(std::string("lobby/MmHelp#") + mode);
            wait(0.1);
            std::set<std::size_t> worded;
            std::string words(picture.data("words"));
            // Semicolons part the words and spaces the cells, so "0 1 2;4 5" becomes the five
            // cells 0, 1, 2, 4 and 5. Which word a cell belongs to does not matter here.
            std::replace(words.begin(), words.end(), ';', ' ');
            std::istringstream cells(words);
            for (std::size_t cell = 0; cells >> cell;) worded.insert(cell);
            // The letters row by row, each row a node of its own.
            std::size_t cell = 0;
            std::string first;
            // A std::function, because the lambda has to call itself by name to go down the tree.
            const std::function<void(const Node&)> readRows = [&](const Node& row) {
                // A row is a node with exactly four children of which the first carries text.
                // Anything else is searched further down.
                if (row.childCount() != 4 || !row.child(0).get<Text>()) {
                    for (const Node* child : row.children()) readRows(*child);
                    return;
                }
                std::string letters;
                bool wordless = true;
                for (const Node* letter : row.children()) {
                    letters += letter->require<Text>().text();
                    // The cell number must advance for each letter. A short-circuiting && would
                    // skip the increment after the first letter of a word, and the later rows
                    // would be matched with the wrong cells.
                    wordless &= !worded.contains(cell++);
                }
                // Takes the whole row in which the first word appears, including any filling
                // letters beside it.
                if (first.empty() && !wordless) first = letters;
                // Rows that hold part of a word may have vowels, so only rows made up of filling
                // alone are checked.
                if (!wordless) return;
                ++filling;
                fillingRows.insert(letters);
                // Decoded first, since umlauts and Cyrillic letters take more than one byte and
                // could not be looked up singly.
                for (const char32_t letter : engine::utf8::decode(letters)) {
                    EXPECT_EQ(vowels.find(letter), std::u32string::npos) << language << ", " << mode << ": " << letters;
                }
            };
            readRows(picture);
            // Four rows of four. A picture built in another way would slip past the row test above
            // and leave its letters unread.
            ASSERT_EQ(cell, 16U) << language << ", " << mode;
            firstWords.insert(first);
            picture.destroy();
        }
        // Twelve pictures may share a few openings, but at least eight must differ.
        EXPECT_GE(firstWords.size(), 8U) << language << ": " << testing::PrintToString(firstWords);
        // Each place in a picture had the same filling row in every picture: four at most.
        EXPECT_GE(fillingRows.size(), 8U) << language << ": " << testing::PrintToString(fillingRows);
        // Guards the vowel check, which would pass without effect if hardly any row were pure
        // filling.
        EXPECT_GE(filling, 20) << language;
    }
}

class MenusLive : public MenusTest {
protected:
    /// Returns the account's id.
    std::string openSettingsSignedIn() {
        // The server's settings belong to the launch options, so they are set before the lobby is
        // entered.
        options.platform.settingsFile = LiveServices::shared().settingsFile();
        enterLobby();
        // The login runs on after the lobby is up, and the id returned below is the account's only
        // once it is done.
        waitUntil([] { return MonoBehave::main().db->isLoggedIn(); }, "the login");
        openFromMenu("btnSettings");
        return MonoBehave::main().db->userObjectId;
    }
    static bool isOnServer(const std::string& id) {
        // Asks for the ids of all users and looks for this one in the printed answer, so it sees
        // the database itself and not what the game believes.
        return LiveServices::shared().sql(R"(SELECT "objectId" FROM "_User")").find(id) != std::string::npos;
    }
};

TEST_F(MenusLive, DeletingTheAccountRemovesItFromTheServerAndSignsUpANewOne) {
    const std::string id = openSettingsSignedIn();
    ASSERT_TRUE(isOnServer(id));
    deleteAccount();
    waitFor("Intro");
    // Checked as soon as the intro is up, so the old account must be gone from the server before
    // the new player is welcomed.
    EXPECT_FALSE(isOnServer(id));
    waitUntil([] { return MonoBehave::main().db->isLoggedIn(); }, "the new account");
    EXPECT_NE(MonoBehave::main().db->userObjectId, id);
}

TEST_F(MenusLive, WithoutTheServerThePlayerIsToldThatTheOnlineDataRemains) {
    const std::string id = openSettingsSignedIn();
    // The account was made by the first start. The second has no server to reach, so the deletion
    // can only happen on the device.
    options.platform.settingsFile = {};
    enterLobby();
    openFromMenu("btnSettings");
    deleteAccount();
    waitFor("PopupMsg");
    // Shows that the message stays up and is not swept away by the new player's start, which comes
    // only after it has been closed.
    wait(2);
    EXPECT_TRUE(seesText(Ext::tr("NOS#Online Data Remains")));
    EXPECT_TRUE(isOnServer(id));
    back();
    waitFor("Intro");
}

}  // namespace
