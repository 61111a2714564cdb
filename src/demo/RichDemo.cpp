/*
 * Builds the full demonstration database in CP932. The club list comes from the built-in venue
 * table, or is numbered when DemoSize asks for a set count. After the settings and registry lists,
 * it plays each league season with one shared Rng and writes each club's match files by year, plus
 * the standings. Only then, with those files on disk, does it compute the league records through
 * the stats code, given the data tree. Pool rounds, two years of an income book and the national
 * teams' files follow. Each step returns false at the first failure, with error set by the failing
 * write.
 */
#include "demo/RichDemo.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/ClubTables.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "core/SilentHost.h"
#include "demo/DemoCommon.h"
#include "records/ForecastFile.h"
#include "records/IncomeBook.h"
#include "stats/LeagueRecords.h"
#include "stats/Standings.h"
#include "store/DataRoot.h"
#include "store/Registry.h"
#include "store/TextFile.h"
#include "store/Venues.h"

namespace ks::demo {
namespace fs = std::filesystem;
namespace {

const char* const kResultHeader = "順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,";
const char* const kLeagues[] = {"J1", "J2", "J3"};

// The built-in clubs by league; the others of the built-in tables play J2.
const char* const kJ1[] = {"鹿島",   "浦和", "川崎F",  "G大阪", "C大阪",  "広島",
                           "FC東京", "清水", "名古屋", "新潟",  "横浜FM", "磐田",
                           "大宮",   "山形", "神戸",   "京都",  "仙台",   "湘南"};
const char* const kJ3[] = {"草津", "栃木", "水戸", "北九州", "愛媛", "岡山"};
// "ソ" carries the byte 0x5C as its second byte.
const char* const kJfl[] = {"ソニー仙台", "HondaFC"};
const char* const kCountries[] = {"日本",     "韓国",         "オーストラリア", "サウジアラビア",
                                  "ブラジル", "アルゼンチン", "ドイツ",         "スペイン",
                                  "イタリア", "オランダ",     "アメリカ",       "ガーナ"};

// A small deterministic generator.
struct Rng {
    unsigned s;
    // The same linear congruential step as DemoData, giving a result in 0..n-1; n must be
    // positive.
    int Next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<unsigned>(n));
    }
};

// When edge > 0 a goal is added one time in three; when edge < 0 one is removed one time in three,
// never below zero. The extra Next(3) is drawn only when its condition holds, so the number of
// draws per call depends on edge.
int Goals(Rng& r, int edge) {
    static const int kDist[] = {0, 0, 1, 1, 1, 2, 2, 3, 4};
    const int g = kDist[r.Next(9)] + (edge > 0 && r.Next(3) == 0 ? 1 : 0);
    return std::max(0, g - (edge < 0 && r.Next(3) == 0 ? 1 : 0));
}

// Unlike DemoData's Mark, this one returns CP932 text.
std::string Mark(int gf, int ga) { return Sj(gf > ga ? "○" : gf == ga ? "△" : "×"); }

struct Club {
    std::string name;  // CP932
    std::vector<std::string> homes;
    // Indexes kLeagues for 0-2; league 3, JFL, is never given to Season.
    int league = 0;  // 0-2, 3 JFL
};

// home and away index the clubs vector; hg and ag are the home and away goals.
struct Played {
    Date date;
    int home, away, hg, ag, temp;
};

// The lines must already be CP932; no conversion is done here.
bool Put(const fs::path& file, const std::vector<std::string>& cp932Lines, std::string* error) {
    return WriteDemoFile(file, JoinLines(cp932Lines), error);
}

std::vector<std::string> Sjs(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(Sj(s));
    return out;
}

