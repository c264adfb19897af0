// A walk through every screen and dialog that checks how each is set, and can take a picture of it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/RoundTest.h"
#include "tour/EnglishLeaks.h"
#include "tour/NumberReading.h"
#include "tour/TileWords.h"

struct TourCase {
    std::string language;
    engine::DeviceClass device;

    std::string name() const { return language + (device == engine::DeviceClass::Tablet ? "_tablet" : "_phone"); }
};

class TourLive : public RoundTest, public testing::WithParamInterface<TourCase> {
public:
    /// From LUMIGRID_SCREENSHOTS. Without it no pictures are taken.
    static std::string pictureFolder();

protected:
    enum class Network { off, on };

    /// Sets up a device that the game has never run on.
    void install(const std::string& layoutGroup, Network network = Network::off);
    /// In the lobby of such a device, as a player with some rounds behind them.
    void arrive(const std::string& layoutGroup, Network network = Network::off);

    /// Lets the screen come to rest, checks it, and takes its picture.
    void stop(const std::string& name, double rest = 1);
    void visit(const std::string& button, const std::string& name);
    void awaitServer();
    void returnToLobby();
    /// The screens that have a template but that no stop has shown.
    std::set<std::string> unseenScreens() const;

    void firstRun();
    void lobbies();
    void menus();
    void boards();
    void tutorials();
    void rewards();
    void notices();
    void calendar();
    void dailyTab();
    void leaderPoints();
    void matches();

private:
    /// Nothing that a toast or banner draws lies over a text or a control, nor its words off its own body. All of
    /// them, or `only` that one.
    void checkNotices(const std::string& stopName, const engine::Node* only = nullptr);
    /// The same at every frame while the achievement banner is on show, between the stops too.
    void watchBanner();
    /// At every frame of a coin reward: its counter, which stays while it counts, covers no text or control, and a
    /// coin may cross them on its way but stays over none.
    void watchCoins();
    /// At every frame that the tutorial's box is on show: it stays in the safe area with its sentence whole, covers
    /// neither the header nor the words to find, and another text, a control or a letter only where no place of the
    /// size of either of its forms was clear of it and of what ranks before it.
    void watchTutorialBox();
    void checkLabel(const drive::SeenNode& seen, const std::string& stopName);
    /// Its numbers as the language writes them; `below` is the caption under a label that is a number alone.
    void checkNumbers(const drive::SeenNode& seen, const std::string& below, const std::string& stopName);
    /// A list too short to scroll, whose view stands it in its middle (`centre`) or lets it fill the view (`fill`),
    /// does so: what it draws leaves no more room under it than over it.
    void checkRoom(const std::string& stopName);
    /// Words spelt in tiles, and pictures chosen by language, that stay English in another language.
    void checkTiles(const std::vector<drive::SeenNode>& seen, const std::string& stopName);
    /// Each finding is reported once, however many stops show it.
    void report(const drive::SeenNode& seen, const std::string& stopName, const std::string& finding);

    /// How long each coin has lain over each text or control in a row, in seconds.
    std::map<std::pair<const engine::Node*, const engine::Node*>, double> coinOver_;
    /// For the tutorial's box at its place and in its forms' sizes, the one on show first, over what lay on the screen
    /// then (`under`): for each rank of what it may cover, once asked, a place clear of that rank and those before it,
    /// if the screen had one.
    struct BoxRoom {
        engine::Vec2 position;
        std::vector<engine::Vec2> sizes;
        std::vector<engine::Rect> under;
        std::map<int, std::optional<std::optional<engine::Rect>>> room;
    };
    std::optional<BoxRoom> boxRoom_;
    std::set<std::string> seenNames_;
    std::set<std::string> reported_;
    std::optional<EnglishLeaks> englishLeaks_;
    std::optional<NumberReading> numbers_;
    std::optional<TileWords> tileWords_;
    std::set<std::string> roundWords_;
    int devices_ = 0;
    int stops_ = 0;
    std::string lastStop_ = "start";
};
