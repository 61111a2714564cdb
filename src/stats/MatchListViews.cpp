#include "stats/MatchListViews.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/ClubArchives.h"
#include "stats/MatchTally.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

// Header cell 0 takes the team's name and colours; every header cell is
// bold in those colours.
void PaintHeader(const ViewContext& ctx, DataSheet& sheet, std::string_view team) {
    Cell& first = sheet.At(0, 0);
    first.text = std::string(team);
    if (ctx.paintName) ctx.paintName(first);
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.bold = true;
        cell.background = first.background;
        cell.textColor = first.textColor;
    }
}

// The look every listed club file gets: opponents painted, home matches
// shaded, the header in the club's colours with the date and data titles.
void DressMatchList(const ViewContext& ctx, DataSheet& sheet, std::string_view club) {
    for (int r = 1; r < DataSheet::kRows; ++r)
        if (ctx.paintName) ctx.paintName(sheet.At(r, MatchCol::Opponent));
    HomeMatchShading(sheet, ctx.venues, club);
    PaintHeader(ctx, sheet, club);
    sheet.At(0, 1).text = Sj("日付");
    sheet.At(0, 9).text = ctx.dataLabel;
    sheet.Touch();
}

}  // namespace

MatchFileView LoadMatchFile(const ViewContext& ctx, std::string_view folderPath,
                            const std::optional<fs::path>& file, std::string_view nameForMessage,
                            std::string shownName, DataSheet& sheet) {
    MatchFileView v;
    v.file.folder = std::string(folderPath);
    v.file.name = std::move(shownName);
    if (!file) {
        ctx.host.ShowMessage(UnsafeNameMessage(nameForMessage));
        return v;
    }
    if (!LoadTextFile(ctx.host, *file, ctx.root.Resolve(folderPath), v.buffer)) return v;
    v.loaded = true;
    v.source = *file;
    v.file.byteCount = IntToStr(static_cast<long long>(FillSheetFromBuffer(sheet, v.buffer)));
    return v;
}

void HomeMatchShading(DataSheet& sheet, const VenueTable& venues, std::string_view club) {
    const VenueRow* entry = nullptr;
    for (const VenueRow& row : venues)
        if (row[0] == club) {
            entry = &row;
            break;
        }
    if (!entry || club.empty()) return;
    const std::string unregistered = Sj("未登録");
    for (int r = 1; r < DataSheet::kRows; ++r) {
        const std::string& stadium = sheet.At(r, MatchCol::Stadium).text;
        bool home = false;
        for (int i = 1; i < 6 && !home; ++i)
            home = !(*entry)[i].empty() && (*entry)[i] != unregistered && (*entry)[i] == stadium;
        if (!home) continue;
        for (int c = 0; c < DataSheet::kColumns; ++c)
            if (c != 3) sheet.At(r, c).background = colors::kDataCell;
    }
    sheet.Touch();
}

MatchFileView SeasonMatchList(const ViewContext& ctx, std::string_view club, DataSheet& sheet) {
    MatchFileView v = LoadMatchFile(ctx, kGamesFolder, ctx.root.File(kGamesFolder, club, ".txt"),
                                    club, std::string(club) + ".txt", sheet);
    if (v.loaded) DressMatchList(ctx, sheet, club);
    return v;
}

SummaryGrid SeasonSummary(const DataSheet& sheet, int year) {
    SummaryGrid g = TallyGrid(TallyOfSheet(sheet), RateForm::Season);
    g[0] = {IntToStr(year), Sj("年度"), Sj("戦績"), "", "", ""};
    return g;
}

MatchFileView LoadArchivedYear(const ViewContext& ctx, std::string_view folderPath,
                               std::string_view name, std::span<const std::string> names, int year,
                               DataSheet& sheet) {
    const std::string shownName = std::string(name) + IntToStr(year) + ".txt";
    std::optional<fs::path> file;
    if (IsSafeName(name)) {
        const ArchiveFolder archives(ctx.root, folderPath);
        file = archives.Find(names, year);
        // Not found under any name: the read below reports the file missing.
        if (!file) file = ctx.root.File(folderPath, shownName);
    }
    return LoadMatchFile(ctx, folderPath, file, name, shownName, sheet);
}

ArchivedSeasonView ArchivedSeason(const ViewContext& ctx, std::string_view club, int year,
                                  DataSheet& sheet) {
    ArchivedSeasonView v;
    static_cast<MatchFileView&>(v) = LoadArchivedYear(ctx, kGamesArchiveFolder, club,
                                                      ArchiveNamesOf(ctx.names, club), year, sheet);
    if (!v.loaded) return v;
    DressMatchList(ctx, sheet, club);
    v.summary = SeasonSummary(sheet, year);
    return v;
}

RowResultView FetchRowResult(const ViewContext& ctx, std::string_view home, std::string_view away,
                             bool worldCup, DataSheet& sheet) {
    const char* folder = worldCup ? kWorldFolder : kGamesFolder;
    sheet.ClearCells();
    RowResultView v;
    static_cast<MatchFileView&>(v) = LoadMatchFile(ctx, folder, ctx.root.File(folder, home, ".txt"),
                                                   home, std::string(home) + ".txt", sheet);
    if (!v.loaded) return v;
    HomeMatchShading(sheet, ctx.venues, home);
    PaintHeader(ctx, sheet, home);
    sheet.Touch();
    for (int r = 1; r <= 3; ++r)
        if (sheet.At(r, MatchCol::Opponent).text == away) {
            v.score.emplace(sheet.At(r, MatchCol::GoalsFor).text,
                            sheet.At(r, MatchCol::GoalsAgainst).text);
            break;
        }
    return v;
}

}  // namespace ks::stats
