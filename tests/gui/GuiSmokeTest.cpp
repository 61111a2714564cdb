// The Qt window drawn offscreen: it shows the model, starts once, forwards
// clicks and typing to the handlers, and refuses text it cannot store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "TestSupport.h"
#include "demo/DemoData.h"
#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "gui/SheetGrid.h"
#include "ui/WindowModel.h"
#include "ui/club/RankPanel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

// A Qt host whose boxes are recorded instead of shown.
class QuietHost : public gui::QtHost {
  public:
    void ShowMessage(const std::string& t) override { messages.push_back(ToUtf8(t)); }
    void ShowError(const std::string& t) override { errors.push_back(ToUtf8(t)); }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    Date Today() override { return {2012, 2, 29}; }
    std::vector<std::string> messages, errors;
};

struct Gui {
    Gui() : made(demo::MakeDemoTree(dir.Path(), {2012, 2, 29}, nullptr)), model(host, dir.Path()) {
        model.Construct(1366, 768);
        window = std::make_unique<gui::MainWindowQt>(host, model);
        window->show();
        // The deferred start-up runs from the event loop once shown.
        for (int i = 0; i < 20 && model.shell->Timer1.Enabled(); ++i) QApplication::processEvents();
    }
    template <typename T>
    T* Widget(const char* objectText) {
        for (T* w : window->findChildren<T*>())
            if (w->text() == QString::fromUtf8(objectText)) return w;
        return nullptr;
    }
    test::TempDir dir;
    bool made;
    QuietHost host;
    ui::WindowModel model;
    std::unique_ptr<gui::MainWindowQt> window;
};

TEST(Gui, ShowsTheModelAndStartsOnce) {
    Gui g;
    EXPECT_FALSE(g.model.shell->Timer1.Enabled());
    EXPECT_EQ(g.window->windowTitle(), QString::fromUtf8("Kicksight Jリーグ版  Ｊリーグモード"));
    QStringList menus;
    for (QAction* a : g.window->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus.join("|"),
              QString::fromUtf8("ファイル|totoデータ編集|画面|データ|モード|設定|ヘルプ"));
    EXPECT_TRUE(g.host.errors.empty());
}

TEST(Gui, APickListIsOpaqueAndAPressOutsideClosesIt) {
    Gui g;
    QPushButton* opener = nullptr;
    for (QPushButton* b : g.window->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("…") && b->isVisible()) opener = b;
    ASSERT_NE(opener, nullptr);
    QTest::mouseClick(opener, Qt::LeftButton);
    QGroupBox* popup = nullptr;
    for (QGroupBox* box : g.window->findChildren<QGroupBox*>())
        if (box->isVisible() && box->title() == QString::fromUtf8("チーム選択")) popup = box;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->autoFillBackground());
    QTest::mouseClick(g.window->Canvas(), Qt::LeftButton, {}, QPoint(700, 500));
    EXPECT_FALSE(popup->isVisible());
}

// A widget that cannot be seen takes its content when it shows: whatever
// changed while its panel was hidden is there the moment the panel opens,
// and again after it was hidden and changed once more.
TEST(Gui, AHiddenPanelShowsItsContentWhenItOpens) {
    Gui g;
    ui::Control* label = g.model.controls.Find("Label51");
    ui::Control* open = g.model.controls.Find("m7_1");
    ASSERT_TRUE(label && open && open->OnClick);
    auto* shown = g.window->findChild<QLabel*>("Label51");
    ASSERT_NE(shown, nullptr);
    for (const char* caption : {"版 4.00", "版 4.01"}) {
        g.model.Invoke([&] { g.model.overlays->HideOverlays(); });
        g.window->SyncAll();
        ASSERT_FALSE(shown->isVisible());
        label->SetCaption(Sj(caption));
        label->SetFontColor(colors::kYellow);
        g.window->SyncAll();
        g.model.Invoke(open->OnClick);
        g.window->SyncAll();
        ASSERT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), QString::fromUtf8(caption));
        EXPECT_EQ(shown->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
}

TEST(Gui, ButtonsReachTheirHandlers) {
    Gui g;
    QPushButton* b = g.Widget<QPushButton>("Data全表示");
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(ToUtf8(g.model.dataSheetPanel->btn_DataSheet.Caption()), "全表示解除");
    EXPECT_EQ(b->text(), QString::fromUtf8("全表示解除"));
}

