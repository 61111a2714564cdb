/*
 * Builds the national-team tables on the data sheet: a country's all-time record, rankings of
 * every listed country in one competition, the largest World Cup wins, World Cup clean sheets, and
 * one country against every listed opponent. Each view walks match files through WorldFiles::Scan,
 * which reads the current file and then the yearly archives from the current year down, and counts
 * rows with RecordTally. For the rankings, the per-country results are stable-sorted before
 * RankedRows writes them. Rankings return a caption of the years that held a counted match, or
 * nullopt without the national folder; the other two views return false in that case.
 */
#include "stats/NationalRankings.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/Convert.h"
#include "core/CountryColors.h"
#include "core/Cp932.h"
#include "matches/RecordTally.h"
#include "matches/SheetImage.h"
#include "stats/ClubArchives.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

using Tally = RecordTally;

// The newest and oldest year with a counted match, as the captions show
// them; an empty ranking reads 0 to 9999.
struct YearRange {
    int newest = 0, oldest = 9999;
    void Add(int year) {
        newest = std::max(newest, year);
        oldest = std::min(oldest, year);
    }
    std::string Caption(const std::string& competition, const char* what) const {
        // Newest year first: matches in 2014 and 2006 give "WorldCup" followed by `what`, then
        // "2014～2006)".
        return competition + Sj(what) + IntToStr(newest) + Sj("～") + IntToStr(oldest) + ")";
    }
};

// A file of the scan: its cells and the year it stands for (the current
// file stands for the current calendar year).
struct ScannedFile {
    // A reference into the image built inside Scan, valid only while the visit call runs.
    const SheetImage& image;
    int year;
    bool archived;
};

// The two national folders, each listed once per operation.
class WorldFiles {
  public:
    explicit WorldFiles(const DataRoot& root)
        : current_(root, kWorldFolder), archive_(root, kWorldArchiveFolder) {}
    // Only the current folder decides existence; when the archive folder is missing, scans read
    // the current files alone.
    bool Exists() const { return current_.Exists(); }

    // The country's current file, then its archives from `currentYear`
    // down while the year is above `bound`; a missing year is skipped.
    // `visit` returns whether the file yielded a tournament match that
    // widens the year step to four (only with `yearStep`).
    template <typename Visit>
    void Scan(std::string_view country, int currentYear, int bound, bool yearStep,
              const RankingProgress& progress, Visit&& visit) const {
        // A country name that cannot be part of a path reads no file and visits nothing.
        if (!IsSafeName(country)) return;
        // File names are searched for in UTF-8.
        const std::string utf8 = ToUtf8(std::string(country));
        int step = 1;
        // Called for the current file and for each archive year; a missing path or an unreadable
        // file is skipped without a visit.
        auto read = [&](const std::optional<fs::path>& file, int year, bool archived) {
            if (!file) return;
            std::optional<std::string> data = ReadWholeFile(*file);
            if (!data) return;
            const SheetImage image(std::move(*data));
            // Once a visit widens the step, it stays at four for the rest of the scan. If the
            // current file already widens it, the archives are read for the current year, then
            // every fourth year below it, for example 2014, 2010, 2006.
            if (visit(ScannedFile{image, year, archived}) && yearStep) step = 4;
            // Called once per file actually read; missing years and unreadable files do not report
            // progress.
            if (progress) progress();
        };
        read(current_.FindFile(utf8 + ".txt"), currentYear, false);
        // Without the archive folder, only the current file is read.
        if (!archive_.Exists()) return;
        // The year equal to `bound` is never read. A year without an archive is skipped, and the
        // step stays as it was.
        for (int year = currentYear; year > bound; year -= step)
            read(archive_.FindFile(utf8 + IntToStr(year) + ".txt"), year, true);
    }

  private:
    ArchiveFolder current_, archive_;
};

// Whether a counted match of `competition` in `year` lets the scan go on
// four years at a time: the tournaments held every four years.
bool WidensStep(std::string_view competition, int year) {
    static const std::string worldCup = "WorldCup", euro = "EURO", asiaCup = "AsiaCup";
    // A World Cup or EURO match widens the step in any year; an AsiaCup match widens it only in
    // 2004.
    return competition == worldCup || competition == euro ||
           (competition == asiaCup && year == 2004);
}

const std::string& WorldCup() {
    static const std::string name = "WorldCup";
    return name;
}

