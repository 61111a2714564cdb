// Saved pool rounds: the forecast and result files of the three sheets,
// loading them back, the round lists and the names a dialog may give.
#include "DriverSession.h"
#include "core/Convert.h"
#include "forecast/ForecastEngine.h"
#include "forecast/HitCount.h"
#include "records/ForecastFile.h"
#include "records/PlanFile.h"
#include "store/TextFile.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TotoSheet.h"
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
    // Another round on the sheet, then the saved one loaded over it (the
    // picks not saved are given up when asked).
    s.Run("text edt_TotoCnt 7\nindex cb_TotoHome1 0\ncheck cb_Toto13_1 1\ncheck cb_Toto1_1 1\n");
    EXPECT_EQ(s.Run("open 第512回.txt\nclick m2_2\n"),
              "open-dialog: Data/Data_Toto -> Data/Data_Toto/第512回.txt\n"
              "question: 警告: toto の予想シートに保存していない予想があります。読み込むと、シート"
              "の予想は消えます。読み込みますか？ -> yes\n");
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
    EXPECT_EQ(lines[3], "J1,川崎F,C大阪, , ,○, , ,");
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

// The range kept for the next start comes from the files, so a round box
// that is no number writes its file and stops nothing.
TEST(RoundFiles, ARoundBoxThatIsNoNumberStillWritesTheFile) {
    Session s;
    const std::string out = s.Run("text edt_TotoCnt 5x\nclick btn_TotoOutput\n");
    EXPECT_FALSE(Has(out, "error:")) << out;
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

std::string Combo(Session& s, const std::string& name) {
    return ToUtf8(s.window.controls.FindAs<ui::ComboBox>(name)->Text());
}
int Index(Session& s, const std::string& name) {
    return s.window.controls.FindAs<ui::ComboBox>(name)->Index();
}

// "なし" and every other category come back as saved, not as the category
// the line showed before; a category the list does not offer is "なし" and
// is named.
TEST(RoundFiles, EveryCategoryComesBackAsSaved) {
    Session s;
    s.Run(TotoScript("7") +
          "select cb_TotoCate1 なし\nselect cb_TotoCate2 天皇杯\nclick btn_TotoOutput\n");
    s.Run("select cb_TotoCate1 J2\nselect cb_TotoCate2 J1\nopen 第7回.txt\nclick m2_2\n");
    EXPECT_EQ(Combo(s, "cb_TotoCate1"), "なし");
    EXPECT_EQ(Combo(s, "cb_TotoCate2"), "天皇杯");
    s.Run("save 第7回.txt\nclick btn_TotoOutput\n");
    const std::vector<std::string> lines = Utf8Lines(Toto(s, "第7回.txt"));
    EXPECT_TRUE(lines[2].starts_with("なし,")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("天皇杯,")) << lines[3];

    WriteBytes(Toto(s, "hand.txt"), Sj("toto,第8回, , , , , , ,\r\nカテゴリー,\r\n"
                                       "ルヴァン,浦和,鹿島,○,\r\n"));
    const std::string out = s.Run("select cb_TotoCate1 J2\nopen hand.txt\nclick m2_2\n");
    EXPECT_TRUE(Has(out, "message: 「ルヴァン」はカテゴリーの一覧にないため、なしにしました。\n"))
        << out;
    EXPECT_EQ(Combo(s, "cb_TotoCate1"), "なし");
}

// Result editing: a forecast not yet edited shows no marks; a score typed
// or fetched by "取得" marks the line from its picks; a mark can be taken
// away, and is saved and loaded as none.
TEST(RoundFiles, HitMarksFollowTheScoreAndCanBeTakenAway) {
    Session s;
    // Line 1 (浦和 - G大阪) has its pick on "0".
    s.Run(TotoScript("512") + "click btn_TotoOutput\nopen 第512回.txt\nclick m2_5\n");
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(Index(s, "cb_TotoResult" + IntToStr(r)), -1) << r;
    const struct {
        const char* score;
        int mark;
    } cases[] = {{"1-1", 0}, {"2-1", 1},   {"０－３", 1}, {" ２ - ２ ", 0},
                 {"", -1},   {"中止", -1}, {"1-", -1}};
    for (const auto& c : cases) {
        s.Run(std::string("text edt_Score1 ") + c.score + "\n");
        EXPECT_EQ(Index(s, "cb_TotoResult1"), c.mark) << c.score;
        EXPECT_EQ(s.Text("edt_TotoChg1"), c.mark == 0 ? "1/13" : "0/13") << c.score;
    }
    // "取得" puts the last score of the two clubs in and marks the line.
    s.Run("click btn_TotoResu1\n");
    const std::string fetched = s.Text("edt_Score1");
    const std::optional<int> outcome = forecast::OutcomeOfScore(fetched);
    ASSERT_TRUE(outcome) << fetched;
    EXPECT_EQ(Index(s, "cb_TotoResult1"), *outcome == 1 ? 0 : 1) << fetched;

    s.Run("text edt_Score2 0-0\nindex cb_TotoResult2 2\ntext edt_Score3 0-3\nclick btn_TotoSave\n");
    const std::vector<std::string> lines = Utf8Lines(Toto(s, "第512回.txt"));
    EXPECT_TRUE(lines[3].ends_with(",0-0, ,")) << lines[3];
    EXPECT_TRUE(lines[4].ends_with(",0-3,×,")) << lines[4];
    EXPECT_TRUE(lines[5].ends_with(", , ,")) << lines[5];
    s.Run("index cb_TotoResult3 0\nopen 第512回.txt\nclick m2_5\n");
    EXPECT_EQ(Index(s, "cb_TotoResult2"), -1);
    EXPECT_EQ(Index(s, "cb_TotoResult3"), 1);

    // GOAL3: a team's goal count against its goal boxes, 3 and more in one.
    s.Run(
        "click btn_GoalChg\ntext edt_TotoCnt 120\nindex cb_GoalTeam1 1\nindex cb_GoalTeam2 2\n"
        "check cb_Goal1_3 1\ncheck cb_Goal2_4 1\nclick btn_TotoOutput\nopen Goal第120回.txt\n"
        "click m2_7\n");
    const struct {
        const char* box;
        const char* goals;
        const char* mark;
        int index;
    } goals[] = {{"edt_GoalScore1", "2", "cb_GoalResult1", 0},
                 {"edt_GoalScore2", "5", "cb_GoalResult2", 0},
                 {"edt_GoalScore2", "0", "cb_GoalResult2", 1},
                 {"edt_GoalScore3", "1", "cb_GoalResult3", 1},
                 {"edt_GoalScore3", "", "cb_GoalResult3", -1}};
    for (const auto& g : goals) {
        s.Run(std::string("text ") + g.box + " " + g.goals + "\n");
        EXPECT_EQ(Index(s, g.mark), g.index) << g.box << " " << g.goals;
    }
}

// A comma typed into a score or round box is refused by every save, which
// names the place and leaves the file as it was.
TEST(RoundFiles, ACommaInABoxIsRefusedByEveryRoundSave) {
    const struct {
        const char* setup;  // a saved round loaded for its results, or nothing
        const char* file;   // below Data
        const char* typing;
        const char* save;
    } cases[] = {
        {"", "Data_Toto/第5,1回.txt", "text edt_TotoCnt 5,1", "click btn_TotoOutput"},
        {"click btn_MiniChg\n", "Data_MiniToto/mini第6,0回.txt", "text edt_TotoCnt 6,0",
         "click btn_TotoOutput"},
        {"text edt_TotoCnt 9\nclick btn_TotoOutput\nopen 第9回.txt\nclick m2_5\n",
         "Data_Toto/第9回.txt", "text edt_Score3 2,1", "click btn_TotoSave"},
        {"click btn_MiniChg\ntext edt_TotoCnt 9\nclick btn_TotoOutput\nopen mini第9回.txt\n"
         "click m2_6\n",
         "Data_MiniToto/mini第9回.txt", "text edt_MiniBScore2 1,0", "click btn_MiniSave"},
        {"click btn_GoalChg\ntext edt_TotoCnt 9\nclick btn_TotoOutput\nopen Goal第9回.txt\n"
         "click m2_7\n",
         "Data_TotoGoal/Goal第9回.txt", "text edt_GoalScore4 1,", "click btn_GoalSave"},
    };
    for (const auto& c : cases) {
        Session s;
        s.Run(c.setup);
        const fs::path file = s.dir.Path() / "Data" / c.file;
        const bool existed = fs::exists(file);
        const std::string before = existed ? ReadBytes(file) : "";
        const std::string out = s.Run(std::string(c.typing) + "\n" + c.save + "\n");
        EXPECT_TRUE(Has(out, "にカンマ（,）が含まれています。書き込みを中止しました。\n"))
            << c.file << "\n"
            << out;
        EXPECT_EQ(fs::exists(file), existed) << c.file;
        if (existed) {
            EXPECT_EQ(ReadBytes(file), before) << c.file;
        }
    }
    Session s;
    s.Run("text edt_TotoCnt 9\nclick btn_TotoOutput\nopen 第9回.txt\nclick m2_5\n");
    EXPECT_TRUE(Has(s.Run("text edt_Score3 2,1\nclick btn_TotoSave\n"),
                    "message: 「totoの回データ」の5行目の7列目にカンマ（,）が含まれています。"
                    "書き込みを中止しました。\n"));
}

// Rounds 1 to 40 on disk, round 5 saved again as a forecast: every round
// is still listed after a restart, and the range kept is the files'.
TEST(RoundFiles, AnOldRoundSavedAgainHidesNoRoundAfterARestart) {
    Session s([](const fs::path& root) {
        fs::remove_all(root / "Data/Data_Toto");
        for (int n = 1; n <= 40; ++n)
            WriteBytes(root / "Data/Data_Toto" / ("第" + std::to_string(n) + "回.txt"),
                       Sj("toto,第") + IntToStr(n) + Sj("回, , , , , , ,\r\n"));
    });
    s.Run("text edt_TotoCnt 5\nsave 第5回.txt\nclick btn_TotoOutput\n");
    const std::string settings = ReadBytes(s.dir.Path() / "Setting/Setting.dat");
    EXPECT_TRUE(Has(settings, "0x0200:40\r\n")) << settings;
    EXPECT_TRUE(Has(settings, "0x0500:1\r\n")) << settings;
    EXPECT_EQ(s.window.roundFiles->cb_Info_03.Count(), 2 + 40);
    // Under a name that is no round, the range stays the files'.
    s.Run("save memo\nclick btn_TotoOutput\n");
    EXPECT_TRUE(Has(ReadBytes(s.dir.Path() / "Setting/Setting.dat"), "0x0200:40\r\n"));

    const test::Outcome again = test::RunLines(s.dir.Path(), "dump cb_Info_03\n");
    EXPECT_TRUE(Has(again.out, "|第40回|第39回|")) << again.out;
    EXPECT_TRUE(Has(again.out, "|第6回|第5回|")) << again.out;
}

// The chances of "確率" and the engine's own marks are kept beside the
// round and come back with it, in the forecast and the result editing; the
// next run takes the engine's marks back as its own.
TEST(RoundFiles, ChancesAndTheEnginesMarksComeBackWithTheRound) {
    Session s;
    ui::EngineRun& run = *s.window.engineRun;
    ui::TotoSheet& sheet = *s.window.totoSheet;
    s.Run(
        "text edt_TotoCnt 88\nindex cb_TotoHome1 1\nindex cb_TotoAway1 2\nindex cb_TotoHome2 3\n"
        "index cb_TotoAway2 4\ncheck cb_Toto2_3 1\nindex cb_TotoHome3 5\nclick btn_ProbGo\n");
    auto look = [&] {
        std::vector<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            std::string line = run.lb_TotoProb[i]->Caption() + "|";
            for (int k = 0; k < 3; ++k) {
                const Rgb c = sheet.lines[i]->panels[k]->Color();
                line += IntToStr(sheet.lines[i]->boxes[k]->Checked()) + ToHex(c) + ",";
            }
            seen.push_back(line);
        }
        return seen;
    };
    const std::vector<std::string> first = look();
    ASSERT_NE(run.lb_TotoProb[0]->Caption(), "");
    s.Run("click btn_TotoOutput\n");
    const fs::path plan = s.dir.Path() / "Data/Data_Toto/第88回.plan";
    ASSERT_TRUE(fs::exists(plan));
    EXPECT_TRUE(ReadBytes(plan).starts_with("plan,toto,88,chances,\r\n"));

    for (const char* load : {"m2_2", "m2_5"}) {
        s.Run(std::string("click btn_TotoClear\nopen 第88回.txt\nclick ") + load + "\n");
        EXPECT_EQ(look(), first) << load;
    }
    // The engine's marks are its own again: a new run leaves the sheet as
    // the first did.
    s.Run("open 第88回.txt\nclick m2_2\nclick btn_ProbGo\n");
    EXPECT_EQ(look(), first);

    // GOAL3: the chances of both teams and the engine's goal box.
    s.Run(
        "click btn_GoalChg\ntext edt_TotoCnt 89\nindex cb_GoalTeam1 1\nindex cb_GoalTeam2 2\n"
        "click btn_ProbGo\nclick btn_TotoOutput\n");
    ui::GoalSheet& goal = *s.window.goalSheet;
    auto goalLook = [&] {
        std::string seen;
        for (int t = 0; t < 2; ++t) {
            seen += run.lb_GoalProb[t]->Caption() + "|";
            for (auto& b : goal.teams[t].goals)
                seen += IntToStr(b->Checked()) + ToHex(b->Color()) + ",";
        }
        return seen;
    };
    const std::string goalFirst = goalLook();
    s.Run("click btn_TotoClear\nopen Goal第89回.txt\nclick m2_4\n");
    EXPECT_EQ(goalLook(), goalFirst);
}

