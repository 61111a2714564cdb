/*
 * Builds a club's long-run statistics from its archived seasons: an all-time record split by home
 * and away, by tournament and by region, with the top-scoring and top-conceding league match of
 * each league; a ranking of clubs by win, scoring or defence rate in one league; and a club's
 * record against each opponent. Seasons are read newest first through ForEachSeason, which adds
 * every year it actually reads to a YearSpan that the titles use. Each operation fills the sheet
 * from row 0 and calls Touch at the end.
 */
#include "stats/Rankings.h"

#include <algorithm>
#include <array>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "matches/RecordTally.h"
#include "matches/SheetImage.h"
#include "stats/ClubArchives.h"
#include "stats/HeadToHead.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

using Tally = RecordTally;

// `first` and `second` are the two parts of a region's name, with `second` empty for single-name
// regions; a region's position in Regions() is also its index into the per-region tallies.
struct Region {
    const char* first;
    const char* second;
    std::vector<const char*> clubs;
};

const std::vector<Region>& Regions() {
    static const std::vector<Region> regions{
        {"北海道", "東北", {"札幌", "山形", "仙台", "新潟", "福島", "秋田"}},
        {"関東", "", {"鹿島",  "柏",     "水戸",   "埼玉",  "東京V", "川崎F", "横浜FM", "横浜M",
                      "横浜C", "横浜FC", "FC東京", "湘南",  "千葉",  "甲府",  "浦和",   "大宮",
                      "栃木",  "草津",   "市原",   "V川崎", "横浜F", "平塚",  "町田",   "群馬"}},
        {"中部",
         "",
         {"清水", "磐田", "富山", "名古屋", "岐阜", "松本", "松本山", "長野", "藤枝", "金沢"}},
        {"関西", "", {"G大阪", "京都", "C大阪", "神戸", "滋賀"}},
        {"中国", "四国", {"鳥取", "岡山", "愛媛", "広島", "徳島", "讃岐"}},
        {"九州", "", {"大分", "福岡", "北九州", "鳥栖", "熊本", "長崎", "琉球"}},
    };
    return regions;
}

// The region row of an opponent (the first that lists it), or -1.
int RegionOf(std::string_view opponent) {
    // The opponent text is converted with ToUtf8 before the comparison, so it is matched against
    // the table's literals in that form; an opponent listed in no region gives -1 and goes into no
    // regional tally.
    const std::string utf8 = ToUtf8(std::string(opponent));
    const auto& regions = Regions();
    for (size_t i = 0; i < regions.size(); ++i)
        for (const char* c : regions[i].clubs)
            if (utf8 == c) return static_cast<int>(i);
    return -1;
}

// The home stadiums of a club: its entry of the stadium table, empty and
// "未登録" slots left out.
std::vector<std::string> HomeStadiums(const VenueTable& venues, std::string_view club) {
    std::vector<std::string> homes;
    // An empty club name finds no stadiums, and then every league match counts as away.
    if (club.empty()) return homes;
    const std::string unregistered = Sj("未登録");
    for (const VenueRow& row : venues)
        if (row[0] == club) {
            for (int i = 1; i < 6; ++i)
                if (!row[i].empty() && row[i] != unregistered) homes.push_back(row[i]);
            break;
        }
    return homes;
}

// The years read, for the titles.
struct YearSpan {
    // A value of 0 means no year has been added yet. For example, adding 2010, then 1995, then
    // 2003 leaves newest at 2010 and oldest at 1995, and an empty span prints as two empty
    // strings.
    int newest = 0, oldest = 0;
    void Add(int year) {
        if (newest == 0 || year > newest) newest = year;
        if (oldest == 0 || year < oldest) oldest = year;
    }
    std::string Newest() const { return newest ? IntToStr(newest) : ""; }
    std::string Oldest() const { return oldest ? IntToStr(oldest) : ""; }
};

// Each archived season of the club filed under `names`, newest first, from
// the current year down to the oldest ranked season; the years read are
// added to `years`.
template <typename Visit>
void ForEachSeason(const ArchiveFolder& archives, const std::vector<std::string>& names,
                   int currentYear, YearSpan& years, Visit&& visit) {
    // Years with no archive file, or whose file cannot be read, are skipped and left out of the
    // span, so the titles show only the seasons actually read.
    for (int year = currentYear; year >= kOldestSeason; --year) {
        const std::optional<fs::path> file = archives.Find(names, year);
        if (!file) continue;
        std::optional<std::string> data = ReadWholeFile(*file);
        if (!data) continue;
        years.Add(year);
        visit(SheetImage(std::move(*data)));
    }
}

}  // namespace

