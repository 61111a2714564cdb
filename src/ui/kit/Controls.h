#pragma once
// The headless controls of the main window: one small value object per
// control, named as the screens name them. The Qt front end draws them and
// forwards events; the driver reads and drives them by name. Every change
// goes through a setter that bumps the control's version, so a front end
// can tell cheaply what to redraw.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"

namespace ks::ui {

enum class Kind {
    Edit,
    Combo,
    ListBox,
    Radio,
    Check,
    Button,
    Panel,
    Label,
    Group,
    MenuItem,
    Memo,
    Grid,
    Chart,
    Timer
};

// Design pixels, relative to the parent control (or the window's client
// area when there is none). A zero width means "not placed on screen".
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

class Control {
  public:
    Control(std::string name, Kind kind, std::string caption = {});
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    uint64_t Version() const { return version_; }
    void Touch() { ++version_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { Set(visible_, v); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { Set(enabled_, v); }
    // CP932
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) { Set(caption_, std::move(c)); }
    Rgb Color() const { return color_; }
    void SetColor(Rgb c) { Set(color_, c); }
    Rgb FontColor() const { return fontColor_; }
    void SetFontColor(Rgb c) { Set(fontColor_, c); }
    bool Bold() const { return bold_; }
    void SetBold(bool b) { Set(bold_, b); }
    // Drawn above everything else whenever it is shown (pop-ups, dialogs,
    // the busy panel).
    bool Overlay() const { return overlay_; }
    void SetOverlay(bool o) { overlay_ = o; }
    // A button drawn as a panel sinks while pressed.
    bool Sunken() const { return sunken_; }
    void SetSunken(bool s) { Set(sunken_, s); }
    // Point size of the caption; 0 for the window's usual size.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int s) { Set(fontSize_, s); }
    const Rect& Geometry() const { return geom_; }
    void SetGeometry(Rect r) { Set(geom_, r); }
    void SetTop(int top) {
        Rect r = geom_;
        r.top = top;
        SetGeometry(r);
    }
    void SetHeight(int h) {
        Rect r = geom_;
        r.height = h;
        SetGeometry(r);
    }
    void SetLeft(int left) {
        Rect r = geom_;
        r.left = left;
        SetGeometry(r);
    }
    void SetWidth(int w) {
        Rect r = geom_;
        r.width = w;
        SetGeometry(r);
    }
    // Name of the containing control; empty for the window itself.
    const std::string& Parent() const { return parent_; }
    void SetParent(std::string p) { parent_ = std::move(p); }

    // Events; empty when the control has no handler for them.
    std::function<void()> OnClick, OnChange, OnMouseDown, OnMouseUp, OnEnter;
    // The mouse moving over the control (hover looks).
    std::function<void()> OnMouseMove;

  protected:
    template <typename T>
    void Set(T& field, T value) {
        if (!(field == value)) {
            field = std::move(value);
            Touch();
        }
    }

  private:
    std::string name_;
    Kind kind_;
    uint64_t version_ = 1;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Rgb color_ = colors::kButtonFace;
    Rgb fontColor_ = colors::kBlack;
    bool bold_ = false;
    int fontSize_ = 0;
    bool sunken_ = false;
    bool overlay_ = false;
    Rect geom_;
    std::string parent_;
};

class EditBox : public Control {
  public:
    explicit EditBox(std::string name) : Control(std::move(name), Kind::Edit) {
        SetColor(colors::kWhite);
    }
    const std::string& Text() const { return text_; }
    void SetText(std::string t) { Set(text_, std::move(t)); }
    bool DigitsOnly() const { return digitsOnly_; }
    void SetDigitsOnly(bool d) { Set(digitsOnly_, d); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r) { Set(readOnly_, r); }
    // What typing `typed` into the box leaves: a digits-only box takes
    // full-width digits as 0-9 and drops every other character.
    std::string Filter(const std::string& typed) const;
    // What pasting `pasted` leaves: a digits-only box takes full-width
    // digits as 0-9 and keeps the rest (a negative temperature can be
    // pasted).
    std::string Pasted(const std::string& pasted) const;

  private:
    std::string text_;
    bool digitsOnly_ = false;
    bool readOnly_ = false;
};

// Combo boxes, list boxes and radio groups: items and one selected index
// (-1 for none).
class ItemList : public Control {
  public:
    ItemList(std::string name, Kind kind, std::string caption = {})
        : Control(std::move(name), kind, std::move(caption)) {}
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void SetItems(std::vector<std::string> items);
    void AddItem(std::string item);
    void ClearItems();
    void SetItem(int i, std::string text);
    int Index() const { return index_; }
    void SetIndex(int i);
    // The selected item's text; empty when nothing is selected.
    const std::string& Text() const;
    int Find(const std::string& text) const;
    // Columns of a radio group.
    int Columns() const { return columns_; }
    void SetColumns(int c) { Set(columns_, c); }

