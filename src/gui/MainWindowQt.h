#pragma once
// The program's window: draws the window model and forwards each user
// event to its handler, then redraws what changed. No rules live here.
#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gui/Bindings.h"
#include "gui/QtHost.h"
#include "ui/WindowModel.h"

class QAction;
class QWheelEvent;
class QLabel;
class QScrollArea;
class QMenu;

namespace ks::gui {

class SheetGrid;

class MainWindowQt : public QMainWindow {
    Q_OBJECT
  public:
    MainWindowQt(QtHost& host, ui::WindowModel& model);
    ~MainWindowQt() override;

    // Brings every widget up to date with the model.
    void SyncAll();
    void SyncForm();
    void SyncFormColor();
    // Runs a handler as the event loop does (errors shown, program goes
    // on), then redraws.
    void FireHandler(const std::function<void()>& handler);

    QWidget* Canvas() const { return canvas_; }
    // The controls Tab visits, in the order a reader's eye takes: the
    // columns of the screen from left to right, each from top to bottom,
    // and inside each block line by line.
    std::vector<QWidget*> TabChain() const;
    SheetGrid* SheetBody() const { return body_; }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // The window at the designed size, shrunk to the screen's free area and
    // centred in it.
    void FitToScreen(int width, int height);
    // A press anywhere but on an open pick-list (or a button) closes it.
    void ClosePopupsOutside(QWidget* pressed);
    void showEvent(QShowEvent* e) override;
    // The close box asks the model first: unsaved work is offered for
    // saving, and Cancel keeps the window open.
    void closeEvent(QCloseEvent* e) override;
    // A wheel turned over a list or box without the keyboard goes to the
    // scroll box around it instead; true when passed on.
    bool PassWheelOn(QWidget* over, QWheelEvent* e);
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void BuildWidgets();
    void BuildMenu();
    void SyncTimers();

    QtHost& host_;
    ui::WindowModel& model_;
    QWidget* canvas_;
    QScrollArea* scroll_;
    SheetGrid* head_ = nullptr;
    SheetGrid* body_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<std::string, QWidget*> widgets_;
    std::map<QWidget*, ui::Control*> hover_;
    struct MenuBinding {
        ui::Control* control;
        QAction* action;
        uint64_t seen = 0;
    };
    std::vector<MenuBinding> menus_;
    std::map<ui::Timer*, QTimer*> timers_;
    // The status line, at the right end of the menu bar, where it takes no
    // height from the designed screen.
    QLabel* status_ = nullptr;
    uint64_t statusSeen_ = 0;
    uint64_t formSeen_ = 0;
    std::optional<Rgb> formColor_;
    int contentRight_ = 0;  // the right edge of the controls placed on the screen
    bool shown_ = false;
    bool frameGuessed_ = true;  // fitted before the window manager's frame was known
};

}  // namespace ks::gui
