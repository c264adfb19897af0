// The bar above the board, while the round changes what it shows.
#include <set>

#include "board/BoardTest.h"
#include "core/settings/Prefs.h"

namespace {

struct HeaderCase {
    engine::DeviceClass device;
    bool notch;

    std::string name() const {
        return std::string(device == engine::DeviceClass::Tablet ? "tablet" : "phone") + (notch ? "_notch" : "");
    }
    friend void PrintTo(const HeaderCase& header, std::ostream* out) { *out << header.name(); }
};

class BoardHeaderTest : public BoardTest, public testing::WithParamInterface<HeaderCase> {
protected:
    void SetUp() override {
        options.platform.deviceClass = GetParam().device;
        options.platform.notch = GetParam().notch;
        BoardTest::SetUp();
    }
};

// The seconds that a find adds swell past their pill's size as they pop up over the clock; at no moment of it may
// they touch the buttons or the other pieces of the header.
TEST_P(BoardHeaderTest, TheBonusSecondsPopClearOfEveryOtherPieceOfTheHeader) {
    Prefs::showBoardTimer(true);  // as the mode's screens set it
    rounds::play(PuzzleMode::blitz);
    BoardHeader& header = board().bs.header;
    const Node& bonus = header.node().find("imgBonus");
    std::set<std::string> touched;
    int frames = 0;
    everyFrame = [&] {
        if (!bonus.activeInHierarchy()) return;
        ++frames;
        const engine::Rect drawn = bonus.canvasRect();
        for (const Node* piece : {&header.btnMenu.node(), &header.btnFontSize.node(), &header.txtProgress.node(),
                                  &header.imgCoins.node(), &header.node().find("SubCategoryHeader")}) {
            if (piece->activeInHierarchy() && !drawn.intersection(piece->canvasRect()).empty()) {
                touched.insert(piece->name());
            }
        }
    };
    ASSERT_TRUE(findWord());
    wait(BoardHeader::kBonusPopSeconds + 0.2);
    everyFrame = {};
    EXPECT_GT(frames, 10) << "the pop was seen";
    EXPECT_EQ(touched, std::set<std::string>());
    EXPECT_EQ(header.txtTimer.node().alpha(), 1) << "the clock shows its time again";
}

INSTANTIATE_TEST_SUITE_P(Devices, BoardHeaderTest,
                         testing::Values(HeaderCase{engine::DeviceClass::Phone, false},
                                         HeaderCase{engine::DeviceClass::Phone, true},
                                         HeaderCase{engine::DeviceClass::Tablet, false},
                                         HeaderCase{engine::DeviceClass::Tablet, true}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name(); });

}  // namespace
