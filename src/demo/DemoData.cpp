/*
 * Lays a compact demonstration database under a root folder, writing every text through one helper
 * that turns UTF-8 literals into CP932 lines. MakeDemoTree first has the folders laid. It then
 * writes the settings, the category lists, the stadium and name tables, seven seasons of made-up
 * J1 and J2 standings, and this year's played J1 rounds into each club's match file, and it
 * finishes with the national teams. Fixed seeds drive the scores, so they repeat for a given date.
 * A failed write stops the sequence and returns false, with the error already filled.
 */
#include "demo/DemoData.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/Cp932.h"
#include "demo/DemoCommon.h"
#include "store/TextFile.h"
#include "store/Venues.h"

namespace ks::demo {
namespace fs = std::filesystem;
namespace {

// A J1 club, with the stadium its home matches are written at.
struct Club {
    const char* name;
    const char* stadium;
};
const Club kJ1[] = {{"鹿島", "カシマ"}, {"浦和", "埼玉"},  {"川崎F", "等々力"},
                    {"G大阪", "万博"},  {"C大阪", "長居"}, {"広島", "ビッグアーチ"}};
const char* const kJ2[] = {"札幌", "仙台", "千葉", "京都"};
const char* const kJ3[] = {"岐阜", "富山", "熊本"};
// "ソ" carries the byte 0x5C as its second byte: a name that must survive
// every read and write unchanged.
const char* const kJfl[] = {"ソニー仙台", "HondaFC"};

// Converts each UTF-8 line to CP932 before joining, so callers keep their literals in UTF-8; the
// result and the error come from WriteDemoFile.
bool Write(const fs::path& file, const std::vector<std::string>& utf8Lines, std::string* error) {
    std::vector<std::string> lines;
    for (const auto& l : utf8Lines) lines.push_back(Sj(l));
    return WriteDemoFile(file, JoinLines(lines), error);
}

// Advances the caller's seed by one linear congruential step and picks from a fixed table, so
// goals lie in 0..4 with a mean of 14/9, about 1.56. The same variable must be passed on so that
// each call gets a fresh draw.
int Goals(unsigned& seed) {
    static const int kDist[] = {0, 0, 1, 1, 1, 2, 2, 3, 4};
    seed = seed * 1103515245u + 12345u;
    return kDist[(seed >> 16) % 9];
}

// Result mark from the first side's view: win, draw or loss.
std::string Mark(int gf, int ga) { return gf > ga ? "○" : gf == ga ? "△" : "×"; }

}  // namespace

namespace {

// The national teams' files: a round robin of the six teams at the last
// World Cup before this year, friendlies in the years since, each match in
// both teams' files; finished years in Old, this year's played matches in
// the current file.
bool WriteNationalTeams(const fs::path& root, const Date& today, std::string* error) {
    const char* const kTeams[] = {"日本",     "韓国",   "オーストラリア",
                                  "ブラジル", "ドイツ", "スペイン"};
    const char* const kCities[] = {"横浜",     "ソウル",    "シドニー", "リオデジャネイロ",
                                   "ベルリン", "マドリード"};
    constexpr int n = static_cast<int>(std::size(kTeams));
    // lines[team][year], oldest first.
    std::map<std::string, std::map<int, std::vector<std::string>>> lines;
    // A fixed seed, so the national scores repeat for a given today.
    unsigned seed = 20060609u;
    // Records one match twice, once in each team's list for the date's year, with goals and mark
    // mirrored. Both lines share the competition, the venue and the trailing data field.
    auto play = [&](int a, int b, const Date& d, const char* competition, const char* venue) {
        const int ga = Goals(seed), gb = Goals(seed);
        const std::string date = IntToStr(d.year) + "," + Pad2(d.month) + "," + Pad2(d.day) + ",";
        const std::string tail = std::string(",") + competition + "," + venue + ",無,";
        lines[kTeams[a]][d.year].push_back(date + kTeams[b] + "," + IntToStr(ga) + "," +
                                           IntToStr(gb) + "," + Mark(ga, gb) + tail);
        lines[kTeams[b]][d.year].push_back(date + kTeams[a] + "," + IntToStr(gb) + "," +
                                           IntToStr(ga) + "," + Mark(gb, ga) + tail);
    };
    // The latest year of the form 4k+2 strictly before this year. With today in 2025, the search
    // starts at 2024, passes 2023 and keeps 2022.
    int worldCup = today.year - 1;
    while (worldCup % 4 != 2) --worldCup;
    // The World Cup: every pair once in June, at a neutral venue.
    int day = 10, match = 0;
    // Six teams give fifteen pairs, and the day moves on after every third match, so the
    // tournament fills June 10 to 14.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b, ++match) {
            play(a, b, {worldCup, 6, day}, "WorldCup", "ドーハ");
            if (match % 3 == 2) ++day;
        }
    // Friendlies: two rounds a year (March and September), home at the
    // first team's city, up to today.
    for (int year = worldCup; year <= today.year; ++year)
        for (int month : {3, 9}) {
            const Date d{year, month, 24};
            // Dates on or after today are future fixtures and are left out.
            if (CompareDate(d, today) >= 0) continue;
            // shift lies in 1..5. For March 2022, 2025 % 5 = 0 gives shift 1 and the pairs 0–1,
            // 2–3 and 4–5.
            const int shift = 1 + (year + month) % (n - 1);
            for (int a = 0; a < n; a += 2) {
                const int b = (a + shift) % n;
                if (b == a) continue;
                play(a, b, d, "Friendly", kCities[a]);
            }
        }
    // The venues of each region and the teams' home venues.
    const fs::path studium = root / "Data/Data_Studium";
    // Written in one && chain: the first failing write stops the rest, and its error is the one
    // returned.
    const bool venues =
        Write(studium / "欧州開催地.txt", {"ベルリン", "ミュンヘン", "マドリード", "バルセロナ"},
              error) &&
        Write(studium / "欧州開催地2.txt",
              {"ドイツ,ベルリン,ミュンヘン,未登録,未登録,未登録,",
               "スペイン,マドリード,バルセロナ,未登録,未登録,未登録,"},
              error) &&
        Write(studium / "中南米オセアニア開催地.txt",
              {"リオデジャネイロ", "サンパウロ", "シドニー", "メルボルン"}, error) &&
        Write(studium / "中南米オセアニア開催地2.txt",
              {"ブラジル,リオデジャネイロ,サンパウロ,未登録,未登録,未登録,",
               "オーストラリア,シドニー,メルボルン,未登録,未登録,未登録,"},
              error) &&
        Write(studium / "アジア開催地.txt", {"横浜", "埼玉", "ソウル", "ドーハ"}, error) &&
        Write(studium / "アジア開催地2.txt",
              {"日本,横浜,埼玉,未登録,未登録,未登録,", "韓国,ソウル,未登録,未登録,未登録,未登録,"},
              error);
    if (!venues) return false;
    const fs::path world = root / "Data/Data_World";
    for (const char* team : kTeams) {
        for (auto& [year, played] : lines[team]) {
            // Each line starts with its date: in text order is in date order.
            std::stable_sort(played.begin(), played.end());
            // This year's lines stay in the map for the current file below; older years go to Old,
            // named by team plus year.
            if (year == today.year) continue;
            std::vector<std::string> file{kDemoMatchHeader};
            // Reversed so that the newest match comes first under the header.
            file.insert(file.end(), played.rbegin(), played.rend());
            if (!Write(world / "Old" / (std::string(team) + IntToStr(year) + ".txt"), file, error))
                return false;
        }
        std::vector<std::string> current{kDemoMatchHeader};
        // operator[] adds an empty year when the team has played nothing yet this year, so the
        // current file is still written, holding only the header.
        const auto& now = lines[team][today.year];
        current.insert(current.end(), now.rbegin(), now.rend());
        if (!Write(world / (std::string(team) + ".txt"), current, error)) return false;
    }
    return true;
}

}  // namespace

