#pragma once
// The cells a file would fill when loaded onto the data sheet, without the
// sheet. The statistics read match and standings files "as the sheet shows
// them": the header line in row 0, line n in row n, only the first 101
// lines visible, and rows past the end empty. Reading the cells from here
// gives the same values as loading the sheet and reading it back, and
// leaves the sheet (which the user is looking at) alone.
#include <array>
#include <string>
#include <string_view>

#include "core/DataSheet.h"

namespace ks::stats {

class SheetImage {
  public:
    SheetImage() = default;
    // Splits `buffer` exactly as FillSheetFromBuffer does: each field is
    // the bytes up to ","; a comma followed by CR LF ends a line; filling
    // stops at the end, at a NUL byte or after cell 1019.
    explicit SheetImage(std::string buffer);

    std::string_view At(int row, int col) const {
        const Span& s = cells_[row * DataSheet::kColumns + col];
        return std::string_view(buffer_).substr(s.pos, s.len);
    }
    // The byte position where the sheet would stop reading (what a view
    // puts into edt_FileCnt).
    size_t StopPosition() const { return stop_; }
    const std::string& Buffer() const { return buffer_; }

  private:
    // Offsets rather than views, so that copies and moves stay valid.
    struct Span {
        size_t pos = 0, len = 0;
    };
    std::string buffer_;
    std::array<Span, DataSheet::kCells> cells_{};
    size_t stop_ = 0;
};

}  // namespace ks::stats
