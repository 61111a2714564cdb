#pragma once
// The views of the national panel: a country's current file (sheet command
// 14), one of its archived years (35) and every match between two
// countries (36), each with its record for the summary grid; and the
// archived years of a country.
#include <string>
#include <string_view>
#include <vector>

#include "core/DataSheet.h"
#include "stats/HeadToHead.h"
#include "stats/MatchListViews.h"
#include "stats/SummaryGrid.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// The title of a national match list's data column for the display form:
// "気温" (0), "FIFAランク" (1) or "観客数" (2), CP932; other forms read as 0.
std::string NationalDataModeLabel(int dataMode);

// A national view's look for its team cells: the country colours.
void PaintCountry(Cell& cell);

struct NationalFileView : MatchFileView {
    SummaryGrid summary;
};

// Sheet command 14: "Data\Data_World\<country>.txt" onto the sheet (which
// the caller has cleared), armed for the data-edit save: opponents in their
// country colours, home matches shaded by `ctx.venues`, the header bold
// with "年", "月", "日" and the data title. The summary's rows 0-2 only:
// `yearTitle` (what the national year box holds), "年度", "戦績", the labels
// and the record. An unreadable file shows the reader's message.
NationalFileView NationalCurrentFile(const ViewContext& ctx, std::string_view country,
                                     const std::string& yearTitle, DataSheet& sheet);

// Sheet command 35: "Data\Data_World\Old\<country><year>.txt" shown the
// same way, with the full summary (matches, rates, runs).
NationalFileView NationalArchivedYear(const ViewContext& ctx, std::string_view country, int year,
                                      DataSheet& sheet);

// Sheet command 36: every match of `a` against `b`, newest first, from a's
// current file and then its archives from the current year down to 1872
// (at most 1000, the first 100 shown), with the record of all of them.
HeadToHeadView NationalHeadToHead(const ViewContext& ctx, std::string_view a, std::string_view b,
                                  DataSheet& sheet);

// The years from the current one down to 1872 with an archive of
// `country`, newest first. The archive folder is created beside the
// country files when missing.
std::vector<int> NationalArchiveYears(const DataRoot& root, std::string_view country,
                                      int currentYear);

}  // namespace ks::stats
