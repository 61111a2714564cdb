// Match entry: one match written into the files of both clubs, the
// refusals and their messages, and the screen's other handlers.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "TestSupport.h"
#include "edit/MatchEntry.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/edit/MatchEntryScreen.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/Shell.h"

namespace ks {
namespace {

using namespace test;

const char* const kHeader = " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,";

// Fixture: a window on a temporary tree (or on `at`), started up, with two club files seeded with
// one match each and the club lists filled. Index 0, "選択", stands for no club chosen.
struct Entry {
    // On a tree of its own, or on `at` when given.
    explicit Entry(const fs::path* at = nullptr)
        : root(at ? *at : dir.Path()), window(host, root), games(root / "Data/Data_Team/Games") {
        // The home club's stadium comes from the built-in home-stadium table.
        fs::create_directories(root / "Data/Data_Studium");
        // Construct followed by a single Timer1Timer tick is the start-up sequence used
        // throughout, including the restart after a killed save.
        window.Construct(1366, 768);
        window.Timer1Timer();
        // What start-up reports about the bare tree is not these tests' subject.
        host.messages.clear();
        // The seeded matches are dated before the example match of 04/17, so the example is
        // written above them.
        WriteLines(games / "G大阪.txt", {kHeader, "2010,04,10,浦和,0,0,△,J1,埼玉,15,"});
        WriteLines(games / "鹿島.txt", {kHeader, "2010,04,11,川崎F,3,1,○,J1,カシマ,14,"});
        std::vector<std::string> teams;
        for (const char* n : {"選択", "鹿島", "浦和", "G大阪", "川崎F"}) teams.push_back(Sj(n));
        e().Enter(teams);
    }
    ui::MatchEntryScreen& e() { return *window.matchEntry; }
    ui::DateBoxes& d() { return *window.dates; }
    // ASSERT inside a void helper returns only from Select. OnChange is fired as a user's choice
    // would fire it, because some handlers run only on change (the home club resets the stadium
    // list).
    void Select(ui::ItemList& list, const char* utf8) {
        int i = list.Find(Sj(utf8));
        ASSERT_GE(i, 0) << utf8;
        list.SetIndex(i);
        window.Invoke(list.OnChange);
    }
    // The example match: 2010/04/17, G大阪 2-1 鹿島, J1, 万博, 18.
    void FillExample() {
        d().edt_DataYear.SetText("2010");
        Select(d().cb_DataMon, "4");
        Select(d().cb_DataDay, "17");
        Select(e().cb_DataHome, "G大阪");
        Select(e().cb_DataAway, "鹿島");
        Select(e().cb_DataScore1, "2");
        Select(e().cb_DataScore2, "1");
        Select(e().cb_DataGameCate, "J1");
        // A stadium item is added and selected, and the name is typed into edt_DataStudiam; the
        // written lines show 万博, the typed name.
        e().cb_DataStudiam.AddItem(Sj("選択"));
        Select(e().cb_DataStudiam, "選択");
        e().edt_DataStudiam.SetText(Sj("万博"));
        d().edt_DataTemp.SetText("18");
    }
    void Save() { window.Invoke(e().btn_DataSave.OnClick); }
    std::string Club(const char* utf8) { return ReadBytes(games / utf8); }

