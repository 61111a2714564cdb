#include "gui/Bindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/QtText.h"
#include "ui/kit/ChartScale.h"

namespace ks::gui {
namespace {

// The value last handed to a widget: Changed() is true, and keeps the new
// value, the first time and whenever the value differs.
template <typename T>
class Last {
  public:
    bool Changed(const T& v) {
        if (known_ && value_ == v) return false;
        value_ = v;
        known_ = true;
        return true;
    }
    // The widget may show something else now (the user typed into it).
    void Forget() { known_ = false; }

  private:
    T value_{};
    bool known_ = false;
};

QColor C(Rgb c) { return QColor(c.r, c.g, c.b); }

const QString kRefused =
    QString::fromUtf8("Shift-JIS で表せない文字が含まれています。入力を取り消しました。");

// The control's weight and size. A font is given to the widget only where
// it differs from the one the widget already draws with: most controls keep
// the window's font, and a combo box given a font builds its whole pick-list
// (a list view with its scroll bars) at once, for every combo on the screens.
// The looks are fixed when the screens are built, parents before children,
// so what a widget inherits at its first sync is what it keeps.
class FontLook {
  public:
    void Apply(QWidget* w, const ui::Control& c) {
        if (!last_.Changed({c.Bold(), c.FontSize()})) return;
        QFont f = w->font();
        f.setBold(c.Bold());
        if (c.FontSize() > 0) f.setPointSize(c.FontSize());
        if (f != w->font()) w->setFont(f);
    }

  private:
    Last<std::pair<bool, int>> last_;
};

// A widget's background and text colours, set when they change.
class ColorLook {
  public:
    void Apply(QWidget* w, Rgb background, Rgb text) {
        if (last_.Changed({background, text})) SetColors(w, background, text);
    }

  private:
    Last<std::pair<Rgb, Rgb>> last_;
};

QStringList ToQ(const std::vector<std::string>& items) {
    QStringList l;
    for (const auto& s : items) l << Q(s);
    return l;
}

// A panel that also serves as a button: a bevelled, coloured box with its
// caption centred.
class PanelWidget : public QLabel {
  public:
    PanelWidget(QWidget* parent, ui::Control& c, Fire fire)
        : QLabel(parent), c_(c), fire_(std::move(fire)) {
        setAlignment(Qt::AlignCenter);
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setAutoFillBackground(true);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) fire_(c_.OnMouseDown);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        fire_(c_.OnMouseUp);
        if (rect().contains(e->pos())) fire_(c_.OnClick);
    }

  private:
    ui::Control& c_;
    Fire fire_;
};

class PanelBinding : public Binding {
  public:
    PanelBinding(ui::Control& c, QWidget* parent, Fire fire)
        : Binding(c, new PanelWidget(parent, c, fire)) {
        if (c.GetKind() == ui::Kind::Label) {
            static_cast<QLabel*>(widget)->setFrameStyle(QFrame::NoFrame);
            static_cast<QLabel*>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            widget->setAutoFillBackground(false);
        }
    }
    void Apply() override {
        auto* l = static_cast<QLabel*>(widget);
        if (caption_.Changed(control.Caption())) l->setText(Q(control.Caption()));
        if (control.GetKind() == ui::Kind::Label) {
            if (textColor_.Changed(control.FontColor())) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, C(control.FontColor()));
                l->setPalette(p);
            }
        } else {
            colors_.Apply(l, control.Color(), control.FontColor());
        }
        font_.Apply(l, control);
        if (control.GetKind() != ui::Kind::Label && sunken_.Changed(control.Sunken()))
            l->setFrameStyle(QFrame::Panel | (control.Sunken() ? QFrame::Sunken : QFrame::Raised));
        if (clickable_.Changed(static_cast<bool>(control.OnClick)))
            l->setCursor(control.OnClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

  private:
    Last<std::string> caption_;
    Last<Rgb> textColor_;
    ColorLook colors_;
    FontLook font_;
    Last<bool> sunken_, clickable_;
};

// A panel whose content is taller than itself: a scroll box. Its children
// live on the inside widget, which takes the content's height.
class ScrollPanelBinding : public Binding {
  public:
    ScrollPanelBinding(ui::Panel& p, QWidget* parent) : Binding(p, new QScrollArea(parent)), p_(p) {
        auto* area = static_cast<QScrollArea*>(widget);
        area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        inside_ = new QWidget;
        inside_->setAutoFillBackground(true);
        area->setWidget(inside_);
        area->setWidgetResizable(false);
    }
    QWidget* Container() override { return inside_; }
    void Apply() override {
        auto* area = static_cast<QScrollArea*>(widget);
        const ui::Rect& r = control.Geometry();
        const int frame = 2 * area->frameWidth();
        bool scrolls = p_.ContentHeight() > r.height - frame;
        int width = r.width - frame - (scrolls ? area->verticalScrollBar()->sizeHint().width() : 0);
        const QSize size(std::max(0, width), std::max(p_.ContentHeight(), r.height - frame));
        if (size_.Changed(size)) inside_->setFixedSize(size);
        colors_.Apply(inside_, control.Color(), control.FontColor());
    }