std::vector<Club> MakeClubs(const DemoSize& size) {
    std::vector<Club> clubs;
    if (size.clubs > 0) {
        for (int i = 0; i < size.clubs; ++i) {
            // Two-digit numbers: i = 0 gives 01 and i = 9 gives 10. i*3/size.clubs splits the
            // clubs into thirds across J1..J3; with 10 clubs, 0–3 play J1, 4–6 J2 and 7–9 J3.
            const std::string n = (i < 9 ? "0" : "") + IntToStr(i + 1);
            clubs.push_back({Sj("クラブ") + n, {Sj("スタジアム") + n}, i * 3 / size.clubs});
        }
        return clubs;
    }
    const std::string unregistered = Sj("未登録");
    for (const VenueRow& row : BuiltInVenueTable()) {
        // Rows without a registered club are skipped. Clubs default to J2 and move only when named
        // in kJ1 or kJ3.
        if (row[0].empty() || row[0] == unregistered) continue;
        Club c{row[0], {}, 1};
        for (int h = 1; h < 6; ++h)
            if (!row[h].empty() && row[h] != unregistered) c.homes.push_back(row[h]);
        for (const char* n : kJ1)
            if (Sj(n) == c.name) c.league = 0;
        for (const char* n : kJ3)
            if (Sj(n) == c.name) c.league = 2;
        clubs.push_back(std::move(c));
    }
    // JFL clubs play no generated season; their only home is the catch-all stadium.
    for (const char* n : kJfl) clubs.push_back({Sj(n), {Sj("その他")}, 3});
    return clubs;
}

// 0 Sunday ... 6 Saturday.
int DayOfWeek(int y, int m, int d) {
    // Uses month offsets, with January and February counted in the previous year; for 2024-03-01,
    // (2024+506-20+5+2+1) % 7 = 5, a Friday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

Date RoundDate(int year, int round) {
    // Saturdays from the first one in March.
    int month = 3, day = 1;
    while (DayOfWeek(year, month, day) != 6) ++day;
    // In 2024 the first Saturday is March 2; round 5 gives March 37, which the loop carries to
    // April 6.
    day += 7 * round;
    while (day > DaysInMonth(year, month)) {
        day -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, day};
}

// A double round robin of `members` (indices into the clubs) in `year`,
// only the rounds before `today`.
std::vector<Played> Season(const std::vector<int>& members, int year, const Date& today, Rng& rng) {
    std::vector<Played> out;
    const int n = static_cast<int>(members.size());
    if (n < 2) return out;
    // With an odd count, the dummy index n marks the bye, and its pairings are skipped below.
    const int m = n % 2 == 0 ? n : n + 1;  // a bye when odd
    std::vector<int> strength(n);
    // Per-season strengths of 0..4 are drawn before the rounds, so they consume the Rng even when
    // no round is played yet.
    for (int i = 0; i < n; ++i) strength[i] = rng.Next(5);
    for (int round = 0; round < 2 * (m - 1); ++round) {
        const Date d = RoundDate(year, round);
        // RoundDate never changes the year, so a month past 12 means the season ran off the
        // calendar. The loop stops there, or at the first round not before today.
        if (CompareDate(d, today) >= 0 || d.month > 12) break;
        const int r = round % (m - 1);
        std::vector<int> order(m);
        order[0] = 0;
        for (int i = 1; i < m; ++i) order[i] = 1 + (i - 1 + r) % (m - 1);
        for (int i = 0; i < m / 2; ++i) {
            int a = order[i], b = order[m - 1 - i];
            if (a >= n || b >= n) continue;
            if ((r + i) % 2 == 1) std::swap(a, b);
            if (round >= m - 1) std::swap(a, b);
            // A home bonus of 1: equal strengths give edge 1 to the home side and -1 to the away
            // side.
            const int edge = strength[a] - strength[b] + 1;
            out.push_back({d, members[a], members[b], Goals(rng, edge), Goals(rng, -edge),
                           DemoTemperature(d.month, rng.s)});
        }
    }
    return out;
}

// One match-file row: date, opponent, goals for and against, mark, competition, venue and a free
// data field, each followed by a comma.
std::string MatchLine(const Date& d, const std::string& opponent, int gf, int ga,
                      const std::string& competition, const std::string& venue,
                      const std::string& data) {
    return IntToStr(d.year) + "," + Pad2(d.month) + "," + Pad2(d.day) + "," + opponent + "," +
           IntToStr(gf) + "," + IntToStr(ga) + "," + Mark(gf, ga) + "," + competition + "," +
           venue + "," + data + ",";
}

struct TableRow {
    int club = 0, points = 0, played = 0, won = 0, drawn = 0, lost = 0, gf = 0, ga = 0;
};

std::vector<std::string> StandingsLines(const std::vector<Club>& clubs,
                                        const std::vector<int>& members,
                                        const std::vector<Played>& matches) {
    // Seeding every member first keeps clubs without matches in the table, with zero rows.
    std::map<int, TableRow> rows;
    for (int c : members) rows[c].club = c;
    for (const Played& p : matches) {
        // Each match counts for both sides, with the goals mirrored.
        for (auto [side, gf, ga] :
             {std::tuple{p.home, p.hg, p.ag}, std::tuple{p.away, p.ag, p.hg}}) {
            TableRow& t = rows[side];
            ++t.played;
            t.gf += gf;
            t.ga += ga;
            if (gf > ga)
                ++t.won, t.points += 3;
            else if (gf == ga)
                ++t.drawn, t.points += 1;
            else
                ++t.lost;
        }
    }
    std::vector<TableRow> table;
    for (auto& [c, t] : rows) table.push_back(t);
    // Ranks by points, then goal difference, then goals scored; the sort is stable, so full ties
    // keep the map's ascending club-index order.
    std::stable_sort(table.begin(), table.end(), [](const TableRow& a, const TableRow& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.gf - a.ga != b.gf - b.ga) return a.gf - a.ga > b.gf - b.ga;
        return a.gf > b.gf;
    });
    std::vector<std::string> lines{Sj(kResultHeader)};
    // Places are plain positions 1..n; tied clubs still get different numbers.
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow& t = table[i];
        lines.push_back(IntToStr(static_cast<long long>(i + 1)) + "," + clubs[t.club].name + "," +
                        IntToStr(t.points) + "," + IntToStr(t.played) + "," + IntToStr(t.won) +
                        "," + IntToStr(t.drawn) + "," + IntToStr(t.lost) + "," + IntToStr(t.gf) +
                        "," + IntToStr(t.ga) + "," + IntToStr(t.gf - t.ga) + ",");
    }
    return lines;
}

