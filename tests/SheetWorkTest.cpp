// Work on the forecast sheets and on the data sheet that no file holds yet:
// what the Ｊリーグ / ワールドカップ switch asks before it empties the
// sheets, what a save over a round the switch emptied says, and what
// closing the window asks.
#include <string>

#include "DriverSession.h"
#include "core/Convert.h"
#include "records/RoundStore.h"
#include "ui/WindowModel.h"
#include "ui/forecast/EngineRun.h"
#include "ui/kit/Controls.h"

namespace ks {
namespace {

using test::Has;
using test::ReadBytes;
using test::Session;

const fs::path kToto = "Data/Data_Toto";
const fs::path kMini = "Data/Data_MiniToto";
const fs::path kGoal = "Data/Data_TotoGoal";

// A toto round on the sheet: clubs on all 13 lines, one pick on each.
std::string TotoScript(const std::string& round) {
    std::string s = "click btn_TotoChg\ntext edt_TotoCnt " + round + "\n";
    for (int r = 1; r <= 13; ++r) {
        s += "index cb_TotoHome" + IntToStr(r) + " " + IntToStr(r % 6 + 1) + "\n";
        s += "index cb_TotoAway" + IntToStr(r) + " " + IntToStr((r + 2) % 6 + 1) + "\n";
        s += "check cb_Toto" + IntToStr(r) + "_" + IntToStr(r % 3 + 1) + " 1\n";
    }
    return s;
}

// A mini toto round on sheet A: five lines, a "1" on each.
std::string MiniScript() {
    std::string s = "click btn_MiniChg\ntext edt_TotoCnt 60\n";
    for (int r = 1; r <= 5; ++r) {
        s += "index cb_MiniAHome" + IntToStr(r) + " " + IntToStr(r) + "\n";
        s += "index cb_MiniAAway" + IntToStr(r) + " " + IntToStr(r + 1) + "\n";
        s += "check cb_MiniA" + IntToStr(r) + "_1 1\n";
    }
    return s;
}

// A GOAL3 round: six teams, one goal count each.
std::string GoalScript() {
    std::string s = "click btn_GoalChg\ntext edt_TotoCnt 70\n";
    for (int t = 1; t <= 6; ++t) {
        s += "index cb_GoalTeam" + IntToStr(t) + " " + IntToStr(t) + "\n";
        s += "check cb_Goal" + IntToStr(t) + "_2 1\n";
    }
    return s;
}

const char* const kReset =
    "question: 警告: シートのクラブの一覧が読み直され、読み込んだファイルのクラブは選択に戻ってい"
    "ます。このファイルに上書きすると、ファイルのクラブは消えます。保存しますか？ -> no";
const char* const kLostNames =
    "はチームの一覧になかったため、シートでは選択に戻っています。このファイルに上書きすると、これら"
    "のクラブは消えます。保存しますか？ -> no";

// A round loaded onto its sheet and then emptied by the league switch (or
// loaded in the World Cup mode, where no club is in the lists) is not the
// round any more: a save over it says what it would lose, and No leaves
// the file as it was.
TEST(SheetWork, ASaveOverARoundTheSwitchEmptiedSaysWhatIsLost) {
    struct Case {
        const char* name;
        std::string lay;  // makes and saves the round
        fs::path folder;
        const char* file;
        const char* between;  // loads it and switches
        const char* save;
        const char* question;
    } cases[] = {
        {"toto, World Cup mode", TotoScript("512"), kToto, "第512回.txt",
         "click m2_2\nclick m5_5\n", "btn_TotoOutput", kReset},
        {"toto, J-League mode again", TotoScript("512"), kToto, "第512回.txt",
         "click m2_2\nclick m5_4\n", "btn_TotoOutput", kReset},
        {"mini toto, World Cup mode", MiniScript(), kMini, "m60.txt", "click m2_3\nclick m5_5\n",
         "btn_TotoOutput", kReset},
        {"GOAL3, World Cup mode", GoalScript(), kGoal, "g70.txt", "click m2_4\nclick m5_5\n",
         "btn_TotoOutput", kReset},
        {"toto result editing after the switch", TotoScript("512"), kToto, "第512回.txt",
         "click m2_5\nclick m5_5\n", "btn_TotoSave", kReset},
        {"toto result editing loaded in the World Cup mode", TotoScript("512"), kToto,
         "第512回.txt", "click m5_5\nclick m2_5\n", "btn_TotoSave", kLostNames},
    };
    for (const Case& c : cases) {
        Session s;
        s.Run(c.lay + "save " + c.file + "\nclick btn_TotoOutput\n");
        const fs::path file = s.dir.Path() / c.folder / c.file;
        const std::string saved = ReadBytes(file);
        ASSERT_FALSE(saved.empty()) << c.name;
        s.Run(std::string("open ") + c.file + "\n" + c.between);
        // Overwrite: yes; what would be lost: no.
        const std::string out = s.Run(std::string("save ") + c.file + "\nanswer yes\nanswer no\n" +
                                      "click " + c.save + "\n");
        EXPECT_TRUE(Has(out, c.question)) << c.name << "\n" << out;
        EXPECT_EQ(ReadBytes(file), saved) << c.name;
    }
}

// The league switch refills every club list of the three sheets: it asks
// first when a sheet holds picks no file holds, and No leaves everything
// as it was. Once it goes ahead the lines are emptied whole: no tick and
// no chance stays on a line without clubs.
TEST(SheetWork, TheLeagueSwitchAsksBeforeItEmptiesUnsavedPicks) {
    const char* const kAsked =
        "question: 警告: toto の予想シートに保存していない予想があります。モードを切り替えると、"
        "シートのクラブと予想は消えます。切り替えますか？";
    struct Case {
        const char* name;
        std::string before;
        const char* asked;  // null: no question
    } cases[] = {
        {"empty sheets", "", nullptr},
        {"picks not saved", TotoScript("512"), kAsked},
        {"clubs chosen, nothing ticked", "index cb_TotoHome3 2\n", kAsked},
        {"picks saved", TotoScript("512") + "click btn_TotoOutput\n", nullptr},
        {"round loaded", TotoScript("512") + "click btn_TotoOutput\nopen 第512回.txt\nclick m2_2\n",
         nullptr},
        {"round loaded, one more tick",
         TotoScript("512") +
             "click btn_TotoOutput\nopen 第512回.txt\nclick m2_2\ncheck cb_Toto1_3 1\n",
         kAsked},
        {"two sheets", TotoScript("512") + MiniScript(),
         "question: 警告: toto・mini toto の予想シートに保存していない予想があります。"},
    };
    for (const Case& c : cases) {
        Session s;
        s.Run(c.before);
        const std::string caption = s.Run("dump caption\n");
        const std::string before = s.Run("dump cb_TotoHome3\ndump cb_Toto1_2\n");
        std::string out = s.Run("answer no\nclick m5_5\n");
        if (!c.asked) {
            EXPECT_FALSE(Has(out, "question:")) << c.name << "\n" << out;
        } else {
            EXPECT_TRUE(Has(out, std::string(c.asked))) << c.name << "\n" << out;
            EXPECT_TRUE(Has(out, "-> no")) << c.name;
            // No: the mode, the clubs and the picks as they were.
            EXPECT_EQ(s.Run("dump caption\n"), caption) << c.name;
            EXPECT_EQ(s.Run("dump cb_TotoHome3\ndump cb_Toto1_2\n"), before) << c.name;
            // Yes goes ahead.
            s.window.engineRun->lb_TotoProb[0]->SetCaption("52 26 22");
            out = s.Run("click m5_5\n");
        }
        EXPECT_TRUE(Has(s.Run("dump caption\n"), "ワールドカップモード")) << c.name;
        const std::string after =
            s.Run("dump cb_TotoHome1\ndump cb_Toto1_2\ndump cb_MiniA1_1\ndump cb_Goal1_2\n");
        EXPECT_TRUE(Has(after, "cb_TotoHome1: [") && Has(after, "index=0")) << c.name << after;
        EXPECT_FALSE(Has(after, "checked=1")) << c.name << "\n" << after;
        EXPECT_EQ(s.window.engineRun->lb_TotoProb[0]->Caption(), "") << c.name;
        // Nothing is left to ask about: back to the J-League mode at once.
        EXPECT_FALSE(Has(s.Run("click m5_4\n"), "question:")) << c.name;
    }
}

// Closing the window (アプリケーション終了 or the close box) with work no
// file holds asks whether to save it: はい saves (and a save cancelled
// keeps the window open), いいえ closes without saving, キャンセル keeps
// the window open. Nothing unsaved: it closes at once.
// Loading a round onto a sheet with picks not saved asks first; No keeps
// the sheet as it was, a sheet that holds what was saved is replaced
// without a question.
TEST(SheetWork, LoadingARoundOverUnsavedPicksAsksFirst) {
    const char* const kAsked =
        "question: 警告: toto の予想シートに保存していない予想があります。読み込むと、シートの予想"
        "は消えます。読み込みますか？ -> no";
    Session s;
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    EXPECT_FALSE(Has(s.Run("open 第512回.txt\nclick m2_2\n"), "question:"));
    s.Run("check cb_Toto1_3 1\n");
    const std::string before = s.Run("dump cb_Toto1_3\n");
    EXPECT_TRUE(Has(s.Run("answer no\nopen 第512回.txt\nclick m2_2\n"), kAsked));
    EXPECT_EQ(s.Run("dump cb_Toto1_3\n"), before);
    const std::string out = s.Run("answer yes\nopen 第512回.txt\nclick m2_2\ndump cb_Toto1_3\n");
    EXPECT_TRUE(Has(out, "checked=0")) << out;
}

TEST(SheetWork, ClosingAsksToSaveWorkNoFileHolds) {
    const char* const kTotoAsked =
        "question: 終了: toto の予想シートに保存していない変更があります。保存しますか？";
    const char* const kDataAsked =
        "question: 終了: データシート（鹿島.txt）に保存していない変更があります。保存しますか？";
    const char* const kEdit = "select cb_TeamJ1 鹿島\nclick m4_8\n";
    struct Case {
        const char* name;
        std::string before;
        const char* close;  // the answers and the close
        const char* asked;  // null: closes without a question
        bool closes;
        const char* written;  // the file written, relative to the root; null: none
    } cases[] = {
        {"nothing on the sheets", "", "click N2\n", nullptr, true, nullptr},
        {"picks saved", TotoScript("512") + "click btn_TotoOutput\n", "click N2\n", nullptr, true,
         nullptr},
        {"picks, はい", TotoScript("512"), "click N2\n", kTotoAsked, true,
         "Data/Data_Toto/第512回.txt"},
        {"picks, はい, save dialog cancelled", TotoScript("512"), "save cancel\nclick N2\n",
         kTotoAsked, false, nullptr},
        {"picks, いいえ", TotoScript("512"), "answer no\nclick N2\n", kTotoAsked, true, nullptr},
        {"picks, キャンセル", TotoScript("512"), "answer cancel\nclick N2\n", kTotoAsked, false,
         nullptr},
        {"picks, close box", TotoScript("512"), "answer cancel\nclose\n", kTotoAsked, false,
         nullptr},
        {"result editing, score typed",
         TotoScript("512") + "click btn_TotoOutput\nopen 第512回.txt\nclick m2_5\n"
                             "text edt_Score1 2-1\n",
         "save 第512回.txt\nclick N2\n", kTotoAsked, true, "Data/Data_Toto/第512回.txt"},
        {"club file shown, not changed", kEdit, "click N2\n", nullptr, true, nullptr},
        {"club file typed into, いいえ", std::string(kEdit) + "cell 19 メモ\n",
         "answer no\nclick N2\n", kDataAsked, true, nullptr},
        {"club file typed into, はい", std::string(kEdit) + "cell 19 メモ\n", "click N2\n",
         kDataAsked, true, "Data/Data_Team/Games/鹿島.txt"},
        {"club file typed into, saved", std::string(kEdit) + "cell 19 メモ\nclick btn_DataWrite\n",
         "click N2\n", nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        Session s;
        s.Run(c.before);
        const std::string files = s.Run("dump files\n");
        const fs::path written = c.written ? s.dir.Path() / c.written : fs::path();
        const std::string before = c.written ? ReadBytes(written) : "";
        const std::string out = s.Run(c.close);
        if (c.asked)
            EXPECT_TRUE(Has(out, c.asked)) << c.name << "\n" << out;
        else
            EXPECT_FALSE(Has(out, "question: 終了")) << c.name << "\n" << out;
        EXPECT_EQ(s.host.QuitRequested(), c.closes) << c.name << "\n" << out;
        if (c.written)
            EXPECT_NE(ReadBytes(written), before) << c.name << "\n" << out;
        else
            EXPECT_EQ(s.Run("dump files\n"), files) << c.name << "\n" << out;
    }
}

// A round through the screens of the sheets, read back from its file at
// each step: loaded, ticked once more, kept through a refused switch,
// saved, emptied by the switch, loaded again in the J-League mode, its
// result typed and saved on the way out.
TEST(SheetWork, ARoundThroughLoadSwitchSaveAndClose) {
    Session s;
    const fs::path file = s.dir.Path() / kToto / "第512回.txt";
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    const std::string first = ReadBytes(file);

    // Loaded, a "0" ticked on line 1 besides its pick; the switch asked
    // about it and refused.
    std::string out = s.Run(
        "open 第512回.txt\nclick m2_2\ncheck cb_Toto1_1 1\n"
        "answer no\nclick m5_5\n");
    EXPECT_TRUE(Has(out, "保存していない予想があります")) << out;
    out = s.Run("save 第512回.txt\nclick btn_TotoOutput\n");
    EXPECT_FALSE(Has(out, "消えます")) << out;
    const std::string second = ReadBytes(file);
    EXPECT_NE(second, first);

    // Saved: the switch goes ahead without a question and empties the
    // sheet; the file keeps the round.
    out = s.Run("click m5_5\nclick m5_4\n");
    EXPECT_FALSE(Has(out, "question:")) << out;
    EXPECT_TRUE(Has(s.Run("dump cb_TotoHome1\n"), "index=0"));
    EXPECT_EQ(ReadBytes(file), second);

    // Loaded again: the clubs and both ticks of line 1 are back.
    out = s.Run(
        "open 第512回.txt\nclick m2_5\ndump cb_TotoHome1\ndump cb_Toto1_1\n"
        "dump cb_Toto1_2\n");
    EXPECT_TRUE(Has(out, "index=2")) << out;
    EXPECT_TRUE(Has(out, "cb_Toto1_1: checked=1")) << out;
    EXPECT_TRUE(Has(out, "cb_Toto1_2: checked=1")) << out;

    // A score typed and the window closed: saved as a result on the way.
    out = s.Run("text edt_Score1 2-1\nsave 第512回.txt\nclick N2\n");
    EXPECT_TRUE(Has(out, "question: 終了: toto の予想シート")) << out;
    EXPECT_TRUE(s.host.QuitRequested());
    // The file holds the round with both ticks of line 1 and its score.
    const records::LoadedRound back = records::LoadRound(Pool::Toto, file);
    ASSERT_EQ(back.status, records::LoadedRound::Status::Loaded);
    ASSERT_EQ(back.round.lines.size(), 13u);
    EXPECT_EQ(back.round.lines[0].picks, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(back.round.lines[0].score, "2-1");
    EXPECT_EQ(back.round.lines[0].home,
              s.window.controls.FindAs<ui::ComboBox>("cb_TotoHome1")->Text());
}

}  // namespace
}  // namespace ks
