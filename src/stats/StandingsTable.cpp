// Computing and sorting a league table on the data sheet.
#include <algorithm>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/SeasonMatches.h"
#include "stats/Standings.h"

namespace ks::stats {
namespace {

// Indexed by league with no range check here. ComputeStandings and StandingsView check for 0 to 2
// before using it.
const char* const kLeagueNames[] = {"J1", "J2", "J3"};

// Whether a match line of the sheet falls into the season.
class SeasonFilter {
  public:
    // Years are parsed only for the autumn-to-spring form, so a non-integer year text throws here,
    // before any file is read.
    explicit SeasonFilter(const StandingsSeason& s) : season_(s) {
        if (s.form == SeasonForm::AutumnSpring) {
            y1_ = StrToInt(s.year1);
            y2_ = StrToInt(s.year2);
        }
    }
    bool Contains(std::string_view year, std::string_view month) const {
        // The spring-to-autumn form compares the year cell's text with year1 exactly, with no
        // conversion.
        if (season_.form == SeasonForm::SpringAutumn) return year == season_.year1;
        int y = StrToInt(year);
        // With years 2023 and 2024: 2023 months 7 to 12 and 2024 months 1 to 6 count, while 2023
        // month 6 does not.
        if (y == y1_ && StrToInt(month) >= 7) return true;
        return y == y2_ && StrToInt(month) <= 6;
    }

  private:
    // Held by reference, so the filter must not outlive the season it was built from.
    const StandingsSeason& season_;
    int y1_ = 0, y2_ = 0;
};

// The look and text of a cell, which move with a standings row; its place
// on the screen and its read-only state stay with the row.
void MoveContent(Cell& to, const Cell& from) {
    to.text = from.text;
    to.background = from.background;
    to.textColor = from.textColor;
    to.bold = from.bold;
}

}  // namespace

std::string StandingsFolderPath(int league) {
    return std::string("Data\\Data_Result\\") + kLeagueNames[league] + "\\";
}

// A win gives 3 points and a draw 1. Any other mark, including an empty one, counts as a loss with
// 0 points.
void StandingsRow::Count(int goalsFor, int goalsAgainst, std::string_view mark) {
    static const std::string win = Sj("○"), draw = Sj("△");
    ++matches;
    scored += goalsFor;
    conceded += goalsAgainst;
    if (mark == win) {
        points += 3;
        ++wins;
    } else if (mark == draw) {
        points += 1;
        ++draws;
    } else {
        ++losses;
    }
}

void FillStandings(DataSheet& sheet, std::span<const StandingsRow> table,
                   const ClubColorTable& colors, const ClubNameTable& names) {
    // Cleared first, so rows past the table stay empty and SortStandings treats them as run
    // breaks.
    sheet.ClearCells();
    const char* header[] = {"順位", "チーム", "勝点", "試合", "勝",
                            "分",   "敗",     "得点", "失点", "得失差"};
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& h = sheet.At(0, c);
        h.text = Sj(header[c]);
        h.textColor = colors::kBlack;
        h.bold = true;
    }
    // Caps the table at 29 rows even if the caller passes more.
    const size_t rows = std::min<size_t>(table.size(), kStandingsClubLimit);
    for (size_t i = 0; i < rows; ++i) {
        const StandingsRow& t = table[i];
        // Column 0 gets 1 to n in list order. The sort leaves column 0 in place, so these numbers
        // become the positions once the rows are sorted.
        const std::string texts[] = {IntToStr(static_cast<long long>(i + 1)),
                                     t.club,
                                     IntToStr(t.points),
                                     IntToStr(t.matches),
                                     IntToStr(t.wins),
                                     IntToStr(t.draws),
                                     IntToStr(t.losses),
                                     IntToStr(t.scored),
                                     IntToStr(t.conceded),
                                     IntToStr(t.scored - t.conceded)};
        for (int c = 0; c < DataSheet::kColumns; ++c)
            sheet.At(static_cast<int>(i) + 1, c).text = texts[c];
    }
    sheet.Touch();
    SortStandings(sheet, colors, names);
}