TEST(Gui, TypingIntoACellStoresShiftJis) {
    Gui g;
    g.model.SheetCommand(Cmd::Editable, 0);
    g.window->SyncAll();
    gui::SheetGrid* body = g.window->SheetBody();
    QLineEdit* editor = body->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);

    body->OpenEditor(11);
    editor->setText(QString::fromUtf8("ソニー仙台"));
    body->CommitEditor();
    EXPECT_EQ(g.model.sheet[11].text, Sj("ソニー仙台"));

    body->OpenEditor(12);
    editor->setText(QString::fromUtf8("café"));
    body->CommitEditor();
    EXPECT_EQ(g.model.sheet[12].text, "");
    EXPECT_EQ(g.host.messages.size(), 1u);

    // A cell opened and left unchanged keeps its bytes exactly.
    g.model.sheet[13].text = "\xED\x40";  // an NEC-selected IBM code with a duplicate
    g.model.sheet.Touch();
    body->OpenEditor(13);
    body->CommitEditor();
    EXPECT_EQ(g.model.sheet[13].text, "\xED\x40");
}

TEST(Gui, ReadOnlyCellsTakeNoTyping) {
    Gui g;
    gui::SheetGrid* body = g.window->SheetBody();
    QLineEdit* editor = body->findChild<QLineEdit*>();
    body->OpenEditor(20);
    EXPECT_TRUE(editor->isReadOnly());
    editor->setText("x");
    body->CommitEditor();
    EXPECT_EQ(g.model.sheet[20].text, "");
}

TEST(Gui, ForecastSheetsScrollAndTemperaturesTakeDigitsFromTheKeyboard) {
    Gui g;
    // A sheet taller than its box scrolls; its lines live inside the box.
    auto* sheet = g.window->findChild<QScrollArea*>("scb_TotoSheet");
    ASSERT_NE(sheet, nullptr);
    auto* line13 = g.window->findChild<QComboBox*>("cb_TotoHome13");
    ASSERT_NE(line13, nullptr);
    EXPECT_TRUE(sheet->widget()->isAncestorOf(line13));
    EXPECT_GT(sheet->widget()->height(), sheet->height());

    auto* temp = g.window->findChild<QLineEdit*>("edt_Temp1");
    ASSERT_NE(temp, nullptr);
    QTest::keyClicks(temp, "1-2.5");
    EXPECT_EQ(g.model.controls.FindAs<ui::EditBox>("edt_Temp1")->Text(), "125");
    // A paste is not held to the keyboard's filter.
    temp->clear();
    QApplication::clipboard()->setText("-3");
    temp->paste();
    EXPECT_EQ(g.model.controls.FindAs<ui::EditBox>("edt_Temp1")->Text(), "-3");
    // Full-width digits, typed or pasted, are 0-9; the rest of a paste stays.
    temp->clear();
    for (QChar c : QString::fromUtf8("１２ａ")) {
        // Keys beyond ASCII, as an input method delivers them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(temp, &press);
    }
    EXPECT_EQ(temp->text(), "12");
    EXPECT_EQ(g.model.controls.FindAs<ui::EditBox>("edt_Temp1")->Text(), "12");
    temp->clear();
    QApplication::clipboard()->setText(QString::fromUtf8("-５℃"));
    temp->paste();
    EXPECT_EQ(ToUtf8(g.model.controls.FindAs<ui::EditBox>("edt_Temp1")->Text()), "-5℃");
}