  private:
    ui::Panel& p_;
    QWidget* inside_;
    Last<QSize> size_;
    ColorLook colors_;
};

class ButtonBinding : public Binding {
  public:
    ButtonBinding(ui::Control& c, QWidget* parent, Fire fire)
        : Binding(c, new QPushButton(parent)) {
        auto* b = static_cast<QPushButton*>(widget);
        QObject::connect(b, &QPushButton::pressed, [&c, fire] { fire(c.OnMouseDown); });
        QObject::connect(b, &QPushButton::released, [&c, fire] { fire(c.OnMouseUp); });
        QObject::connect(b, &QPushButton::clicked, [&c, fire] { fire(c.OnClick); });
    }
    void Apply() override {
        auto* b = static_cast<QPushButton*>(widget);
        if (caption_.Changed(control.Caption())) b->setText(Q(control.Caption()));
        if (colors_.Changed({control.Color(), control.FontColor()})) {
            QPalette p = b->palette();
            // A disabled button keeps the style's grey text, so it looks as
            // disabled as it is.
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                p.setColor(g, QPalette::ButtonText, C(control.FontColor()));
            p.setColor(QPalette::Button, C(control.Color()));
            b->setPalette(p);
        }
        font_.Apply(b, control);
    }

  private:
    Last<std::string> caption_;
    Last<std::pair<Rgb, Rgb>> colors_;
    FontLook font_;
};

// A digits-only box takes only digits from the keyboard, full-width ones
// included; a paste is not held to it (a negative temperature can be
// pasted, as on the original platform).
class DigitKeys : public QObject {
  public:
    DigitKeys(QObject* parent, const ui::EditBox& e) : QObject(parent), e_(e) {}

  protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress || !e_.DigitsOnly()) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
            return false;
        const QString text = k->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        for (QChar c : text)
            if ((c < '0' || c > '9') && (c < QChar(0xFF10) || c > QChar(0xFF19))) return true;
        return false;
    }

  private:
    const ui::EditBox& e_;
};

class EditBinding : public Binding {
  public:
    EditBinding(ui::EditBox& c, QWidget* parent, Fire fire)
        : Binding(c, new QLineEdit(parent)), e_(c) {
        auto* ed = static_cast<QLineEdit*>(widget);
        ed->installEventFilter(new DigitKeys(ed, e_));
        QObject::connect(ed, &QLineEdit::textEdited, [this, ed, fire](const QString& text) {
            // The box shows what was typed now, which the model may or may
            // not take as it is.
            text_.Forget();
            auto cp = FromQ(text);
            if (!cp) {
                QMessageBox::warning(ed->window(), "Kicksight", kRefused);
                ed->setText(Q(e_.Text()));
                return;
            }
            // Full-width digits, typed through the input method or pasted,
            // become 0-9 in a digits-only box.
            const std::string normal = e_.Pasted(*cp);
            if (normal != *cp) {
                const int cursor = ed->cursorPosition();
                ed->setText(Q(normal));
                ed->setCursorPosition(cursor);
            }
            e_.SetText(normal);
            fire(e_.OnChange);
        });
    }
    void Apply() override {
        auto* ed = static_cast<QLineEdit*>(widget);
        if (text_.Changed(e_.Text())) {
            QString t = Q(e_.Text());
            if (ed->text() != t) ed->setText(t);
        }
        ed->setReadOnly(e_.ReadOnly());
        colors_.Apply(ed, control.Color(), control.FontColor());
        font_.Apply(ed, control);
    }

