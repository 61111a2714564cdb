#include "gui/MainWindowQt.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "gui/QtText.h"
#include "gui/SheetGrid.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"

namespace ks::gui {

MainWindowQt::MainWindowQt(QtHost& host, ui::WindowModel& model) : host_(host), model_(model) {
    canvas_ = new QWidget(this);
    canvas_->setAutoFillBackground(true);
    // The bare window takes the mouse-move of the hover looks.
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    // The designed screen keeps its size: a larger window shows it centred
    // on the background colour, a smaller one scrolls it.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(canvas_);
    setCentralWidget(scroll_);
    BuildMenu();
    status_ = new QLabel(menuBar());
    status_->setObjectName(QString::fromStdString(model_.shell->p_Status.Name()));
    status_->setContentsMargins(8, 0, 8, 0);
    // A fixed width beside the menus: the corner keeps its place whatever
    // the text.
    status_->setFixedWidth(560);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    menuBar()->setCornerWidget(status_, Qt::TopRightCorner);
    // The window's colours before its widgets, and each widget's own as it
    // is made: a colour set then has no children yet to pass it on to.
    SyncFormColor();
    BuildWidgets();
    host_.SetWindow(this, [this] { SyncAll(); });
    qApp->installEventFilter(this);
    SyncAll();
}

MainWindowQt::~MainWindowQt() {
    qApp->removeEventFilter(this);
    host_.SetWindow(nullptr, {});
}

void MainWindowQt::FireHandler(const std::function<void()>& handler) {
    if (!handler) return;
    model_.Invoke(handler);
    SyncAll();
}

void MainWindowQt::BuildMenu() {
    std::map<std::string, QMenu*> menus;
    for (ui::Control* c : model_.controls.All()) {
        if (c->GetKind() != ui::Kind::MenuItem) continue;
        QAction* action;
        if (c->Parent().empty()) {
            QMenu* m = menuBar()->addMenu(Q(c->Caption()));
            menus[c->Name()] = m;
            action = m->menuAction();
        } else {
            auto it = menus.find(c->Parent());
            if (it == menus.end()) continue;
            // An item with items of its own opens a submenu.
            action = it->second->addAction(Q(c->Caption()));
            connect(action, &QAction::triggered, this, [this, c] { FireHandler(c->OnClick); });
        }
        menus_.push_back({c, action});
    }
}

void MainWindowQt::BuildWidgets() {
    Fire fire = [this](const std::function<void()>& h) { FireHandler(h); };
    std::vector<ui::Control*> pending;
    for (ui::Control* c : model_.controls.All()) {
        if (c == &model_.shell->Form1) continue;  // the window itself
        if (c->GetKind() == ui::Kind::Timer) {
            auto* t = static_cast<ui::Timer*>(c);
            auto* qt = new QTimer(this);
            qt->setInterval(0);
            connect(qt, &QTimer::timeout, this, [this, t] {
                if (t->Enabled()) FireHandler(t->OnTimer);
                SyncTimers();
            });
            timers_[t] = qt;
            continue;
        }
        if (c->Geometry().width <= 0 || c->GetKind() == ui::Kind::MenuItem)
            continue;  // not placed on screen
        // (The hidden width markers of the design do not count.)
        if (c->Parent().empty() && c != &model_.shell->pnl_Width1 && c != &model_.shell->pnl_Width2)
            contentRight_ = std::max(contentRight_, c->Geometry().left + c->Geometry().width);
        pending.push_back(c);
    }
    // Parents before children, whatever order the screens registered them
    // in; registration order is the drawing order among siblings.
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        std::vector<ui::Control*> later;
        for (ui::Control* c : pending) {
            QWidget* parent = canvas_;
            if (!c->Parent().empty()) {
                auto it = widgets_.find(c->Parent());
                if (it == widgets_.end()) {
                    later.push_back(c);
                    continue;
                }
                parent = it->second;
            }
            auto b = CreateBinding(*c, parent, fire);
            progress = true;
            if (!b) continue;
            b->Sync();
            widgets_[c->Name()] = b->Container();
            if (c->OnMouseMove) b->widget->installEventFilter(this);
            if (c->OnMouseMove) hover_[b->widget] = c;
            bindings_.push_back(std::move(b));
        }
        pending.swap(later);
    }