// The round files through a season's use: a forecast with chances and a
// "なし" line saved, loaded for its results, scores typed and fetched,
// saved; after a restart the results, chances and category come back, and
// an old round saved again as a forecast hides no round.
TEST(RoundFiles, AForecastLivesThroughResultsAndARestart) {
    Session s;
    s.Run(TotoScript("88") + "select cb_TotoCate13 なし\nclick btn_ProbGo\nclick btn_TotoOutput\n");
    const std::string chances = ToUtf8(s.window.engineRun->lb_TotoProb[0]->Caption());
    ASSERT_NE(chances, "");
    s.Run(
        "click btn_TotoClear\nopen 第88回.txt\nclick m2_5\ntext edt_Score2 1-1\n"
        "click btn_TotoResu1\nclick btn_TotoSave\n");
    const std::vector<std::string> lines = Utf8Lines(Toto(s, "第88回.txt"));
    const std::string score = s.Text("edt_Score1");
    const std::string mark = Combo(s, "cb_TotoResult1");
    ASSERT_NE(mark, "");
    EXPECT_TRUE(lines[2].ends_with("," + score + "," + mark + ",")) << lines[2];
    EXPECT_TRUE(lines[14].starts_with("なし,")) << lines[14];

    const test::Outcome after =
        test::RunLines(s.dir.Path(),
                       "open 第88回.txt\nclick m2_5\ndump edt_Score1\ndump cb_TotoResult1\n"
                       "dump lb_TotoProb1\ndump cb_TotoCate13\n");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_TRUE(Has(after.out, "text=" + score)) << after.out;
    EXPECT_TRUE(Has(after.out, "caption=" + chances)) << after.out;
    EXPECT_TRUE(
        Has(after.out, "cb_TotoResult1: [○|×|] index=" + std::string(mark == "○" ? "0" : "1")))
        << after.out;
    EXPECT_TRUE(
        Has(after.out, "cb_TotoCate13: [J1|J2|J3|ナビスコ|天皇杯|ワールドカップ|なし] index=6"))
        << after.out;
    const test::Outcome saved =
        test::RunLines(s.dir.Path(), "text edt_TotoCnt 3\nclick btn_TotoOutput\n");
    EXPECT_TRUE(Has(saved.out, "-> Data/Data_Toto/第3回\n")) << saved.out << saved.err;
    const test::Outcome listed = test::RunLines(s.dir.Path(), "dump cb_Info_03\n");
    EXPECT_TRUE(Has(listed.out, "第88回")) << listed.out;
    EXPECT_TRUE(Has(listed.out, "第3回")) << listed.out;
}