  private:
    ui::EditBox& e_;
    Last<std::string> text_;
    ColorLook colors_;
    FontLook font_;
};

// A list control shown by a Qt item view (a combo box, a list box): the
// items are handed over only when they changed.
template <typename View>
class ItemsBinding : public Binding {
  protected:
    ItemsBinding(ui::ItemList& c, QWidget* parent) : Binding(c, new View(parent)), l_(c) {}
    View* view() const { return static_cast<View*>(widget); }
    void RefillItems() {
        if (!items_.Changed(l_.Items())) return;
        view()->clear();
        view()->addItems(ToQ(l_.Items()));
    }

    ui::ItemList& l_;

  private:
    Last<std::vector<std::string>> items_;
};

class ComboBinding : public ItemsBinding<QComboBox> {
  public:
    ComboBinding(ui::ItemList& c, QWidget* parent, Fire fire) : ItemsBinding(c, parent) {
        view()->setMaxVisibleItems(30);
        // The wheel does not take the keyboard to a box it passes over (the
        // window hands it to the sheet instead).
        view()->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(view(), qOverload<int>(&QComboBox::activated), [this, fire](int i) {
            l_.SetIndex(i);
            fire(l_.OnChange);
        });
    }
    void Apply() override {
        QSignalBlocker block(view());
        RefillItems();
        if (view()->currentIndex() != l_.Index()) view()->setCurrentIndex(l_.Index());
        font_.Apply(view(), control);
    }

  private:
    FontLook font_;
};

class ListBinding : public ItemsBinding<QListWidget> {
  public:
    ListBinding(ui::ItemList& c, QWidget* parent, Fire fire) : ItemsBinding(c, parent) {
        QObject::connect(view(), &QListWidget::itemClicked, [this, fire](QListWidgetItem* it) {
            l_.SetIndex(view()->row(it));
            fire(l_.OnClick);
        });
    }
    void Apply() override {
        QSignalBlocker block(view());
        RefillItems();
        view()->setCurrentRow(l_.Index());
        colors_.Apply(view(), control.Color(), control.FontColor());
    }

  private:
    ColorLook colors_;
};

class RadioBinding : public Binding {
  public:
    RadioBinding(ui::ItemList& c, QWidget* parent, Fire fire)
        : Binding(c, new QGroupBox(parent)), l_(c), group_(new QButtonGroup(widget)) {
        new QGridLayout(widget);
        widget->layout()->setContentsMargins(6, 2, 6, 2);
        static_cast<QGridLayout*>(widget->layout())->setVerticalSpacing(0);
        QObject::connect(group_, &QButtonGroup::idClicked, [this, fire](int id) {
            l_.SetIndex(id);
            fire(l_.OnClick);
        });
    }
    void Apply() override {
        auto* box = static_cast<QGroupBox*>(widget);
        if (caption_.Changed(control.Caption())) box->setTitle(Q(control.Caption()));
        if (items_.Changed({l_.Items(), l_.Columns()})) {
            const QStringList items = ToQ(l_.Items());
            for (QAbstractButton* b : group_->buttons()) {
                group_->removeButton(b);
                delete b;
            }
            auto* grid = static_cast<QGridLayout*>(widget->layout());
            int cols = std::max(1, l_.Columns());
            int rows = (items.size() + cols - 1) / cols;
            for (int i = 0; i < items.size(); ++i) {
                auto* b = new QRadioButton(items[i], widget);
                group_->addButton(b, i);
                grid->addWidget(b, i % rows, i / rows);
            }
        }
        QSignalBlocker block(group_);
        if (QAbstractButton* b = group_->button(l_.Index())) {
            b->setChecked(true);
        } else if (QAbstractButton* checked = group_->checkedButton()) {
            group_->setExclusive(false);
            checked->setChecked(false);
            group_->setExclusive(true);
        }
        if (look_.Changed({control.FontColor(), control.Color(), control.Overlay()}))
            ApplyLook(box);
        // The style sheet's polish turns the fill off again: it is turned on
        // after every change, as the pick-list opens, once the box is
        // polished.
        if (control.Overlay()) {
            box->ensurePolished();
            box->setAutoFillBackground(true);
        }
    }