bool WriteRegistry(const fs::path& root, const std::vector<Club>& clubs,
                   const std::vector<std::string>& countries, std::string* error) {
    const fs::path category = root / "Data/Data_Category";
    std::array<std::vector<std::string>, 4> leagues;
    // leagues[3] is the JFL list, so Club::league must stay within 0..3.
    for (const Club& c : clubs) leagues[c.league].push_back(c.name);
    bool ok = Put(category / "J1.txt", leagues[0], error) &&
              Put(category / "J2.txt", leagues[1], error) &&
              Put(category / "J3.txt", leagues[2], error) &&
              Put(category / "JFL.txt", leagues[3], error) &&
              Put(category / "World.txt", countries, error) &&
              Put(category / "GameCate.txt",
                  Sjs({"J1", "J2", "J3", "JFL", "ACL", "天皇杯", "ナビスコ", "親善試合"}), error) &&
              Put(category / "WorldCate.txt",
                  Sjs({"Friendly", "KirinCup", "WorldCup", "EURO", "CopaAmerica", "AsianCup",
                       "GulfCup", "GoldCup", "AfricaCup"}),
                  error);
    // The national teams by region of the entry screen.
    std::array<std::vector<std::string>, 4> regions;
    const std::string europe[] = {Sj("ドイツ"), Sj("スペイン"), Sj("イタリア"), Sj("オランダ")};
    const std::string americas[] = {Sj("ブラジル"), Sj("アルゼンチン"), Sj("アメリカ")};
    // Every country not listed defaults to Asia, so numbered countries all land in the Asian file.
    for (const std::string& c : countries) {
        int r = 2;  // Asia
        if (std::find(std::begin(europe), std::end(europe), c) != std::end(europe)) r = 0;
        if (std::find(std::begin(americas), std::end(americas), c) != std::end(americas)) r = 1;
        if (c == Sj("ガーナ")) r = 3;
        regions[r].push_back(c);
    }
    const char* const regionFiles[] = {"欧州.txt", "中南米オセアニア.txt", "アジア.txt",
                                       "アフリカ.txt"};
    // Each region file is written, even when empty.
    for (int r = 0; r < 4; ++r) ok = ok && Put(category / regionFiles[r], regions[r], error);

    // Stadiums: every home stadium, and the home table.
    std::vector<std::string> stadiums, table;
    for (const Club& c : clubs) {
        for (const std::string& h : c.homes)
            if (std::find(stadiums.begin(), stadiums.end(), h) == stadiums.end())
                stadiums.push_back(h);
        std::string row = c.name + ",";
        // Every row has exactly five home columns, padded with the unregistered marker.
        for (int h = 0; h < 5; ++h)
            row += (h < static_cast<int>(c.homes.size()) ? c.homes[h] : Sj("未登録")) + ",";
        table.push_back(row);
    }
    // The national stadium is added last; it is also the venue for clubs without a home.
    stadiums.push_back(Sj("国立"));
    const fs::path studium = root / "Data/Data_Studium";
    ok =
        ok && Put(studium / "Studium.txt", stadiums, error) &&
        Put(studium / "Studium2.txt", table, error) &&
        Put(studium / "アジア開催地.txt", Sjs({"横浜", "埼玉", "ソウル", "ドーハ", "リヤド"}),
            error) &&
        Put(studium / "アジア開催地2.txt",
            Sjs({"日本,横浜,埼玉,未登録,未登録,未登録,", "韓国,ソウル,未登録,未登録,未登録,未登録,",
                 "サウジアラビア,リヤド,未登録,未登録,未登録,未登録,"}),
            error) &&
        Put(studium / "欧州開催地.txt", Sjs({"ベルリン", "マドリード", "ミラノ", "アムステルダム"}),
            error) &&
        Put(studium / "欧州開催地2.txt",
            Sjs({"ドイツ,ベルリン,未登録,未登録,未登録,未登録,",
                 "スペイン,マドリード,未登録,未登録,未登録,未登録,",
                 "イタリア,ミラノ,未登録,未登録,未登録,未登録,",
                 "オランダ,アムステルダム,未登録,未登録,未登録,未登録,"}),
            error);

    // Colours of the built-in clubs, two former names, the club ratings and
    // a few rows of the import name tables.
    if (auto colours = ColorLinesNotShown(DataRoot(root / "no-such-folder"), {}))
        ok = ok && Put(root / "Data/Data_Team/Color/Color.txt", *colours, error);
    ok = ok &&
         Put(root / "Data/Data_Team/Name/Name.txt",
             Sjs({"鹿島,住友金属,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,",
                  "G大阪,松下電器,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,"}),
             error) &&
         Put(root / "Data/Data_Team/Rank/Rank.txt",
             Sjs({"鹿島,3", "浦和,2", "川崎F,2", "G大阪,3", "名古屋,2", "広島,1", "仙台,-1",
                  "京都,-1"}),
             error) &&
         Put(root / "Data/Data_Search/J_League.txt",
             Sjs({"鹿島,鹿島アントラーズ,鹿島Ａ", "浦和,浦和レッズ,浦和Ｒ",
                  "川崎F,川崎フロンターレ,川崎Ｆ", "G大阪,ガンバ大阪,Ｇ大阪",
                  "C大阪,セレッソ大阪,Ｃ大阪", "広島,サンフレッチェ広島"}),
             error) &&
         Put(root / "Data/Data_Search/J_Studium.txt",
             Sjs({"カシマ,県立カシマサッカースタジアム", "埼玉,埼玉スタジアム2002,埼スタ",
                  "等々力,等々力陸上競技場", "万博,万博記念競技場", "長居,長居スタジアム",
                  "国立,国立競技場"}),
             error);
    return ok;
}

