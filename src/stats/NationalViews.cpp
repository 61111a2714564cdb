/*
 * Loads one country's match list onto the sheet, either its current file from the world folder or
 * one archived year, dresses it with opponent colours, home shading and a bold titled header, then
 * tallies what the sheet holds into a summary grid. The current-file view keeps only rows 1 and 2
 * of that grid under its own title row, while the archived view keeps the whole grid under the
 * year. Listing the archive years first creates the archive folder when the country folder exists
 * without it.
 */
#include "stats/NationalViews.h"

#include <system_error>

#include "core/Convert.h"
#include "core/CountryColors.h"
#include "core/Cp932.h"
#include "stats/ClubArchives.h"
#include "stats/MatchTally.h"
#include "store/MatchFile.h"

namespace ks::stats {
namespace {

// The look of a country's match list: opponents in their colours, home
// matches shaded, the header bold with the date and data titles.
void DressNationalList(const ViewContext& ctx, DataSheet& sheet, std::string_view country) {
    // Starting at row 1 leaves the header row alone; every data row's opponent cell is painted,
    // including empty rows below the last match.
    for (int r = 1; r < DataSheet::kRows; ++r) PaintCountry(sheet.At(r, MatchCol::Opponent));
    HomeMatchShading(sheet, ctx.venues, country);
    const char* const kDate[] = {"年", "月", "日"};
    for (int c = 0; c < 3; ++c) sheet.At(0, c).text = Sj(kDate[c]);
    sheet.At(0, 9).text = ctx.dataLabel;
    for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(0, c).bold = true;
    sheet.Touch();
}

}  // namespace

// Any form outside 0 to 2, for example 5 or -1, falls back to index 0, so the three-entry array is
// never read out of range.
std::string NationalDataModeLabel(int dataMode) {
    static const char* const kLabels[] = {"気温", "FIFAランク", "観客数"};
    return Sj(kLabels[dataMode >= 0 && dataMode <= 2 ? dataMode : 0]);
}

void PaintCountry(Cell& cell) { ApplyCountryColor(cell); }

NationalFileView NationalCurrentFile(const ViewContext& ctx, std::string_view country,
                                     const std::string& yearTitle, DataSheet& sheet) {
    NationalFileView v;
    // Only the MatchFileView base is assigned here; `summary` stays default-constructed until a
    // successful load fills it.
    static_cast<MatchFileView&>(v) =
        LoadMatchFile(ctx, kWorldFolder, ctx.root.File(kWorldFolder, country, ".txt"), country,
                      std::string(country) + ".txt", sheet);
    // On a failed load the sheet keeps whatever the loader put there, and no dressing or tally is
    // done.
    if (!v.loaded) return v;
    DressNationalList(ctx, sheet, country);
    const SummaryGrid all = TallyGrid(TallyOfSheet(sheet), RateForm::Season);
    // Rows 1 and 2 are copied from the full grid; every row after 2 stays default, so this view
    // shows no rates or runs.
    v.summary[0] = {yearTitle, Sj("年度"), Sj("戦績"), "", "", ""};
    v.summary[1] = all[1];
    v.summary[2] = all[2];
    return v;
}

NationalFileView NationalArchivedYear(const ViewContext& ctx, std::string_view country, int year,
                                      DataSheet& sheet) {
    const std::string names[] = {std::string(country)};
    NationalFileView v;
    static_cast<MatchFileView&>(v) =
        LoadArchivedYear(ctx, kWorldArchiveFolder, country, names, year, sheet);
    if (!v.loaded) return v;
    DressNationalList(ctx, sheet, country);
    v.summary = TallyGrid(TallyOfSheet(sheet), RateForm::Season);
    v.summary[0] = {IntToStr(year), Sj("年度"), Sj("戦績"), "", "", ""};
    return v;
}

std::vector<int> NationalArchiveYears(const DataRoot& root, std::string_view country,
                                      int currentYear) {
    // Old is made beside the country files; a tree without them is left
    // as it is.
    if (root.FolderExists(kWorldFolder) && !root.FolderExists(kWorldArchiveFolder)) {
        // The error_code overload keeps a failed creation from throwing, and the failure is not
        // reported.
        std::error_code ec;
        fs::create_directory(root.Resolve(kWorldArchiveFolder), ec);
    }
    // The name is checked only after the folder step, so a rejected name still lets the folder be
    // created but yields no years.
    if (!IsSafeName(country)) return {};
    const ArchiveFolder archives(root, kWorldArchiveFolder);
    const std::string names[] = {std::string(country)};
    return archives.Years(names, currentYear, kOldestNationalYear);
}

}  // namespace ks::stats