  private:
    void ApplyLook(QGroupBox* box) {
        QPalette p = box->palette();
        p.setColor(QPalette::WindowText, C(control.FontColor()));
        if (control.Overlay()) {
            // A pick-list over the screens: filled, framed and raised, so the
            // sheet below never shows through.
            p.setColor(QPalette::Window, C(control.Color()));
            box->setAutoFillBackground(true);
            if (box->styleSheet().isEmpty())
                box->setStyleSheet(
                    QStringLiteral("QGroupBox { border: 2px outset #808080; margin-top: 0px; "
                                   "padding-top: 14px; }"));
        }
        box->setPalette(p);
    }

    ui::ItemList& l_;
    QButtonGroup* group_;
    Last<std::string> caption_;
    Last<std::pair<std::vector<std::string>, int>> items_;
    Last<std::tuple<Rgb, Rgb, bool>> look_;
};

class CheckBinding : public Binding {
  public:
    CheckBinding(ui::CheckBox& c, QWidget* parent, Fire fire)
        : Binding(c, new QCheckBox(parent)), c_(c) {
        QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked,
                         [this, fire](bool on) {
                             c_.SetChecked(on);
                             fire(c_.OnClick ? c_.OnClick : c_.OnMouseUp);
                         });
    }
    void Apply() override {
        auto* cb = static_cast<QCheckBox*>(widget);
        if (caption_.Changed(control.Caption())) cb->setText(Q(control.Caption()));
        cb->setChecked(c_.Checked());
        // A box shows what it sits on, unless it was given a colour of its
        // own (a box ticked by an engine or by a ticket plan).
        if (background_.Changed(control.Color())) {
            const bool own = !(control.Color() == colors::kButtonFace);
            cb->setStyleSheet(own ? QStringLiteral("QCheckBox { background-color: %1; }")
                                        .arg(C(control.Color()).name())
                                  : QString());
        }
    }

  private:
    ui::CheckBox& c_;
    Last<std::string> caption_;
    Last<Rgb> background_;
};

class GroupBinding : public Binding {
  public:
    GroupBinding(ui::Control& c, QWidget* parent) : Binding(c, new QGroupBox(parent)) {
        // Inside a panel a group box paints the panel's colour over the
        // panel's own caption, so the caption never shows through its rows.
        if (!c.Parent().empty() && c.Parent() != "Form1") widget->setAutoFillBackground(true);
    }
    void Apply() override {
        auto* g = static_cast<QGroupBox*>(widget);
        if (caption_.Changed(control.Caption())) g->setTitle(Q(control.Caption()));
        if (textColor_.Changed(control.FontColor())) {
            QPalette p = g->palette();
            p.setColor(QPalette::WindowText, C(control.FontColor()));
            g->setPalette(p);
        }
    }

  private:
    Last<std::string> caption_;
    Last<Rgb> textColor_;
};