bool ClubAllTimeRecord(const ViewContext& ctx, const std::vector<std::string>& tournaments,
                       std::string_view club, DataSheet& sheet) {
    const ArchiveFolder archives(ctx.root, kGamesArchiveFolder);
    if (!archives.Exists()) return false;
    const std::vector<std::string> names = ArchiveNamesOf(ctx.names, club);
    const std::vector<std::string> homes = HomeStadiums(ctx.venues, club);
    // These names are compared directly against the competition column, so only those exact texts
    // count as league matches.
    const std::string leagues[3] = {"J1", "J2", "J3"};

    Tally home, away;
    std::vector<Tally> byTournament(tournaments.size());
    std::vector<Tally> byRegion(Regions().size());
    // The league matches with the most goals scored and conceded, J1 to J3.
    std::array<int, 3> mostScored{}, mostConceded{};
    std::array<std::array<std::string, DataSheet::kColumns>, 3> topScored, topConceded;
    YearSpan years;
    ForEachSeason(archives, names, ctx.currentYear, years, [&](const SheetImage& season) {
        for (int r = 1; r < DataSheet::kRows; ++r) {
            const std::string_view competition = season.At(r, MatchCol::Competition);
            // The first row with an empty competition ends the season's match list.
            if (competition.empty()) break;
            const std::string_view opponent = season.At(r, MatchCol::Opponent),
                                   gf = season.At(r, MatchCol::GoalsFor),
                                   ga = season.At(r, MatchCol::GoalsAgainst),
                                   mark = season.At(r, MatchCol::Mark);
            // `find` returns the end pointer when there is no match, so "J2" gives 1 and any other
            // competition gives 3 and skips the league block.
            const int league =
                static_cast<int>(std::find(leagues, leagues + 3, competition) - leagues);
            if (league < 3) {
                const bool atHome = std::find(homes.begin(), homes.end(),
                                              season.At(r, MatchCol::Stadium)) != homes.end();
                (atHome ? home : away).Add(mark, gf, ga);
                if (const int region = RegionOf(opponent); region >= 0)
                    byRegion[region].Add(mark, gf, ga);
                // The comparison is strict, so on a tie the match found first wins, which is the
                // newest season and then the earliest row. Because `most` starts at 0, a league
                // where no match has at least one goal keeps an empty row.
                auto keep = [&](int value, int& most,
                                std::array<std::string, DataSheet::kColumns>& row) {
                    if (value <= most) return;
                    most = value;
                    for (int c = 0; c < DataSheet::kColumns; ++c)
                        row[c] = std::string(season.At(r, c));
                };
                keep(StrToInt(gf), mostScored[league], topScored[league]);
                keep(StrToInt(ga), mostConceded[league], topConceded[league]);
            }
            // Tournament tallies cover every competition, league or not, and a name listed twice
            // in `tournaments` counts into both entries.
            for (size_t i = 0; i < tournaments.size(); ++i)
                if (tournaments[i] == competition) byTournament[i].Add(mark, gf, ga);
        }
    });

    // The header in the club's colours.
    Cell& title = sheet.At(0, 0);
    title.text = std::string(club);
    // The header cells copy the title's colours after painting, so without a painter they take the
    // title cell's unpainted colours.
    if (ctx.paintName) ctx.paintName(title);
    sheet.At(0, 6).text = Sj("集計");
    sheet.At(0, 7).text = Sj("データ");
    // With no season read, this cell holds only "～" and the oldest-year cell stays empty.
    sheet.At(0, 8).text = years.Newest() + Sj("～");
    sheet.At(0, 9).text = years.Oldest();
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.background = title.background;
        cell.textColor = title.textColor;
        cell.bold = true;
    }
    const char* const kCounts[] = {"試合数", "勝ち", "分け", "負け", "得点", "失点", "勝率"};
    for (int i = 0; i < 7; ++i) sheet.At(1, i + 1).text = Sj(kCounts[i]);
    GreyCells(sheet, 1, 0, 7);
    const std::pair<const char*, const Tally*> sides[] = {{"Home", &home}, {"Away", &away}};
    for (int i = 0; i < 2; ++i) {
        sheet.At(2 + i, 0).text = sides[i].first;
        TallyNumbers(sheet, 2 + i, 1, *sides[i].second);
        TallyWinRate(sheet, 2 + i, 7, *sides[i].second, false);
    }
    // Row 4 stays blank; the tournament rows start at row 5 and stop at the sheet's last row.
    int row = 5;
    for (size_t i = 0; i < tournaments.size() && row < DataSheet::kRows; ++i, ++row) {
        sheet.At(row, 0).text = tournaments[i];
        TallyNumbers(sheet, row, 1, byTournament[i]);
        TallyWinRate(sheet, row, 7, byTournament[i], true);
    }
    ++row;
    // RegionRecords returns the next free row, and the increment after it leaves one blank row
    // before the league blocks.
    row = RegionRecords(sheet, row, Regions(), byRegion);
    ++row;
    // Each league gets two blocks, most scored then most conceded, and each block is a grey title
    // row followed by the copied match row.
    for (int league = 0; league < 3; ++league)
        for (int kind = 0; kind < 2; ++kind) {
            const char* const kTitle[] = {leagues[league].c_str(), "最多",
                                          kind == 0 ? "得点" : "失点", "試合"};
            for (int c = 0; c < 4; ++c) sheet.At(row, c).text = Sj(kTitle[c]);
            GreyCells(sheet, row, 0, DataSheet::kColumns - 1);
            ++row;
            const auto& match = kind == 0 ? topScored[league] : topConceded[league];
            for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(row, c).text = match[c];
            ++row;
        }
    sheet.Touch();
    return true;
}

