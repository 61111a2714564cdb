/*
 * Implements the controls' non-inline members: CP932 digit filtering for edit boxes, item and
 * selection upkeep for lists, row-major cells for grids, and series for charts. Each change goes
 * through Set or Touch, so the version moves with it; bad indices are ignored, reset to none or
 * thrown on, as each method shows.
 */
#include "ui/kit/Controls.h"

#include <stdexcept>

#include "core/Cp932.h"

namespace ks::ui {

Control::Control(std::string name, Kind kind, std::string caption)
    : name_(std::move(name)), kind_(kind), caption_(std::move(caption)) {}

std::string EditBox::Filter(const std::string& typed) const {
    if (!digitsOnly_) return typed;
    std::string out;
    // Pasted first turns full-width digits into 0-9, so typing ９ keeps 9, while letters and every
    // other character are dropped.
    for (char c : Pasted(typed))
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string EditBox::Pasted(const std::string& pasted) const {
    if (!digitsOnly_) return pasted;
    std::string out;
    for (size_t i = 0; i < pasted.size(); ++i) {
        const auto lead = static_cast<unsigned char>(pasted[i]);
        // A single-byte character, or a lead byte with nothing after it, is copied as it is.
        if (!IsLeadByte(lead) || i + 1 == pasted.size()) {
            out += pasted[i];
            continue;
        }
        // ０ … ９ are 0x824F … 0x8258.
        const auto trail = static_cast<unsigned char>(pasted[i + 1]);
        // For example 0x82 0x52 gives '0' + 3, that is '3'.
        if (lead == 0x82 && trail >= 0x4F && trail <= 0x58)
            out += static_cast<char>('0' + (trail - 0x4F));
        else
            out.append(pasted, i, 2);
        // Skips the trail byte so it is never read as a character of its own.
        ++i;
    }
    return out;
}

void ItemList::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // New items make the old selection meaningless, so it goes back to none.
    index_ = -1;
    Touch();
}

void ItemList::AddItem(std::string item) {
    items_.push_back(std::move(item));
    Touch();
}

void ItemList::ClearItems() {
    items_.clear();
    index_ = -1;
    Touch();
}

void ItemList::SetItem(int i, std::string text) {
    if (i < 0 || i >= Count()) throw std::out_of_range("list index out of bounds");
    Set(items_[i], std::move(text));
}

void ItemList::SetIndex(int i) {
    // Any index out of range becomes -1, e.g. 5 on three items; Set bumps the version only if the
    // index changed.
    if (i < -1 || i >= Count()) i = -1;
    Set(index_, i);
}

const std::string& ItemList::Text() const {
    // A static empty string keeps the returned reference valid when nothing is selected.
    static const std::string kEmpty;
    return index_ >= 0 && index_ < Count() ? items_[index_] : kEmpty;
}

int ItemList::Find(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i] == text) return i;
    return -1;
}

StringGrid::StringGrid(std::string name, int cols, int rows)
    : Control(std::move(name), Kind::Grid),
      cols_(cols),
      rows_(rows),
      cells_(cols * rows),
      widths_(cols, 64) {
    SetColor(colors::kWhite);
}

void StringGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return;
    // Cells are row-major: with 3 columns, cell (1, 2) is at 2 * 3 + 1 = 7.
    Set(cells_[row * cols_ + col], std::move(text));
}

void StringGrid::ClearCells() {
    bool any = false;
    for (auto& c : cells_)
        if (!c.empty()) {
            c.clear();
            any = true;
        }
    // One version bump for the whole clear, and none when the grid was already empty.
    if (any) Touch();
}

void StringGrid::SetColWidth(int col, int w) {
    if (col >= 0 && col < cols_) Set(widths_[col], w);
}

int Chart::AddSeries(std::string name) {
    series_.push_back({std::move(name), {}, std::nullopt});
    Touch();
    // The new series' index, which AddPoint and the other calls take.
    return static_cast<int>(series_.size()) - 1;
}

int Chart::FindSeries(const std::string& name) const {
    for (size_t i = 0; i < series_.size(); ++i)
        if (series_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Chart::ClearSeries(int s) {
    if (s < 0 || s >= static_cast<int>(series_.size()) || series_[s].points.empty()) return;
    series_[s].points.clear();
    Touch();
}

void Chart::SetSeriesColor(int s, Rgb color) {
    if (s < 0 || s >= static_cast<int>(series_.size())) return;
    series_[s].color = color;
    Touch();
}

void Chart::AddPoint(int s, ChartPoint p) {
    if (s < 0 || s >= static_cast<int>(series_.size())) return;
    series_[s].points.push_back(std::move(p));
    Touch();
}

}  // namespace ks::ui