class MemoBinding : public Binding {
  public:
    MemoBinding(ui::Memo& c, QWidget* parent, Fire fire)
        : Binding(c, new QPlainTextEdit(parent)), m_(c) {
        auto* ed = static_cast<QPlainTextEdit*>(widget);
        ed->setLineWrapMode(QPlainTextEdit::NoWrap);
        QObject::connect(ed, &QPlainTextEdit::textChanged, [this, ed, fire] {
            if (applying_) return;
            // The box shows what the user made of it now.
            lines_.Forget();
            std::vector<std::string> lines;
            const QStringList ql = ed->toPlainText().split('\n');
            for (const QString& l : ql) {
                auto cp = m_.TakesPages()
                              ? std::optional<std::string>(FromUtf8Page(l.toStdString()))
                              : FromQ(l);
                if (!cp) {
                    QMessageBox::warning(ed->window(), "Kicksight", kRefused);
                    Apply();
                    return;
                }
                lines.push_back(*cp);
            }
            if (!lines.empty() && lines.back().empty()) lines.pop_back();
            m_.SetLines(std::move(lines));
            seen_ = m_.Version();
            fire(m_.OnChange);
        });
    }
    void Apply() override {
        auto* ed = static_cast<QPlainTextEdit*>(widget);
        if (lines_.Changed(m_.Lines())) {
            QString text = ToQ(m_.Lines()).join('\n');
            if (ed->toPlainText() != text) {
                applying_ = true;
                ed->setPlainText(text);
                applying_ = false;
            }
        }
        // Its own colours, not the panel's it sits on.
        colors_.Apply(ed, control.Color(), control.FontColor());
    }

  private:
    ui::Memo& m_;
    bool applying_ = false;
    Last<std::vector<std::string>> lines_;
    ColorLook colors_;
};

class GridBinding : public Binding {
  public:
    GridBinding(ui::StringGrid& g, QWidget* parent) : Binding(g, new QTableWidget(parent)), g_(g) {
        auto* t = static_cast<QTableWidget*>(widget);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setRowCount(g.RowCount());
        t->setColumnCount(g.ColCount());
        // Every row shows: the rows share the grid's height.
        t->verticalHeader()->setMinimumSectionSize(12);
        t->verticalHeader()->setDefaultSectionSize(
            std::max(12, (g.Geometry().height - 4) / std::max(1, g.RowCount())));
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void Apply() override {
        auto* t = static_cast<QTableWidget*>(widget);
        colors_.Apply(t, control.Color(), control.FontColor());
        for (int c = 0; c < g_.ColCount(); ++c)
            if (t->columnWidth(c) != g_.ColWidth(c)) t->setColumnWidth(c, g_.ColWidth(c));
        cells_.resize(static_cast<size_t>(g_.RowCount()) * g_.ColCount());
        for (int r = 0; r < g_.RowCount(); ++r)
            for (int c = 0; c < g_.ColCount(); ++c) {
                const std::string& bytes = g_.CellText(c, r);
                if (!cells_[r * g_.ColCount() + c].Changed(bytes)) continue;
                QString text = Q(bytes);
                QTableWidgetItem* it = t->item(r, c);
                if (!it) t->setItem(r, c, it = new QTableWidgetItem);
                if (it->text() != text) it->setText(text);
            }
    }

  private:
    ui::StringGrid& g_;
    ColorLook colors_;
    std::vector<Last<std::string>> cells_;
};

// An axis as the model describes it, on whole-number ticks; labels and
// title in the chart's label colour.
void SetUpAxis(QValueAxis* axis, const ui::ChartAxis& look, const QColor& label, bool any,
               double lo, double hi, int maxTicks) {
    const ui::AxisScale s = ui::ScaleAxis(look, any, lo, hi, maxTicks);
    axis->setRange(s.minimum, s.maximum);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(s.anchor);
    axis->setTickInterval(s.step);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    QFont f = axis->labelsFont();
    f.setPointSize(8);
    axis->setLabelsFont(f);
    axis->setReverse(look.inverted);
    axis->setTitleText(Q(look.title));
    axis->setLabelsBrush(label);
    axis->setTitleBrush(label);
}

// A point's place on the bottom axis: its label when that is a number (the
// running numbers of the trend charts), else its position in the series.
double PlaceOf(const ui::ChartPoint& p, size_t index) {
    bool ok = false;
    double x = Q(p.label).toDouble(&ok);
    return ok ? x : static_cast<double>(index);
}

// Everything a chart is drawn from.
struct ChartLook {
    std::string caption;
    int width = 0, height = 0;
    std::vector<ui::ChartSeries> series;
    ui::ChartAxis left, bottom;
    bool legend = false, marks = false, gradient = false;
    Rgb top, bottomColor, label, line;
    int lineWidth = 0;

