// Saved pool rounds: the forecast and result files of the three sheets,
// loading them back, the round lists and the names a dialog may give.
#include "DriverSession.h"
#include "core/Convert.h"
#include "records/ForecastFile.h"
#include "store/TextFile.h"
#include "ui/frame/Shell.h"
#include "ui/records/RoundFiles.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::Session;
using test::WriteBytes;

bool Has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

std::vector<std::string> Utf8Lines(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    std::vector<std::string> lines;
    for (std::string_view l : SplitLines(bytes)) lines.push_back(ToUtf8(l));
    return lines;
}

// A toto round on the sheet: clubs on all 13 lines, one pick on lines 1-12.
std::string TotoScript(const std::string& round) {
    std::string s = "text edt_TotoCnt " + round + "\n";
    for (int r = 1; r <= 13; ++r) {
        s += "index cb_TotoHome" + IntToStr(r) + " " + IntToStr(r % 6 + 1) + "\n";
        s += "index cb_TotoAway" + IntToStr(r) + " " + IntToStr((r + 2) % 6 + 1) + "\n";
        if (r <= 12) s += "check cb_Toto" + IntToStr(r) + "_" + IntToStr(r % 3 + 1) + " 1\n";
    }
    return s;
}

fs::path Toto(Session& s, const std::string& name) {
    return s.dir.Path() / "Data/Data_Toto" / name;
}

TEST(RoundFiles, TheTotoForecastSaveWritesTheRoundAndItsPickCount) {
    Session s;
    const std::string out = s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    EXPECT_EQ(out, "save-dialog: Data/Data_Toto | 第512回 -> Data/Data_Toto/第512回\n");
    const std::vector<std::string> lines = Utf8Lines(Toto(s, "第512回.txt"));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "toto,第512回, , , , , , ,");
    EXPECT_EQ(lines[1], "カテゴリー,ホーム,アウェイ,90分勝,引き分け,90分負,スコア,結果,");
    EXPECT_EQ(lines[2], "J1,浦和,G大阪, ,○, , , ,");
    EXPECT_EQ(lines[14], "J1,浦和,G大阪, , , , , ,");
    EXPECT_EQ(lines[15], " , , , , , , , ,");
    EXPECT_EQ(lines[16],
              "的中数,?"
              "?/12, ,的中率,??%, , , ,");
    // The round range is stored and the list scanned again.
    EXPECT_TRUE(Has(ReadBytes(s.dir.Path() / "Setting/Setting.dat"), "0x0200:512\r\n"));
    EXPECT_EQ(ToUtf8(s.window.roundFiles->cb_Info_03.Items().back()), "第512回");
    EXPECT_EQ(s.window.state.TotoRoundNewest, 5000);
}

TEST(RoundFiles, ASavedRoundReloadsOntoAClearedSheetAsItWasSaved) {
    Session s;
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    const std::string saved = ReadBytes(Toto(s, "第512回.txt"));
    // Another round on the sheet, then the saved one loaded over it.
    s.Run("text edt_TotoCnt 7\nindex cb_TotoHome1 0\ncheck cb_Toto13_1 1\ncheck cb_Toto1_1 1\n");
    EXPECT_EQ(s.Run("open 第512回.txt\nclick m2_2\n"),
              "open-dialog: Data/Data_Toto -> Data/Data_Toto/第512回.txt\n");
    EXPECT_EQ(s.Text("edt_TotoCnt"), "512");
    s.Run("save copy\nclick btn_TotoOutput\n");
    EXPECT_EQ(ReadBytes(Toto(s, "copy.txt")), saved);
}

TEST(RoundFiles, MiniAndGoal3FilesHaveTheirOwnLines) {
    Session s;
    s.Run(
        "click btn_MiniChg\ntext edt_TotoCnt 60\nindex cb_MiniAHome1 1\nindex cb_MiniAAway1 2\n"
        "check cb_MiniA1_1 1\ncheck cb_MiniB5_3 1\nclick btn_TotoOutput\n");
    const std::vector<std::string> mini =
        Utf8Lines(s.dir.Path() / "Data/Data_MiniToto/mini第60回.txt");
    ASSERT_EQ(mini.size(), 14u);
    EXPECT_EQ(mini[0], "mini,第60回, , , , , , ,");
    EXPECT_TRUE(mini[2].starts_with("J1,鹿島,")) << mini[2];
    EXPECT_EQ(mini[7],
              "miniA,的中数,?"
              "?/1, ,miniA,的中率,??%, ,");
    EXPECT_EQ(mini[13],
              "miniB,的中数,?"
              "?/1, ,miniB,的中率,??%, ,");

    s.Run(
        "click btn_GoalChg\ntext edt_TotoCnt 120\nindex cb_GoalTeam2 2\ncheck cb_Goal2_4 1\nclick "
        "btn_TotoOutput\n");
    const std::vector<std::string> goal =
        Utf8Lines(s.dir.Path() / "Data/Data_TotoGoal/Goal第120回.txt");
    ASSERT_EQ(goal.size(), 9u);
    EXPECT_EQ(goal[0], "Goal,第120回, , , , , , ,");
    EXPECT_EQ(goal[1], "カテゴリー,対戦チーム,0点,1点,2点,3点,スコア,結果,");
    EXPECT_TRUE(goal[3].ends_with(" , , ,○, , ,")) << goal[3];
    EXPECT_EQ(goal[8],
              "的中数,?"
              "?/1, ,的中率,??%, , , ,");
}

