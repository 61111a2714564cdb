// The Qt window, drawn offscreen: building the real window on the demo
// database until it has run its start-up and painted once, beside a plain
// Qt Widgets window with as many widgets of the same kinds in the same
// places, which is the least any window of this size costs. Time and heap
// are reported as counters, the real window's also as ratios to the plain
// one's. The "データ更新" button's handler is measured under the window and
// headless, so the cost the window adds to long work shows.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "BenchHost.h"
#include "demo/DemoData.h"
#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "ui/WindowModel.h"
#include "ui/edit/MatchEntryScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const ks::Date kToday{2012, 2, 29};

// One application for the whole process, on the offscreen platform, with
// the program's font.
// The offscreen platform cannot pass size hints on; it says so for every
// window, which is noise here.
QtMessageHandler usualMessages = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (usualMessages) usualMessages(type, context, text);
}

void EnsureApp() {
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QApplication* app = nullptr;
    if (app) return;
    usualMessages = qInstallMessageHandler(QuietMessages);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kicksight_bench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    QFont font("Noto Sans CJK JP", 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

struct DemoTree {
    DemoTree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-window-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        ok = ks::demo::MakeDemoTree(dir, kToday, nullptr);
    }
    ~DemoTree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir;
    bool ok = false;
};

DemoTree& Demo() {
    static DemoTree tree;
    return tree;
}

// The Qt host with its boxes counted instead of shown.
class QuietHost : public ks::gui::QtHost {
  public:
    void ShowMessage(const std::string&) override { ++messages; }
    void ShowError(const std::string&) override { ++messages; }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    ks::Date Today() override { return kToday; }
    int messages = 0;
};

// Bytes the allocator has handed out, mapped blocks included.
size_t HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Counts the paint events a window's widgets receive.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Lets the event loop run until the window has painted and nothing more is
// pending.
void Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) QApplication::processEvents();
    QApplication::processEvents();
}

struct Sample {
    double seconds = 0;
    double heapBytes = 0;
    int widgets = 0;
};

// The real window as the program builds it: the model constructed, the Qt
// window built and shown, the deferred start-up run, painted once.
Sample BuildRealWindow() {
    Sample s;
    const size_t heap0 = HeapInUse();
    const auto t0 = Clock::now();
    {
        QuietHost host;
        ks::ui::WindowModel model(host, Demo().dir);
        model.Invoke([&] { model.Construct(1366, 768); });
        ks::gui::MainWindowQt window(host, model);
        PaintCounter paints;
        qApp->installEventFilter(&paints);
        window.show();
        Settle([&] { return !model.shell->Timer1.Enabled() && paints.paints > 0; });
        qApp->removeEventFilter(&paints);
        s.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        s.heapBytes = static_cast<double>(HeapInUse()) - static_cast<double>(heap0);
        s.widgets = static_cast<int>(window.findChildren<QWidget*>().size());
    }
    return s;
}

// A widget of the same kind as control `c`, with nothing in it.
QWidget* PlainWidgetFor(const ks::ui::Control& c, QWidget* parent, QWidget** inside) {
    *inside = nullptr;
    switch (c.GetKind()) {
        case ks::ui::Kind::Edit:
            return new QLineEdit(parent);
        case ks::ui::Kind::Combo:
            return new QComboBox(parent);
        case ks::ui::Kind::ListBox:
            return new QListWidget(parent);
        case ks::ui::Kind::Radio: {
            // A radio group holds a button per item.
            auto* box = new QGroupBox(parent);
            auto* grid = new QGridLayout(box);
            const int items = static_cast<const ks::ui::ItemList&>(c).Count();
            for (int i = 0; i < items; ++i) grid->addWidget(new QRadioButton(box), i, 0);
            return box;
        }
        case ks::ui::Kind::Group:
            return new QGroupBox(parent);
        case ks::ui::Kind::Check:
            return new QCheckBox(parent);
        case ks::ui::Kind::Button:
            return new QPushButton(parent);
        case ks::ui::Kind::Memo:
            return new QPlainTextEdit(parent);
        case ks::ui::Kind::Grid:
            return new QTableWidget(parent);
        case ks::ui::Kind::Chart:
            return new QChartView(parent);
        case ks::ui::Kind::Panel:
            if (static_cast<const ks::ui::Panel&>(c).ContentHeight() > 0) {
                auto* area = new QScrollArea(parent);
                *inside = new QWidget;
                (*inside)->resize(c.Geometry().width,
                                  static_cast<const ks::ui::Panel&>(c).ContentHeight());
                area->setWidget(*inside);
                return area;
            }
            return new QLabel(parent);
        case ks::ui::Kind::Label:
            return new QLabel(parent);
        case ks::ui::Kind::MenuItem:
        case ks::ui::Kind::Timer:
            return nullptr;
    }
    return nullptr;
}