    explicit ChartLook(const ui::Chart& c)
        : caption(c.Caption()),
          width(c.Geometry().width),
          height(c.Geometry().height),
          series(c.Series()),
          left(c.leftAxis),
          bottom(c.bottomAxis),
          legend(c.legendVisible),
          marks(c.pointMarks),
          gradient(c.gradient),
          top(c.gradientTop),
          bottomColor(c.gradientBottom),
          label(c.labelColor),
          line(c.lineColor),
          lineWidth(c.lineWidth) {}
    ChartLook() = default;

    bool operator==(const ChartLook& o) const {
        auto axis = [](const ui::ChartAxis& a) {
            return std::tie(a.automatic, a.minimum, a.maximum, a.inverted, a.title, a.fitted);
        };
        auto looks = [&](const ChartLook& l) {
            return std::tie(l.caption, l.width, l.height, l.legend, l.marks, l.gradient, l.top,
                            l.bottomColor, l.label, l.line, l.lineWidth);
        };
        if (looks(*this) != looks(o) || axis(left) != axis(o.left) ||
            axis(bottom) != axis(o.bottom))
            return false;
        if (series.size() != o.series.size()) return false;
        for (size_t s = 0; s < series.size(); ++s) {
            const auto &a = series[s].points, &b = o.series[s].points;
            if (series[s].name != o.series[s].name || series[s].color != o.series[s].color ||
                a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i].label != b[i].label || a[i].value != b[i].value ||
                    !(a[i].color == b[i].color))
                    return false;
        }
        return true;
    }
};

class ChartBinding : public Binding {
  public:
    ChartBinding(ui::Chart& c, QWidget* parent) : Binding(c, new QChartView(parent)), c_(c) {
        static_cast<QChartView*>(widget)->setRenderHint(QPainter::Antialiasing);
    }
    void Apply() override {
        // A chart is a scene of many items: built when it is shown, and
        // again only when what it shows changed, not when the control was
        // only moved or shown again.
        if (!control.Visible() || !drawn_.Changed(ChartLook(c_))) return;
        auto* view = static_cast<QChartView*>(widget);
        auto* chart = new QChart;
        const QColor label = C(c_.labelColor);
        chart->setTitle(Q(control.Caption()));
        chart->setMargins(QMargins(2, 2, 2, 2));
        QFont titleFont = chart->titleFont();
        titleFont.setPointSize(9);
        chart->setTitleFont(titleFont);
        chart->setTitleBrush(label);
        chart->legend()->setVisible(c_.legendVisible);
        chart->setDropShadowEnabled(false);
        if (c_.gradient) {
            QLinearGradient g(0, 0, 0, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, C(c_.gradientTop));
            g.setColorAt(1, C(c_.gradientBottom));
            chart->setBackgroundBrush(g);
        }
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        double minX = 1, maxX = 0, minY = 1, maxY = 0;
        for (const ui::ChartSeries& s : c_.Series()) {
            auto* line = new QLineSeries;
            line->setPen(QPen(C(s.color.value_or(c_.lineColor)), c_.lineWidth));
            line->setName(Q(s.name));
            line->setPointsVisible(c_.pointMarks);
            for (size_t i = 0; i < s.points.size(); ++i) {
                const double px = PlaceOf(s.points[i], i), py = s.points[i].value;
                if (minX > maxX) {  // the first point
                    minX = maxX = px;
                    minY = maxY = py;
                }
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
                line->append(px, py);
            }
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        const bool any = minX <= maxX;
        // Room for a label every 20 pixels up the plot, every 40 across it;
        // a chart's title takes a line above the plot.
        const int plotHeight =
            control.Geometry().height - 70 - (control.Caption().empty() ? 0 : 24);
        const int plotWidth = control.Geometry().width - 60;
        SetUpAxis(x, c_.bottomAxis, label, any, minX, maxX, std::clamp(plotWidth / 40, 2, 10));
        SetUpAxis(y, c_.leftAxis, label, any, minY, maxY, std::clamp(plotHeight / 20, 2, 8));
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }

  private:
    ui::Chart& c_;
    Last<ChartLook> drawn_;
};

}  // namespace

