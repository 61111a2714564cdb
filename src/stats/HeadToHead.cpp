#include "stats/HeadToHead.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "matches/SheetImage.h"
#include "stats/ClubArchives.h"
#include "stats/MatchTally.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

using MatchRow = std::array<std::string, DataSheet::kColumns>;

struct Search {
    std::string_view club, opponent;
    const char* folder;
    const char* archiveFolder;
    std::vector<std::string> clubNames;      // names the club's seasons are filed under
    std::vector<std::string> opponentNames;  // names that count in the archives
    int limit = 0;
    int oldestYear = kOldestHeadToHeadYear;
    const char* column3 = "対戦";
    std::string column9;
};

// The rows of a file as the sheet would show them, from row 1 down to the
// first without an opponent, whose opponent is one of `names`.
void Collect(const SheetImage& file, const std::vector<std::string>& names, int limit,
             std::vector<MatchRow>& out) {
    for (int r = 1; r < DataSheet::kRows; ++r) {
        const std::string_view opponent = file.At(r, MatchCol::Opponent);
        if (opponent.empty()) break;
        bool match = false;
        for (const std::string& n : names) match = match || opponent == n;
        if (!match) continue;
        if (static_cast<int>(out.size()) >= limit) return;
        MatchRow row;
        for (int c = 0; c < DataSheet::kColumns; ++c) row[c] = std::string(file.At(r, c));
        out.push_back(std::move(row));
    }
}

HeadToHeadView Run(const ViewContext& ctx, const Search& s, DataSheet& sheet) {
    std::vector<MatchRow> found;
    // The current season: the opponent's present name only.
    if (auto file = ctx.root.File(s.folder, s.club, ".txt")) {
        std::string buffer;
        if (LoadTextFile(ctx.host, *file, ctx.root.Resolve(s.folder), buffer))
            Collect(SheetImage(std::move(buffer)), {std::string(s.opponent)}, s.limit, found);
    } else {
        ctx.host.ShowMessage(UnsafeNameMessage(s.club));
    }
    // The archives, newest year first; absent seasons are passed over.
    const ArchiveFolder archives(ctx.root, s.archiveFolder);
    for (int year = ctx.currentYear; archives.Exists() && year >= s.oldestYear; --year) {
        if (static_cast<int>(found.size()) >= s.limit) break;
        const std::optional<fs::path> file = archives.Find(s.clubNames, year);
        if (!file) continue;
        if (auto data = ReadWholeFile(*file))
            Collect(SheetImage(std::move(*data)), s.opponentNames, s.limit, found);
    }

    sheet.ClearCells();
    const char* const kTitles[] = {"年",   "月",   "日",         s.column3, "得点",
                                   "失点", "勝敗", "カテゴリー", "競技場"};
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.text = c < 9 ? Sj(kTitles[c]) : s.column9;
        cell.background = colors::kDataCell;
    }
    for (int i = 0; i < static_cast<int>(found.size()) && i < kHeadToHeadShown; ++i)
        for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(i + 1, c).text = found[i][c];
    for (int r = 1; r < DataSheet::kRows; ++r)
        if (ctx.paintName) ctx.paintName(sheet.At(r, MatchCol::Opponent));
    sheet.Touch();

    MatchTally tally;
    for (const MatchRow& m : found) tally.Add(m[6], m[4], m[5]);
    HeadToHeadView v;
    v.collected = static_cast<int>(found.size());
    v.summary = TallyGrid(tally, RateForm::HeadToHead);
    v.summary[0] = {std::string(s.club), Sj("  対"), std::string(s.opponent), "", "", ""};
    return v;
}

Search ClubSearch(const ViewContext& ctx, std::string_view club, std::string_view opponent) {
    Search s;
    s.club = club;
    s.opponent = opponent;
    s.folder = kGamesFolder;
    s.archiveFolder = kGamesArchiveFolder;
    s.clubNames = ArchiveNamesOf(ctx.names, club);
    s.opponentNames = {std::string(opponent)};
    for (std::string& n : FormerNamesOf(ctx.names, opponent))
        s.opponentNames.push_back(std::move(n));
    s.limit = kClubHeadToHeadLimit;
    s.column9 = ctx.dataLabel;
    return s;
}

}  // namespace

HeadToHeadView NationalHeadToHead(const ViewContext& ctx, std::string_view a, std::string_view b,
                                  DataSheet& sheet) {
    Search s;
    s.club = a;
    s.opponent = b;
    s.folder = kWorldFolder;
    s.archiveFolder = kWorldArchiveFolder;
    s.clubNames = {std::string(a)};
    s.opponentNames = {std::string(b)};
    s.limit = kNationalHeadToHeadLimit;
    s.oldestYear = kOldestNationalYear;
    s.column3 = "国";
    s.column9 = ctx.dataLabel;
    return Run(ctx, s, sheet);
}

HeadToHeadView ClubHeadToHead(const ViewContext& ctx, std::string_view club,
                              std::string_view opponent, DataSheet& sheet) {
    return Run(ctx, ClubSearch(ctx, club, opponent), sheet);
}

HeadToHeadView RowHeadToHead(const ViewContext& ctx, std::string_view home, std::string_view away,
                             bool worldCup, DataSheet& sheet) {
    Search s = ClubSearch(ctx, home, away);
    if (worldCup) {
        s.folder = kWorldFolder;
        s.archiveFolder = kWorldArchiveFolder;
        s.clubNames = {std::string(home)};
        s.opponentNames = {std::string(away)};
    }
    s.limit = kRowHeadToHeadLimit;
    s.column9 = Sj("気温");
    return Run(ctx, s, sheet);
}

}  // namespace ks::stats
