// The status and standings wired into the window: the start-up run, the
// bars, the standings views, the computation beside the match entry, its
// save, and the positions written into the match files.
#include "WindowFixture.h"
#include "ui/club/StandingsScreen.h"
#include "ui/club/StatusPanel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;

TEST(Status, StartUpComputesEveryClubQuietly) {
    StartedWindow st({2010, 12, 1});
    const ClubStatusTable& t = st.window.state.ClubStatus;
    EXPECT_EQ(ToUtf8(t[0].name), "鹿島");
    EXPECT_EQ(ToUtf8(t[12].name), "熊本");
    EXPECT_EQ(t[13].name, "");
    int total = 0;
    for (int v : t[0].values) total += v;
    EXPECT_GT(total, 0);
    EXPECT_TRUE(st.host.messages.empty());
    EXPECT_FALSE(st.window.shell->p_Save.Visible());
}

TEST(Status, BarsFollowTheChosenClubAndTheChoiceOfDisplay) {
    StartedWindow st({2010, 12, 1});
    auto& sb = *st.window.sideBar;
    auto& s = *st.window.dataSheetPanel;
    st.window.state.CurrentLeague = 0;
    sb.cb_TeamJ1.SetIndex(1);
    st.window.SheetCommand(Cmd::StatusBars, 0);
    EXPECT_TRUE(s.pStatus.Visible());
    const ClubStatus& kashima = st.window.state.ClubStatus[0];
    // A value past 20 fills the whole bar.
    const int attack = std::min(kashima.values[0], 20);
    ASSERT_GT(attack, 0);
    EXPECT_EQ(ToHex(s.statusBars[4][attack - 1]->Color()), "#4499CC");
    if (attack < 20) {
        EXPECT_EQ(ToHex(s.statusBars[4][attack]->Color()), "#555555");
    }
    st.window.SheetCommand(Cmd::SeasonHistory, 0);
    EXPECT_EQ(ToUtf8(s.SG_2.CellText(0, 0)), "年度");
    EXPECT_EQ(s.SG_2.CellText(0, 1), "2010");

    sb.rg_Status.SetIndex(1);
    st.window.Invoke(sb.rg_Status.OnClick);
    EXPECT_FALSE(s.pStatus.Visible());
    EXPECT_TRUE(s.Chart1.Visible());
}

TEST(Standings, AYearOfTheListShowsTheTableAndTotals) {
    StartedWindow st({2010, 12, 1});
    auto& sb = *st.window.sideBar;
    ASSERT_EQ(ToUtf8(sb.cb_ResultJ1.Items()[0]), "J1順位");
    ASSERT_EQ(sb.cb_ResultJ1.Items()[1], "2010");
    sb.cb_ResultJ1.SetIndex(2);
    st.window.Invoke(sb.cb_ResultJ1.OnChange);
    EXPECT_EQ(ToUtf8(st.window.shell->p_Mode1.Caption()), "2009年のJ1順位");
    EXPECT_EQ(ToUtf8(st.window.sheet.At(0, 1).text), "チーム");
    EXPECT_EQ(st.window.sheet.At(6, 0).text, "6");
    auto& s = *st.window.dataSheetPanel;
    EXPECT_EQ(s.SG_2.CellText(3, 0), "30");  // 60 played / 2
    EXPECT_EQ(ToUtf8(s.edt_FileName.Text()), "2009.txt");
    EXPECT_EQ(ToUtf8(s.edt_FilePath.Text()), "Data\\Data_Result\\J1\\");
    EXPECT_EQ(st.window.dataEdit->rg_FileType.Index(), 1);
    EXPECT_TRUE(st.window.dataEdit->btn_Sort.Enabled());
}

TEST(Standings, ComputeSaveReorderTheListAndOfferTheNewYear) {
    StartedWindow st({2011, 12, 1});
    auto& scr = *st.window.standingsScreen;
    st.Key("F2");
    st.window.dates->edt_DataYear3.SetText("2011");
    st.window.Invoke(st.window.dates->edt_DataYear3.OnChange);
    // The season's data lives in J1 files of 2011; the standings folder
    // has no 2011 file yet in the J3 list, and J1 has one from the demo.
    st.Click("btn_ResultMake");
    EXPECT_EQ(ToUtf8(st.window.sheet.At(0, 2).text), "勝点");
    EXPECT_TRUE(st.window.dataSheetPanel->btn_ResultSave.Enabled());
    EXPECT_EQ(ToUtf8(st.window.dataSheetPanel->edt_FileName.Text()), "2011.txt");
    std::string first = st.window.sheet.At(1, 1).text;
    st.host.saveAnswers = {st.Root() / "Data/Data_Result/J1/2011.txt"};
    st.Click("btn_ResultSave");
    EXPECT_EQ(st.host.questions.size(), 1u);  // overwrite the demo's file
    const std::string list = ReadBytes(st.Root() / "Data/Data_Category/J1.txt");
    EXPECT_EQ(list.substr(0, list.find("\r\n")), first);
    EXPECT_EQ(st.window.sideBar->cb_TeamJ1.Items()[1], first);
    EXPECT_EQ(st.window.sideBar->cb_ResultJ1.Items()[1], "2011");
    (void)scr;
}