    // The data sheet: its header row and its scrolling body.
    auto& screen = *model_.dataSheetPanel;
    auto fill = [](QWidget* host, QWidget* child) {
        auto* l = new QVBoxLayout(host);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(child);
    };
    head_ = new SheetGrid(model_.sheet, 0, 0);
    body_ = new SheetGrid(model_.sheet, 1, ks::DataSheet::kRows - 1);
    fill(widgets_.at(screen.scb_DataSheet_Head.Name()), head_);
    fill(widgets_.at(screen.scb_DataSheet.Name()), body_);
    for (SheetGrid* g : {head_, body_}) {
        g->onCellEdited = [this](int) { SyncAll(); };
        g->onRefused = [this](const QString& m) { host_.ShowMessage(FromQ(m).value_or("")); };
    }
}

void MainWindowQt::SyncTimers() {
    for (auto& [t, qt] : timers_) {
        bool run = shown_ && t->Enabled() && t->OnTimer;
        if (run && !qt->isActive()) qt->start();
        if (!run && qt->isActive()) qt->stop();
    }
}

void MainWindowQt::SyncAll() {
    SyncForm();
    for (auto& b : bindings_) b->Sync();
    for (MenuBinding& m : menus_) {
        if (m.control->Version() == m.seen) continue;
        m.seen = m.control->Version();
        m.action->setText(Q(m.control->Caption()));
        m.action->setEnabled(m.control->Enabled());
        m.action->setVisible(m.control->Visible());
    }
    if (const ui::Panel& st = model_.shell->p_Status; st.Version() != statusSeen_) {
        statusSeen_ = st.Version();
        status_->setText(Q(st.Caption()));
    }
    if (head_) head_->SyncFromModel();
    if (body_) body_->SyncFromModel();
    SyncTimers();
}

void MainWindowQt::SyncForm() {
    const ui::Panel& form = model_.shell->Form1;
    if (form.Version() != formSeen_) {
        formSeen_ = form.Version();
        setWindowTitle(Q(form.Caption()));
        SyncFormColor();
        const ui::Rect& r = form.Geometry();
        // The rank panel widens the window's design, but lies over the side
        // bar: the screen is only as wide as what is placed on it, so it
        // never scrolls sideways for nothing.
        const int width =
            std::min(r.width, std::max(contentRight_, model_.shell->pnl_Width1.Geometry().width));
        canvas_->setFixedSize(width, r.height - menuBar()->sizeHint().height());
        if (!shown_) FitToScreen(r.width, r.height);
    }
}

void MainWindowQt::SyncFormColor() {
    const Rgb color = model_.shell->Form1.Color();
    if (formColor_ && *formColor_ == color) return;
    formColor_ = color;
    SetColors(canvas_, color, colors::kBlack);
    SetColors(scroll_->viewport(), color, colors::kBlack);
    scroll_->viewport()->setAutoFillBackground(true);
}

void MainWindowQt::FitToScreen(int width, int height) {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        resize(width, height);
        return;
    }
    // The designed size, but never more than the screen's free area less the
    // frame the window manager adds; the designed screen scrolls inside a
    // smaller window. The frame is known only once the window manager has
    // put it around the window: until then a usual title bar is assumed,
    // and the window is fitted again when the real frame arrives.
    const QRect avail = s->availableGeometry();
    const QRect frame = frameGeometry(), inner = geometry();
    int frameW = frame.width() - inner.width(), frameH = frame.height() - inner.height();
    frameGuessed_ = !isVisible() || (frameW == 0 && frameH == 0);
    if (frameGuessed_) {
        frameW = 8;
        frameH = 32;
    }
    // A fractional scale rounds the frame's pixels: keep one more in hand.
    const double ratio = devicePixelRatioF();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const int w = std::min(width, avail.width() - frameW - slack);
    const int h = std::min(height, avail.height() - frameH - slack);
    resize(w, h);
    move(avail.left() + std::max(0, (avail.width() - w - frameW) / 2),
         avail.top() + std::max(0, (avail.height() - h - frameH) / 2));
}