// A plan written before the engine's marks were kept reads with none; a
// file of chances alone reads back as written.
TEST(PlanFile, ChancesAloneAndOlderPlansReadBack) {
    records::PlanFile chances;
    chances.pool = Pool::Toto;
    chances.ticketPlan = false;
    chances.round = "88";
    chances.engine = "DC";
    chances.lines.resize(13);
    chances.lines[0] = {
        Sj("鹿島"),
        Sj("浦和"),
        {0.5, 0.25, 0.25},
        {false, false, false},
        {records::EngineMark::Own, records::EngineMark::None, records::EngineMark::Agreed}};
    const std::string text = records::FormatPlan(chances);
    const std::optional<records::PlanFile> back = records::ParsePlan(Pool::Toto, text);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->ticketPlan);
    EXPECT_EQ(back->lines[0].probabilities, chances.lines[0].probabilities);
    EXPECT_EQ(back->lines[0].engineMarks, chances.lines[0].engineMarks);
    EXPECT_TRUE(back->lines[1].probabilities.empty());
    EXPECT_EQ(back->lines[1].engineMarks,
              std::vector<records::EngineMark>(3, records::EngineMark::None));

    // The same lines as an older program wrote them: no marks field.
    std::string old = "plan,toto,88,\r\nengine,DC,\r\ngoal,0,\r\nbudget,800,\r\n";
    for (int i = 1; i <= 13; ++i) old += "line," + IntToStr(i) + ",a,b,0.5,0.25,0.25,100,\r\n";
    const std::optional<records::PlanFile> older = records::ParsePlan(Pool::Toto, old);
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->ticketPlan);
    EXPECT_EQ(older->lines[12].planTicks, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(older->lines[12].engineMarks,
              std::vector<records::EngineMark>(3, records::EngineMark::None));
    // A ticket plan needs chances on every line; marks are 0, 1 or 2.
    std::string bad = old;
    bad.replace(bad.find("a,b,0.5,0.25,0.25"), 17, "a,b,,,");
    EXPECT_FALSE(records::ParsePlan(Pool::Toto, bad));
    bad = old;
    bad.replace(bad.find(",100,"), 5, ",100,130,");
    EXPECT_FALSE(records::ParsePlan(Pool::Toto, bad));
}

}  // namespace
}  // namespace ks