std::optional<SheetFile> ComputeStandings(const DataRoot& root, Host& host, int league,
                                          std::span<const std::string> clubs,
                                          const StandingsSeason& season, DataSheet& sheet,
                                          const ClubColorTable& colors,
                                          const ClubNameTable& names) {
    // An out-of-range league returns nullopt with the sheet untouched.
    if (league < 0 || league > 2) return std::nullopt;
    const std::string folderPath = StandingsFolderPath(league);
    if (!root.FolderExists(folderPath)) return std::nullopt;
    const std::string_view leagueName = kLeagueNames[league];
    const SeasonFilter filter(season);

    std::vector<StandingsRow> table;
    for (const std::string& club : clubs) {
        // Stops at the first empty name or once 29 clubs are taken. Later clubs are ignored.
        if (club.empty() || static_cast<int>(table.size()) == kStandingsClubLimit) break;
        StandingsRow row;
        row.club = club;
        // A missing file still adds a row of zeros, after LoadSeasonMatches has shown its message.
        if (std::optional<SheetImage> m = LoadSeasonMatches(root, host, club)) {
            for (int r = 1; r < DataSheet::kRows; ++r) {
                // The league check comes first and short-circuits, so year and month are parsed
                // only on that league's lines.
                if (m->At(r, 7) != leagueName || !filter.Contains(m->At(r, 0), m->At(r, 1)))
                    continue;
                // A bad score throws here, before FillStandings, so the sheet stays as it was.
                row.Count(StrToInt(m->At(r, 4)), StrToInt(m->At(r, 5)), m->At(r, 6));
            }
        }
        table.push_back(std::move(row));
    }
    FillStandings(sheet, table, colors, names);
    const fs::path folder = root.Resolve(folderPath);
    // The name comes from year1 even for the autumn-to-spring form.
    const std::string name = season.year1 + ".txt";
    return SheetFile{folder, name, folderPath, folder / ToUtf8(name)};
}

void SortStandings(DataSheet& sheet, const ClubColorTable& colors, const ClubNameTable& names) {
    struct Key {
        int row, points, difference, scored;
    };
    // Rows with an empty points cell are never compared, so they never move
    // and split rows 1 to 40 into runs that sort on their own.
    std::vector<std::vector<Key>> runs(1);
    // Example: rows 1 to 18 filled, row 19 empty, rows 20 to 22 filled gives two runs that sort on
    // their own.
    for (int r = 1; r <= kStandingsRows; ++r) {
        if (sheet.At(r, 2).text.empty()) {
            // Consecutive empty rows add only one empty run, which the size check below then
            // skips.
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        runs.back().push_back({r, 0, 0, 0});
    }
    // Every key is read before any row moves, so a bad cell leaves the
    // sheet as it was.
    for (auto& run : runs) {
        // A one-row run is neither parsed nor moved.
        if (run.size() < 2) continue;
        for (Key& k : run) {
            k.points = StrToInt(sheet.At(k.row, 2).text);
            k.difference = StrToInt(sheet.At(k.row, 9).text);
            k.scored = StrToInt(sheet.At(k.row, 7).text);
        }
    }
    for (auto& run : runs) {
        if (run.size() < 2) continue;
        // The run keeps the original row order, so the content of sorted[i] is written to
        // run[i].row.
        std::vector<Key> sorted = run;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
            // Example: equal points of 50 with differences 12 and 8 puts the 12 first. Full ties
            // keep their sheet order because the sort is stable.
            if (a.points != b.points) return a.points > b.points;
            if (a.difference != b.difference) return a.difference > b.difference;
            return a.scored > b.scored;
        });
        // The whole run is copied before anything is written, because a row can be both a source
        // and a target.
        std::vector<std::array<Cell, DataSheet::kColumns>> moved(run.size());
        for (size_t i = 0; i < run.size(); ++i)
            for (int c = 1; c < DataSheet::kColumns; ++c) moved[i][c] = sheet.At(sorted[i].row, c);
        for (size_t i = 0; i < run.size(); ++i)
            for (int c = 1; c < DataSheet::kColumns; ++c)
                MoveContent(sheet.At(run[i].row, c), moved[i][c]);
    }
    const std::shared_ptr<const ClubColorIndex> paint = ClubColorIndexFor(colors, names);
    // Paints rows 1 to 39. Row 40 is sorted but not painted.
    for (int r = 1; r < kStandingsRows; ++r) paint->Apply(sheet.At(r, 1));
    sheet.Touch();
}

}  // namespace ks::stats