void SetColors(QWidget* w, Rgb background, Rgb text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, C(background));
    p.setColor(QPalette::Base, C(background));
    p.setColor(QPalette::WindowText, C(text));
    p.setColor(QPalette::Text, C(text));
    w->setPalette(p);
}

namespace {

// Whether a container around `w` has been hidden: then `w` cannot be seen
// whatever its own state. (Containers never shown or hidden by the program,
// such as the window's canvas before the window first shows, do not count.)
bool HiddenContainerAbove(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) return true;
    return false;
}

}  // namespace

void Binding::Sync() {
    QWidget* parent = widget->parentWidget();
    auto containerShown = [&] { return !HiddenContainerAbove(widget); };
    if (control.Version() == seen_ && !(deferred_ && control.Visible() && containerShown())) return;
    seen_ = control.Version();
    const ui::Rect& r = control.Geometry();
    const QRect place(r.left, r.top, r.width, r.height);
    if (widget->geometry() != place) widget->setGeometry(place);
    if (widget->isEnabledTo(parent) != control.Enabled()) widget->setEnabled(control.Enabled());
    const bool wasVisible = widget->isVisibleTo(parent);
    deferred_ = !control.Visible() || !containerShown();
    if (!deferred_) Apply();
    widget->setVisible(control.Visible());
    if (control.Overlay() && control.Visible() && !wasVisible) widget->raise();
}

std::unique_ptr<Binding> CreateBinding(ui::Control& c, QWidget* parent, Fire fire) {
    switch (c.GetKind()) {
        case ui::Kind::Edit:
            return std::make_unique<EditBinding>(static_cast<ui::EditBox&>(c), parent, fire);
        case ui::Kind::Combo:
            return std::make_unique<ComboBinding>(static_cast<ui::ItemList&>(c), parent, fire);
        case ui::Kind::ListBox:
            return std::make_unique<ListBinding>(static_cast<ui::ItemList&>(c), parent, fire);
        case ui::Kind::Radio:
            return std::make_unique<RadioBinding>(static_cast<ui::ItemList&>(c), parent, fire);
        case ui::Kind::Check:
            return std::make_unique<CheckBinding>(static_cast<ui::CheckBox&>(c), parent, fire);
        case ui::Kind::Button:
            return std::make_unique<ButtonBinding>(c, parent, fire);
        case ui::Kind::Panel:
            if (static_cast<ui::Panel&>(c).ContentHeight() > 0)
                return std::make_unique<ScrollPanelBinding>(static_cast<ui::Panel&>(c), parent);
            return std::make_unique<PanelBinding>(c, parent, fire);
        case ui::Kind::Label:
            return std::make_unique<PanelBinding>(c, parent, fire);
        case ui::Kind::Group:
            return std::make_unique<GroupBinding>(c, parent);
        case ui::Kind::Memo:
            return std::make_unique<MemoBinding>(static_cast<ui::Memo&>(c), parent, fire);
        case ui::Kind::Grid:
            return std::make_unique<GridBinding>(static_cast<ui::StringGrid&>(c), parent);
        case ui::Kind::Chart:
            return std::make_unique<ChartBinding>(static_cast<ui::Chart&>(c), parent);
        case ui::Kind::MenuItem:
        case ui::Kind::Timer:
            return nullptr;
    }
    return nullptr;
}

}  // namespace ks::gui