// Saved rounds of the three pools, the older ones with their results.
bool WriteRounds(const fs::path& root, const std::vector<Club>& clubs, const DemoSize& size,
                 std::string* error) {
    // Uses the same seed as the league seasons but a separate Rng, so the pool rounds do not
    // depend on how many matches were played.
    Rng rng{20100417u};
    std::vector<std::string> names;
    for (const Club& c : clubs)
        if (c.league < 2) names.push_back(c.name);
    if (names.size() < 2) return true;
    const std::string circle = Sj("○"), cross = Sj("×"), blank = " ";
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        const records::PoolInfo& info = records::InfoOf(pool);
        for (int n = 1; n <= size.rounds; ++n) {
            records::PoolRound r;
            r.pool = pool;
            r.round = IntToStr(n);
            // Only the newest round has no result.
            const bool played = n < size.rounds;  // the newest round is still a forecast
            for (int i = 0; i < info.lines; ++i) {
                records::PickLine line;
                line.category = "J1";
                line.home = names[(n * 7 + i * 2) % names.size()];
                line.away = pool == Pool::Goal3 ? "" : names[(n * 7 + i * 2 + 1) % names.size()];
                line.picks.assign(info.picks, false);
                // One pick per line, and one time in four the following pick too, wrapping round.
                const int pick = rng.Next(info.picks);
                line.picks[pick] = true;
                if (rng.Next(4) == 0) line.picks[(pick + 1) % info.picks] = true;
                if (played) {
                    const int hg = rng.Next(4), ag = rng.Next(3);
                    line.score =
                        pool == Pool::Goal3 ? IntToStr(hg) : IntToStr(hg) + "-" + IntToStr(ag);
                    // For Goal3 the outcome is the home goal count capped at 3; otherwise 0 is a
                    // home win, 1 a draw and 2 an away win. The outcome indexes line.picks, so
                    // info.picks must cover it.
                    const int outcome = pool == Pool::Goal3 ? std::min(hg, 3)
                                        : hg > ag           ? 0
                                        : hg == ag          ? 1
                                                            : 2;
                    line.mark = line.picks[outcome] ? circle : cross;
                } else {
                    line.score = blank;
                    line.mark = blank;
                }
                r.lines.push_back(std::move(line));
            }
            // For played rounds the summary counts the hit marks: 7 hits of 13 give "7/13" and
            // "53%", rounded down.
            auto summary = [&](size_t from, size_t count) {
                if (!played) return records::ForecastSummary(r.lines, from, count);
                int h = 0;
                for (size_t i = from; i < from + count; ++i) h += r.lines[i].mark == circle;
                return records::HitSummary{
                    IntToStr(h) + "/" + IntToStr(static_cast<long long>(count)),
                    IntToStr(static_cast<long long>(100 * h / static_cast<int>(count))) + "%"};
            };
            // Mini rounds carry two summaries of five lines each.
            if (pool == Pool::Mini)
                r.summaries = {summary(0, 5), summary(5, 5)};
            else
                r.summaries = {summary(0, r.lines.size())};
            // The file name comes from RoundName in CP932 and is converted to UTF-8 for the path.
            const fs::path file = DataRoot(root).Resolve(info.folder) /
                                  (ToUtf8(records::RoundName(pool, n)) + ".txt");
            if (!WriteDemoFile(file, records::FormatRound(r), error)) return false;
        }
    }
    return true;
}

