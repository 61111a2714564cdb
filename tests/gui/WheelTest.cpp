// The mouse wheel over the forecast sheet: a list or box takes it only
// while it has the keyboard; passing over one, the wheel scrolls the sheet
// it sits in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "TestSupport.h"
#include "demo/DemoData.h"
#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "ui/WindowModel.h"
#include "ui/frame/Shell.h"

namespace ks {
namespace {

// Discards every message and error and answers yes to every question, so no modal box can block
// the run; Today is fixed to the date the demo tree is built for.
class QuietHost : public gui::QtHost {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    Date Today() override { return {2012, 2, 29}; }
};

// Members are built in the order they are declared: dir before made, because made writes into
// dir.Path(), and host and dir before model, which uses both. Events are then pumped until Timer1
// stops or 20 rounds pass.
struct Window {
    Window()
        : made(demo::MakeDemoTree(dir.Path(), {2012, 2, 29}, nullptr)), model(host, dir.Path()) {
        model.Construct(1366, 768);
        window = std::make_unique<gui::MainWindowQt>(host, model);
        window->show();
        for (int i = 0; i < 20 && model.shell->Timer1.Enabled(); ++i) QApplication::processEvents();
    }
    template <typename T>
    T* Named(const char* name) {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    test::TempDir dir;
    bool made;
    QuietHost host;
    ui::WindowModel model;
    std::unique_ptr<gui::MainWindowQt> window;
};

// One notch down over the middle of `w`.
void Wheel(QWidget* w) {
    // One notch is an angle delta of 120; the negative y value means the wheel turns down, toward
    // the user. The point is the widget's centre, also mapped to global coordinates.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

TEST(Wheel, OverABoxWithoutTheKeyboardItScrollsTheSheet) {
    Window g;
    auto* sheet = g.Named<QScrollArea>("scb_TotoSheet");
    ASSERT_NE(sheet, nullptr);
    QScrollBar* bar = sheet->verticalScrollBar();
    // If the sheet fitted inside its box, the bar could not move and the check that it scrolled
    // would mean nothing.
    ASSERT_GT(bar->maximum(), 0) << "the toto sheet is taller than its box";
    for (const char* name : {"cb_TotoHome7", "cb_TotoAway7", "cb_TotoCate7"}) {
        auto* box = g.Named<QComboBox>(name);
        ASSERT_NE(box, nullptr) << name;
        // StrongFocus takes focus from Tab and clicks but not from the wheel, so the notch must
        // pass over the box without focusing it.
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << name;
        // The bar goes back to the top for each box, so each box's own notch has to move it.
        bar->setValue(0);
        const int index = box->currentIndex();
        Wheel(box);
        EXPECT_EQ(box->currentIndex(), index) << name;
        EXPECT_GT(bar->value(), 0) << name;
    }
    // The model's line is untouched too.
    EXPECT_EQ(g.model.controls.FindAs<ui::ComboBox>("cb_TotoHome7")->Index(), 0);
}

TEST(Wheel, ABoxWithTheKeyboardTakesIt) {
    Window g;
    g.window->activateWindow();
    // An offscreen window is not active on its own, and setFocus only gives keyboard focus inside
    // an active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.window.get()));
    auto* box = g.Named<QComboBox>("cb_TotoHome7");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const int index = box->currentIndex();
    Wheel(box);
    // With focus, one notch down moves the box to the next item instead of scrolling the sheet.
    EXPECT_EQ(box->currentIndex(), index + 1);
}

}  // namespace
}  // namespace ks