// The body rows of a file down to the first whose field `stopCol` is empty.
template <typename Row>
void ForEachRow(const SheetImage& image, int stopCol, Row&& row) {
    for (int r = 1; r < DataSheet::kRows; ++r) {
        // Stops at the first empty cell in that column, even if rows below it hold matches.
        if (image.At(r, stopCol).empty()) break;
        row(r);
    }
}

// Each region holds two label strings and the names of the countries it covers.
struct Region {
    const char* first;
    const char* second;
    std::vector<const char*> countries;
};

// The order of this list is the region index: RegionOf returns it, and byRegion in
// NationalAllTimeRecord is indexed by it, so RegionRecords receives the tallies in this order.
const std::vector<Region>& Regions() {
    static const std::vector<Region> regions{
        {"ヨーロッ",
         "パ",
         {"北アイルランド",
          "アイスランド",
          "アイルランド",
          "アゼルバイジャン",
          "アルメニア",
          "アルバニア",
          "アンドラ",
          "イスラエル",
          "イタリア",
          "イングランド",
          "ウェールズ",
          "ウクライナ",
          "エストニア",
          "オーストリア",
          "オランダ",
          "カザフスタン",
          "ギリシャ",
          "グルジア",
          "クロアチア",
          "サンマリノ",
          "スイス",
          "スウェーデン",
          "スコットランド",
          "スペイン",
          "スロベニア",
          "スロバキア",
          "セルビア",
          "チェコ",
          "デンマーク",
          "トルコ",
          "ドイツ",
          "ノルウェー",
          "ハンガリー",
          "フィンランド",
          "フェロー諸島",
          "フランス",
          "ブルガリア",
          "ベラルーシ",
          "ベルギー",
          "ボスニア",
          "ポーランド",
          "ポルトガル",
          "マケドニア",
          "マルタ",
          "モルドバ",
          "モンテネグロ",
          "ラトビア",
          "リトアニア",
          "リヒテンシュタイン",
          "ルーマニア",
          "ルクセンブルク",
          "ロシア",
          "東ドイツ",
          "ソ連"}},
        {"南米",
         "",
         {"アルゼンチン", "ウルグアイ", "コロンビア", "チリ", "パラグアイ", "ブラジル",
          "ベネズエラ", "ペルー", "ボリビア", "エクアドル"}},
        {"アジア",
         "",
         {"日本",           "韓国",       "中国",           "北朝鮮",           "香港",
          "台湾",           "UAE",        "北マリアナ諸島", "アフガニスタン",   "イエメン",
          "イラン",         "イラク",     "インド",         "インドネシア",     "ウズベキスタン",
          "オーストラリア", "オマーン",   "カタール",       "カンボジア",       "キルギス",
          "グアム",         "クウェート", "サウジアラビア", "シリア",           "シンガポール",
          "スリランカ",     "タイ",       "タジキスタン",   "トルクメニスタン", "ネパール",
          "バーレーン",     "パキスタン", "パレスチナ",     "バングラデシュ",   "ブータン",
          "フィリピン",     "ブルネイ",   "ベトナム",       "マカオ",           "マレーシア",
          "ミャンマー",     "モルジブ",   "モンゴル",       "ヨルダン",         "ラオス",
          "レバノン"}},
        {"中南米",
         "",
         {"アメリカ",
          "アンティグア・バーブーダ",
          "アンティル",
          "エルサルバドル",
          "ガイアナ",
          "カナダ",
          "キューバ",
          "グアテマラ",
          "グレナダ",
          "コスタリカ",
          "ジャマイカ",
          "セント・ヴィンセント・グレナディーン",
          "セントルシア",
          "スリナム",
          "ドミニカ",
          "ドミニカ共和国",
          "トリニダードトバコ",
          "ニカラグア",
          "ハイチ",
          "パナマ",
          "バミューダ",
          "バルバドス",
          "プエルトリコ",
          "ベリーズ",
          "ホンジュラス",
          "マルティニーク",
          "メキシコ"}},
        {"アフリカ", "", {"ＤＲコンゴ",
                          "アルジェリア",
                          "アンゴラ",
                          "ウガンダ",
                          "エチオピア",
                          "エジプト",
                          "カーボベルデ諸島",
                          "ガーナ",
                          "カメルーン",
                          "ガボン",
                          "ガンビア",
                          "ギニア",
                          "ギニアビサウ",
                          "ケニア",
                          "コートジボワール",
                          "コソボ",
                          "コモロ",
                          "コンゴ",
                          "ザイール",
                          "サントメ・エ・プリンシペ",
                          "ザンジバル",
                          "ザンビア",
                          "シエラレオネ",
                          "ジンバブエ",
                          "スーダン",
                          "スワジランド",
                          "セーシェル",
                          "セネガル",
                          "ソマリア",
                          "タンザニア",
                          "チャド",
                          "チュニジア",
                          "トーゴ",
                          "ナイジェリア",
                          "ナミビア",
                          "ニジェール",
                          "ブルンジ",
                          "ブルキナファソ",
                          "ベナン",
                          "ボツワナ",
                          "マダガスカル",
                          "マラウイ",
                          "マリ",
                          "モーリシャス",
                          "モーリタニア",
                          "モザンビーク",
                          "モロッコ",
                          "リビア",
                          "リベリア",
                          "ルワンダ",
                          "レソト",
                          "赤道ギニア",
                          "南アフリカ",
                          "中央アフリカ",
                          "南スーダン"}},
        {"オセアニ",
         "ア",
         {"ニュージーランド", "フィジー", "サモア", "ソロモン諸島", "タヒチ", "ニューカレドニア",
          "パプアニューギニア", "バヌアツ"}},
    };
    return regions;
}

