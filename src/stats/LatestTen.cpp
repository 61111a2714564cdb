#include "stats/LatestTen.h"

#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "matches/SheetImage.h"
#include "stats/Standings.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

constexpr Rgb kHomeBlock{255, 255, 204};
constexpr Rgb kAwayBlock{204, 238, 238};

// Shows one side from column c; false when its file cannot be read.
bool ShowSide(const ViewContext& ctx, std::string_view team, const char* folder, int c,
              const LeaguePosition* position, DataSheet& sheet) {
    std::string buffer;
    auto file = ctx.root.File(folder, team, ".txt");
    if (!file) {
        ctx.host.ShowMessage(UnsafeNameMessage(team));
        return false;
    }
    if (!LoadTextFile(ctx.host, *file, ctx.root.Resolve(folder), buffer)) return false;

    // The header first: the count is known once the matches are listed.
    Cell& name = sheet.At(0, c);
    name.text = std::string(team);
    if (ctx.paintName) ctx.paintName(name);
    sheet.At(0, c + 1).text = Sj("の最近");
    for (int k = c + 1; k <= c + 2; ++k) {
        sheet.At(0, k).background = name.background;
        sheet.At(0, k).textColor = name.textColor;
        sheet.At(0, k).bold = name.bold;
    }
    if (position && !position->league.empty()) {
        sheet.At(0, c + 3).text = position->league;
        sheet.At(0, c + 4).text = position->position + Sj("位");
    }

    const std::string win = Sj("○"), draw = Sj("△"), loss = Sj("×");
    int wins = 0, draws = 0, losses = 0;
    long long scored = 0, conceded = 0;
    const std::vector<std::string_view> lines = SplitLines(buffer);
    for (int i = 1; i <= kLatestMatches && i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].empty()) break;
        const MatchRecord m = ParseMatchLine(lines[i]);
        const int top = 2 * i + 2;
        sheet.At(top, c).text = m.year;
        sheet.At(top, c + 1).text = m.month;
        sheet.At(top, c + 2).text = m.day;
        sheet.At(top, c + 4).text = m.competition;
        for (int k = c; k < c + 5; ++k) sheet.At(top, k).background = colors::kDataCell;
        Cell& opponent = sheet.At(top + 1, c);
        opponent.text = m.opponent;
        if (ctx.paintName) ctx.paintName(opponent);
        sheet.At(top + 1, c + 1).text = m.goalsFor;
        sheet.At(top + 1, c + 2).text = m.goalsAgainst;
        sheet.At(top + 1, c + 3).text = m.result;
        for (int k = c; k < c + 4; ++k) sheet.At(top + 1, k).bold = true;
        sheet.At(top + 1, c + 4).text = m.stadium;

        if (!m.goalsFor.empty()) scored += StrToInt(m.goalsFor);
        if (!m.goalsAgainst.empty()) conceded += StrToInt(m.goalsAgainst);
        // Marks other than the three count nowhere.
        if (m.result == win) ++wins;
        if (m.result == draw) ++draws;
        if (m.result == loss) ++losses;
    }

    sheet.At(0, c + 2).text = IntToStr(wins + draws + losses) + Sj("試合");
    const char* const kTitles[] = {"勝ち", "分け", "負け", "得点", "失点"};
    const long long numbers[] = {wins, draws, losses, scored, conceded};
    for (int k = 0; k < 5; ++k) {
        sheet.At(1, c + k).text = Sj(kTitles[k]);
        sheet.At(2, c + k).text = IntToStr(numbers[k]);
    }
    sheet.Touch();
    return true;
}

}  // namespace

RowPositions LookUpPositions(const DataRoot& root, Host& host, std::string_view home,
                             std::string_view away, int year) {
    RowPositions found;
    for (int league = 0; league < 2; ++league) {
        const std::string folder = StandingsFolderPath(league);
        std::string buffer;
        auto file = root.File(folder, IntToStr(year), ".txt");
        if (!file || !LoadTextFile(host, *file, root.Resolve(folder), buffer)) break;
        const SheetImage standings(std::move(buffer));
        const std::string name = league == 0 ? "J1" : "J2";
        for (int r = 1; r <= kRankLookupRows; ++r) {
            const std::string_view club = standings.At(r, 1);
            if (club.empty()) continue;
            if (club == home && found.home.league.empty())
                found.home = {name, std::string(standings.At(r, 0))};
            if (club == away && found.away.league.empty())
                found.away = {name, std::string(standings.At(r, 0))};
        }
    }
    return found;
}

bool LatestTenPair(const ViewContext& ctx, std::string_view home, std::string_view away,
                   bool worldCup, DataSheet& sheet) {
    RowPositions positions;
    if (!worldCup) positions = LookUpPositions(ctx.root, ctx.host, home, away, ctx.currentYear);
    sheet.ClearCells();
    const char* folder = worldCup ? kWorldFolder : kGamesFolder;
    if (!ShowSide(ctx, home, folder, 0, worldCup ? nullptr : &positions.home, sheet)) return false;
    if (!ShowSide(ctx, away, folder, 5, worldCup ? nullptr : &positions.away, sheet)) return false;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < DataSheet::kColumns; ++c)
            sheet.At(r, c).background = c < 5 ? kHomeBlock : kAwayBlock;
    sheet.Touch();
    return true;
}

}  // namespace ks::stats