TEST(RoundFiles, ResultEditingLoadsAndSavesScoresMarksAndHits) {
    Session s;
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    s.Run("open 第512回.txt\nclick m2_5\n");
    EXPECT_EQ(s.window.shell->rg_Mode.Index(), 2);
    EXPECT_EQ(s.Text("edt_TotoChg1"),
              "?"
              "?/12");
    s.Run("text edt_Score1 2-1\nindex cb_TotoResult1 0\nclick btn_TotoSave\n");
    std::vector<std::string> lines = Utf8Lines(Toto(s, "第512回.txt"));
    EXPECT_EQ(lines[2], "J1,浦和,G大阪, ,○, ,2-1,○,");
    EXPECT_EQ(lines[3], "J1,川崎F,C大阪, , ,○, ,×,");
    EXPECT_EQ(lines[16], "的中数,1/13, ,的中率,8%, , , ,");

    // Loaded again, the results come back.
    s.Run("text edt_Score1\nindex cb_TotoResult1 1\nopen 第512回.txt\nclick m2_5\n");
    EXPECT_EQ(s.Text("edt_Score1"), "2-1");
    EXPECT_EQ(s.window.controls.FindAs<ui::ComboBox>("cb_TotoResult1")->Index(), 0);
    EXPECT_EQ(s.Text("edt_TotoChg1"), "1/13");
    EXPECT_EQ(s.Text("edt_TotoChg2"), "8%");
}

// A finished round loaded as a forecast and saved over itself: after the
// overwrite question the player is told the results go; No keeps the file.
// A forecast saved over a forecast asks nothing more.
TEST(RoundFiles, AForecastSavedOverAFinishedRoundAsksBeforeDroppingItsResults) {
    Session s;
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    EXPECT_EQ(s.Run("answer yes\nsave 第512回.txt\nclick btn_TotoOutput\n"),
              "save-dialog: Data/Data_Toto | 第512回 -> Data/Data_Toto/第512回.txt\n"
              "question: 警告: 同じ名前のファイルが存在します。上書き保存しますか？ -> yes\n");
    s.Run("open 第512回.txt\nclick m2_5\ntext edt_Score1 2-1\nclick btn_TotoSave\n");
    const std::string finished = ReadBytes(Toto(s, "第512回.txt"));
    const std::string drop =
        "question: 警告: "
        "このファイルには結果（スコア・的中）が入っています。予想として保存すると結果は消えます。保"
        "存しますか？";
    s.Run("open 第512回.txt\nclick m2_2\n");
    EXPECT_EQ(s.Run("save 第512回.txt\nanswer yes\nanswer no\nclick btn_TotoOutput\n"),
              "save-dialog: Data/Data_Toto | 第512回 -> Data/Data_Toto/第512回.txt\n"
              "question: 警告: 同じ名前のファイルが存在します。上書き保存しますか？ -> yes\n" +
                  drop + " -> no\n");
    EXPECT_EQ(ReadBytes(Toto(s, "第512回.txt")), finished);
    EXPECT_TRUE(Has(s.Run("save 第512回.txt\nclick btn_TotoOutput\n"), drop + " -> yes\n"));
    EXPECT_EQ(Utf8Lines(Toto(s, "第512回.txt"))[16],
              "的中数,?"
              "?/12, ,的中率,??%, , , ,");
}

TEST(RoundFiles, AFileOfAnotherPoolIsRefusedAndChangesNothing) {
    struct Case {
        const char* item;
        const char* message;
    } cases[] = {
        {"m2_2", "toto の予想データではありません！"},
        {"m2_3", "mini toto の予想データではありません！"},
        {"m2_4", "toto Goal3 の予想データではありません！"},
        {"m2_5", "toto の予想データではありません！"},
        {"m2_6", "mini toto の予想データではありません！"},
        {"m2_7", "toto Goal3の予想データではありません！"},
    };
    for (const Case& c : cases) {
        Session s;
        s.Run("check cb_Toto1_1 1\n");
        WriteBytes(s.dir.Path() / "other.txt", Sj("xxxx,第1回, , , , , , ,\r\n"));
        const std::string out =
            s.Run("open " + (s.dir.Path() / "other.txt").string() + "\nclick " + c.item + "\n");
        EXPECT_TRUE(Has(out, std::string("message: ") + c.message + "\n")) << c.item << "\n" << out;
        EXPECT_EQ(s.window.shell->rg_Mode.Index(), 0) << c.item;
        EXPECT_TRUE(s.window.controls.FindAs<ui::CheckBox>("cb_Toto1_1")->Checked()) << c.item;
    }
}