// The region of an opponent (CP932), or -1 for one in no list.
int RegionOf(std::string_view opponent) {
    // Built once, on first use. emplace keeps the first region of any name listed in two regions,
    // and names are converted with Sj so that they match the opponent cells as read.
    static const std::unordered_map<std::string, int> byName = [] {
        std::unordered_map<std::string, int> m;
        const auto& regions = Regions();
        for (size_t i = 0; i < regions.size(); ++i)
            for (const char* c : regions[i].countries) m.emplace(Sj(c), static_cast<int>(i));
        return m;
    }();
    auto it = byName.find(std::string(opponent));
    // An opponent in no list, or spelled differently, counts in no region but still counts in the
    // totals.
    return it == byName.end() ? -1 : it->second;
}

void Titles(DataSheet& sheet, int row, std::initializer_list<const char*> titles,
            int firstCol = 0) {
    // Writes the titles into consecutive columns from firstCol; an empty title still takes up its
    // column.
    int c = firstCol;
    for (const char* t : titles) sheet.At(row, c++).text = Sj(t);
}

void Country(DataSheet& sheet, int row, int col, std::string_view name) {
    Cell& cell = sheet.At(row, col);
    cell.text = std::string(name);
    ApplyCountryColor(cell);
}

// A country's tally over the scan in one competition.
struct Ranked {
    std::string country;
    Tally tally;
    // Counted apart from the tally: a match counts when its conceded cell is exactly "0".
    int cleanSheets = 0;
};

// Every country's matches of `competition`, with the year step rule, and
// the years read; the countries without a counted match are left out, the
// others stand in the order `before` gives (equal ones in list order).
// None without a world folder.
struct RankedCountries {
    std::vector<Ranked> ranked;
    YearRange years;
};

template <typename Before>
std::optional<RankedCountries> RankCompetition(const ViewContext& ctx,
                                               const std::string& competition,
                                               const std::vector<std::string>& countries, int bound,
                                               const RankingProgress& progress, Before&& before) {
    const WorldFiles files(ctx.root);
    if (!files.Exists()) return std::nullopt;
    RankedCountries out;
    for (const std::string& country : countries) {
        // Each country gets a fresh tally and, through its own Scan, its own year step.
        Ranked entry{country, {}, 0};
        files.Scan(country, ctx.currentYear, bound, true, progress, [&](const ScannedFile& f) {
            bool widens = false;
            // Rows stop at the first empty column 7. Only rows of the requested competition count,
            // and each counted row widens the shared year range.
            ForEachRow(f.image, 7, [&](int r) {
                if (f.image.At(r, MatchCol::Competition) != competition) return;
                entry.tally.Add(f.image.At(r, MatchCol::Mark), f.image.At(r, MatchCol::GoalsFor),
                                f.image.At(r, MatchCol::GoalsAgainst));
                if (f.image.At(r, MatchCol::GoalsAgainst) == "0") ++entry.cleanSheets;
                out.years.Add(f.year);
                // One counted tournament match in the file is enough to read the later archives
                // four years apart.
                widens = widens || WidensStep(competition, f.year);
            });
            return widens;
        });
        // Countries without a counted match are left out before sorting, so every ranked tally has
        // matches and no rate divides by zero.
        if (entry.tally.Matches() > 0) out.ranked.push_back(std::move(entry));
    }
    std::stable_sort(out.ranked.begin(), out.ranked.end(), before);
    return out;
}