// The layout of the real window (kinds, places, visibility, menus), read
// once from a constructed model.
struct Layout {
    Layout() : model(host, Demo().dir) {
        model.Invoke([&] { model.Construct(1366, 768); });
    }
    QuietHost host;
    ks::ui::WindowModel model;
};

Layout& RealLayout() {
    static Layout layout;
    return layout;
}

// The plain window: a menu bar with as many menus and items, a scrolling
// canvas, one empty widget per placed control of the same kind, place and
// visibility, and two scroll areas for the data sheet; shown and painted
// once.
Sample BuildPlainWindow() {
    ks::ui::WindowModel& model = RealLayout().model;
    Sample s;
    const size_t heap0 = HeapInUse();
    const auto t0 = Clock::now();
    {
        QMainWindow window;
        auto* canvas = new QWidget;
        auto* scroll = new QScrollArea(&window);
        scroll->setWidget(canvas);
        window.setCentralWidget(scroll);
        std::map<std::string, QMenu*> menus;
        for (ks::ui::Control* c : model.controls.All()) {
            if (c->GetKind() != ks::ui::Kind::MenuItem) continue;
            if (c->Parent().empty())
                menus[c->Name()] = window.menuBar()->addMenu(QStringLiteral("M"));
            else if (auto it = menus.find(c->Parent()); it != menus.end())
                it->second->addAction(QStringLiteral("A"));
        }
        std::map<std::string, QWidget*> widgets;
        std::vector<const ks::ui::Control*> pending;
        for (ks::ui::Control* c : model.controls.All())
            if (c != &model.shell->Form1 && c->Geometry().width > 0 &&
                c->GetKind() != ks::ui::Kind::MenuItem && c->GetKind() != ks::ui::Kind::Timer)
                pending.push_back(c);
        for (bool progress = true; progress && !pending.empty();) {
            progress = false;
            std::vector<const ks::ui::Control*> later;
            for (const ks::ui::Control* c : pending) {
                QWidget* parent = canvas;
                if (!c->Parent().empty()) {
                    auto it = widgets.find(c->Parent());
                    if (it == widgets.end()) {
                        later.push_back(c);
                        continue;
                    }
                    parent = it->second;
                }
                progress = true;
                QWidget* inside = nullptr;
                QWidget* w = PlainWidgetFor(*c, parent, &inside);
                if (!w) continue;
                const ks::ui::Rect& r = c->Geometry();
                w->setGeometry(r.left, r.top, r.width, r.height);
                w->setVisible(c->Visible());
                widgets[c->Name()] = inside ? inside : w;
            }
            pending.swap(later);
        }
        for (const ks::ui::Control* box :
             {&model.dataSheetPanel->scb_DataSheet_Head, &model.dataSheetPanel->scb_DataSheet}) {
            auto it = widgets.find(box->Name());
            if (it == widgets.end()) continue;
            auto* sheet = new QAbstractScrollArea(it->second);
            sheet->setGeometry(0, 0, box->Geometry().width, box->Geometry().height);
        }
        // The real window's size: the designed one, within the screen.
        const ks::ui::Rect& form = model.shell->Form1.Geometry();
        canvas->setFixedSize(form.width, form.height);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        window.resize(std::min(form.width, avail.width() - 8),
                      std::min(form.height, avail.height() - 32));
        PaintCounter paints;
        qApp->installEventFilter(&paints);
        window.show();
        Settle([&] { return paints.paints > 0; });
        qApp->removeEventFilter(&paints);
        s.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        s.heapBytes = static_cast<double>(HeapInUse()) - static_cast<double>(heap0);
        s.widgets = static_cast<int>(window.findChildren<QWidget*>().size());
    }
    return s;
}

void Report(benchmark::State& state, double seconds, double heap, int widgets, int n) {
    state.counters["ready_ms"] = 1000.0 * seconds / n;
    state.counters["heap_MB"] = heap / n / (1024.0 * 1024.0);
    state.counters["widgets"] = widgets;
}