TEST(RoundFiles, HandEditedFilesAreReadAsFarAsTheyGo) {
    Session s;
    // A five-digit round, a short line, an unknown club, no summary.
    WriteBytes(Toto(s, "hand.txt"),
               Sj("toto,第12345回, , , , , , ,\r\nカテゴリー,\r\nJ2,浦和,名無し,○,\r\n"
                  "ナビスコ,鹿島\r\n"));
    const std::string out =
        s.Run("check cb_Toto13_3 1\nindex cb_TotoAway1 4\nopen hand.txt\nclick m2_5\n");
    EXPECT_TRUE(Has(out, "message: 「名無し」はチームの一覧にないため、選択に戻しました。\n"))
        << out;
    EXPECT_EQ(s.Text("edt_TotoCnt"), "1234");
    auto combo = [&](const char* n) {
        return ToUtf8(s.window.controls.FindAs<ui::ComboBox>(n)->Text());
    };
    EXPECT_EQ(combo("cb_TotoCate1"), "J2");
    EXPECT_EQ(combo("cb_TotoHome1"), "浦和");
    EXPECT_EQ(combo("cb_TotoAway1"), "選択");
    EXPECT_EQ(combo("cb_TotoCate2"), "ナビスコ");
    EXPECT_TRUE(s.window.controls.FindAs<ui::CheckBox>("cb_Toto1_1")->Checked());
    EXPECT_FALSE(s.window.controls.FindAs<ui::CheckBox>("cb_Toto13_3")->Checked());
    EXPECT_EQ(s.Text("edt_TotoChg1"), "");
}

TEST(RoundFiles, TheDialogsNameStaysInThePoolFolder) {
    struct Case {
        const char* answer;
        const char* written;  // below Data/Data_Toto, or nullptr when refused
    } cases[] = {
        {"abc", "abc.txt"},
        {"abc.txt", "abc.txt"},
        {"../abc", nullptr},
        {"/tmp/abc", nullptr},
    };
    for (const Case& c : cases) {
        Session s;
        const std::string out = s.Run(std::string("text edt_TotoCnt 3\nsave ") + c.answer +
                                      "\nsave cancel\nclick btn_TotoOutput\n");
        if (c.written) {
            EXPECT_TRUE(fs::exists(Toto(s, c.written))) << c.answer << "\n" << out;
        } else {
            EXPECT_TRUE(
                Has(out, "message: 保存先は「Data_Toto」フォルダの中のファイルに限ります。\n"))
                << out;
            EXPECT_FALSE(fs::exists(s.dir.Path() / "Data/abc.txt"));
            EXPECT_FALSE(fs::exists("/tmp/abc.txt"));
        }
    }
}

TEST(RoundFiles, AnEmptyNameIsNewTotoData) {
    test::TempDir t;
    test::RecordingHost host;
    host.saveAnswers.push_back(t.Path() / "");
    EXPECT_EQ(records::ChooseRoundSaveFile(host, t.Path(), Sj("第3回")),
              t.Path() / "new_toto_data.txt");
}

TEST(RoundFiles, ARoundBoxThatIsNoNumberFailsAfterTheFileIsWritten) {
    Session s;
    const std::string out = s.Run("text edt_TotoCnt 5x\nclick btn_TotoOutput\n");
    EXPECT_TRUE(Has(out, "error: '5x' is not a valid integer value.\n")) << out;
    EXPECT_EQ(Utf8Lines(Toto(s, "第5x回.txt")).size(), 17u);
}

TEST(RoundFiles, RoundListsKeepTheNewestWithinTheirCaps) {
    Session s([](const fs::path& root) {
        for (int n = 1; n <= 110; ++n) {
            WriteBytes(root / "Data/Data_Toto" / ("第" + std::to_string(n) + "回.txt"), "toto");
            WriteBytes(root / "Data/Data_MiniToto" / ("mini第" + std::to_string(n) + "回.txt"),
                       "mini");
        }
        WriteBytes(root / "Data/Data_Toto/第007回.txt", "toto");  // not a name the save writes
    });
    const ui::ComboBox& toto = s.window.roundFiles->cb_Info_03;
    ASSERT_EQ(toto.Count(), 2 + 81);
    EXPECT_EQ(ToUtf8(toto.Items()[2]), "第110回");
    EXPECT_EQ(ToUtf8(toto.Items()[82]), "第30回");
    EXPECT_EQ(s.window.roundFiles->LowestFound(Pool::Toto), 30);
    EXPECT_EQ(s.window.roundFiles->TotoRoundFound(), 110);
    const ui::ComboBox& mini = s.window.roundFiles->cb_Info_05;
    ASSERT_EQ(mini.Count(), 2 + 101);
    EXPECT_EQ(ToUtf8(mini.Items()[102]), "mini第10回");
    EXPECT_EQ(ToUtf8(s.window.roundFiles->cb_Info_06.Items()[0]), "Goal3予想");
}

}  // namespace
}  // namespace ks