bool MainWindowQt::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    // The window manager's frame has arrived: fit once more with it.
    if (frameGuessed_ && shown_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        frameGeometry() != geometry()) {
        const ui::Rect& r = model_.shell->Form1.Geometry();
        FitToScreen(r.width, r.height);
        frameGuessed_ = false;  // once: the user may move and size it freely
    }
    return handled;
}

void MainWindowQt::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        // The real frame is known now: fit again once it has been drawn.
        const ui::Rect& r = model_.shell->Form1.Geometry();
        QTimer::singleShot(0, this, [this, r] { FitToScreen(r.width, r.height); });
        // The deferred start-up runs once the window is on screen.
        SyncTimers();
    }
}

namespace {

// Widgets Tab stops at: shown, enabled, taking focus from Tab; scroll boxes
// and charts are containers, not stops; of a radio group only the chosen
// item (the arrows move within the group).
bool TabStop(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (qobject_cast<QScrollArea*>(w) || qobject_cast<QGraphicsView*>(w)) return false;
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (QButtonGroup* g = radio->group()) {
            QAbstractButton* chosen = g->checkedButton();
            if (!chosen && !g->buttons().isEmpty()) chosen = g->buttons().first();
            return chosen == radio;
        }
    }
    return true;
}

// Sorts `items` into lines (centres less than `tolerance` apart) from top to
// bottom, each line from left to right.
template <typename T>
void ReadingOrder(std::vector<T>& items, int tolerance) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    for (size_t first = 0; first < items.size();) {
        size_t end = first + 1;
        while (end < items.size() &&
               items[end].rect.center().y() - items[first].rect.center().y() < tolerance)
            ++end;
        std::stable_sort(items.begin() + first, items.begin() + end,
                         [](const T& a, const T& b) { return a.rect.left() < b.rect.left(); });
        first = end;
    }
}

}  // namespace

std::vector<QWidget*> MainWindowQt::TabChain() const {
    // The blocks of the screen are the widgets placed straight on it.
    struct Placed {
        QWidget* w;
        QRect rect;
    };
    std::map<QWidget*, std::vector<Placed>> byBlock;
    for (QWidget* w : canvas_->findChildren<QWidget*>()) {
        if (!TabStop(w)) continue;
        // A stop inside a stop (a cell's editor) is part of it.
        bool inner = false;
        QWidget* block = w;
        while (block->parentWidget() && block->parentWidget() != canvas_) {
            block = block->parentWidget();
            inner = inner || TabStop(block);
        }
        if (inner || block->parentWidget() != canvas_) continue;
        byBlock[block].push_back({w, QRect(w->mapTo(block, QPoint(0, 0)), w->size())});
    }
    std::vector<Placed> blocks;
    for (auto& [block, stops] : byBlock) {
        ReadingOrder(stops, 10);
        blocks.push_back({block, block->geometry()});
    }
    // Columns: blocks whose left edges lie within 64 pixels of the first
    // block of the column; then each column from top to bottom.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Placed& a, const Placed& b) {
        return a.rect.left() < b.rect.left();
    });
    std::vector<QWidget*> chain;
    for (size_t first = 0; first < blocks.size();) {
        size_t end = first + 1;
        while (end < blocks.size() && blocks[end].rect.left() - blocks[first].rect.left() < 64)
            ++end;
        std::stable_sort(
            blocks.begin() + first, blocks.begin() + end,
            [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
        for (size_t i = first; i < end; ++i)
            for (const Placed& p : byBlock[blocks[i].w]) chain.push_back(p.w);
        first = end;
    }
    return chain;
}

bool MainWindowQt::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> chain = TabChain();
    if (chain.empty()) return QMainWindow::focusNextPrevChild(next);
    QWidget* focus = QApplication::focusWidget();
    // A stop's inner widget (a cell's editor, a combo's line) counts as the
    // stop.
    auto at = std::find_if(chain.begin(), chain.end(), [focus](QWidget* w) {
        return w == focus || (focus && w->isAncestorOf(focus));
    });
    const int n = static_cast<int>(chain.size());
    int i = at == chain.end() ? (next ? n - 1 : 0) : static_cast<int>(at - chain.begin());
    i = (i + (next ? 1 : n - 1)) % n;
    chain[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Scroll every box it sits in so that it shows.
    for (QWidget* p = chain[i]->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(chain[i]);
    return true;
}

namespace {

// The list or box a wheel turned over `w` would change: a combo box, a
// spin box, a list (the wheel reaches a list through its viewport); null
// for anything else.
QWidget* WheelTaker(QWidget* w) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QListView*>(w))
        return w;
    if (auto* list = qobject_cast<QListView*>(w->parentWidget()); list && list->viewport() == w)
        return list;
    return nullptr;
}

}  // namespace

