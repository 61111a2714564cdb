// The views of a forecast row: the latest ten matches of both sides with
// their league positions, their mutual record, and the score of a finished
// match fetched from the home side's file.
#include "ClubViewsFixture.h"
#include "ui/club/ClubViews.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/Overlays.h"

namespace ks {
namespace {

using test::Match;
using test::StandingsLine;
using test::ViewsTree;
using test::ViewsWindow;
using test::WriteStandingsFile;

constexpr Rgb kHomeBlock{255, 255, 204};
constexpr Rgb kAwayBlock{204, 238, 238};

struct RowViewsTest : ::testing::Test {
    RowViewsTest() {
        // 鹿島: twelve matches, newest against G大阪.
        std::vector<std::string> kashima{Match("2010,04,10", "G大阪", 2, 1, "J1", "カシマ", "18")};
        for (int d = 11; d >= 1; --d)
            kashima.push_back(Match("2010,03," + Pad2(d + 10), "札幌", 1, 1, "ナビスコ", "札幌ド"));
        tree.Club("鹿島", kashima);
        // 札幌: four matches, one with a mark that is no result.
        tree.Club("札幌", {Match("2010,04,03", "鹿島", 0, 0, "J2", "札幌ド"),
                           "2010,03,27,岐阜,3,1,?,J2,札幌ド,10,",
                           Match("2010,03,20", "岐阜", 0, 2, "J2", "長良川"),
                           Match("2010,03,13", "岐阜", 1, 0, "J2", "札幌ド")});
        tree.Club("G大阪", {Match("2010,04,10", "鹿島", 1, 2, "J1", "カシマ")});
        WriteStandingsFile(tree.dir.Path(), "J1", 2010,
                           {StandingsLine(1, "G大阪", 9, 3, 3, 0, 0, 6, 1),
                            StandingsLine(3, "鹿島", 7, 3, 2, 1, 0, 4, 2)});
        WriteStandingsFile(tree.dir.Path(), "J2", 2010,
                           {StandingsLine(1, "札幌", 9, 3, 3, 0, 0, 5, 1)});
    }
    static void Choose(ViewsWindow& v, int row, const std::string& home, const std::string& away) {
        ui::TotoSheet& f = *v.window.totoSheet;
        f.cb_TotoHome[row]->SetIndex(f.cb_TotoHome[row]->Find(Sj(home)));
        f.cb_TotoAway[row]->SetIndex(f.cb_TotoAway[row]->Find(Sj(away)));
    }
    ViewsTree tree;
};

TEST_F(RowViewsTest, LatestTenShowsBothSidesWithTheirPositions) {
    ViewsWindow v(tree);
    v.window.dataSheetPanel->rg_SheetType.SetIndex(1);
    Choose(v, 4, "鹿島", "札幌");
    v.window.clubViews->LatestTenClick(4);

    EXPECT_EQ(v.Row(0), "鹿島|の最近|10試合|J1|3位|札幌|の最近|3試合|J2|1位");
    EXPECT_EQ(v.At(0, 2).background, (Rgb{204, 17, 34}));
    EXPECT_EQ(v.At(0, 6).background, (Rgb{238, 34, 34}));
    EXPECT_EQ(v.Row(1), "勝ち|分け|負け|得点|失点|勝ち|分け|負け|得点|失点");
    // 鹿島: the newest ten only; 札幌: the "?" counts in the goals only.
    EXPECT_EQ(v.Row(2), "1|9|0|11|10|1|1|1|4|3");
    EXPECT_EQ(v.Row(4), "2010|04|10||J1|2010|04|03||J2");
    EXPECT_EQ(v.Row(5), "G大阪|2|1|○|カシマ|鹿島|0|0|△|札幌ド");
    EXPECT_EQ(v.At(4, 4).background, colors::kDataCell);
    EXPECT_EQ(v.At(5, 0).background, (Rgb{34, 68, 204}));
    EXPECT_TRUE(v.At(5, 3).bold);
    EXPECT_FALSE(v.At(5, 4).bold);
    // Ten pairs on the left end at rows 22 and 23; four on the right at 10, 11.
    EXPECT_EQ(v.Text(23, 0), "札幌");
    EXPECT_EQ(v.Text(24, 0), "");
    EXPECT_EQ(v.Text(11, 5), "岐阜");
    EXPECT_EQ(v.Text(12, 5), "");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(v.At(r, 0).background, kHomeBlock);
        EXPECT_EQ(v.At(r, 9).background, kAwayBlock);
    }
    EXPECT_EQ(v.Title(), "鹿島 と 札幌 の最近10試合の成績");
    EXPECT_EQ(v.s().rg_SheetType.Index(), 0);
    EXPECT_FALSE(v.window.dataEdit->btn_Sort.Enabled());
    EXPECT_TRUE(v.host.messages.empty());
}

TEST_F(RowViewsTest, LatestTenBeforeThisYearsStandingsShowsTheListsWithoutPositions) {
    ViewsWindow v(tree);
    v.window.state.CurrentYear = 2011;
    Choose(v, 0, "鹿島", "札幌");
    v.window.clubViews->LatestTenClick(0);
    EXPECT_EQ(v.host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_EQ(v.Row(0), "鹿島|の最近|10試合|||札幌|の最近|3試合||");
}

TEST_F(RowViewsTest, RowViewsAskForBothSides) {
    ViewsWindow v(tree);
    ui::ClubViews& views = *v.window.clubViews;
    Choose(v, 0, "選択", "札幌");
    views.LatestTenClick(0);
    Choose(v, 0, "鹿島", "選択");
    views.RowHeadToHeadClick(0);
    views.ResultFetchClick(0);
    EXPECT_EQ(v.host.messages, (std::vector<std::string>{"ホームチームを選択してください。",
                                                         "アウェイチームを選択してください。",
                                                         "アウェイチームを選択してください。"}));
    EXPECT_EQ(v.Row(0), "|||||||||");
}

TEST_F(RowViewsTest, RowHeadToHeadCollectsAHundredMatchesUnderATemperatureTitle) {
    tree.ArchiveSixtyWinsTwice();
    ViewsWindow v(tree);
    v.window.overlays->rg_DataMode.SetIndex(1);
    Choose(v, 12, "鹿島", "札幌");
    v.window.clubViews->RowHeadToHeadClick(12);
    EXPECT_EQ(v.Text(0, 9), "気温");
    EXPECT_EQ(v.Text(12, 3), "札幌");  // the current season's eleven, then the archives
    EXPECT_EQ(v.Text(100, 3), "札幌");
    EXPECT_EQ(v.Summary(0), "鹿島|  対|札幌|||");
    EXPECT_EQ(v.Summary(2), "89|11|0|100|11|89");
    EXPECT_EQ(v.Title(), "鹿島 と 札幌 の対戦成績");
}

TEST_F(RowViewsTest, FetchWritesTheScoreOfAMatchAmongTheThreeNewest) {
    ViewsWindow v(tree);
    // The toto sheet's score box of the second line.
    ui::EditBox& score = *v.window.controls.FindAs<ui::EditBox>("edt_Score2");
    // A view that fills more rows than the home side's file has.
    Choose(v, 1, "鹿島", "札幌");
    v.window.clubViews->LatestTenClick(1);

    Choose(v, 1, "G大阪", "鹿島");
    v.window.clubViews->ResultFetchClick(1);
    EXPECT_EQ(score.Text(), "1-2");
    EXPECT_EQ(v.Text(0, 0), "G大阪");
    EXPECT_TRUE(v.At(0, 7).bold);
    EXPECT_EQ(v.At(0, 7).background, (Rgb{34, 68, 204}));
    EXPECT_EQ(v.Row(1), "2010|04|10|鹿島|1|2|×|J1|カシマ|20");
    // Nothing of the last view is left below the file.
    EXPECT_EQ(v.Row(5), "|||||||||");
    EXPECT_EQ(ToUtf8(v.s().edt_FileName.Text()), "G大阪.txt");

    // The second newest match counts; the fourth newest is too old.
    score.SetText("");
    ui::TotoSheet& f = *v.window.totoSheet;
    Choose(v, 1, "札幌", "岐阜");
    v.window.clubViews->ResultFetchClick(1);
    EXPECT_EQ(score.Text(), "3-1");
    tree.Club("札幌", {Match("2010,04,10", "G大阪", 0, 1, "J2", "札幌ド"),
                       Match("2010,04,03", "鹿島", 0, 0), Match("2010,03,27", "G大阪", 0, 0),
                       Match("2010,03,20", "岐阜", 2, 0)});
    score.SetText("");
    v.window.clubViews->ResultFetchClick(1);
    EXPECT_EQ(score.Text(), "");
    EXPECT_EQ(f.cb_TotoAway[1]->Text(), Sj("岐阜"));
}

}  // namespace
}  // namespace ks