// The ranked countries under the grey title row, from row 1 as far as the
// sheet reaches: the place, the country in its colours, then what `rest`
// writes from column 2 on.
template <typename Rest>
void RankedRows(DataSheet& sheet, const std::vector<Ranked>& ranked, Rest&& rest) {
    GreyCells(sheet, 0, 0, DataSheet::kColumns - 1);
    // The place is the row number, so tied countries still get different places, and countries
    // past the last sheet row are not shown.
    for (size_t i = 0; i < ranked.size() && i + 1 < DataSheet::kRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        sheet.At(row, 0).text = IntToStr(row);
        Country(sheet, row, 1, ranked[i].country);
        rest(row, ranked[i]);
    }
    sheet.Touch();
}

}  // namespace

std::string TenthsPercentText(long long tenths) {
    // `tenths` is a win rate in tenths of a percent: 777 gives "77.7%", 5 gives "0.5%", and 1000
    // is written "100%" without a decimal.
    if (tenths == 1000) return "100%";
    return IntToStr(tenths / 10) + "." + IntToStr(tenths % 10) + "%";
}

// Thousandths written with three decimals: 1500 is shown as "1.500".
std::string ThousandthsText(long long v) { return FormatRatio(v, 1000, 3); }

bool NationalAllTimeRecord(const ViewContext& ctx, const std::vector<std::string>& competitions,
                           std::string_view country, DataSheet& sheet,
                           const RankingProgress& progress) {
    const WorldFiles files(ctx.root);
    if (!files.Exists()) return false;
    Tally total;
    std::vector<Tally> byCompetition(competitions.size());
    std::vector<Tally> byRegion(Regions().size());
    int mostScored = 0, mostConceded = 0;
    // The whole row of the most-scored and the most-conceded World Cup match, copied cell by cell
    // so that it outlives the image it came from.
    std::array<std::string, DataSheet::kColumns> topScored{}, topConceded{};
    // Stays 9999 when no archive file was read, and column 9 of the header then shows 9999.
    int oldestArchive = 9999;
    // yearStep is false, so every archive year above kNationalRecordBound is read, tournaments or
    // not.
    files.Scan(country, ctx.currentYear, kNationalRecordBound, false, progress,
               [&](const ScannedFile& f) {
                   if (f.archived) oldestArchive = std::min(oldestArchive, f.year);
                   const SheetImage& m = f.image;
                   ForEachRow(m, 7, [&](int r) {
                       const std::string_view competition = m.At(r, MatchCol::Competition),
                                              mark = m.At(r, MatchCol::Mark),
                                              gf = m.At(r, MatchCol::GoalsFor),
                                              ga = m.At(r, MatchCol::GoalsAgainst);
                       // Every row counts in the total, whatever its competition. A row also
                       // counts in its opponent's region and in each listed competition equal to
                       // its own.
                       total.Add(mark, gf, ga);
                       if (const int region = RegionOf(m.At(r, MatchCol::Opponent)); region >= 0)
                           byRegion[region].Add(mark, gf, ga);
                       for (size_t i = 0; i < competitions.size(); ++i)
                           if (competitions[i] == competition) byCompetition[i].Add(mark, gf, ga);
                       // Only World Cup rows can become the most-scored or the most-conceded
                       // match.
                       if (competition != WorldCup()) return;
                       // The first of equal extremes stays: files are read newest first.
                       auto keep = [&](int value, int& most,
                                       std::array<std::string, DataSheet::kColumns>& row) {
                           // `most` starts at 0, so a match is only taken when it has more than
                           // zero goals; without such a match the copied row stays empty.
                           if (value <= most) return;
                           most = value;
                           for (int c = 0; c < DataSheet::kColumns; ++c)
                               row[c] = std::string(m.At(r, c));
                       };
                       // A World Cup goals cell that is not an integer throws ConversionError out
                       // of the whole view.
                       keep(StrToInt(gf), mostScored, topScored);
                       keep(StrToInt(ga), mostConceded, topConceded);
                   });
                   return false;
               });

    // Row 0 shows the country in its colours, then the years read, from the current year down to
    // the oldest archive.
    sheet.At(0, 0).text = std::string(country);
    sheet.At(0, 6).text = Sj("集計");
    sheet.At(0, 7).text = Sj("データ");
    sheet.At(0, 8).text = IntToStr(ctx.currentYear) + Sj("～");
    sheet.At(0, 9).text = IntToStr(oldestArchive);
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        // Every header cell is grey and bold; the country cell then takes its own colours over
        // that.
        sheet.At(0, c).background = Rgb{0xBB, 0xBB, 0xBB};
        sheet.At(0, c).bold = true;
    }
    ApplyCountryColor(sheet.At(0, 0));
    Titles(sheet, 1, {"試合数", "勝ち", "分け", "負け", "得点", "失点", "勝率"}, 1);
    GreyCells(sheet, 1, 0, 7);
    // Row 2 holds the totals under the titles of row 1, with the win rate in column 7.
    sheet.At(2, 0).text = Sj("総合");
    TallyNumbers(sheet, 2, 1, total);
    TallyWinRate(sheet, 2, 7, total, true);
    // Row 3 stays empty. Each competition with a match takes the next row from row 4 on, in the
    // order of `competitions`.
    int row = 4;
    for (size_t i = 0; i < competitions.size(); ++i) {
        if (byCompetition[i].Matches() == 0) continue;
        sheet.At(row, 0).text = competitions[i];
        TallyNumbers(sheet, row, 1, byCompetition[i]);
        TallyWinRate(sheet, row, 7, byCompetition[i], true);
        ++row;
    }
    ++row;
    // The blank rows before and after the region block come from the increments around this call.
    row = RegionRecords(sheet, row, Regions(), byRegion);
    ++row;
    for (int kind = 0; kind < 2; ++kind) {
        // Two blocks follow, most goals scored and then most conceded, each a grey title row over
        // the copied match.
        Titles(sheet, row, {"WorldCup", "最多", kind == 0 ? "得点" : "失点", "試合"});
        GreyCells(sheet, row, 0, DataSheet::kColumns - 1);
        ++row;
        const auto& match = kind == 0 ? topScored : topConceded;
        for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(row, c).text = match[c];
        // Column 3 of the copied match row takes country colours.
        ApplyCountryColor(sheet.At(row, 3));
        ++row;
    }
    sheet.Touch();
    return true;
}