// For a win rate, 7 wins in 12 matches formats 700 over 12 to one decimal, "58.3%". The other
// rates are count per match to three decimals, so 15 goals in 10 matches reads "1.500".
std::string RankingRateText(RateKind kind, long long count, int matches) {
    // Cut toward zero with the sign in front: a goal count below zero (a
    // typed "-1") reads "-0.500", never "0.-500".
    if (kind == RateKind::Win) return FormatRatio(100 * count, matches, 1) + "%";
    return FormatRatio(count, matches, 3);
}

std::optional<std::string> RateRanking(const ViewContext& ctx, RateKind kind,
                                       const std::string& league,
                                       const std::vector<std::string>& clubs, DataSheet& sheet,
                                       const RankingProgress& progress) {
    const ArchiveFolder archives(ctx.root, kGamesArchiveFolder);
    if (!archives.Exists()) return std::nullopt;
    struct Entry {
        std::string club;
        Tally tally;
        long long key;  // the rate in thousandths
    };
    std::vector<Entry> entries;
    YearSpan years;
    for (const std::string& club : clubs) {
        const std::vector<std::string> names = ArchiveNamesOf(ctx.names, club);
        Tally t;
        ForEachSeason(archives, names, ctx.currentYear, years, [&](const SheetImage& season) {
            for (int r = 1; r < DataSheet::kRows; ++r) {
                const std::string_view competition = season.At(r, MatchCol::Competition);
                if (competition.empty()) break;
                if (competition == league)
                    t.Add(season.At(r, MatchCol::Mark), season.At(r, MatchCol::GoalsFor),
                          season.At(r, MatchCol::GoalsAgainst));
            }
            // The progress callback runs once for each season read, not once per club.
            if (progress) progress();
        });
        // A club with no match in this league is left out of the ranking altogether.
        if (t.Matches() == 0) continue;
        const long long count = kind == RateKind::Win       ? t.wins
                                : kind == RateKind::Scoring ? t.scored
                                                            : t.conceded;
        // The key uses integer division in thousandths: 7 wins in 12 matches gives 583. Clubs
        // whose rates differ only past the third decimal therefore tie on the key.
        entries.push_back({club, t, 1000LL * count / t.Matches()});
    }
    std::stable_sort(entries.begin(), entries.end(), [kind](const Entry& a, const Entry& b) {
        // Defence ranks the lowest conceding rate first, while the other rates rank the highest
        // first. Ties go to more matches, then, for win rate only, to more wins. The stable sort
        // keeps the order of `clubs` for any remaining tie.
        if (a.key != b.key) return kind == RateKind::Defence ? a.key < b.key : a.key > b.key;
        if (a.tally.Matches() != b.tally.Matches()) return a.tally.Matches() > b.tally.Matches();
        if (kind == RateKind::Win) return a.tally.wins > b.tally.wins;
        return false;
    });

    const char* const kRate[] = {"勝率", "得点率", "防御率"};
    const char* const kTitles[] = {"順位", "クラブ", "試合数", "勝ち",
                                   "分け", "負け",   "得点",   "失点"};
    for (int c = 0; c < 8; ++c) sheet.At(0, c).text = Sj(kTitles[c]);
    // The rate title and the caption are picked by the enumerator's integer value, indexing
    // three-entry arrays in the order win, scoring, defence.
    sheet.At(0, 8).text = Sj(kRate[static_cast<int>(kind)]);
    GreyCells(sheet, 0, 0, DataSheet::kColumns - 1);
    // At most kRows - 1 clubs are shown. The rank is the row position, so clubs that tie still get
    // different numbers.
    for (size_t i = 0; i < entries.size() && i + 1 < DataSheet::kRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        const Entry& e = entries[i];
        sheet.At(row, 0).text = IntToStr(row);
        sheet.At(row, 1).text = e.club;
        TallyNumbers(sheet, row, 2, e.tally);
        const long long count = kind == RateKind::Win       ? e.tally.wins
                                : kind == RateKind::Scoring ? e.tally.scored
                                                            : e.tally.conceded;
        sheet.At(row, 8).text = RankingRateText(kind, count, e.tally.Matches());
        if (ctx.paintName) ctx.paintName(sheet.At(row, 1));
    }
    sheet.Touch();
    const char* const kCaption[] = {" 勝率ランク  データ(", " 得点率ランク  データ(",
                                    " 防御率ランク  データ("};
    return league + Sj(kCaption[static_cast<int>(kind)]) + years.Newest() + Sj("～") +
           years.Oldest() + ")";
}