bool WriteNational(const fs::path& root, const std::vector<std::string>& countries,
                   const Date& today, const DemoSize& size, std::string* error) {
    const int n = static_cast<int>(countries.size());
    std::map<int, std::map<int, std::vector<std::pair<Date, std::string>>>>
        lines;  // country -> year -> lines
    // A fixed seed of its own, independent of the league Rng.
    Rng rng{20060609u};
    const std::string none = Sj("無");
    // Each match yields two rows, one per country, each with its own data number in 10..49. The
    // date is kept with each row for sorting.
    auto play = [&](int a, int b, const Date& d, const char* competition,
                    const std::string& venue) {
        const int ga = Goals(rng, 0), gb = Goals(rng, 0);
        lines[a][d.year].push_back({d, MatchLine(d, countries[b], ga, gb, competition, venue,
                                                 IntToStr(10 + rng.Next(40)))});
        lines[b][d.year].push_back({d, MatchLine(d, countries[a], gb, ga, competition, venue,
                                                 IntToStr(10 + rng.Next(40)))});
    };
    const int first = today.year - size.years;
    for (int year = first; year <= today.year; ++year) {
        // A World Cup every fourth year: a round robin of groups of four.
        if (year % 4 == 2 && year < today.year)
            for (int g = 0; g + 3 < n + 3; g += 4)
                for (int a = g; a < g + 4 && a < n; ++a)
                    for (int b = a + 1; b < g + 4 && b < n; ++b)
                        play(a, b, {year, 6, 10 + (a + b) % 15}, "WorldCup", Sj("ドーハ"));
        // Five match dates a year, on days 10..24; June matches are named KirinCup.
        for (int month : {3, 6, 9, 10, 11}) {
            const Date d{year, month, 10 + (year + month) % 15};
            if (CompareDate(d, today) >= 0) continue;
            // shift lies in 1..n-1; with one country, b equals a and nothing is played.
            const int shift = 1 + (year * 5 + month) % std::max(1, n - 1);
            for (int a = 0; a < n; a += 2) {
                const int b = (a + shift) % n;
                if (b != a)
                    play(a, b, d, month == 6 ? "KirinCup" : "Friendly",
                         countries[a] == Sj("日本") ? Sj("横浜") : Sj("ドーハ"));
            }
        }
    }
    const fs::path world = root / "Data/Data_World";
    for (int c = 0; c < n; ++c) {
        const std::string country = ToUtf8(countries[c]);
        std::vector<std::string> current{Sj(kDemoMatchHeader)};
        for (auto& [year, played] : lines[c]) {
            // Newest first; the sort is stable, so same-day rows keep their insertion order.
            std::stable_sort(played.begin(), played.end(), [](const auto& x, const auto& y) {
                return CompareDate(y.first, x.first) < 0;
            });
            std::vector<std::string> file{Sj(kDemoMatchHeader)};
            for (const auto& p : played) file.push_back(p.second);
            // This year's rows become the current file; a country without matches this year keeps
            // the header-only file.
            if (year == today.year)
                current = file;
            else if (!Put(world / "Old" / (country + IntToStr(year) + ".txt"), file, error))
                return false;
        }
        if (!Put(world / (country + ".txt"), current, error)) return false;
    }
    return true;
}

}  // namespace