void BM_PlainWindowReady(benchmark::State& state) {
    EnsureApp();
    if (!Demo().ok) return state.SkipWithError("the demo database could not be made");
    RealLayout();
    BuildPlainWindow();  // the fonts and styles Qt keeps for the process
    double seconds = 0, heap = 0;
    int n = 0, widgets = 0;
    for (auto _ : state) {
        Sample s = BuildPlainWindow();
        state.SetIterationTime(s.seconds);
        seconds += s.seconds;
        heap += s.heapBytes;
        widgets = s.widgets;
        ++n;
    }
    Report(state, seconds, heap, widgets, n);
}
BENCHMARK(BM_PlainWindowReady)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The real window, each build beside a plain one so that the ratios come
// from the same conditions.
void BM_RealWindowReady(benchmark::State& state) {
    EnsureApp();
    if (!Demo().ok) return state.SkipWithError("the demo database could not be made");
    BuildRealWindow();  // the fonts and styles Qt keeps for the process
    BuildPlainWindow();
    double seconds = 0, heap = 0, plainSeconds = 0, plainHeap = 0;
    int n = 0, widgets = 0, plainWidgets = 0;
    for (auto _ : state) {
        const Sample plain = BuildPlainWindow();
        const Sample s = BuildRealWindow();
        state.SetIterationTime(s.seconds);
        seconds += s.seconds;
        heap += s.heapBytes;
        plainSeconds += plain.seconds;
        plainHeap += plain.heapBytes;
        widgets = s.widgets;
        plainWidgets = plain.widgets;
        ++n;
    }
    Report(state, seconds, heap, widgets, n);
    state.counters["plain_ms"] = 1000.0 * plainSeconds / n;
    state.counters["plain_heap_MB"] = plainHeap / n / (1024.0 * 1024.0);
    state.counters["plain_widgets"] = plainWidgets;
    state.counters["time_ratio"] = seconds / plainSeconds;
    state.counters["heap_ratio"] = heap / plainHeap;
}
BENCHMARK(BM_RealWindowReady)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same start-up with no window at all: what the real window cannot
// avoid doing whatever it draws.
void BM_StartUpHeadless(benchmark::State& state) {
    if (!Demo().ok) return state.SkipWithError("the demo database could not be made");
    double heap = 0;
    int n = 0;
    for (auto _ : state) {
        const size_t heap0 = HeapInUse();
        ks::bench::BenchHost host(kToday);
        ks::ui::WindowModel model(host, Demo().dir);
        model.Invoke([&] { model.Construct(1366, 768); });
        model.Invoke([&] { model.Timer1Timer(); });
        heap += static_cast<double>(HeapInUse()) - static_cast<double>(heap0);
        ++n;
    }
    state.counters["heap_MB"] = heap / n / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartUpHeadless)->Unit(benchmark::kMillisecond);

// "データ更新" (the status, the standings and the bars recomputed) with the
// window drawing the busy panel, against the same handler with no window.
void BM_DataReadInWindow(benchmark::State& state) {
    EnsureApp();
    if (!Demo().ok) return state.SkipWithError("the demo database could not be made");
    QuietHost host;
    ks::ui::WindowModel model(host, Demo().dir);
    model.Invoke([&] { model.Construct(1366, 768); });
    ks::gui::MainWindowQt window(host, model);
    window.show();
    Settle([&] { return !model.shell->Timer1.Enabled(); });
    window.FireHandler(model.controls.Find("m4_2")->OnClick);  // the entry screen
    Settle([] { return true; });
    const auto& click = model.matchEntry->btn_DataRead.OnClick;
    for (auto _ : state) {
        // A person's presses are far apart: each one paints its busy panel.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QApplication::processEvents();
        const auto t0 = Clock::now();
        window.FireHandler(click);
        QApplication::processEvents();  // the final state painted, as the event loop would
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    state.counters["messages"] = host.messages;
}
BENCHMARK(BM_DataReadInWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DataReadHeadless(benchmark::State& state) {
    if (!Demo().ok) return state.SkipWithError("the demo database could not be made");
    ks::bench::BenchHost host(kToday);
    ks::ui::WindowModel model(host, Demo().dir);
    model.Invoke([&] { model.Construct(1366, 768); });
    model.Invoke([&] { model.Timer1Timer(); });
    const auto& click = model.matchEntry->btn_DataRead.OnClick;
    for (auto _ : state) model.Invoke(click);
}
BENCHMARK(BM_DataReadHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