bool ClubVersusAll(const ViewContext& ctx, std::string_view club,
                   const std::vector<std::string>& opponents, DataSheet& sheet) {
    const ArchiveFolder archives(ctx.root, kGamesArchiveFolder);
    // Both the current-file folder and the archive folder are required; otherwise the sheet is
    // left untouched.
    if (!ctx.root.FolderExists(kGamesFolder) || !archives.Exists()) return false;
    std::vector<Tally> tallies(opponents.size());
    auto count = [&](const SheetImage& season) {
        for (int r = 1; r < DataSheet::kRows; ++r) {
            const std::string_view opponent = season.At(r, MatchCol::Opponent);
            // The first empty opponent ends that file's match list. An opponent named twice in
            // `opponents` is counted into each entry.
            if (opponent.empty()) break;
            for (size_t i = 0; i < opponents.size(); ++i)
                if (opponents[i] == opponent)
                    tallies[i].Add(season.At(r, MatchCol::Mark), season.At(r, MatchCol::GoalsFor),
                                   season.At(r, MatchCol::GoalsAgainst));
        }
    };
    // A missing or unreadable current file is skipped without error, and the archives are still
    // counted.
    if (auto file = ctx.root.File(kGamesFolder, club, ".txt"))
        if (auto data = ReadWholeFile(*file)) count(SheetImage(std::move(*data)));
    const std::vector<std::string> names = ArchiveNamesOf(ctx.names, club);
    // Every archived season, however old.
    for (int year : archives.Years(names, ctx.currentYear + 1, kOldestHeadToHeadYear))
        if (auto file = archives.Find(names, year))
            if (auto data = ReadWholeFile(*file)) count(SheetImage(std::move(*data)));

    // The callback writes each name into its cell and applies the club colours when a painter is
    // set.
    VersusAllTable(sheet, "対戦チーム", opponents, club, tallies,
                   [&](Cell& cell, const std::string& name) {
                       cell.text = name;
                       if (ctx.paintName) ctx.paintName(cell);
                   });
    sheet.Touch();
    return true;
}

}  // namespace ks::stats
