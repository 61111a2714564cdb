// A file's bytes onto the data sheet: the field and record splitting every
// view uses (FillSheetFromBuffer, the sheet image the statistics read
// instead, and the line and field readers of the store).
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "core/DataSheet.h"
#include "matches/SheetImage.h"
#include "store/TextFile.h"

using namespace ks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view buffer(reinterpret_cast<const char*>(data), size);

    static auto sheet = std::make_unique<DataSheet>();
    sheet->ClearCells();
    const size_t stop = FillSheetFromBuffer(*sheet, buffer);
    if (stop > buffer.size()) std::abort();

    // The splitter hands out fields that lie inside the buffer, each cell
    // once, in order.
    int last = -1;
    const size_t stop2 = SplitSheetFields(buffer, [&](int k, size_t pos, size_t len) {
        if (k <= last || k >= DataSheet::kCells || pos > buffer.size() || len > buffer.size() - pos)
            std::abort();
        last = k;
    });
    if (stop2 != stop) std::abort();

    // The statistics read the same cells without the sheet.
    const stats::SheetImage image{std::string(buffer)};
    if (image.StopPosition() != stop) std::abort();
    for (int k = 0; k < DataSheet::kCells; ++k)
        if (image.At(k / 10, k % 10) != (*sheet)[k].text) std::abort();

    LineReader lines(buffer);
    std::string_view line;
    size_t count = 0;
    while (lines.Next(line)) {
        if (lines.Position() > buffer.size() || ++count > buffer.size() + 1) std::abort();
        FieldReader fields(line);
        size_t n = 0;
        while (!fields.AtEnd()) {
            (void)fields.Next();
            if (++n > line.size() + 1) std::abort();
        }
    }
    for (std::string_view l : SplitLines(buffer)) (void)SplitFields(l);
    (void)StampOf(buffer);
    return 0;
}