// The form chosen sets the period from the year of the match being
// entered; the start year typed afterwards keeps the end year in step.
TEST(Standings, ThePeriodFollowsTheEntryYearAndTheForm) {
    StartedWindow st;
    auto& scr = *st.window.standingsScreen;
    auto& d = *st.window.dates;
    auto period = [&] {
        return d.edt_DataYear3.Text() + "/" + scr.edt_DataMon3.Text() + "/" +
               scr.edt_DataDay3.Text() + "-" + scr.edt_DataYear4.Text() + "/" +
               scr.edt_DataMon4.Text() + "/" + scr.edt_DataDay4.Text();
    };
    d.edt_DataYear3.SetText("2024");
    st.window.Invoke(d.edt_DataYear3.OnChange);
    EXPECT_EQ(period(), "2024/1/1-2024/12/31");
    d.edt_DataYear.SetText("2015");
    scr.rg_LeagueStyle2.SetIndex(1);
    st.window.Invoke(scr.rg_LeagueStyle2.OnClick);
    EXPECT_EQ(period(), "2015/7/1-2016/6/30");
    scr.rg_LeagueStyle2.SetIndex(0);
    st.window.Invoke(scr.rg_LeagueStyle2.OnClick);
    EXPECT_EQ(period(), "2015/1/1-2015/12/31");
    scr.rg_LeagueStyle2.SetIndex(1);
    d.edt_DataYear.SetText("20x5");  // no year: the start year stays
    st.window.Invoke(scr.rg_LeagueStyle2.OnClick);
    EXPECT_EQ(period(), "2015/7/1-2016/6/30");
    d.edt_DataYear3.SetText("2020");
    st.window.Invoke(d.edt_DataYear3.OnChange);
    EXPECT_EQ(period(), "2020/7/1-2021/6/30");
    scr.cb_DataCate3.SetIndex(2);
    st.window.Invoke(scr.cb_DataCate3.OnChange);
    EXPECT_EQ(ToUtf8(scr.lb_ResultMake2.Caption()), "現在のJ3順位を試合データに反映させる");
}

TEST(Standings, PositionsGoIntoTheNewestMatchOnlyWhenTheDataIsRanks) {
    StartedWindow st({2010, 12, 1});
    st.Click("btn_ResultMake2");
    EXPECT_EQ(st.host.messages.back(), "表示データが順位に設定されているときだけ実行できます。");
    // The newest lines of the demo hold temperatures, so with ranks chosen
    // nothing qualifies; a club whose newest line says "無" gets its place.
    const fs::path file = st.Root() / "Data/Data_Team/Games/浦和.txt";
    std::string bytes = ReadBytes(file);
    size_t lineStart = bytes.find("\r\n") + 2;
    size_t lineEnd = bytes.find("\r\n", lineStart);
    std::string line = bytes.substr(lineStart, lineEnd - lineStart);
    size_t lastField = line.rfind(',', line.size() - 2) + 1;
    line = line.substr(0, lastField) + Sj("無") + ",";
    test::WriteBytes(file, bytes.substr(0, lineStart) + line + bytes.substr(lineEnd));
    st.window.overlays->rg_DataMode.SetIndex(1);
    st.host.messages.clear();
    st.Click("btn_ResultMake2");
    EXPECT_EQ(st.host.messages.front(), "現在のJ1の順位を各クラブの最新試合データに反映させます。");
    std::string after = ReadBytes(file);
    std::string newest = after.substr(lineStart, after.find("\r\n", lineStart) - lineStart);
    EXPECT_EQ(newest.find(Sj("無")), std::string::npos) << ToUtf8(newest);
    EXPECT_FALSE(st.window.state.SilentSave);
}

}  // namespace
}  // namespace ks