TEST(Gui, EveryScreenDrawsFromTheMenu) {
    Gui g;
    for (const char* item : {"m4_1", "m4_2", "m4_3", "m4_4", "m4_5", "m4_6", "m4_7", "m4_8",
                             "m5_1", "m5_2", "m5_3", "m6_2", "m6_3", "m6_4", "N8",   "m6_5",
                             "m3_3", "m3_1", "m3_2", "m6_6", "m7_1", "m7_2", "m7_3", "m6_1"}) {
        SCOPED_TRACE(item);
        g.window->FireHandler(g.model.controls.Find(item)->OnClick);
        QApplication::processEvents();
        EXPECT_FALSE(g.window->grab().isNull());
    }
    EXPECT_TRUE(g.host.errors.empty());
}

}  // namespace
}  // namespace ks

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace ks {
namespace {

int PlaceIn(const std::vector<QWidget*>& chain, const char* name) {
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->objectName() == name) return static_cast<int>(i);
    return -1;
}

// Tab reads the screen as a person does: the screen in front first, line by
// line, and the side bar after it.
TEST(GuiKeyboard, TabFollowsTheScreenOrder) {
    Gui g;
    std::vector<QWidget*> chain = g.window->TabChain();
    const int line1 = PlaceIn(chain, "cb_TotoHome1"), line2 = PlaceIn(chain, "cb_TotoHome2");
    ASSERT_GE(line1, 0);
    EXPECT_LT(line1, 12);
    EXPECT_LT(line1, line2);
    EXPECT_LT(line2, PlaceIn(chain, "cb_TeamJ1"));
    // Pressing Tab walks the same chain.
    chain[line1]->setFocus();
    QTest::keyClick(chain[line1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chain[line1 + 1]);
    QTest::keyClick(chain[line1 + 1], Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), chain[line1]);

    g.window->FireHandler(g.model.controls.Find("m4_2")->OnClick);
    chain = g.window->TabChain();
    const int year = PlaceIn(chain, "edt_DataYear"), home = PlaceIn(chain, "cb_DataHome"),
              away = PlaceIn(chain, "cb_DataAway"), write = PlaceIn(chain, "btn_DataSave");
    ASSERT_GE(year, 0);
    EXPECT_LT(year, home);
    EXPECT_LT(home - year, 8);
    EXPECT_LT(home, away);
    EXPECT_LT(away, write);
    EXPECT_LT(write, PlaceIn(chain, "cb_TeamJ1"));
}

// The data sheet from the keyboard: arrows move the current cell, Enter or F2
// opens it, typing replaces its text, Escape leaves it unchanged.
TEST(GuiKeyboard, SheetCellsOpenFromTheKeyboard) {
    Gui g;
    g.model.SheetCommand(Cmd::Editable, 0);  // an editable sheet
    g.window->SyncAll();
    gui::SheetGrid* body = g.window->SheetBody();
    QLineEdit* editor = body->findChild<QLineEdit*>();
    body->setFocus();
    const int first = body->CurrentCell();
    QTest::keyClick(body, Qt::Key_Right);
    EXPECT_EQ(body->CurrentCell(), first + 1);
    QTest::keyClick(body, Qt::Key_Left);
    EXPECT_EQ(body->CurrentCell(), first);

    QTest::keyClick(body, Qt::Key_F2);
    EXPECT_EQ(body->EditingCell(), first);
    QTest::keyClicks(editor, "ab");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(body->EditingCell(), -1);
    EXPECT_EQ(g.model.sheet[first].text, "");
    EXPECT_TRUE(body->hasFocus());
    // The form's keys still work around the sheet: F2 on the sheet did not
    // switch to the entry screen.
    EXPECT_EQ(g.model.shell->rg_Mode.Index(), 0);

    QTest::keyClick(body, 'x');
    EXPECT_EQ(body->EditingCell(), first);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g.model.sheet[first].text, "x1");
    EXPECT_EQ(body->EditingCell(), first + ks::DataSheet::kColumns);  // Enter goes on down

    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(body, Qt::Key_Up);
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_EQ(body->EditingCell(), first);
    EXPECT_EQ(editor->text(), "x1");
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The rank panel (F1) lies over the side bar: the screen does not get wider
// and the window does not scroll sideways.
TEST(GuiFit, TheRankPanelKeepsTheScreenWidth) {
    Gui g;
    const int width = g.window->Canvas()->width();
    g.window->FireHandler([&] { g.model.FormKeyDown("F1"); });
    EXPECT_TRUE(g.model.rankPanel->pnl_Rank.Visible());
    EXPECT_GT(g.model.shell->Form1.Geometry().width, width);
    EXPECT_EQ(g.window->Canvas()->width(), width);
    EXPECT_LE(width, g.model.shell->pnl_Width1.Geometry().width);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// A results page pasted from the clipboard keeps its Japanese, and the run
// logs what it wrote; a long paste is taken whole.
TEST(GuiImport, APastedPageIsImported) {
    Gui g;
    test::WriteLines(g.dir.Path() / "Data/Data_Search/J_League.txt",
                     {"鹿島,鹿島アントラーズ", "浦和,浦和レッズ"});
    test::WriteLines(g.dir.Path() / "Data/Data_Search/J_Studium.txt",
                     {"カシマ,県立カシマサッカースタジアム"});
    g.window->FireHandler(g.model.controls.Find("m4_2")->OnClick);
    g.window->FireHandler(g.model.controls.Find("btn_Import")->OnClick);
    g.model.controls.FindAs<ui::ItemList>("rg_WEB")->SetIndex(3);  // J's GOAL, Chrome
    g.window->SyncAll();
    QString page = QString::fromUtf8(
        "3月3日\t鹿島アントラーズ\t2-0\t浦和レッズ\t県立カシマサッカースタジアム\n-\n");
    for (int i = 0; i < 5000; ++i) page += QString::fromUtf8("広告・ニュース %1\n").arg(i);
    // A character Shift-JIS lacks does not refuse the paste: it is left out
    // and counted.
    page += QString::fromUtf8("© 2026\n");
    QApplication::clipboard()->setText(page);
    auto* memo = g.window->findChild<QPlainTextEdit*>("m_Data2");
    ASSERT_NE(memo, nullptr);
    memo->paste();
    EXPECT_EQ(g.model.controls.FindAs<ui::Memo>("m_Data2")->Lines().size(), 5003u);
    QTest::mouseClick(g.window->findChild<QPushButton*>("btn_Copy2"), Qt::LeftButton);
    auto* log = g.window->findChild<QPlainTextEdit*>("m_CopyEnd");
    EXPECT_EQ(log->toPlainText(),
              QString::fromUtf8("鹿島書込済\n貼り付けた文字のうち1文字（Shift-JIS "
                                "にない文字や制御文字）を除いて読みました\n\n1試合書込"));
    EXPECT_NE(ToUtf8(test::ReadBytes(g.dir.Path() / "Data/Data_Team/Games/鹿島.txt"))
                  .find(",03,03,浦和,2,0,○,J1,カシマ,"),
              std::string::npos);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// What the window's backing store holds: the pixels a person sees.
QImage OnScreenNow(QWidget* window) {
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
// The same once the event loop has painted what is pending (a widget just
// shown asks for its paint through a posted event, which posts another).
QImage OnScreen(QWidget* window) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return OnScreenNow(window);
}
QImage DrawnAfresh(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Only what changed is painted again, so after each kind of change the
// screen must show what drawing the whole window afresh shows.
TEST(GuiPaint, TheScreenMatchesAFreshDrawingAfterEachChange) {
    Gui g;
    auto& club = g.model.sideBar->cb_TeamJ1;
    auto pick = [&](const char* name) {
        club.SetIndex(club.Find(Sj(name)));
        g.window->FireHandler(club.OnChange);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"start-up", [] {}},
        {"a club fills the sheet", [&] { pick("鹿島"); }},
        {"another club changes part of it", [&] { pick("浦和"); }},
        {"a cell typed into",
         [&] {
             g.window->FireHandler([&] { g.model.SheetCommand(Cmd::Editable, 0); });
             gui::SheetGrid* body = g.window->SheetBody();
             body->OpenEditor(15);
             body->findChild<QLineEdit*>()->setText("7");
             body->CommitEditor();
         }},
        {"the entry screen",
         [&] { g.window->FireHandler(g.model.controls.Find("m4_2")->OnClick); }},
        {"data read with its busy panel",
         [&] { g.window->FireHandler(g.model.controls.Find("btn_DataRead")->OnClick); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        const QImage screen = OnScreen(g.window.get()), fresh = DrawnAfresh(g.window.get());
        ASSERT_EQ(screen.size(), fresh.size());
        EXPECT_TRUE(screen == fresh);
    }
}

// Long work shows its busy text while it runs, not only once it ends.
TEST(GuiPaint, LongWorkShowsTheBusyPanelWhileItRuns) {
    Gui g;
    auto* busy = g.window->findChild<QWidget*>("p_Save");
    ASSERT_NE(busy, nullptr);
    QApplication::processEvents();
    QTest::qWait(2 * gui::QtHost::kRepaintInterval.count());
    QImage before, during;
    g.window->FireHandler([&] {
        const QImage screenBefore = OnScreenNow(g.window.get());
        g.model.ShowBusy("ステータス計算中");
        // Nothing but the handler runs here: no event loop paints.
        const QRect place(busy->mapTo(g.window.get(), QPoint(0, 0)), busy->size());
        before = screenBefore.copy(place);
        during = OnScreenNow(g.window.get()).copy(place);
        ASSERT_TRUE(busy->isVisible());
        EXPECT_TRUE(during == DrawnAfresh(g.window.get()).copy(place));
        g.model.HideBusy();
    });
    EXPECT_FALSE(during == before);
}

// The status line sits at the right end of the menu bar, taking no height
// from the designed screen, and shows what the last write saved.
TEST(GuiStatusLine, ShowsTheLastWriteBesideTheMenus) {
    Gui g;
    auto* status = g.window->findChild<QLabel*>("p_Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QString());
    g.window->FireHandler([&] { g.model.SayDone({Sj("鹿島.txt"), "", Sj("浦和.txt")}); });
    EXPECT_EQ(status->text(), QString::fromUtf8("保存しました（鹿島.txt、浦和.txt）"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->parentWidget(), g.window->menuBar());
    EXPECT_TRUE(g.window->menuBar()->rect().contains(status->geometry()));
}

}  // namespace
}  // namespace ks