std::optional<std::string> CompetitionWinRanking(const ViewContext& ctx,
                                                 const std::string& competition,
                                                 const std::vector<std::string>& countries,
                                                 DataSheet& sheet,
                                                 const RankingProgress& progress) {
    // The win rate in tenths of a percent, cut: 7 wins in 9 matches give 7000 / 9 = 777.
    auto tenths = [](const Tally& t) { return 1000LL * t.wins / t.Matches(); };
    const auto rank = RankCompetition(ctx, competition, countries, kNationalRankingBound, progress,
                                      [&](const Ranked& a, const Ranked& b) {
                                          // Ties on the cut rate go to the country with more
                                          // matches, then to the one with more draws. For example,
                                          // 7 of 9 and 14 of 18 both give 777, and the country
                                          // with 18 matches ranks first.
                                          if (tenths(a.tally) != tenths(b.tally))
                                              return tenths(a.tally) > tenths(b.tally);
                                          if (a.tally.Matches() != b.tally.Matches())
                                              return a.tally.Matches() > b.tally.Matches();
                                          return a.tally.draws > b.tally.draws;
                                      });
    // Without the national folder, nothing is written and no caption is returned.
    if (!rank) return std::nullopt;
    Titles(sheet, 0, {"順位", "国名", "試合数", "勝ち", "分け", "負け", "得点", "失点", "勝率"});
    RankedRows(sheet, rank->ranked, [&](int row, const Ranked& r) {
        // The tally's numbers start at column 2, under the titles from 試合数, and column 8 holds the
        // rate.
        TallyNumbers(sheet, row, 2, r.tally);
        sheet.At(row, 8).text = TenthsPercentText(tenths(r.tally));
    });
    return rank->years.Caption(competition, " 勝率ランク  データ(");
}