bool MakeDemoTree(const fs::path& root, const Date& today, std::string* error) {
    // The folder layout comes first; every Write below assumes it exists.
    if (!LayDemoFolders(root, error)) return false;
    // Settings as key:value lines closed by F9, written exactly as given.
    bool ok = Write(root / "Setting/Setting.dat",
                    {"0x0100:0x0101", "0x0200:5000", "0x0300:5000", "0x0400:5000", "0x0500:0",
                     "0x0600:0", "0x0700:0", "0x1000:0", "0x2000:0", "F9"},
                    error) &&
              Write(root / "Setting/Setting2.dat",
                    {"0x0100:1", "0x0200:1", "0x0300:1", "0x0400:1", "F9"}, error);

    fs::path category = root / "Data/Data_Category";
    std::vector<std::string> j1;
    // The J1 names are kept in j1 because the club files at the end reuse them.
    for (const Club& c : kJ1) j1.push_back(c.name);
    ok = ok && Write(category / "J1.txt", j1, error) &&
         Write(category / "J2.txt", {std::begin(kJ2), std::end(kJ2)}, error) &&
         Write(category / "J3.txt", {std::begin(kJ3), std::end(kJ3)}, error) &&
         Write(category / "JFL.txt", {std::begin(kJfl), std::end(kJfl)}, error);
    // National teams, stadiums, competitions and a former club name.
    ok = ok &&
         Write(category / "World.txt",
               {"日本", "韓国", "オーストラリア", "ブラジル", "ドイツ", "スペイン"}, error) &&
         Write(category / "欧州.txt", {"ドイツ", "スペイン"}, error) &&
         Write(category / "中南米オセアニア.txt", {"ブラジル", "オーストラリア"}, error) &&
         Write(category / "アジア.txt", {"日本", "韓国"}, error) &&
         Write(category / "アフリカ.txt", {"ガーナ"}, error) &&
         Write(category / "GameCate.txt",
               {"J1", "J2", "J3", "JFL", "ACL", "天皇杯", "ナビスコ", "親善試合"}, error) &&
         Write(category / "WorldCate.txt",
               {"Friendly", "KirinCup", "WorldCup", "EURO", "CopaAmerica", "AsianCup", "GulfCup",
                "GoldCup", "AfricaCup"},
               error);
    // Every home stadium of the built-in table, then a few more.
    std::vector<std::string> stadiums;
    // Takes home columns 1..5 of each row and skips unregistered clubs and cells. The list keeps
    // first-seen order without duplicates. row[0] is compared in CP932, the converted cell in
    // UTF-8.
    for (const VenueRow& row : BuiltInVenueTable())
        for (int h = 1; h <= 5; ++h) {
            std::string name = ToUtf8(row[h]);
            if (row[0] == Sj("未登録") || name == "未登録") continue;
            if (std::find(stadiums.begin(), stadiums.end(), name) == stadiums.end())
                stadiums.push_back(name);
        }
    // The extra stadiums are added only when the table lacks them, which keeps the list free of
    // duplicates.
    for (const char* s : {"ビッグアーチ", "ユアスタ", "国立", "その他"})
        if (std::find(stadiums.begin(), stadiums.end(), s) == stadiums.end()) stadiums.push_back(s);
    ok =
        ok && Write(root / "Data/Data_Studium/Studium.txt", stadiums, error) &&
        Write(root / "Data/Data_Team/Name/Name.txt",
              {"鹿島,住友金属,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,",
               "G大阪,松下電器,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,"},
              error) &&
        // The club ratings of the toto forecast.
        Write(root / "Data/Data_Team/Rank/Rank.txt",
              {"鹿島,3", "浦和,2", "川崎F,2", "G大阪,3", "C大阪,1", "広島,1", "仙台,-1", "京都,-1"},
              error);
    // The import name tables: how web sites spell the clubs and stadiums.
    // One name of each row is the registered one.
    ok = ok &&
         Write(root / "Data/Data_Search/J_League.txt",
               {"鹿島,鹿島アントラーズ,鹿島Ａ,ｶｼﾏ", "浦和,浦和レッズ,浦和Ｒ,浦和レッドダイヤモンズ",
                "川崎F,川崎フロンターレ,川崎Ｆ,川崎", "G大阪,ガンバ大阪,Ｇ大阪,ガンバ",
                "C大阪,セレッソ大阪,Ｃ大阪,セレッソ", "広島,サンフレッチェ広島,サンフレッチェ",
                "札幌,コンサドーレ札幌,札幌Ｃ", "仙台,ベガルタ仙台,ベガルタ",
                "千葉,ジェフユナイテッド千葉,ジェフ千葉", "京都,京都サンガF.C.,京都サンガ",
                "岐阜,ＦＣ岐阜,FC岐阜", "富山,カターレ富山", "熊本,ロアッソ熊本"},
               error) &&
         Write(root / "Data/Data_Search/J_Studium.txt",
               {"カシマ,県立カシマサッカースタジアム,カシマスタジアム",
                "埼玉,埼玉スタジアム2002,埼玉スタジアム,埼スタ",
                "駒場,浦和駒場スタジアム,駒場スタジアム", "等々力,等々力陸上競技場,等々力競技場",
                "万博,万博記念競技場,万博陸上競技場", "長居,長居スタジアム,大阪長居スタジアム",
                "金鳥スタ,キンチョウスタジアム,長居球技場",
                "ビッグアーチ,広島ビッグアーチ,広島広域公園陸上競技場", "札幌ド,札幌ドーム",
                "ユアスタ,ユアテックスタジアム仙台,ユアテック", "フクアリ,フクダ電子アリーナ",
                "西京極,西京極総合運動公園陸上競技場,西京極陸上競技場",
                "国立,国立競技場,国立霞ヶ丘競技場"},
               error);
    if (!ok) return false;

    // Seven seasons of J1 and J2 standings, the newest being the season
    // the club status starts from.
    const int newest = today.month <= 5 ? today.year - 1 : today.year;
    const char* const kResultHeader = "順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,";
    for (int year = newest - 6; year <= newest; ++year) {
        for (int league = 0; league < 2; ++league) {
            std::vector<std::string> clubs;
            if (league == 0)
                for (const Club& c : kJ1) clubs.push_back(c.name);
            else
                clubs.assign(std::begin(kJ2), std::end(kJ2));
            // Rotating by year % size changes the leader each season; with six J1 clubs, 2024 % 6
            // = 2 puts the third club first.
            std::rotate(clubs.begin(), clubs.begin() + year % clubs.size(), clubs.end());
            const int n = static_cast<int>(clubs.size());
            std::vector<std::string> lines{kResultHeader};
            for (int p = 1; p <= n; ++p) {
                // The tables are made up, not played: place p wins n-p+1 and draws two of 2(n-1)
                // games. For six clubs, the first has 6 wins, 2 draws, 2 losses, 20 points and
                // goals 20-10; the last has 1 win, 2 draws, 7 losses, 5 points and goals 10-20.
                // Points fall strictly with place.
                int played = 2 * (n - 1), wins = n - p + 1, draws = std::min(2, played - wins);
                int losses = played - wins - draws, scored = 8 + 2 * wins,
                    conceded = 6 + 2 * losses;
                lines.push_back(IntToStr(p) + "," + clubs[p - 1] + "," +
                                IntToStr(3 * wins + draws) + "," + IntToStr(played) + "," +
                                IntToStr(wins) + "," + IntToStr(draws) + "," + IntToStr(losses) +
                                "," + IntToStr(scored) + "," + IntToStr(conceded) + "," +
                                IntToStr(scored - conceded) + ",");
            }
            fs::path file =
                root / "Data/Data_Result" / (league == 0 ? "J1" : "J2") / (IntToStr(year) + ".txt");
            // A failed standings file aborts at once; files already written stay on disk.
            if (!Write(file, lines, error)) return false;
        }
    }

    // A double round robin of the J1 clubs, one round a week from the last
    // Saturday of February; only rounds already played are written.
    const int n = static_cast<int>(std::size(kJ1));
    // Club name mapped to its lines, appended round by round, so each vector is in date order.
    std::map<std::string, std::vector<std::string>> lines;  // oldest first
    unsigned seed = 20100417u;
    int month = 2, day = 22;
    // Six clubs give 10 rounds; the loop stops at the first round dated today or later.
    for (int round = 0; round < 2 * (n - 1); ++round) {
        if (CompareDate({today.year, month, day}, today) >= 0) break;
        // Circle method: club 0 stays, the others turn.
        // The second half repeats the first with home and away swapped.
        int r = round % (n - 1);
        std::vector<int> order(n);
        order[0] = 0;
        // Round r turns clubs 1..5 by r: r = 1 gives the order 0,2,3,4,5,1, so the pairs are 0–1,
        // 2–5 and 3–4.
        for (int i = 1; i < n; ++i) order[i] = 1 + (i - 1 + r) % (n - 1);
        for (int i = 0; i < n / 2; ++i) {
            int a = order[i], b = order[n - 1 - i];
            // The parity of r+i alternates the home side, and the second swap makes round r+5 the
            // mirror of round r.
            if ((r + i) % 2 == 1) std::swap(a, b);
            if (round >= n - 1) std::swap(a, b);
            const Club& home = kJ1[a];
            const Club& away = kJ1[b];
            // Goals and temperature take the one seed in a fixed order, so any added draw changes
            // every later result.
            int hg = Goals(seed), ag = Goals(seed), temp = DemoTemperature(month, seed);
            // Both lines carry the home stadium and the same temperature.
            std::string date = IntToStr(today.year) + "," + Pad2(month) + "," + Pad2(day) + ",";
            std::string tail = std::string(",J1,") + home.stadium + "," + IntToStr(temp) + ",";
            lines[home.name].push_back(date + away.name + "," + IntToStr(hg) + "," + IntToStr(ag) +
                                       "," + Mark(hg, ag) + tail);
            lines[away.name].push_back(date + home.name + "," + IntToStr(ag) + "," + IntToStr(hg) +
                                       "," + Mark(ag, hg) + tail);
        }
        // Moves to the next week, carrying month overflow with this year's month lengths: in a
        // non-leap year, Feb 22 + 7 = 29 becomes March 1.
        day += 7;
        if (day > DaysInMonth(today.year, month)) {
            day -= DaysInMonth(today.year, month);
            ++month;
        }
    }

    fs::path games = root / "Data/Data_Team/Games";
    // Every listed club gets a current file; clubs outside J1 get only the header, because
    // lines[club] creates an empty list.
    std::vector<std::string> all(j1);
    all.insert(all.end(), std::begin(kJ2), std::end(kJ2));
    all.insert(all.end(), std::begin(kJ3), std::end(kJ3));
    all.insert(all.end(), std::begin(kJfl), std::end(kJfl));
    for (const std::string& club : all) {
        std::vector<std::string> file{kDemoMatchHeader};
        auto& played = lines[club];
        file.insert(file.end(), played.rbegin(), played.rend());  // newest first
        if (!Write(games / (club + ".txt"), file, error)) return false;
    }
    // The national teams come last, and their result decides the return value.
    return WriteNationalTeams(root, today, error);
}

}  // namespace ks::demo