  private:
    std::vector<std::string> items_;
    int index_ = -1;
    int columns_ = 1;
};

class ComboBox : public ItemList {
  public:
    explicit ComboBox(std::string name) : ItemList(std::move(name), Kind::Combo) {
        SetColor(colors::kWhite);
    }
};
class ListBox : public ItemList {
  public:
    explicit ListBox(std::string name) : ItemList(std::move(name), Kind::ListBox) {
        SetColor(colors::kWhite);
    }
};
class RadioGroup : public ItemList {
  public:
    RadioGroup(std::string name, std::string caption)
        : ItemList(std::move(name), Kind::Radio, std::move(caption)) {}
};

class CheckBox : public Control {
  public:
    CheckBox(std::string name, std::string caption)
        : Control(std::move(name), Kind::Check, std::move(caption)) {}
    bool Checked() const { return checked_; }
    void SetChecked(bool c) { Set(checked_, c); }

  private:
    bool checked_ = false;
};

// Buttons, panels, labels, group boxes and menu items: a caption, colours
// and the events of the base.
class Button : public Control {
  public:
    Button(std::string name, std::string caption)
        : Control(std::move(name), Kind::Button, std::move(caption)) {}
};
class Panel : public Control {
  public:
    Panel(std::string name, std::string caption = {})
        : Control(std::move(name), Kind::Panel, std::move(caption)) {}
    // A scroll box: the height of what it holds, when that is more than its
    // own height; 0 for a panel that does not scroll.
    int ContentHeight() const { return contentHeight_; }
    void SetContentHeight(int h) { Set(contentHeight_, h); }

  private:
    int contentHeight_ = 0;
};
class Label : public Control {
  public:
    Label(std::string name, std::string caption)
        : Control(std::move(name), Kind::Label, std::move(caption)) {}
};
class GroupBox : public Control {
  public:
    GroupBox(std::string name, std::string caption)
        : Control(std::move(name), Kind::Group, std::move(caption)) {}
};
class MenuItem : public Control {
  public:
    // `parent` is the menu item it hangs from; empty for a menu-bar title.
    MenuItem(std::string name, std::string caption, std::string parent)
        : Control(std::move(name), Kind::MenuItem, std::move(caption)) {
        SetParent(std::move(parent));
    }
};

class Memo : public Control {
  public:
    explicit Memo(std::string name) : Control(std::move(name), Kind::Memo) {
        SetColor(colors::kWhite);
    }
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(std::vector<std::string> l) { Set(lines_, std::move(l)); }
    void ClearLines() { SetLines({}); }
    // A memo that takes pasted web pages: text from outside is taken with
    // its characters that CP932 lacks marked (FromUtf8Page), not refused.
    bool TakesPages() const { return takesPages_; }
    void SetTakesPages(bool on) { takesPages_ = on; }

  private:
    std::vector<std::string> lines_;
    bool takesPages_ = false;
};

// A text grid such as the summary grid beside the data sheet.
class StringGrid : public Control {
  public:
    StringGrid(std::string name, int cols, int rows);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    const std::string& CellText(int col, int row) const { return cells_[row * cols_ + col]; }
    void SetCell(int col, int row, std::string text);
    void ClearCells();
    int ColWidth(int col) const { return widths_[col]; }
    void SetColWidth(int col, int w);

  private:
    int cols_, rows_;
    std::vector<std::string> cells_;
    std::vector<int> widths_;
};

struct ChartPoint {
    std::string label;  // CP932
    double value = 0;
    Rgb color;
};
struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
    std::optional<Rgb> color;  // the chart's line colour when unset
};
// An axis: automatic, or fixed from `minimum` to `maximum`; an inverted
// axis runs its values the other way (a rank of 1 at the top). A fitted
// fixed axis runs from its first point to its last within the fixed range,
// so a short series spans the chart.
struct ChartAxis {
    bool automatic = true;
    double minimum = 0, maximum = 0;
    bool inverted = false;
    std::string title;  // CP932
    bool fitted = false;
};
class Chart : public Control {
  public:
    explicit Chart(std::string name) : Control(std::move(name), Kind::Chart) {}
    const std::vector<ChartSeries>& Series() const { return series_; }
    int AddSeries(std::string name);
    int FindSeries(const std::string& name) const;
    void ClearSeries(int s);
    void AddPoint(int s, ChartPoint p);
    void SetSeriesColor(int s, Rgb color);

    // How the chart is drawn: plain fields, set when the window is built.
    ChartAxis leftAxis, bottomAxis;
    bool legendVisible = true;
    bool pointMarks = true;
    // The background: a vertical gradient from top to bottom, or plain.
    bool gradient = false;
    Rgb gradientTop = colors::kWhite, gradientBottom = colors::kWhite;
    Rgb labelColor = colors::kBlack;  // the title and the axis labels
    Rgb lineColor = colors::kBlack;
    int lineWidth = 1;

  private:
    std::vector<ChartSeries> series_;
};

// A timer: while it is enabled, the front end calls OnTimer when it fires.
class Timer : public Control {
  public:
    explicit Timer(std::string name) : Control(std::move(name), Kind::Timer) { SetEnabled(false); }
    std::function<void()> OnTimer;
};

}  // namespace ks::ui