std::optional<std::string> WorldCupRanking(const ViewContext& ctx, WorldCupKey key,
                                           const std::vector<std::string>& countries,
                                           DataSheet& sheet, const RankingProgress& progress) {
    // Only countries with matches take part, so no key divides by zero.
    auto value = [key](const Tally& t) {
        return key == WorldCupKey::Points    ? t.Points()
               : key == WorldCupKey::Scoring ? t.PerMatch(t.scored)
                                             : t.PerMatch(t.conceded);
    };
    const auto rank = RankCompetition(ctx, WorldCup(), countries, kNationalRankingBound, progress,
                                      [&](const Ranked& x, const Ranked& y) {
                                          const Tally &a = x.tally, &b = y.tally;
                                          // The defence key ranks the smallest conceded rate
                                          // first; ties go to fewer wins, then to more matches.
                                          if (key == WorldCupKey::Defence) {
                                              if (value(a) != value(b)) return value(a) < value(b);
                                              if (a.wins != b.wins) return a.wins < b.wins;
                                              return a.Matches() > b.Matches();
                                          }
                                          // The other keys rank the largest value first; ties go
                                          // to the larger goal difference, then to more goals
                                          // scored, then to more matches.
                                          if (value(a) != value(b)) return value(a) > value(b);
                                          if (a.Difference() != b.Difference())
                                              return a.Difference() > b.Difference();
                                          if (a.scored != b.scored) return a.scored > b.scored;
                                          return a.Matches() > b.Matches();
                                      });
    if (!rank) return std::nullopt;
    Titles(sheet, 0, {"順位", "国名", "試合数", "勝ち", "分け", "負け", "得点", "失点"});
    // kKey and kCaption are indexed by the key's integer value, so both arrays must list the keys
    // in the enum's order.
    const char* const kKey[] = {"勝ち点", "得点率", "防御率"};
    sheet.At(0, 8).text = Sj(kKey[static_cast<int>(key)]);
    // Only the points ranking adds the goal-difference column 9.
    if (key == WorldCupKey::Points) sheet.At(0, 9).text = Sj("得失差");
    RankedRows(sheet, rank->ranked, [&](int row, const Ranked& r) {
        const Tally& t = r.tally;
        TallyNumbers(sheet, row, 2, t);
        if (key == WorldCupKey::Points) {
            sheet.At(row, 8).text = IntToStr(t.Points());
            sheet.At(row, 9).text = IntToStr(t.Difference());
        } else {
            // Scoring and defence rates are written as thousandths with three decimals.
            sheet.At(row, 8).text = ThousandthsText(value(t));
        }
    });
    const char* const kCaption[] = {" 勝ち点ランク  データ(", " 得点率ランク  データ(",
                                    " 防御率ランク  データ("};
    return rank->years.Caption(WorldCup(), kCaption[static_cast<int>(key)]);
}

std::optional<std::string> WorldCupBigScores(const ViewContext& ctx,
                                             const std::vector<std::string>& countries,
                                             DataSheet& sheet, const RankingProgress& progress) {
    const WorldFiles files(ctx.root);
    if (!files.Exists()) return std::nullopt;
    struct Match {
        std::string year, month, day, country, opponent, venue;
        int scored, conceded, yearValue;
    };
    std::vector<Match> matches;
    YearRange years;
    for (const std::string& country : countries)
        files.Scan(
            country, ctx.currentYear, kNationalRankingBound, true, progress,
            [&](const ScannedFile& f) {
                bool widens = false;
                const SheetImage& m = f.image;
                ForEachRow(m, 7, [&](int r) {
                    if (m.At(r, MatchCol::Competition) != WorldCup()) return;
                    // Every World Cup row counts for the caption years and widens the step,
                    // whatever its score.
                    years.Add(f.year);
                    widens = true;
                    const int scored = StrToInt(m.At(r, MatchCol::GoalsFor));
                    // Only matches with five or more goals scored are kept, at most kBigScoreLimit
                    // of them, counted in scan order before the sort.
                    if (scored < 5 || matches.size() >= static_cast<size_t>(kBigScoreLimit)) return;
                    int yearValue = 0;
                    // A year that is not an integer sorts as 0, below every dated match with the
                    // same score.
                    TryStrToInt(m.At(r, MatchCol::Year), yearValue);
                    // The text cells are copied because the image ends with each file.
                    matches.push_back({std::string(m.At(r, MatchCol::Year)),
                                       std::string(m.At(r, MatchCol::Month)),
                                       std::string(m.At(r, MatchCol::Day)), country,
                                       std::string(m.At(r, MatchCol::Opponent)),
                                       std::string(m.At(r, MatchCol::Stadium)), scored,
                                       StrToInt(m.At(r, MatchCol::GoalsAgainst)), yearValue});
                });
                return widens;
            });
    // Most goals scored first, then fewest conceded, then the newest year; the stable sort keeps
    // scan order after that.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        if (a.scored != b.scored) return a.scored > b.scored;
        if (a.conceded != b.conceded) return a.conceded < b.conceded;
        return a.yearValue > b.yearValue;
    });
    Titles(sheet, 0, {"年", "月", "日", "国名", "国名", "スコア", "", "会場"});
    GreyCells(sheet, 0, 0, DataSheet::kColumns - 1);
    for (size_t i = 0; i < matches.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const Match& m = matches[i];
        sheet.At(row, 0).text = m.year;
        sheet.At(row, 1).text = m.month;
        sheet.At(row, 2).text = m.day;
        Country(sheet, row, 3, m.country);
        Country(sheet, row, 4, m.opponent);
        // The score is split over columns 5 and 6, under the title スコア and the empty title next to
        // it.
        sheet.At(row, 5).text = IntToStr(m.scored);
        sheet.At(row, 6).text = IntToStr(m.conceded);
        sheet.At(row, 7).text = m.venue;
    }
    sheet.Touch();
    return years.Caption(WorldCup(), " 大量ゴール試合  データ(");
}