bool MakeRichDemo(const fs::path& root, const Date& today, std::string* error,
                  const DemoSize& size) {
    if (!LayDemoFolders(root, error)) return false;
    const std::vector<Club> clubs = MakeClubs(size);
    std::vector<std::string> countries;
    // When size.countries is set, numbered countries 国1, 国2 and so on replace the built-in list.
    if (size.countries > 0)
        for (int i = 0; i < size.countries; ++i) countries.push_back(Sj("国") + IntToStr(i + 1));
    else
        for (const char* c : kCountries) countries.push_back(Sj(c));

    bool ok = Put(root / "Setting/Setting.dat",
                  {"0x0100:0x0101", "0x0200:5000", "0x0300:5000", "0x0400:5000", "0x0500:0",
                   "0x0600:0", "0x0700:0", "0x1000:0", "0x2000:0", "F9"},
                  error) &&
              Put(root / "Setting/Setting2.dat",
                  {"0x0100:1", "0x0200:1", "0x0300:1", "0x0400:1", "F9"}, error) &&
              WriteRegistry(root, clubs, countries, error);
    if (!ok) return false;

    // Every season of every league: the clubs' files and the standings.
    std::map<std::string, std::map<int, std::vector<std::pair<Date, std::string>>>>
        files;  // club -> year -> lines
    // One Rng serves every season and league in turn, so changing one league's size changes all
    // later scores.
    Rng rng{20100417u};
    // size.seasons past years, plus the current one.
    for (int year = today.year - size.seasons; year <= today.year; ++year)
        for (int league = 0; league < 3; ++league) {
            std::vector<int> members;
            for (int i = 0; i < static_cast<int>(clubs.size()); ++i)
                if (clubs[i].league == league) members.push_back(i);
            const std::vector<Played> matches = Season(members, year, today, rng);
            for (const Played& p : matches) {
                const Club& home = clubs[p.home];
                const Club& away = clubs[p.away];
                const std::string venue = home.homes.empty() ? Sj("国立") : home.homes[0];
                const std::string temp = IntToStr(p.temp);
                files[home.name][year].push_back(
                    {p.date,
                     MatchLine(p.date, away.name, p.hg, p.ag, kLeagues[league], venue, temp)});
                files[away.name][year].push_back(
                    {p.date,
                     MatchLine(p.date, home.name, p.ag, p.hg, kLeagues[league], venue, temp)});
            }
            // A past season always gets a table, even without matches; this year gets one only
            // once a round is played.
            if (!matches.empty() || year < today.year) {
                const fs::path table =
                    root / "Data/Data_Result" / kLeagues[league] / (IntToStr(year) + ".txt");
                if (!Put(table, StandingsLines(clubs, members, matches), error)) return false;
            }
        }
    const fs::path games = root / "Data/Data_Team/Games";
    for (const Club& club : clubs) {
        const std::string name = ToUtf8(club.name);
        std::vector<std::string> current{Sj(kDemoMatchHeader)};
        for (auto& [year, played] : files[club.name]) {
            std::vector<std::string> file{Sj(kDemoMatchHeader)};
            // Rows were appended in round order, so reversing them puts the newest first.
            for (auto it = played.rbegin(); it != played.rend(); ++it)
                file.push_back(it->second);  // newest first
            if (year == today.year)
                current = file;
            else if (!Put(games / "Old" / (name + IntToStr(year) + ".txt"), file, error))
                return false;
        }
        if (!Put(games / (name + ".txt"), current, error)) return false;
    }

    // The league records, as "再計算" writes them.
    const DataRoot data(root);
    SilentHost host(today, true);
    ClubNameTable names{};
    LoadClubNames(data, names);
    std::vector<std::string> all;
    for (const Club& c : clubs) all.push_back(c.name);
    for (int league = 0; league < 3; ++league) {
        std::vector<std::string> years = stats::StandingsYearList(data, league, today.year);
        if (!years.empty()) years.erase(years.begin());
        // Computed only after every standings and match file above has been written.
        const stats::PointsAndTitles pt = stats::ComputePointsAndTitles(data, host, league, years);
        const stats::StreakTables st =
            stats::ComputeStreaks(data, host, league, all, names, today.year);
        using stats::RecordList;
        ok =
            ok &&
            stats::WriteRecordFile(data, league, RecordList::Points,
                                   stats::PointsFileLines(pt.points), error) &&
            stats::WriteRecordFile(data, league, RecordList::Titles,
                                   stats::TitlesFileLines(pt.titles), error) &&
            stats::WriteRecordFile(data, league, RecordList::Wins,
                                   stats::RunFileLines(st.wins, RecordList::Wins), error) &&
            stats::WriteRecordFile(data, league, RecordList::Unbeaten,
                                   stats::RunFileLines(st.unbeaten, RecordList::Unbeaten), error) &&
            stats::WriteRecordFile(data, league, RecordList::CleanSheets,
                                   stats::RunFileLines(st.cleanSheets, RecordList::CleanSheets),
                                   error);
    }
    if (!ok) return false;

    // Saved rounds, an income book for this year and the last, the national
    // teams.
    if (!WriteRounds(root, clubs, size, error)) return false;
    // Six rounds for each of last year and this year: round 3 spends 600 and wins 3600, and round
    // 6 spends 500 and wins 7200.
    for (int year : {today.year - 1, today.year})
        for (int round = 1; round <= 6; ++round) {
            records::IncomeEntry e;
            e.round = IntToStr(round);
            const int spent = 300 + 100 * (round % 4), won = round % 3 == 0 ? 1200 * round : 0;
            e.amounts = {IntToStr(spent), IntToStr(won), "200", round % 2 ? "0" : "800",
                         "200",           "0",           "300", "0"};
            // AddIncomeEntry reports only through its result, so the error text is supplied here.
            if (records::AddIncomeEntry(host, data, IntToStr(year), e) !=
                records::IncomeWrite::Written) {
                if (error) *error = "the income book could not be written";
                return false;
            }
        }
    return WriteNational(root, countries, today, size, error);
}

}  // namespace ks::demo