bool MainWindowQt::PassWheelOn(QWidget* over, QWheelEvent* e) {
    // Dialogs keep the toolkit's own wheel.
    if (over->window() != this) return false;
    QWidget* box = WheelTaker(over);
    if (!box || box->hasFocus()) return false;
    // A list or box takes the wheel only while it has the keyboard: passing
    // over it, the wheel scrolls the sheet (or box) it sits in.
    for (QWidget* p = box->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) {
            QCoreApplication::sendEvent(area->viewport(), e);
            break;
        }
    e->accept();
    return true;
}

void MainWindowQt::closeEvent(QCloseEvent* e) {
    bool mayClose = host_.Quitting();
    if (!mayClose) FireHandler([&] { mayClose = model_.CloseQuery(); });
    if (mayClose)
        e->accept();
    else
        e->ignore();
}

void MainWindowQt::ClosePopupsOutside(QWidget* pressed) {
    if (pressed->window() != this) return;
    ui::PickPopups& popups = *model_.pickPopups;
    bool open = false;
    for (ui::RadioGroup* p :
         {&popups.rgTeam, &popups.rgTeam2, &popups.rgTeam4, &popups.rgStudium}) {
        if (!p->Visible()) continue;
        open = true;
        auto it = widgets_.find(p->Name());
        if (it != widgets_.end() && (it->second == pressed || it->second->isAncestorOf(pressed)))
            return;
    }
    // Buttons open, toggle and close the pick-lists themselves.
    if (!open || qobject_cast<QAbstractButton*>(pressed)) return;
    popups.HideAll();
    SyncAll();
}

bool MainWindowQt::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::Enter) {
        auto it = hover_.find(static_cast<QWidget*>(obj));
        if (it != hover_.end() && it->second->OnMouseMove) FireHandler(it->second->OnMouseMove);
    }
    if (obj == canvas_ && ev->type() == QEvent::MouseMove) {
        const auto& form = model_.shell->Form1;
        if (form.OnMouseMove) FireHandler(form.OnMouseMove);
    }
    if (ev->type() == QEvent::MouseButtonPress && obj->isWidgetType())
        ClosePopupsOutside(static_cast<QWidget*>(obj));
    if (ev->type() == QEvent::Wheel && obj->isWidgetType() &&
        PassWheelOn(static_cast<QWidget*>(obj), static_cast<QWheelEvent*>(ev)))
        return true;
    if (ev->type() == QEvent::KeyPress && isActiveWindow()) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const char* key = nullptr;
        switch (k->key()) {
            case Qt::Key_Escape:
                key = "ESC";
                break;
            case Qt::Key_F1:
                key = "F1";
                break;
            case Qt::Key_F2:
                key = "F2";
                break;
            case Qt::Key_F3:
                key = "F3";
                break;
            case Qt::Key_F4:
                key = "F4";
                break;
            case Qt::Key_F5:
                key = "F5";
                break;
            case Qt::Key_F6:
                key = "F6";
                break;
            default:
                break;
        }
        // A cell being typed into keeps its own Escape; on the sheet itself
        // F2 opens the current cell.
        bool inCell = (head_ && head_->EditingCell() >= 0) || (body_ && body_->EditingCell() >= 0);
        bool onSheet = obj == head_ || obj == body_;
        if (key && !(inCell && k->key() == Qt::Key_Escape) &&
            !(onSheet && k->key() == Qt::Key_F2) && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->window() == this) {
            std::string name = key;
            FireHandler([this, name] { model_.FormKeyDown(name); });
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, ev);
}

}  // namespace ks::gui
