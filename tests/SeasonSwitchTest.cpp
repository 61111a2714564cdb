// The season switches: which match lines leave a club's current file for
// its yearly archive under each league format, the merge into an existing
// archive, and the runs that must stop without changing a file. Run as a
// person would, through the driver, on small club trees.
#include <signal.h>
#include <sys/wait.h>

#include <climits>
#include <functional>
#include <sstream>

#include "DriverSession.h"
#include "RunMarkers.h"
#include "core/Convert.h"
#include "season/SeasonSplit.h"
#include "store/TextFile.h"

namespace ks {
namespace {

using namespace test;

// A match line of the given date (UTF-8).
std::string M(const char* date, const char* opponent = "浦和") {
    std::string d = date;
    return d.substr(0, 4) + "," + d.substr(5, 2) + "," + d.substr(8, 2) + "," + opponent +
           ",1,0,○,J1,埼玉,無,";
}

// The CP932 bytes of a file of these lines.
std::string File(const std::vector<std::string>& utf8Lines) {
    std::string out;
    for (const std::string& l : utf8Lines) out += Sj(l) + "\r\n";
    return out;
}

// Two J1 clubs with these current files (鹿島 and 浦和) and nothing else.
struct Tree : test::Session {
    Tree(const std::vector<std::string>& kashima, const std::vector<std::string>& urawa,
         const std::function<void(const fs::path&)>& more = {})
        : test::Session(
              [&](const fs::path& r) {
                  WriteLines(r / "Data/Data_Category/J1.txt", {"鹿島", "浦和"});
                  WriteLines(r / "Data/Data_Category/J2.txt", {"仙台"});
                  WriteLines(r / "Data/Data_Category/J3.txt", {});
                  WriteLines(r / "Data/Data_Team/Games/鹿島.txt", kashima);
                  WriteLines(r / "Data/Data_Team/Games/浦和.txt", urawa);
                  if (more) more(r);
              },
              {2010, 4, 17}, false) {}
    fs::path Old(const std::string& name) const {
        return dir.Path() / "Data/Data_Team/Games/Old" / (name + ".txt");
    }
    std::string Files() { return Run("dump files\n"); }
};

int Count(const std::string& out, const std::string& part) {
    int n = 0;
    for (size_t at = out.find(part); at != std::string::npos; at = out.find(part, at + 1)) ++n;
    return n;
}

const std::vector<std::string> kThreeYears = {
    kMatchHeader,    M("2011-03-05"), M("2010-12-04"), M("2010-07-01"), M("2010-03-06", "G大阪"),
    M("2009-11-28"), M("2009-03-07")};

TEST(SeasonRules, ChooseTheSeasonByYearAndMonth) {
    using season::SeasonRule;
    struct Case {
        const char* date;
        SeasonRule rule;
        int year;
        bool moved;
    } cases[] = {
        {"2010-01-01", SeasonRule::CalendarYear, 2010, true},
        {"2010-12-31", SeasonRule::CalendarYear, 2010, true},
        {"2009-12-31", SeasonRule::CalendarYear, 2010, false},
        {"2011-01-01", SeasonRule::CalendarYear, 2010, false},
        {"2010-06-30", SeasonRule::AutumnSpring, 2011, false},
        {"2010-07-01", SeasonRule::AutumnSpring, 2011, true},
        {"2011-06-30", SeasonRule::AutumnSpring, 2011, true},
        {"2011-07-01", SeasonRule::AutumnSpring, 2011, false},
        {"2009-08-01", SeasonRule::AutumnSpring, 2011, false},
        {"2011-01-15", SeasonRule::AutumnSpring, 2011, true},
        // A typed year at the end of the range matches nothing, and does not overflow.
        {"2010-07-01", SeasonRule::AutumnSpring, INT_MIN, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(season::InSeason(Sj(M(c.date)), c.rule, c.year), c.moved)
            << c.date << " " << c.year;
    // A date that is no number stops the split before anything is written.
    EXPECT_THROW(season::Split(File({kMatchHeader, M("2010-05-01"), "20x0,05,01,浦和,"}),
                               SeasonRule::CalendarYear, 2010),
                 ConversionError);
    // So does a line that ends before the month the rule needs.
    for (const char* line : {"2011", "2011,", "2010"})
        EXPECT_THROW(season::Split(File({kMatchHeader, line}), SeasonRule::AutumnSpring, 2011),
                     ConversionError)
            << line;
}

TEST(ClubYearSwitch, SpringAutumnMovesTheCalendarYearBeforeTheNewYear) {
    Tree t(kThreeYears, {kMatchHeader, M("2010-05-01", "鹿島"), M("2009-05-02", "鹿島")});
    const std::string out =
        t.Run("key F4\ntext edt_NewYear 2011\nselect cb_Category J1\nclick btn_Run\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    // One question before anything moves: the year, the season, the files.
    EXPECT_TRUE(Has(out,
                    "question: 試合データの年度切替: J1の試合データを2011年度に切り替えます。"
                    "\n\n2010年の試合4件を旧年度のファイル（Old フォルダの「クラブ名2010."
                    "txt」）に移し、クラブ2件のファイルを書き換えます。\n\n実行しますか？ "
                    "-> yes"))
        << out;
    EXPECT_EQ(Count(out, "question:"), 1) << out;
    EXPECT_EQ(ReadBytes(t.Old("鹿島2010")),
              File({kMatchHeader, M("2010-12-04"), M("2010-07-01"), M("2010-03-06", "G大阪")}));
    EXPECT_EQ(ReadBytes(t.Games("鹿島")),
              File({kMatchHeader, M("2011-03-05"), M("2009-11-28"), M("2009-03-07")}));
    // Every club of the league, in list order.
    EXPECT_EQ(ReadBytes(t.Old("浦和2010")), File({kMatchHeader, M("2010-05-01", "鹿島")}));
    EXPECT_EQ(ReadBytes(t.Games("浦和")), File({kMatchHeader, M("2009-05-02", "鹿島")}));
}

TEST(ClubYearSwitch, AutumnSpringMovesJulyToJuneAndStoresTheFormat) {
    Tree t({kMatchHeader, M("2011-07-01"), M("2011-06-30"), M("2011-01-10"), M("2010-07-01"),
            M("2010-06-30")},
           {kMatchHeader});
    const std::string out =
        t.Run("key F4\ntext edt_NewYear 2011\nindex rg_LeagueStyle 1\nclick btn_Run\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    EXPECT_EQ(ReadBytes(t.Old("鹿島2010")),
              File({kMatchHeader, M("2011-06-30"), M("2011-01-10"), M("2010-07-01")}));
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File({kMatchHeader, M("2011-07-01"), M("2010-06-30")}));
    // A club file of its header alone is left alone and gets no archive.
    EXPECT_EQ(ReadBytes(t.Games("浦和")), File({kMatchHeader}));
    EXPECT_FALSE(fs::exists(t.Old("浦和2010")));
    EXPECT_TRUE(Has(ReadBytes(t.dir.Path() / "Setting/Setting.dat"), "0x2000:1\r\n"));
}

TEST(ClubYearSwitch, TheStoredFormatIsChosenAtStartWithoutRewritingTheSettings) {
    const std::string settings = File({"0x1000:0", "0x2000:1", "F9"});
    Tree t({kMatchHeader}, {kMatchHeader},
           [&](const fs::path& r) { WriteBytes(r / "Setting/Setting.dat", settings); });
    EXPECT_EQ(t.window.controls.FindAs<ui::ItemList>("rg_LeagueStyle")->Index(), 1);
    EXPECT_EQ(t.window.controls.FindAs<ui::ItemList>("rg_LeagueStyle2")->Index(), 1);
    EXPECT_EQ(ReadBytes(t.dir.Path() / "Setting/Setting.dat"), settings);
    t.Run("key F4\nindex rg_LeagueStyle 0\n");
    EXPECT_EQ(ReadBytes(t.dir.Path() / "Setting/Setting.dat"),
              File({"0x1000:0", "0x2000:0", "F9"}));
}

TEST(ClubYearSwitch, MergePutsTheMovedLinesAboveTheArchivesOlderLines) {
    const auto archive = [](const fs::path& r) {
        WriteLines(r / "Data/Data_Team/Games/old/鹿島2010.txt",
                   {"旧ヘッダ", M("2010-02-20", "清水"), "", M("2010-02-13", "清水")});
    };
    Tree t(kThreeYears, {kMatchHeader, M("2011-03-05", "鹿島")}, archive);
    // The newest season moved is 2010: 2011 is proposed, the one year taken.
    EXPECT_TRUE(Has(t.Run("key F4\ndump edt_NewYear\n"), "edt_NewYear: text=2011 "));
    const std::string out = t.Run("answer yes\nclick btn_Run\n");
    const std::string path = (t.dir.Path() / "Data/Data_Team/Games/old/鹿島2010.txt").string();
    EXPECT_TRUE(Has(out,
                    "2010年の試合3件を旧年度のファイル（Old フォルダの「クラブ名2010.txt」）"
                    "に移し、クラブ2件のファイルを書き換えます。\n（そのうち1件は、既にある旧"
                    "年度のファイルに追加します。）"))
        << out;
    EXPECT_EQ(Count(out, "question:"), 1) << out;
    // The current file's header, the season just moved, the older lines.
    // The folder is found whatever its letter case, and no second one made.
    EXPECT_FALSE(fs::exists(t.dir.Path() / "Data/Data_Team/Games/Old"));
    EXPECT_EQ(ReadBytes(path),
              File({kMatchHeader, M("2010-12-04"), M("2010-07-01"), M("2010-03-06", "G大阪"),
                    M("2010-02-20", "清水"), M("2010-02-13", "清水")}));
    EXPECT_EQ(ReadBytes(t.Games("鹿島")),
              File({kMatchHeader, M("2011-03-05"), M("2009-11-28"), M("2009-03-07")}));
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
}

TEST(ClubYearSwitch, DecliningTheQuestionChangesNothing) {
    const auto archive = [](const fs::path& r) {
        WriteLines(r / "Data/Data_Team/Games/Old/鹿島2010.txt",
                   {kMatchHeader, M("2010-02-20", "清水")});
    };
    Tree t(kThreeYears, {kMatchHeader, M("2010-05-01", "鹿島")}, archive);
    const std::string files = t.Files();
    const std::string out = t.Run("key F4\ntext edt_NewYear 2011\nanswer no\nclick btn_Run\n");
    EXPECT_EQ(Count(out, "question:"), 1) << out;
    EXPECT_FALSE(Has(out, "message:")) << out;
    EXPECT_EQ(t.Files(), files);
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File(kThreeYears));
}

// The new years taken: from the newest season moved (adding what is left
// of it) to the season under way; a year typed outside them changes no file.
TEST(ClubYearSwitch, OnlyTheSeasonsAfterTheNewestMovedAreTakenAndTheNextIsProposed) {
    const auto archive = [](const fs::path& r) {
        WriteLines(r / "Data/Data_Team/Games/Old/鹿島2008.txt", {kMatchHeader, M("2008-05-01")});
    };
    Tree t(kThreeYears, {kMatchHeader, M("2010-05-01", "鹿島")}, archive);
    EXPECT_TRUE(Has(t.Run("key F4\ndump edt_NewYear\n"), "edt_NewYear: text=2010 "));
    const std::string files = t.Files();
    for (const char* year : {"0", "2008", "2012", "99999"}) {
        const std::string out =
            t.Run(std::string("text edt_NewYear ") + year + "\nclick btn_Run\n");
        EXPECT_EQ(out, "message: 新年度は2009～2011の範囲で入力してください。\n") << year;
    }
    EXPECT_EQ(t.Files(), files);
    // Without an archive the newest season the files hold is proposed.
    fs::remove(t.Old("鹿島2008"));
    EXPECT_TRUE(Has(t.Run("key F2\nkey F4\ndump edt_NewYear\n"), "edt_NewYear: text=2011 "));
    // The autumn format: 2011-03-05 belongs to the season from July 2010.
    EXPECT_TRUE(
        Has(t.Run("index rg_LeagueStyle 1\ndump edt_NewYear\n"), "edt_NewYear: text=2011 "));
    EXPECT_EQ(t.Run("index rg_LeagueStyle 0\n"), "");

    // This year's season moved for one club: the year after it is the
    // one year taken, and it adds what is left of that season.
    WriteLines(t.Old("浦和2010"), {kMatchHeader});
    EXPECT_EQ(t.Run("text edt_NewYear 2012\nclick btn_Run\n"),
              "message: 新年度には2011を入力してください。\n");
    std::string out = t.Run("text edt_NewYear 2011\nclick btn_Run\n");
    EXPECT_TRUE(Has(out, "2010年の試合4件を") && Has(out, "（そのうち1件は")) << out;
    EXPECT_EQ(ReadBytes(t.Old("浦和2010")), File({kMatchHeader, M("2010-05-01", "鹿島")}));
    // Once more: nothing is left to move, and nothing is asked.
    const std::string after = t.Files();
    out = t.Run("text edt_NewYear 2011\nclick btn_Run\n");
    EXPECT_EQ(out, "message: J1のクラブのファイルに移す試合はありません（2010年）。\n");
    EXPECT_EQ(t.Files(), after);
}

TEST(ClubYearSwitch, ALargeFileIsSwitchedWhole) {
    // Far past the original's 10,000-byte area: 400 lines a season.
    std::vector<std::string> lines = {kMatchHeader};
    for (int year : {2011, 2010, 2009})
        for (int i = 0; i < 400; ++i)
            lines.push_back(
                M((IntToStr(year) + "-" + Pad2(i % 12 + 1) + "-" + Pad2(i % 28 + 1)).c_str()));
    Tree t(lines, {kMatchHeader});
    ASSERT_GT(ReadBytes(t.Games("鹿島")).size(), 30000u);
    t.Run("key F4\ntext edt_NewYear 2011\nclick btn_Run\n");
    std::vector<std::string> moved = {kMatchHeader}, kept = {kMatchHeader};
    moved.insert(moved.end(), lines.begin() + 401, lines.begin() + 801);
    kept.insert(kept.end(), lines.begin() + 1, lines.begin() + 401);
    kept.insert(kept.end(), lines.begin() + 801, lines.end());
    EXPECT_EQ(ReadBytes(t.Old("鹿島2010")), File(moved));
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File(kept));
}

// Every file is read and checked before the question: a run that must
// stop stops there, before any club's files are changed.
TEST(ClubYearSwitch, RunsThatMustStopChangeNoFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lay;
        const char* script;
        const char* shown;  // part of what the person sees
    } cases[] = {
        {"year not a number",
         {},
         "text edt_NewYear 20x1\n",
         "error: '20x1' is not a valid integer value."},
        {"match folder missing",
         [](const fs::path& r) { fs::remove_all(r / "Data/Data_Team/Games"); }, "",
         "message: 試合データフォルダが存在しません！"},
        {"second club's file missing",
         [](const fs::path& r) { fs::remove(r / "Data/Data_Team/Games/浦和.txt"); }, "",
         "浦和.txt ファイルが存在しません。処理を中断します。"},
        {"a NUL in the file",
         [](const fs::path& r) {
             WriteBytes(r / "Data/Data_Team/Games/浦和.txt",
                        File({kMatchHeader, M("2010-05-01", "鹿島")}) + std::string(1, '\0') +
                            File({M("2009-05-01", "鹿島")}));
         },
         "", "「浦和.txt」は途中に読み込めない文字（NUL）"},
        {"a club name that would be a path",
         [](const fs::path& r) {
             WriteLines(r / "Data/Data_Category/J1.txt", {"鹿島", "../浦和"});
         },
         "", "「../浦和」はファイル名に使えない名前です。"},
        {"a date that is no number",
         [](const fs::path& r) {
             WriteLines(r / "Data/Data_Team/Games/浦和.txt", {kMatchHeader, "20x0,05,01,鹿島,"});
         },
         "", "error: '20x0' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        Tree t(kThreeYears, {kMatchHeader, M("2010-05-01", "鹿島")}, c.lay);
        const fs::path urawa = t.Games("浦和");
        const std::string urawaBefore = fs::exists(urawa) ? ReadBytes(urawa) : "";
        const std::string out = t.Run(std::string("key F4\n") + "text edt_NewYear 2011\n" +
                                      c.script + "click btn_Run\n");
        EXPECT_TRUE(Has(out, c.shown)) << c.name << "\n" << out;
        EXPECT_FALSE(Has(out, "処理が完了しました。")) << c.name;
        EXPECT_FALSE(Has(out, "question:")) << c.name;
        if (fs::exists(urawa)) {
            EXPECT_EQ(ReadBytes(urawa), urawaBefore) << c.name;
        }
        EXPECT_FALSE(fs::exists(t.Old("浦和2010"))) << c.name;
        EXPECT_FALSE(fs::exists(t.Old("浦和2011"))) << c.name;
        if (fs::exists(t.Games("鹿島"))) {
            EXPECT_EQ(ReadBytes(t.Games("鹿島")), File(kThreeYears)) << c.name;
            EXPECT_FALSE(fs::exists(t.dir.Path() / "Data/Data_Team/Games/Old")) << c.name;
        }
    }
}

// A window on `root` (started as the program starts) driven by script lines.
struct OnRoot {
    explicit OnRoot(const fs::path& root, Date today = {2010, 4, 17})
        : host(out, root, today), window(host, root), runner(window, host, out, root) {
        window.Construct(1366, 768);
        window.Invoke([&] { window.Timer1Timer(); });
    }
    std::string Run(const std::string& script) { return test::RunOn(runner, out, script); }
    std::ostringstream out;
    ScriptHost host;
    ui::WindowModel window;
    ScriptRunner runner;
};

int g_killAtStep = 0;
void KillAtStep(const char*) {
    if (--g_killAtStep == 0) ::raise(SIGKILL);
}

// A year switch killed between a club's archive and its current file: the
// next start finishes it although a live process has the dead run's
// process id, and the switch run again moves the rest without putting the
// season into the archive twice.
TEST(ClubYearSwitch, AnInterruptedSwitchIsFinishedThoughItsProcessIdIsAliveAgain) {
    TempDir dir;
    const fs::path root = dir.Path();
    WriteLines(root / "Data/Data_Category/J1.txt", {"鹿島", "浦和"});
    WriteLines(root / "Data/Data_Category/J2.txt", {"仙台"});
    WriteLines(root / "Data/Data_Category/J3.txt", {});
    WriteLines(root / "Data/Data_Team/Games/鹿島.txt", kThreeYears);
    WriteLines(root / "Data/Data_Team/Games/浦和.txt", {kMatchHeader, M("2010-05-01", "鹿島")});
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OnRoot w(root);
        w.Run("key F4\ntext edt_NewYear 2011\n");
        // The steps of 鹿島's pair: the journal's rename, the archive's, the
        // current file's.
        g_killAtStep = 3;
        SetSaveStepHook(&KillAtStep);
        w.Run("click btn_Run\n");
        ::_exit(3);  // not killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    const std::vector<std::string> archived = {kMatchHeader, M("2010-12-04"), M("2010-07-01"),
                                               M("2010-03-06", "G大阪")};
    ASSERT_EQ(ReadBytes(root / "Data/Data_Team/Games/Old/鹿島2010.txt"), File(archived));
    ASSERT_EQ(ReadBytes(root / "Data/Data_Team/Games/鹿島.txt"), File(kThreeYears));
    test::GiveNamesPid(root, ::getpid());
    {
        OnRoot w(root);
        EXPECT_TRUE(Has(w.out.str(),
                        "question: 書き込みの再開: 前回の終了時、「年度切り替え（鹿島."
                        "txt）」の書き込みが途中で止まっていました。"))
            << w.out.str();
        EXPECT_EQ(ReadBytes(root / "Data/Data_Team/Games/鹿島.txt"),
                  File({kMatchHeader, M("2011-03-05"), M("2009-11-28"), M("2009-03-07")}));
        const std::string out = w.Run("key F4\ntext edt_NewYear 2011\nclick btn_Run\n");
        EXPECT_TRUE(Has(out, "2010年の試合1件を")) << out;
        EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    }
    EXPECT_EQ(ReadBytes(root / "Data/Data_Team/Games/Old/鹿島2010.txt"), File(archived));
    EXPECT_EQ(ReadBytes(root / "Data/Data_Team/Games/Old/浦和2010.txt"),
              File({kMatchHeader, M("2010-05-01", "鹿島")}));
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// The season screens in one sitting, read back after a restart: a match
// entered, the standings period of the entry year,
// the year switch proposed and run, the rates of the season just archived.
TEST(SeasonScreens, EntrySwitchAndRankingsInOneSittingAreThereAfterARestart) {
    Tree t({kMatchHeader, M("2010-03-06", "G大阪")}, {kMatchHeader, M("2009-05-02", "鹿島")},
           [](const fs::path& r) {
               WriteLines(r / "Data/Data_Category/GameCate.txt", {"J1", "J2", "J3"});
           });
    std::string out = t.Run(
        "key F2\ntext edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 10\n"
        "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nselect cb_DataScore1 0\n"
        "select cb_DataScore2 3\nselect cb_DataGameCate J1\ntext edt_DataStudiam カシマ\n"
        "text edt_DataTemp 18\nclick btn_DataSave\n"
        "index rg_LeagueStyle2 1\ndump edt_DataYear3\ndump edt_DataYear4\n");
    EXPECT_TRUE(Has(out, "edt_DataYear3: text=2010 ")) << out;
    EXPECT_TRUE(Has(out, "edt_DataYear4: text=2011 ")) << out;
    ASSERT_EQ(SplitLines(ReadBytes(t.Games("鹿島"))).size(), 3u) << out;
    // The newest season held is 2010: 2011 is proposed and taken.
    out = t.Run("key F4\ndump edt_NewYear\nclick btn_Run\n");
    EXPECT_TRUE(Has(out, "edt_NewYear: text=2011 ")) << out;
    EXPECT_TRUE(Has(out, "2010年の試合3件を")) << out;
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    // After a restart in the new year: the files as switched, the next
    // switch proposed, the archive in the rankings.
    OnRoot again(t.dir.Path(), {2011, 1, 10});
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File({kMatchHeader}));
    EXPECT_EQ(ReadBytes(t.Games("浦和")), File({kMatchHeader, M("2009-05-02", "鹿島")}));
    EXPECT_EQ(SplitLines(ReadBytes(t.Old("鹿島2010"))).size(), 3u);
    EXPECT_TRUE(Has(again.Run("key F4\ndump edt_NewYear\n"), "edt_NewYear: text=2012 "));
    again.Run("select cb_Info_07 J1防御率ランク\n");
    EXPECT_EQ(ToUtf8(again.window.sheet.At(1, 1).text), "浦和");
    EXPECT_EQ(ToUtf8(again.window.sheet.At(2, 1).text), "鹿島");
    EXPECT_EQ(ToUtf8(again.window.sheet.At(2, 8).text), "1.500");
}

// A season moved again (as after a switch that stopped half-way with no
// record of it) is not added to its archive twice.
TEST(ClubDataMove, AMatchTheArchiveHoldsIsNotAddedTwice) {
    const auto archive = [](const fs::path& r) {
        WriteLines(r / "Data/Data_Team/Games/Old/鹿島2009.txt",
                   {kMatchHeader, M("2009-11-28"), M("2009-05-05", "清水")});
    };
    Tree t(kThreeYears, {kMatchHeader}, archive);
    t.Run("key F5\ntext edt_NewYear4 2009\nselect cb_TeamAll 鹿島\nanswer yes\nclick btn_Run4\n");
    EXPECT_EQ(ReadBytes(t.Old("鹿島2009")),
              File({kMatchHeader, M("2009-03-07"), M("2009-11-28"), M("2009-05-05", "清水")}));
}

TEST(ClubDataMove, MovesOneCalendarYearOfTheChosenClub) {
    Tree t(kThreeYears, {kMatchHeader});
    std::string out =
        t.Run("key F5\ntext edt_NewYear4 2009\nselect cb_TeamAll 鹿島\nclick btn_Run4\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    EXPECT_EQ(ReadBytes(t.Old("鹿島2009")), File({kMatchHeader, M("2009-11-28"), M("2009-03-07")}));
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File({kMatchHeader, M("2011-03-05"), M("2010-12-04"),
                                                M("2010-07-01"), M("2010-03-06", "G大阪")}));
    // Both files are written even with no match of the year: an archive of
    // the header alone.
    out = t.Run("text edt_NewYear4 2008\nselect cb_TeamAll 浦和\nclick btn_Run4\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    EXPECT_EQ(ReadBytes(t.Old("浦和2008")), File({kMatchHeader}));
    out = t.Run("text edt_NewYear4 2010\nselect cb_TeamAll 鹿島\nclick btn_Run4\n");
    EXPECT_EQ(ReadBytes(t.Old("鹿島2010")),
              File({kMatchHeader, M("2010-12-04"), M("2010-07-01"), M("2010-03-06", "G大阪")}));
    // The same move again: the year is gone from the current file, but the
    // existing archive still raises the merge question.
    out = t.Run("text edt_NewYear4 2009\nanswer yes\nclick btn_Run4\n");
    EXPECT_TRUE(Has(out, "question: 警告: 旧年度のファイル ")) << out;
    EXPECT_EQ(ReadBytes(t.Games("鹿島")), File({kMatchHeader, M("2011-03-05")}));
    EXPECT_EQ(ReadBytes(t.Old("鹿島2009")), File({kMatchHeader, M("2009-11-28"), M("2009-03-07")}));
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// Two national teams (日本, 韓国) with these files and nothing else.
struct WorldTree : test::Session {
    WorldTree(const std::vector<std::string>& japan, const std::vector<std::string>& korea,
              const std::function<void(const fs::path&)>& more = {})
        : test::Session(
              [&](const fs::path& r) {
                  WriteLines(r / "Data/Data_Category/World.txt", {"日本", "韓国"});
                  WriteLines(r / "Data/Data_World/日本.txt", japan);
                  WriteLines(r / "Data/Data_World/韓国.txt", korea);
                  if (more) more(r);
              },
              {2010, 4, 17}, false) {}
    fs::path Current(const std::string& name) const {
        return dir.Path() / "Data/Data_World" / (name + ".txt");
    }
    fs::path Old(const std::string& name) const {
        return dir.Path() / "Data/Data_World/Old" / (name + ".txt");
    }
};

std::string N(const char* date, const char* opponent = "韓国") { return M(date, opponent); }

const std::vector<std::string> kJapan = {kMatchHeader, N("2011-01-10"),
                                         N("2010-06-14", "カメルーン"), N("2009-10-10")};

TEST(NationalYearSwitch, TheBulkRunMovesTheYearOfEveryCountryThatHasIt) {
    // 韓国 has no match of 2010: nothing is written for it, even with an
    // archive of the year, and nothing is asked.
    WorldTree t(kJapan, {kMatchHeader, N("2011-01-10", "日本"), N("2009-10-10", "日本")},
                [](const fs::path& r) {
                    WriteLines(r / "Data/Data_World/Old/韓国2010.txt",
                               {kMatchHeader, N("2010-05-24", "日本")});
                });
    const std::string koreaArchive = ReadBytes(t.Old("韓国2010"));
    const std::string korea = ReadBytes(t.Current("韓国"));
    const std::string out = t.Run("key F6\ntext edt_NewYear2 2010\nclick btn_Run2\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    EXPECT_FALSE(Has(out, "question:")) << out;
    EXPECT_EQ(ReadBytes(t.Old("日本2010")), File({kMatchHeader, N("2010-06-14", "カメルーン")}));
    EXPECT_EQ(ReadBytes(t.Current("日本")), File({kMatchHeader, N("2011-01-10"), N("2009-10-10")}));
    EXPECT_EQ(ReadBytes(t.Old("韓国2010")), koreaArchive);
    EXPECT_EQ(ReadBytes(t.Current("韓国")), korea);
}

TEST(NationalYearSwitch, AnExistingArchiveIsExtendedReplacedOrLeftAsAnswered) {
    const std::vector<std::string> oldArchive = {kMatchHeader, N("2010-05-24")};
    struct Case {
        const char* answers;
        std::vector<std::string> archive;  // empty: untouched
        bool switched;
    } cases[] = {
        {"answer yes\nanswer yes\n",
         {kMatchHeader, N("2010-06-14", "カメルーン"), N("2010-05-24")},
         true},
        {"answer no\nanswer yes\n", {kMatchHeader, N("2010-06-14", "カメルーン")}, true},
        {"answer no\nanswer no\n", {}, false},
    };
    for (const Case& c : cases) {
        WorldTree t(kJapan, {kMatchHeader}, [&](const fs::path& r) {
            WriteLines(r / "Data/Data_World/Old/日本2010.txt", oldArchive);
        });
        const std::string out =
            t.Run(std::string("key F6\ntext edt_NewYear2 2010\n") + c.answers + "click btn_Run2\n");
        const std::string path = t.Old("日本2010").string();
        EXPECT_TRUE(Has(out, "question: 警告: " + path +
                                 "ファイルが存在します。既存ファイルにデータを追加しますか？"))
            << c.answers << out;
        EXPECT_EQ(ReadBytes(t.Old("日本2010")), File(c.archive.empty() ? oldArchive : c.archive))
            << c.answers;
        EXPECT_EQ(ReadBytes(t.Current("日本")),
                  File(c.switched ? std::vector<std::string>{kMatchHeader, N("2011-01-10"),
                                                             N("2009-10-10")}
                                  : kJapan))
            << c.answers;
        EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    }
}

TEST(NationalYearSwitch, OneCountry) {
    WorldTree t(kJapan, {kMatchHeader, N("2009-10-10", "日本")});
    std::string out = t.Run("key F6\ntext edt_NewYear2 2010\nclick btn_Run3\n");
    EXPECT_TRUE(Has(out, "message: 国を選択してください。")) << out;
    EXPECT_FALSE(fs::exists(t.dir.Path() / "Data/Data_World/Old"));
    // Without an archive and with matches of the year: the archive is made.
    out = t.Run("select cb_TeamW2 日本\nclick btn_Run3\n");
    EXPECT_TRUE(Has(out, "message: 処理が完了しました。")) << out;
    EXPECT_EQ(ReadBytes(t.Old("日本2010")), File({kMatchHeader, N("2010-06-14", "カメルーン")}));
    // No match of the year and no archive: nothing is written.
    out = t.Run("select cb_TeamW2 韓国\nclick btn_Run3\n");
    EXPECT_FALSE(fs::exists(t.Old("韓国2010")));
    EXPECT_EQ(ReadBytes(t.Current("韓国")), File({kMatchHeader, N("2009-10-10", "日本")}));
    // A missing file stops the run.
    fs::remove(t.Current("韓国"));
    out = t.Run("click btn_Run3\n");
    EXPECT_TRUE(
        Has(out, t.Current("韓国").string() + " ファイルが存在しません。処理を中断します。"))
        << out;
    EXPECT_FALSE(Has(out, "処理が完了しました。")) << out;
}

}  // namespace
}  // namespace ks
