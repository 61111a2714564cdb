// What the window shows, kept in one place: the mode, the sheet in view and
// the file each sheet shows, as the mode switch and the loaders leave it;
// and what a save then writes, asks or leaves alone. Also the events that
// several parts listen to.
#include <functional>
#include <vector>

#include "DriverSession.h"
#include "core/Convert.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/kit/Event.h"

namespace ks {
namespace {

using ks::Pool;
using test::ReadBytes;
using test::Session;
using test::TotoScript;
using test::WriteBytes;
using ui::SheetKind;

bool Has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

const char* const kReloaded =
    "question: 警告: シートのクラブの一覧が読み直され、読み込んだファイルのクラブは選択に戻ってい"
    "ます。このファイルに上書きすると、ファイルのクラブは消えます。保存しますか？";
const char* const kLostNames =
    "question: 警告: 「名無し」はチームの一覧になかったため、シートでは選択に戻っています。このファ"
    "イルに上書きすると、これらのクラブは消えます。保存しますか？";
const char* const kChanged =
    "question: 警告: このファイルは読み込んだ後で書き換えられています。上書きすると、その変更は消え"
    "ます。保存しますか？";

// Each way the state changes, from a toto round 512 saved and a hand-made
// round 513 (one club no list holds) beside it: what the state then says,
// and what saving the forecast over 第512回 (or 513) does, answering every
// question but the overwrite one with No.
TEST(ShownState, EachChangeDecidesWhatASaveOverTheLoadedRoundDoes) {
    struct Case {
        const char* name;
        const char* between;
        SheetKind sheet;
        Pool pool;
        const char* totoFile;  // what the toto sheet shows, "" for none
        bool reset;
        const char* target;    // the file saved over
        const char* question;  // asked after the overwrite question; null: written
        const char* save = "btn_TotoOutput";
    } cases[] = {
        {"round loaded", "open 第512回.txt\nclick m2_2\n", SheetKind::Toto, Pool::Toto,
         "第512回.txt", false, "第512回.txt", nullptr},
        {"result editing loaded", "open 第512回.txt\nclick m2_5\n", SheetKind::Toto, Pool::Toto,
         "第512回.txt", false, "第512回.txt", nullptr, "btn_TotoSave"},
        {"saved under another name",
         "open 第512回.txt\nclick m2_2\nsave b.txt\nclick btn_TotoOutput\n", SheetKind::Toto,
         Pool::Toto, "b.txt", false, "第512回.txt", nullptr},
        {"unknown club put on 選択", "open 第513回.txt\nclick m2_2\n", SheetKind::Toto, Pool::Toto,
         "第513回.txt", true, "第513回.txt", kLostNames},
        {"club lists read again", "open 第512回.txt\nclick m2_2\ncommand 0 0\n", SheetKind::Toto,
         Pool::Toto, "第512回.txt", true, "第512回.txt", kReloaded},
        {"World Cup mode", "open 第512回.txt\nclick m2_2\nclick m5_5\n", SheetKind::Toto,
         Pool::Toto, "第512回.txt", true, "第512回.txt", kReloaded},
        {"file written since it was read", "open 第512回.txt\nclick m2_2\n", SheetKind::Toto,
         Pool::Toto, "第512回.txt", false, "第512回.txt", kChanged},
        {"data-sheet file shown", "open 第512回.txt\nclick m2_2\nselect cb_TeamJ1 鹿島\n",
         SheetKind::Toto, Pool::Toto, "第512回.txt", false, "第512回.txt", nullptr},
        {"data-edit mode", "open 第512回.txt\nclick m2_2\nclick m4_8\n", SheetKind::Data,
         Pool::Toto, "第512回.txt", false, "第512回.txt", nullptr},
        {"round saved", "", SheetKind::Toto, Pool::Toto, "第512回.txt", false, "第512回.txt",
         nullptr},
    };
    for (const Case& c : cases) {
        Session s;
        const fs::path folder = s.dir.Path() / "Data/Data_Toto";
        s.Run(TotoScript("512") + "click btn_TotoOutput\n");
        WriteBytes(folder / "第513回.txt",
                   Sj("toto,第513回, , , , , , ,\r\nカテゴリー,\r\nJ1,浦和,名無し,○,\r\n"));
        s.Run(c.between);
        if (std::string(c.name) == "file written since it was read")
            WriteBytes(folder / "第512回.txt", ReadBytes(folder / "第512回.txt") + "\r\n");
        const ui::Shown& shown = s.window.shown;
        EXPECT_EQ(shown.Sheet(), c.sheet) << c.name;
        EXPECT_EQ(shown.PoolInView(), c.pool) << c.name;
        const ui::Shown::File* toto = shown.FileOf(Pool::Toto);
        EXPECT_EQ(toto ? toto->path.filename().string() : "", c.totoFile) << c.name;
        EXPECT_EQ(toto && toto->reset, c.reset) << c.name;

        const fs::path target = folder / c.target;
        const std::string before = ReadBytes(target);
        // The save of the sheet; in the data-edit mode the sheet head is
        // the toto sheet's still.
        const std::string click = std::string("click ") + c.save + "\n";
        const std::string out =
            s.Run(std::string("save ") + c.target + "\nanswer yes\nanswer no\n" + click);
        if (c.question) {
            EXPECT_TRUE(Has(out, std::string(c.question) + " -> no\n")) << c.name << "\n" << out;
            EXPECT_EQ(ReadBytes(target), before) << c.name;
            // Yes writes the sheet as it stands, and the sheet then shows
            // the file written, all of it.
            s.Run(std::string("save ") + c.target + "\n" + click);
            EXPECT_NE(ReadBytes(target), before) << c.name;
            ASSERT_TRUE(shown.FileOf(Pool::Toto)) << c.name;
            EXPECT_FALSE(shown.FileOf(Pool::Toto)->reset) << c.name;
            EXPECT_EQ(shown.FileOf(Pool::Toto)->stamp, StampOf(ReadBytes(target))) << c.name;
        } else {
            EXPECT_FALSE(Has(out, "question: 警告: この")) << c.name << "\n" << out;
            EXPECT_FALSE(Has(out, "question: 警告: シート")) << c.name << "\n" << out;
            EXPECT_TRUE(Has(out, "上書き保存しますか？ -> yes\n")) << c.name << "\n" << out;
        }
    }
}

// The sheet in view follows the mode switch alone; the file each forecast
// sheet shows stays with that sheet, and a save writes the sheet in view.
TEST(ShownState, TheModeSwitchChoosesTheSheetASaveWrites) {
    Session s;
    s.Run(TotoScript("512") + "click btn_TotoOutput\n");
    const fs::path toto = s.dir.Path() / "Data/Data_Toto/第512回.txt";
    const std::string totoBytes = ReadBytes(toto);
    s.Run("open 第512回.txt\nclick m2_2\n");
    struct Step {
        const char* name;
        std::function<void()> act;
        int mode;
        SheetKind sheet;
        Pool pool;
    } steps[] = {
        {"mini toto", [&] { s.Run("click btn_MiniChg\n"); }, 11, SheetKind::Mini, Pool::Mini},
        {"data edit keeps the forecast area",
         [&] { s.window.modeSwitch->EnterMode(ui::Mode::DataEdit); }, 3, SheetKind::Data,
         Pool::Mini},
        {"GOAL3 results", [&] { s.window.modeSwitch->EnterMode(ui::Mode::GoalResultEdit); }, 14,
         SheetKind::Goal3, Pool::Goal3},
        {"match entry", [&] { s.window.modeSwitch->EnterMode(ui::Mode::MatchEntry); }, 1,
         SheetKind::Data, Pool::Toto},
        {"toto again", [&] { s.Run("click btn_TotoChg\n"); }, 0, SheetKind::Toto, Pool::Toto},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(s.window.shown.Mode(), step.mode) << step.name;
        EXPECT_EQ(s.window.shown.Sheet(), step.sheet) << step.name;
        EXPECT_EQ(s.window.shown.PoolInView(), step.pool) << step.name;
        // The toto sheet's round stays its own through every switch.
        ASSERT_TRUE(s.window.shown.FileOf(Pool::Toto)) << step.name;
        EXPECT_FALSE(s.window.shown.FileOf(Pool::Toto)->reset) << step.name;
    }
    // From the mini toto sheet the save proposes and writes a mini round;
    // the toto round is left as it was.
    s.Run("click btn_MiniChg\ntext edt_TotoCnt 60\n");
    const std::string out = s.Run("save m60\nclick btn_TotoOutput\n");
    EXPECT_TRUE(Has(out, "save-dialog: Data/Data_MiniToto | mini第60回")) << out;
    EXPECT_TRUE(fs::exists(s.dir.Path() / "Data/Data_MiniToto/m60.txt"));
    EXPECT_EQ(ReadBytes(toto), totoBytes);
    ASSERT_TRUE(s.window.shown.FileOf(Pool::Mini));
    EXPECT_EQ(s.window.shown.FileOf(Pool::Mini)->path.filename(), "m60.txt");
}

// The data sheet's file: a view that shows a whole file sets it, with the
// stamp of what was read; anything else on the sheet takes it away, and
// the data-edit save then writes nothing.
TEST(ShownState, TheDataSheetShowsAFileOnlyWhileAViewShowsItWhole) {
    Session s;
    const fs::path kashima = s.Games("鹿島");
    s.Run("select cb_TeamJ1 鹿島\n");
    const ui::Shown::File* data = s.window.shown.FileOf(SheetKind::Data);
    ASSERT_TRUE(data);
    EXPECT_TRUE(fs::equivalent(data->path, kashima));
    EXPECT_EQ(data->stamp, StampOf(ReadBytes(kashima)));

    // The save writes that file and keeps the stamp of what it wrote.
    s.Run("click m4_8\nclick btn_DataWrite\n");
    ASSERT_TRUE(s.window.shown.FileOf(SheetKind::Data));
    EXPECT_EQ(s.window.shown.FileOf(SheetKind::Data)->stamp, StampOf(ReadBytes(kashima)));

    const std::string written = ReadBytes(kashima);
    s.Run("command 1 0\n");
    EXPECT_FALSE(s.window.shown.FileOf(SheetKind::Data));
    const std::string out = s.Run("click btn_DataWrite\n");
    EXPECT_FALSE(Has(out, "save-dialog")) << out;
    EXPECT_EQ(ReadBytes(kashima), written);
}

TEST(Event, ListenersAreCalledInOrderWhileTheirHandlesLive) {
    ui::Event<int> changed;
    std::vector<std::string> calls;
    ui::Connection a = changed.Connect([&](int v) { calls.push_back("a" + IntToStr(v)); });
    {
        ui::Connection b = changed.Connect([&](int v) { calls.push_back("b" + IntToStr(v)); });
        changed(1);
    }
    changed(2);
    a.Disconnect();
    changed(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(Event, AListenerMayDropAnotherWhileTheEventIsRaised) {
    ui::Event<> raised;
    std::vector<std::string> calls;
    ui::Connection second, late;
    ui::Connection first = raised.Connect([&] {
        calls.push_back("first");
        second.Disconnect();
        // Connected now, called from the next raise on.
        late = raised.Connect([&] { calls.push_back("late"); });
    });
    second = raised.Connect([&] { calls.push_back("second"); });
    raised();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    first.Disconnect();
    calls.clear();
    raised();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(Event, AHandleMayOutliveItsEvent) {
    ui::Connection kept;
    {
        ui::Event<> gone;
        kept = gone.Connect([] {});
        EXPECT_TRUE(kept.Connected());
    }
    kept.Disconnect();
    EXPECT_FALSE(kept.Connected());
}

// The sheets raise what happens on their lines; the ticket panel and the
// chance labels follow without touching the sheets' controls.
TEST(ScreenEvents, AClubChosenOnALineIsRaisedForItsPoolAndLine) {
    Session s;
    std::vector<std::pair<Pool, int>> changes;
    std::vector<Pool> ticks;
    ui::Connection c = s.window.events.lineClubsChanged.Connect(
        [&](Pool p, int line) { changes.emplace_back(p, line); });
    ui::Connection t = s.window.events.pickTicked.Connect([&](Pool p) { ticks.push_back(p); });
    s.window.Invoke(s.C("cb_TotoAway3").OnChange);
    s.window.Invoke(s.C("cb_MiniBHome2").OnChange);
    s.window.Invoke(s.C("cb_GoalCate4").OnChange);
    s.window.Invoke(s.C("cb_Toto1_1").OnClick);
    s.window.Invoke(s.C("cb_Goal6_4").OnClick);
    EXPECT_EQ(changes, (std::vector<std::pair<Pool, int>>{
                           {Pool::Toto, 2}, {Pool::Mini, 6}, {Pool::Goal3, 3}}));
    EXPECT_EQ(ticks, (std::vector<Pool>{Pool::Toto, Pool::Goal3}));
}

}  // namespace
}  // namespace ks