std::optional<std::string> WorldCupCleanSheets(const ViewContext& ctx,
                                               const std::vector<std::string>& countries,
                                               DataSheet& sheet, const RankingProgress& progress) {
    // Countries without a match sort below every country with one, so the
    // list that stops at the first of them lists exactly these.
    const auto rank = RankCompetition(ctx, WorldCup(), countries, kNationalRecordBound, progress,
                                      [](const Ranked& a, const Ranked& b) {
                                          // Most clean sheets first, then more matches, then fewer
                                          // goals conceded.
                                          if (a.cleanSheets != b.cleanSheets)
                                              return a.cleanSheets > b.cleanSheets;
                                          if (a.tally.Matches() != b.tally.Matches())
                                              return a.tally.Matches() > b.tally.Matches();
                                          return a.tally.conceded < b.tally.conceded;
                                      });
    if (!rank) return std::nullopt;
    // This list is scanned back to kNationalRecordBound rather than kNationalRankingBound.
    Titles(sheet, 0, {"順位", "国名", "試合数", "無失点", "総失点"});
    RankedRows(sheet, rank->ranked, [&](int row, const Ranked& r) {
        sheet.At(row, 2).text = IntToStr(r.tally.Matches());
        sheet.At(row, 3).text = IntToStr(r.cleanSheets);
        // The total conceded comes from the tally, and the clean sheets from the separate count.
        sheet.At(row, 4).text = IntToStr(r.tally.conceded);
    });
    return rank->years.Caption(WorldCup(), " 無失点回数ランク  データ(");
}

bool NationalVersusAll(const ViewContext& ctx, std::string_view country,
                       const std::vector<std::string>& countries, DataSheet& sheet,
                       const RankingProgress& progress) {
    const WorldFiles files(ctx.root);
    if (!files.Exists()) return false;
    // The first of a name listed twice takes its matches, as a search of
    // the list would.
    std::unordered_map<std::string, size_t> index;
    for (size_t i = 0; i < countries.size(); ++i) index.emplace(countries[i], i);
    std::vector<Tally> tallies(countries.size());
    // yearStep is false, so every archive year above kNationalRecordBound is read.
    files.Scan(
        country, ctx.currentYear, kNationalRecordBound, false, progress, [&](const ScannedFile& f) {
            const SheetImage& m = f.image;
            // Rows stop at the first empty column 3. An opponent not in `countries` counts
            // nowhere, so the table holds only listed opponents.
            ForEachRow(m, 3, [&](int r) {
                if (auto it = index.find(std::string(m.At(r, MatchCol::Opponent)));
                    it != index.end())
                    tallies[it->second].Add(m.At(r, MatchCol::Mark), m.At(r, MatchCol::GoalsFor),
                                            m.At(r, MatchCol::GoalsAgainst));
            });
            return false;
        });
    // The table takes the tallies in the order of `countries`, with each opponent's name cell in
    // its country colours.
    VersusAllTable(sheet, "対戦国", countries, country, tallies,
                   [](Cell& cell, const std::string& name) {
                       cell.text = name;
                       ApplyCountryColor(cell);
                   });
    sheet.Touch();
    return true;
}

}  // namespace ks::stats
