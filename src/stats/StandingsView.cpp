// Saved standings files: the view with the league totals, the year lists,
// and the positions written back into the clubs' match files.
#include <cstdio>
#include <utility>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/SeasonMatches.h"
#include "stats/Standings.h"
#include "store/DirIndex.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

// Indexed by league, 0 to 2.
const char* const kYearListTitles[] = {"J1順位", "J2順位", "J3順位"};
constexpr int kOldestYear = 1993;

// A real number as the program writes it (up to 15 significant digits, no
// trailing zeros), cut to its first four characters: 2.6470588 -> "2.64",
// 3 -> "3".
std::string FirstFourCharacters(double v) {
    char buf[64];
    // %.15g gives up to 15 significant digits. substr keeps a shorter text whole: 10.5 stays
    // "10.5", and 12.345 becomes "12.3".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::string(buf).substr(0, 4);
}

}  // namespace

SummaryGrid LeagueTotals(const DataSheet& sheet) {
    long long played = 0, goals = 0;
    // Sums column 3 (matches played) and column 7 (goals scored) from row 1 until column 3 is
    // empty.
    for (int r = 1; r < DataSheet::kRows && !sheet.At(r, 3).text.empty(); ++r) {
        played += StrToInt(sheet.At(r, 3).text);
        goals += StrToInt(sheet.At(r, 7).text);
    }
    // Example: 18 clubs that each play 34 matches give 612, which is 306 matches.
    const long long matches = played / 2;  // every match is counted by both clubs
    // A table without matches would divide by zero; it averages 0 goals.
    const std::string average =
        matches == 0 ? "0" : FirstFourCharacters(static_cast<double>(goals) / matches);
    SummaryGrid g;
    g[0] = {Sj("リーグ"), Sj("総試合"), Sj("数"), IntToStr(matches), Sj("試合"), ""};
    g[1] = {Sj("リーグ"), Sj("総得点"), "", IntToStr(goals), Sj("ゴール"), ""};
    g[2] = {Sj("1試合"), Sj("平均"), "", average, Sj("ゴール"), ""};
    return g;
}

StandingsViewResult StandingsView(const DataRoot& root, Host& host, int league,
                                  std::string_view year, DataSheet& sheet,
                                  const ClubColorTable& colors, const ClubNameTable& names) {
    StandingsViewResult result;
    // An out-of-range league returns an empty file name with loaded false.
    if (league < 0 || league > 2) return result;
    const std::string folderPath = StandingsFolderPath(league);
    // The file is set before any existence check, so the caller has a name to save under even when
    // the file is missing.
    result.file = {root.Resolve(folderPath), std::string(year) + ".txt"};
    auto path = root.File(folderPath, year, ".txt");
    if (!path) {
        host.ShowMessage(UnsafeNameMessage(year));
        return result;
    }
    if (!LoadTextFile(host, *path, result.file.folder, result.buffer)) return result;
    result.loaded = true;
    result.source = *path;
    // fileCnt is where FillSheetFromBuffer stopped reading the buffer.
    result.fileCnt = FillSheetFromBuffer(sheet, result.buffer);
    // The totals are read from the filled sheet, so they stop at its first row with an empty
    // column 3.
    result.totals = LeagueTotals(sheet);
    const std::shared_ptr<const ClubColorIndex> paint = ClubColorIndexFor(colors, names);
    // Paints every row from 1, unlike SortStandings, which paints rows up to 39.
    for (int r = 1; r < DataSheet::kRows; ++r) paint->Apply(sheet.At(r, 1));
    for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(0, c).bold = true;
    sheet.Touch();
    return result;
}

std::vector<std::string> StandingsYearList(const DataRoot& root, int league, int currentYear) {
    std::vector<std::string> items;
    if (league < 0 || league > 2) return items;
    // The title comes first and is kept even when the folder is missing.
    items.push_back(Sj(kYearListTitles[league]));
    // One listing of the folder for every year probed.
    const std::shared_ptr<const DirListing> listing =
        ListFolder(root.Resolve(StandingsFolderPath(league)));
    if (!listing->exists) return items;
    // Example: currentYear 2024 probes 32 years against the single listing. Only regular-file
    // entries are listed.
    for (int y = currentYear; y >= kOldestYear; --y) {
        std::string year = IntToStr(y);
        const DirListing::Entry* e = listing->Find(year + ".txt");
        if (e && e->regular) items.push_back(std::move(year));
    }
    return items;
}

int WriteRanksToMatches(const DataRoot& root, Host& host, std::span<const std::string> clubs,
                        DataSheet& sheet, const SilentMatchSave& save, std::string* lastShown) {
    // The standings are read first: the sheet is about to show match files.
    std::vector<std::pair<std::string, std::string>> positions;  // club, position
    // Stops at the first empty column 0 or after row 40.
    for (int r = 1; r <= kStandingsRows && !sheet.At(r, 0).text.empty(); ++r)
        positions.emplace_back(sheet.At(r, 1).text, sheet.At(r, 0).text);

    const std::string none = Sj("無");
    const fs::path folder = root.Resolve(kGamesFolder);
    int saved = 0;
    for (const std::string& club : clubs) {
        if (club.empty()) break;
        // Cleared before each load, so a club whose file fails to load leaves the sheet empty.
        sheet.ClearCells();
        std::optional<SheetImage> matches = LoadSeasonMatches(root, host, club);
        if (!matches) continue;
        if (lastShown) *lastShown = club;
        const size_t fileCnt = FillSheetFromBuffer(sheet, matches->Buffer());
        // The club's name overwrites cell (0, 0) after the file text is placed.
        sheet.At(0, 0).text = club;
        sheet.Touch();
        const std::string_view category = matches->At(1, 7);
        if (matches->At(1, 9) != none || (category != "J1" && category != "J2" && category != "J3"))
            continue;
        const std::string* position = nullptr;
        // Compares club names by exact text and takes the first match.
        for (const auto& [name, pos] : positions)
            if (name == club) {
                position = &pos;
                break;
            }
        if (!position) continue;
        // Only the sheet changes. The SheetImage keeps the file as read, which is what save
        // receives as asRead.
        sheet.At(1, 9).text = *position;
        sheet.Touch();
        if (save) {
            const std::string name = club + ".txt";
            // Uses root.File's path, or folder / name when root.File returns nothing.
            save(SheetFile{folder, name, kGamesFolder,
                           root.File(kGamesFolder, name).value_or(folder / ToUtf8(name))},
                 fileCnt, matches->Buffer());
        }
        // Counted even when save is empty and nothing is written.
        ++saved;
    }
    return saved;
}

}  // namespace ks::stats