    // Declaration order matters: dir comes before root, and root and host come before window,
    // because the constructor's initialisers read them in that order.
    TempDir dir;
    fs::path root;
    RecordingHost host;
    ui::WindowModel window;
    fs::path games;
};

// Joins the converted lines with CRLF after each one, the last included, to match the bytes of a
// written file.
std::string Lines(std::initializer_list<const char*> utf8) {
    std::string s;
    for (const char* l : utf8) s += Sj(l) + "\r\n";
    return s;
}

// Home G大阪 wins 2-1: its file gets opponent 鹿島, scores 2,1 and ○. The away file gets the mirror
// line: opponent G大阪, scores swapped to 1,2, and ×.
TEST(MatchEntry, TheExampleMatchGoesBelowTheHeaderOfBothFiles) {
    Entry t;
    t.FillExample();
    t.Save();
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_TRUE(t.host.errors.empty());
    EXPECT_FALSE(t.window.state.EntryFailed);
    EXPECT_EQ(t.Club("G大阪.txt"), Lines({kHeader, "2010,04,17,鹿島,2,1,○,J1,万博,18,",
                                          "2010,04,10,浦和,0,0,△,J1,埼玉,15,"}));
    EXPECT_EQ(t.Club("鹿島.txt"), Lines({kHeader, "2010,04,17,G大阪,1,2,×,J1,万博,18,",
                                         "2010,04,11,川崎F,3,1,○,J1,カシマ,14,"}));
}

// A program killed at each step of the entry's save: the next start finds
// the match in both files or in neither (as the user answers when it was
// half-written), and nothing else is left in the tree.
int g_killAtStep = 0;
// Called once per save step. With g_killAtStep = 3, the third call brings it to zero and raises
// SIGKILL, which cannot be caught, so no cleanup runs. A start of 0 or less is never reached.
void KillAtStep(const char*) {
    if (--g_killAtStep == 0) ::raise(SIGKILL);
}

TEST(MatchEntry, AnEntryKilledAtAnyStepIsWholeOrUndoneAtTheNextStart) {
    const std::string before1 = Lines({kHeader, "2010,04,10,浦和,0,0,△,J1,埼玉,15,"});
    const std::string before2 = Lines({kHeader, "2010,04,11,川崎F,3,1,○,J1,カシマ,14,"});
    const std::string after1 =
        Lines({kHeader, "2010,04,17,鹿島,2,1,○,J1,万博,18,", "2010,04,10,浦和,0,0,△,J1,埼玉,15,"});
    const std::string after2 = Lines(
        {kHeader, "2010,04,17,G大阪,1,2,×,J1,万博,18,", "2010,04,11,川崎F,3,1,○,J1,カシマ,14,"});
    // Steps of the save: the journal's rename, the home file's, the away
    // file's, the journal's removal.
    struct Case {
        int step;
        bool answer;
        bool asked;
        bool written;
    };
    // Killed at step 1, nothing is asked and nothing is written. At steps 2 and 3 the restart
    // asks, and the answer decides. At step 4 both files are already whole, so nothing is asked.
    for (const Case c :
         {Case{1, true, false, false}, Case{2, true, true, true}, Case{2, false, true, false},
          Case{3, true, true, true}, Case{3, false, true, false}, Case{4, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " answer " << c.answer);
        TempDir dir;
        const fs::path root = dir.Path();
        // fork, so the SIGKILL ends only the child that saves; the parent restarts on the same
        // tree and checks it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Entry t(&root);
            t.FillExample();
            g_killAtStep = c.step;
            SetSaveStepHook(&KillAtStep);
            t.Save();
            ::_exit(3);  // not killed: the step was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must have died by signal. Exit code 3 means the hook never reached the chosen
        // step.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        {
            RecordingHost host;
            // One answer is queued. The check below treats an emptied queue as meaning the restart
            // asked a question.
            host.answers.push_back(c.answer);
            ui::WindowModel window(host, root);
            window.Construct(1366, 768);
            window.Timer1Timer();
            EXPECT_EQ(host.answers.empty(), c.asked);
            const fs::path games = root / "Data/Data_Team/Games";
            EXPECT_EQ(ReadBytes(games / "G大阪.txt"), c.written ? after1 : before1);
            EXPECT_EQ(ReadBytes(games / "鹿島.txt"), c.written ? after2 : before2);
        }
        // After the restart, no entry under root may have a name starting with a dot.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
            const std::string name = e.path().filename().string();
            EXPECT_NE(name[0], '.') << e.path();
        }
    }
}

// Same-date refusal compares only a file's newest line. After the first save, G大阪's newest line is
// 04/17, so the second save is refused for the home file alone, while 鹿島 (newest 04/20) gets a
// third match.
TEST(MatchEntry, TheSameDateAgainIsRefusedForThatFileOnly) {
    Entry t;
    t.FillExample();
    t.Save();
    const std::string gamba = t.Club("G大阪.txt");
    // 鹿島's newest line is another match now; an older line of the same
    // date further down is not looked at.
    WriteLines(t.games / "鹿島.txt", {kHeader, "2010,04,20,浦和,1,1,△,J1,埼スタ,20,",
                                      "2010,04,17,G大阪,1,2,×,J1,万博,18,"});
    t.Save();
    EXPECT_EQ(t.host.messages,
              std::vector<std::string>{"ホームチームのファイルに同じ日付のデータが在します。"});
    EXPECT_TRUE(t.window.state.EntryFailed);
    EXPECT_EQ(t.Club("G大阪.txt"), gamba);
    EXPECT_EQ(SplitLines(t.Club("鹿島.txt")).size(), 4u);

    t.host.messages.clear();
    // 浦和 has no file, so the home side fails. 鹿島's newest line is now 04/17, so the away side is
    // refused as well. Both messages come in order, home first.
    t.Select(t.e().cb_DataHome, "浦和");  // no file: the away side is written anyway
    t.Save();
    EXPECT_EQ(t.host.messages,
              (std::vector<std::string>{"ホームチームのデータファイルが存在しません。",
                                        "アウェイチームのファイルに同じ日付のデータが在します。"}));
}

TEST(MatchEntry, AMissingClubFileStillLetsTheOtherFileBeWritten) {
    Entry t;
    t.FillExample();
    fs::remove(t.games / "鹿島.txt");
    // The missing away file is reported and EntryFailed is set, but the home file still grows to
    // header, new line and old line: three lines.
    t.Save();
    EXPECT_EQ(t.host.messages,
              std::vector<std::string>{"アウェイチームのファイルが存在しません。"});
    EXPECT_TRUE(t.window.state.EntryFailed);
    EXPECT_EQ(SplitLines(t.Club("G大阪.txt")).size(), 3u);
}

TEST(MatchEntry, AClubOutsideTheRegistryIsWrittenToTheHomeFileOnly) {
    Entry t;
    t.FillExample();
    // With category "他" the typed opponent is not a registered club, so only the home file
    // changes. The emptied temperature is written as 無.
    t.Select(t.e().cb_DataCate2, "他");
    t.e().edt_DataTextAway.SetText(Sj("ソニー仙台"));
    t.d().edt_DataTemp.SetText("");
    const std::string kashima = t.Club("鹿島.txt");
    t.Save();
    EXPECT_EQ(SplitLines(t.Club("G大阪.txt"))[1], Sj("2010,04,17,ソニー仙台,2,1,○,J1,万博,無,"));
    EXPECT_EQ(t.Club("鹿島.txt"), kashima);
}

TEST(MatchEntry, AHeaderOnlyFileTakesItsFirstMatch) {
    Entry t;
    // A file holding only its header takes the match directly below it. A 0-0 score gives △ with
    // scores 0,0.
    WriteLines(t.games / "鹿島.txt", {kHeader});
    t.FillExample();
    t.Select(t.e().cb_DataScore1, "0");
    t.Select(t.e().cb_DataScore2, "0");
    t.Save();
    EXPECT_EQ(t.Club("鹿島.txt"), Lines({kHeader, "2010,04,17,G大阪,0,0,△,J1,万博,18,"}));
}

TEST(MatchEntry, ValidationMessagesInOrderWriteNothing) {
    struct Case {
        const char* name;
        void (*setup)(Entry&);
        const char* message;
    } cases[] = {
        {"no home club", [](Entry& t) { t.e().cb_DataHome.SetIndex(0); },
         "ホームチームを選択してください。"},
        {"no home and no away",
         [](Entry& t) {
             // Index -1, nothing selected, also counts as no home club. The home check runs first,
             // so the missing away club adds no second message.
             t.e().cb_DataHome.SetIndex(-1);
             t.e().cb_DataAway.SetIndex(0);
         },
         "ホームチームを選択してください。"},
        {"no away club", [](Entry& t) { t.e().cb_DataAway.SetIndex(0); },
         "対戦チームを選択してください。"},
        {"no away category", [](Entry& t) { t.e().cb_DataCate2.SetIndex(-1); },
         "対戦チームを入力してください。"},
        {"other club without a name", [](Entry& t) { t.e().cb_DataCate2.SetIndex(1); },
         "対戦チーム名を入力してください。"},
    };
    // The example entry with one thing spoiled: the one message (or
    // conversion error), and neither club file touched.
    auto refused = [](const char* name, void (*setup)(Entry&),
                      const std::vector<std::string>& errors,
                      const std::vector<std::string>& messages) {
        // Each call builds a fresh Entry, so no case sees another's files or messages.
        Entry t;
        t.FillExample();
        setup(t);
        const std::string gamba = t.Club("G大阪.txt"), kashima = t.Club("鹿島.txt");
        t.Save();
        EXPECT_EQ(t.host.errors, errors) << name;
        EXPECT_EQ(t.host.messages, messages) << name;
        EXPECT_EQ(t.Club("G大阪.txt"), gamba) << name;
        EXPECT_EQ(t.Club("鹿島.txt"), kashima) << name;
    };
    for (const Case& c : cases) refused(c.name, c.setup, {}, {c.message});

    // Bad input stops before anything is written too.
    refused("year", [](Entry& t) { t.d().edt_DataYear.SetText("20x0"); },
            {"'20x0' is not a valid integer value."}, {});
    // A comma or line break in typed text would split the line's fields, so the save is refused.
    // The echoed text shows CR LF as two spaces, as in 万博  記念.
    refused("comma in the typed opponent",
            [](Entry& t) {
                t.e().cb_DataCate2.SetIndex(1);
                t.e().edt_DataTextAway.SetText(Sj("FC,東京"));
            },
            {},
            {"「FC,東京」にはカンマ（,）や改行を使えません。試合データを書き込みませんでした。"});
    refused(
        "line break in the typed stadium",
        [](Entry& t) { t.e().edt_DataStudiam.SetText(Sj("万博\r\n記念")); }, {},
        {"「万博  記念」にはカンマ（,）や改行を使えません。試合データを書き込みませんでした。"});
}

TEST(MatchEntry, ANonNumericScoreWritesNothingToThatFile) {
    TempDir dir;
    WriteLines(dir.Path() / "Data/Data_Team/Games/G大阪.txt", {kHeader});
    RecordingHost host;
    DataRoot root(dir.Path());
    // WriteHomeMatch is called directly with a full-width second score. Conversion fails, the
    // exception escapes, and the file stays header-only.
    MatchEntryForm form{"2010", "4",      "17", Sj("G大阪"), Sj("鹿島"),
                        "2",    Sj("１"), "J1", Sj("万博"),  ""};
    bool failed = false;
    EXPECT_THROW(WriteHomeMatch(host, root, failed, form), ConversionError);
    EXPECT_EQ(ReadBytes(dir.Path() / "Data/Data_Team/Games/G大阪.txt"), Lines({kHeader}));
    // Without the club folder nothing happens at all.
    fs::remove_all(dir.Path() / "Data");
    // With the Data folder gone, the call returns NoFolder without a message and without setting
    // failed.
    EXPECT_EQ(WriteHomeMatch(host, root, failed, form), EntryOutcome::NoFolder);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(failed);
}

TEST(MatchEntryScreen, EnterFillsTheClubListsOnceAndPlacesTheScreen) {
    Entry t;
    EXPECT_TRUE(t.e().sb_Data1.Visible());
    EXPECT_EQ(t.e().cb_DataHome.Count(), 5);
    EXPECT_EQ(ToUtf8(t.e().cb_DataAway.Text()), "選択");
    // A second Enter with a different list leaves the five items, so the lists are filled only
    // once.
    t.e().Enter({Sj("選択"), Sj("other")});
    EXPECT_EQ(t.e().cb_DataHome.Count(), 5);
    EXPECT_EQ(t.d().edt_DataYear.Parent(), "gb_Data1");
    EXPECT_EQ(t.window.shell->gb_Data1.Parent(), "sb_Data1");
    // Choosing the home club starts the stadium list again.
    t.e().cb_DataStudiam.SetIndex(3);
    t.Select(t.e().cb_DataHome, "鹿島");
    EXPECT_EQ(t.e().cb_DataStudiam.Index(), 0);
}

TEST(MatchEntryScreen, DataReadRecomputesUnderTheBusyCaptionThenClearsTheSheet) {
    Entry t;
    std::string busy;
    // StatusRun is replaced by a stub that records p_Save's caption while it runs and marks sheet
    // cell 20. The cell is empty afterwards and p_Save is hidden, so the sheet is cleared after
    // the command.
    t.window.commands.Register(Cmd::StatusRun, [&](SheetContext, int) {
        busy = ToUtf8(t.window.shell->p_Save.Caption());
        t.window.sheet[20].text = "x";
    });
    t.window.Invoke(t.e().btn_DataRead.OnClick);
    EXPECT_EQ(busy, "ステータス計算中");
    EXPECT_EQ(t.window.sheet[20].text, "");
    EXPECT_FALSE(t.window.shell->p_Save.Visible());
}

// Every control's parent comes before it, so a front end that builds the
// controls in order finds each parent; the overlays come after the screens.
TEST(Controls, ParentsBeforeChildrenAndOverlaysLast) {
    Entry t;
    const auto& all = t.window.controls.All();
    std::set<std::string> seen;
    for (const ui::Control* c : all) {
        // Menu items are exempt. Every other control with a parent must find that parent among the
        // names already seen.
        if (!c->Parent().empty() && c->GetKind() != ui::Kind::MenuItem) {
            EXPECT_TRUE(seen.count(c->Parent())) << c->Name() << " before " << c->Parent();
        }
        seen.insert(c->Name());
    }
    // Index of the first control with that name. A name not found gives all.size().
    auto pos = [&](const std::string& n) {
        return std::find_if(all.begin(), all.end(), [&](auto* c) { return c->Name() == n; }) -
               all.begin();
    };
    EXPECT_GT(pos("p_Save"), pos("sb_Data1"));
    EXPECT_GT(pos("p_Save"), pos("pnl_DataWriteMode"));
    EXPECT_GT(pos("edt_FilePath"), pos("pnl_DataWriteMode"));
}

}  // namespace
}  // namespace ks
