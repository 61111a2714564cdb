#pragma once
// What the registry and settings edit screens share: a panel beside the
// sheet with its instructions and buttons, the yellow bold header row, and
// the save question with its two answers.
#include <filesystem>
#include <string>
#include <vector>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

// Places `panel` in the edit-panel area, hidden, with `memo` holding the
// instructions (UTF-8 lines) and registers both.
void SetUpEditPanel(WindowModel& w, Panel& panel, Memo& memo,
                    const std::vector<const char*>& instructions);
// Header texts (UTF-8; nullptr leaves a cell empty) on the ten header
// cells, which all get the yellow background and bold text.
void SetHeader(WindowModel& w, const std::vector<const char*>& texts);
// Column `col` of rows 1..maxRow, top to bottom, without the empty cells.
std::vector<std::string> ColumnTexts(WindowModel& w, int col, int maxRow);
// Rows 1..maxRow whose column 0 is not empty, each as the texts of its
// first `columns` cells.
std::vector<std::vector<std::string>> RowFields(WindowModel& w, int columns, int maxRow);
// Rows 1..maxRow whose column 0 is not empty: the names a table save
// writes, in order.
std::vector<std::string> RowNames(WindowModel& w, int maxRow);
// Before a save: a comma or a line break in a cell that the save writes
// would split it into fields or lines of their own and shift the rest of
// the record, so the save is refused before anything is asked or written.
// Looks at the cells of `cols` in rows 1..maxRow; with `namedRowsOnly` only
// in the rows whose column 0 is not empty. True (with the message naming
// the first such row) when the save must stop.
bool RefuseBrokenCells(WindowModel& w, const std::vector<int>& cols, int maxRow,
                       bool namedRowsOnly);
}  // namespace ks::ui
