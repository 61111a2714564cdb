// Importing openfootball seasons into the club match files.
#include "import/OpenDataImport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "core/Cp932.h"
#include "edit/MatchEntry.h"
#include "edit/SheetSaves.h"
#include "import/OpenFootball.h"
#include "stats/Standings.h"
#include "store/Journal.h"
#include "store/MatchFile.h"
#include "store/Registry.h"
#include "store/TextFile.h"
#include "store/Venues.h"
#include "store/WriteGate.h"

namespace ks::import {
namespace {

// Registered short name, then the source's spellings (UTF-8).
const char* const kBuiltInRows[][4] = {
    {"札幌", "Hokkaido Consadole Sapporo", "Consadole Sapporo", nullptr},
    {"山形", "Montedio Yamagata", nullptr, nullptr},
    {"新潟", "Albirex Niigata", nullptr, nullptr},
    {"仙台", "Vegalta Sendai", nullptr, nullptr},
    {"鹿島", "Kashima Antlers", nullptr, nullptr},
    {"FC東京", "FC Tokyo", nullptr, nullptr},
    {"浦和", "Urawa Red Diamonds", "Urawa Reds", nullptr},
    {"横浜C", "Yokohama FC", nullptr, nullptr},
    {"横浜FM", "Yokohama F. Marinos", "Yokohama F Marinos", "Yokohama F.Marinos"},
    {"湘南", "Shonan Bellmare", nullptr, nullptr},
    {"水戸", "Mito HollyHock", "Mito Hollyhock", nullptr},
    {"千葉", "JEF United Chiba", "JEF United Ichihara Chiba", nullptr},
    {"川崎F", "Kawasaki Frontale", nullptr, nullptr},
    {"大宮", "Omiya Ardija", "RB Omiya Ardija", nullptr},
    {"東京V", "Tokyo Verdy", nullptr, nullptr},
    {"栃木", "Tochigi SC", nullptr, nullptr},
    {"柏", "Kashiwa Reysol", nullptr, nullptr},
    {"甲府", "Ventforet Kofu", nullptr, nullptr},
    {"岐阜", "FC Gifu", nullptr, nullptr},
    {"清水", "Shimizu S-Pulse", nullptr, nullptr},
    {"富山", "Kataller Toyama", nullptr, nullptr},
    {"磐田", "Jubilo Iwata", nullptr, nullptr},
    {"名古屋", "Nagoya Grampus", "Nagoya Grampus Eight", nullptr},
    {"G大阪", "Gamba Osaka", nullptr, nullptr},
    {"C大阪", "Cerezo Osaka", nullptr, nullptr},
    {"草津", "Thespakusatsu Gunma", "Thespa Gunma", "Thespa Kusatsu"},
    {"京都", "Kyoto Sanga FC", "Kyoto Sanga", nullptr},
    {"神戸", "Vissel Kobe", nullptr, nullptr},
    {"徳島", "Tokushima Vortis", nullptr, nullptr},
    {"愛媛", "Ehime FC", nullptr, nullptr},
    {"岡山", "Fagiano Okayama", nullptr, nullptr},
    {"広島", "Sanfrecce Hiroshima", nullptr, nullptr},
    {"鳥栖", "Sagan Tosu", nullptr, nullptr},
    {"北九州", "Giravanz Kitakyushu", nullptr, nullptr},
    {"福岡", "Avispa Fukuoka", nullptr, nullptr},
    {"大分", "Oita Trinita", nullptr, nullptr},
    {"熊本", "Roasso Kumamoto", nullptr, nullptr},
    {"町田", "FC Machida Zelvia", "Machida Zelvia", nullptr},
    {"松本", "Matsumoto Yamaga", "Matsumoto Yamaga FC", nullptr},
    {"長崎", "V-Varen Nagasaki", nullptr, nullptr},
    {"山口", "Renofa Yamaguchi", "Renofa Yamaguchi FC", nullptr},
    {"金沢", "Zweigen Kanazawa", nullptr, nullptr},
    {"秋田", "Blaublitz Akita", nullptr, nullptr},
    {"琉球", "FC Ryukyu", nullptr, nullptr},
    {"群馬", "Thespa Gunma FC", nullptr, nullptr},
    {"いわき", "Iwaki FC", nullptr, nullptr},
    {"藤枝", "Fujieda MYFC", nullptr, nullptr},
    {"鹿児島", "Kagoshima United", "Kagoshima United FC", nullptr},
    {"岩手", "Iwate Grulla Morioka", nullptr, nullptr},
    {"八戸", "Vanraure Hachinohe", nullptr, nullptr},
    {"福島", "Fukushima United", "Fukushima United FC", nullptr},
    {"YS横浜", "Y.S.C.C. Yokohama", "YSCC Yokohama", nullptr},
    {"相模原", "SC Sagamihara", nullptr, nullptr},
    {"長野", "AC Nagano Parceiro", nullptr, nullptr},
    {"松江", "Matsue City FC", nullptr, nullptr},
    {"讃岐", "Kamatamare Sanuki", nullptr, nullptr},
    {"今治", "FC Imabari", nullptr, nullptr},
    {"鳥取", "Gainare Tottori", nullptr, nullptr},
    {"沼津", "Azul Claro Numazu", nullptr, nullptr},
    {"宮崎", "Tegevajaro Miyazaki", nullptr, nullptr},
    {"奈良", "Nara Club", nullptr, nullptr},
    {"FC大阪", "FC Osaka", nullptr, nullptr},
    {"高知", "Kochi United", "Kochi United SC", nullptr},
    {"栃木C", "Tochigi City", "Tochigi City FC", nullptr},
};

// Latin letters with accents (two-byte UTF-8, U+00C0..U+017F) folded to
// their plain letter.
char FoldedLatin(unsigned code) {
    static const char* const k00C0 =
        "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTs"   // C0-DF
        "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // E0-FF
    static const char* const k0100 =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNn"  // 100-14B
        "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";                         // 14C-17F
    if (code >= 0xC0 && code <= 0xFF) return k00C0[code - 0xC0];
    if (code >= 0x100 && code <= 0x17F) return k0100[code - 0x100];
    return 0;
}

std::string HeaderLine() { return MatchFileHeader(); }

// A club file as the import builds it.
struct PlannedFile {
    std::optional<std::string> before;  // nullopt: made by the import
    std::vector<std::string> lines;     // match lines, newest first
    bool changed = false;
};

Date LineDate(std::string_view line, bool& ok) {
    ok = false;
    const std::vector<std::string_view> f = SplitFields(line);
    Date d;
    if (f.size() < 3 || !TryStrToInt(f[0], d.year) || !TryStrToInt(f[1], d.month) ||
        !TryStrToInt(f[2], d.day))
        return d;
    ok = true;
    return d;
}

// Whether the file holds a line of the record's date against its opponent.
bool HasMatch(const PlannedFile& file, const MatchRecord& r, const Date& date) {
    for (const std::string& line : file.lines) {
        bool ok;
        if (CompareDate(LineDate(line, ok), date) == 0 && ok &&
            ParseMatchLine(line).opponent == r.opponent)
            return true;
    }
    return false;
}

// Newest first, and above the lines of its own day, as the entry writer
// puts the match entered last on top: before the first line of the same
// day or earlier; lines whose date cannot be read are passed over.
void InsertLine(PlannedFile& file, const Date& date, std::string line) {
    auto at = file.lines.begin();
    for (; at != file.lines.end(); ++at) {
        bool ok;
        const Date d = LineDate(*at, ok);
        if (ok && CompareDate(d, date) <= 0) break;
    }
    file.lines.insert(at, std::move(line));
    file.changed = true;
}

int LeagueIndex(std::string_view league) {
    if (league == "J1") return 0;
    if (league == "J2") return 1;
    if (league == "J3") return 2;
    return -1;
}

}  // namespace

const std::vector<std::string>& BuiltInOpenDataRows() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> out;
        for (const auto& row : kBuiltInRows) {
            std::vector<std::string> names;
            for (const char* n : row)
                if (n) names.push_back(Sj(n));
            out.push_back(FormatNameRow(names, kOpenDataTable.width));
        }
        return out;
    }();
    return rows;
}

std::optional<std::string> FoldSourceName(std::string_view utf8) {
    std::string folded;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC2 && c <= 0xC5 && i + 1 < utf8.size()) {
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (const char plain = FoldedLatin(code)) {
                folded += plain;
                ++i;
                continue;
            }
        }
        folded += static_cast<char>(c);
    }
    return FromUtf8(folded);
}

OpenImportReport ImportOpenFootball(Host& host, const DataRoot& root,
                                    const std::vector<fs::path>& files, const Date& today) {
    OpenImportReport report;
    if (!root.FolderExists(kGamesFolder)) {
        report.errors.push_back("Data/Data_Team/Games がありません。");
        return report;
    }

    // The name table, made from the built-in rows the first time.
    const fs::path tableFile = root.Resolve(std::string(kOpenDataFolder) + kOpenDataTableName);
    std::optional<std::string> tableBytes = ReadWholeFile(tableFile);
    if (!tableBytes) {
        std::error_code ec;
        fs::create_directories(tableFile.parent_path(), ec);
        tableBytes = JoinLines(BuiltInOpenDataRows());
        if (!GateWrite(GatedWrite(FileKind::ImportNames, tableFile, *tableBytes))) {
            report.errors.push_back(ToUtf8(kOpenDataTableName) + " を書き込めません。");
            return report;
        }
        report.tableWritten = true;
    }
    const NameTable table = ParseNameTable(*tableBytes, kOpenDataTable);

    ClubNameTable clubNames;
    LoadClubNames(root, clubNames);
    VenueTable venues;
    LoadVenueTable(host, root, 0, venues);
    NameTable stadiums;
    if (std::optional<std::string> bytes =
            ReadWholeFile(root.Resolve("Data\\Data_Search\\J_Studium.txt")))
        stadiums = ParseNameTable(*bytes, kStadiumTable);

    std::map<fs::path, PlannedFile> planned;
    // Loads a file once; nullopt when it holds a NUL byte (rewriting it
    // would cut what follows) or cannot be read.
    auto load = [&](const fs::path& file, bool create) -> PlannedFile* {
        auto it = planned.find(file);
        if (it != planned.end()) return &it->second;
        PlannedFile p;
        std::error_code ec;
        if (fs::exists(file, ec)) {
            p.before = ReadWholeFile(file);
            if (!p.before || StopsEarly(*p.before)) {
                report.errors.push_back(file.filename().string() + " を読めません。");
                return nullptr;
            }
            const std::vector<std::string_view> lines = SplitLines(*p.before);
            for (size_t i = 1; i < lines.size(); ++i)
                if (!lines[i].empty()) p.lines.emplace_back(lines[i]);
        } else if (!create) {
            return nullptr;
        } else {
            p.changed = true;
        }
        return &planned.emplace(file, std::move(p)).first->second;
    };

    std::set<std::string> unknown, unsafe;
    struct SeasonKey {
        std::string league;
        int year;
        bool operator<(const SeasonKey& o) const {
            return std::tie(league, year) < std::tie(o.league, o.year);
        }
    };
    // Each season's clubs, in order of first appearance, and the file that
    // holds each club's season.
    std::map<SeasonKey, std::vector<std::pair<std::string, fs::path>>> seasons;

    // The file a club's match of `year` goes into.
    auto target = [&](const std::string& club, int year) -> std::optional<fs::path> {
        std::optional<fs::path> current = ClubMatchFile(root, club);
        if (!current) {
            if (unsafe.insert(club).second) report.unsafeNames.push_back(club);
            return std::nullopt;
        }
        PlannedFile* cur = load(*current, true);
        if (!cur) return std::nullopt;
        if (!cur->before && cur->lines.empty() &&
            std::find(report.newClubs.begin(), report.newClubs.end(), club) ==
                report.newClubs.end())
            report.newClubs.push_back(club);
        if (year >= today.year) return current;
        // A past season stays in the current file until the year switch.
        for (const std::string& line : cur->lines) {
            bool ok;
            if (LineDate(line, ok).year == year && ok) return current;
        }
        std::optional<fs::path> archive = FindClubArchive(root, clubNames, club, year);
        if (!archive) archive = root.File(kGamesArchiveFolder, club + IntToStr(year), ".txt");
        if (!archive) {
            if (unsafe.insert(club).second) report.unsafeNames.push_back(club);
            return std::nullopt;
        }
        if (!load(*archive, true)) return std::nullopt;
        return archive;
    };

    for (const fs::path& path : files) {
        const std::string fileName = path.filename().string();
        std::optional<std::string> text = ReadWholeFile(path);
        if (!text) {
            report.errors.push_back(path.string() + " を読めません。");
            continue;
        }
        OpenSeason season = ParseOpenFootball(*text);
        OpenImportReport::Source source;
        source.file = fileName;
        source.league = season.league.empty() ? LeagueFromFileName(fileName) : season.league;
        source.year = season.year != 0         ? season.year
                      : season.matches.empty() ? 0
                                               : season.matches[0].date.year;
        source.fixtures = season.fixtures;
        for (int line : season.malformedLines)
            report.malformed.push_back(fileName + ":" + std::to_string(line));
        if (source.league.empty()) {
            report.errors.push_back(fileName + ": リーグ（J1・J2・J3）が分かりません。");
            report.sources.push_back(source);
            continue;
        }
        std::set<std::tuple<int, int, int, std::string, std::string>> seen;
        for (const OpenMatch& m : season.matches) {
            std::string names[2];
            bool known = true;
            for (int side = 0; side < 2; ++side) {
                const std::string& raw = side == 0 ? m.home : m.away;
                std::optional<std::string> folded = FoldSourceName(raw);
                const NameRow* row = folded ? table.Find(*folded) : nullptr;
                if (!row || row->empty() || (*row)[0].empty()) {
                    if (unknown.insert(raw).second) report.unknownNames.push_back(raw);
                    known = false;
                } else {
                    names[side] = (*row)[0];
                }
            }
            if (!known) continue;
            ++source.matches;
            if (CompareDate(m.date, today) > 0) {
                ++report.future;
                continue;
            }
            if (!seen.insert({m.date.year, m.date.month, m.date.day, names[0], names[1]}).second) {
                ++report.duplicates;
                continue;
            }
            MatchEntryForm form;
            form.year = IntToStr(m.date.year);
            form.month = IntToStr(m.date.month);
            form.day = IntToStr(m.date.day);
            form.home = names[0];
            form.away = names[1];
            form.homeGoals = IntToStr(m.homeGoals);
            form.awayGoals = IntToStr(m.awayGoals);
            form.competition = source.league;
            if (!m.venue.empty()) {
                // "Al Bayt Stadium, Al Khor": the stadium without its town.
                std::optional<std::string> v = FoldSourceName(m.venue.substr(0, m.venue.find(',')));
                const NameRow* row = v ? stadiums.Find(*v) : nullptr;
                form.stadium = row && !(*row)[0].empty() ? (*row)[0] : v.value_or(Sj("無"));
            } else {
                form.stadium = Sj("無");
                for (const VenueRow& r : venues)
                    if (!r[0].empty() && r[0] == names[0] && !r[1].empty()) {
                        form.stadium = r[1];
                        break;
                    }
            }
            if (EntryTextProblem(form)) form.stadium = Sj("無");
            bool wroteSide = false, placed = true;
            bool sidePlaced[2] = {true, true};
            for (int side = 0; side < 2; ++side) {
                std::optional<fs::path> file = target(names[side], m.date.year);
                if (!file) {
                    placed = sidePlaced[side] = false;
                    continue;
                }
                PlannedFile& pf = planned.at(*file);
                const MatchRecord record = side == 0 ? HomeRecord(form) : AwayRecord(form);
                auto& clubs = seasons[{source.league, m.date.year}];
                if (std::none_of(clubs.begin(), clubs.end(),
                                 [&](const auto& c) { return c.first == names[side]; }))
                    clubs.emplace_back(names[side], *file);
                if (HasMatch(pf, record, m.date)) continue;
                InsertLine(pf, m.date, record.ToLine());
                wroteSide = true;
            }
            if (wroteSide)
                ++report.written;
            else if (placed)
                ++report.duplicates;
            if (!placed) {
                // A match that a club's file cannot take is named: the
                // other club's file may hold it alone.
                std::string missing;
                for (int side = 0; side < 2; ++side)
                    if (!sidePlaced[side])
                        missing += (missing.empty() ? "" : "・") + ToUtf8(names[side]);
                char date[16];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", m.date.year, m.date.month,
                              m.date.day);
                report.oneSided.push_back(std::string(date) + " " + ToUtf8(names[0]) + " 対 " +
                                          ToUtf8(names[1]) + "（" + missing +
                                          " のファイルには書き込めません）");
            }
        }
        report.sources.push_back(source);
    }

    // Every changed file together, under the journal.
    std::vector<PlannedWrite> writes;
    for (auto& [file, p] : planned) {
        if (!p.changed) continue;
        std::vector<std::string> lines{HeaderLine()};
        lines.insert(lines.end(), p.lines.begin(), p.lines.end());
        writes.push_back({file, p.before, JoinLines(lines)});
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
    }
    if (!writes.empty()) {
        std::vector<std::string> why;
        // The gate's refusal is CP932; the report speaks UTF-8.
        const std::vector<bool> done =
            GateWriteTogether(root.Root(), Sj("オープンデータの取り込み"), writes,
                              std::vector<FileKind>(writes.size(), FileKind::ClubMatches), &why);
        for (std::string& w : why) w = ToUtf8(w);
        for (size_t i = 0; i < done.size(); ++i)
            if (!done[i]) {
                report.errors.push_back(
                    ToUtf8(writes[i].file.filename().string()) + " を書き込めません" +
                    (why.size() > i && !why[i].empty() ? "（" + why[i] + "）" : "") + "。");
                report.written = 0;
            }
        if (!report.errors.empty()) return report;
    }

    // The standings of each imported league season, from the files as now written.
    ClubColorTable colors;
    LoadClubColors(root, colors);
    for (const auto& [key, clubs] : seasons) {
        const int league = LeagueIndex(key.league);
        std::vector<std::string> listed;
        ReadNameList(root, LeagueListName(league), listed);
        std::vector<std::pair<std::string, fs::path>> ordered;
        for (const std::string& name : listed)
            for (const auto& c : clubs)
                if (c.first == name) ordered.push_back(c);
        for (const auto& c : clubs)
            if (std::find(ordered.begin(), ordered.end(), c) == ordered.end()) ordered.push_back(c);
        std::vector<stats::StandingsRow> rows;
        for (const auto& [club, file] : ordered) {
            stats::StandingsRow row;
            row.club = club;
            for (const std::string& line : planned.at(file).lines) {
                const MatchRecord r = ParseMatchLine(line);
                int year, goalsFor, goalsAgainst;
                if (r.competition != key.league || !TryStrToInt(r.year, year) || year != key.year ||
                    !TryStrToInt(r.goalsFor, goalsFor) ||
                    !TryStrToInt(r.goalsAgainst, goalsAgainst))
                    continue;
                row.Count(goalsFor, goalsAgainst, r.result);
            }
            rows.push_back(std::move(row));
        }
        DataSheet sheet;
        stats::FillStandings(sheet, rows, colors, clubNames);
        const fs::path folder = root.Resolve(stats::StandingsFolderPath(league));
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::string why;
        if (GateWrite(GatedWrite(FileKind::Standings, folder / (IntToStr(key.year) + ".txt"),
                                 StandingsText(sheet)),
                      &why))
            report.standings.push_back(key.league + " " + std::to_string(key.year));
        else
            report.errors.push_back(key.league + " " + std::to_string(key.year) +
                                    " の順位表を書き込めません（" + ToUtf8(why) + "）。");
    }
    return report;
}

std::vector<std::string> ReportLines(const OpenImportReport& r) {
    std::vector<std::string> out;
    for (const auto& s : r.sources)
        out.push_back(s.file + ": " + (s.league.empty() ? "?" : s.league) + " " +
                      std::to_string(s.year) + "年 " + std::to_string(s.matches) + "試合" +
                      (s.fixtures ? "（結果のない試合 " + std::to_string(s.fixtures) + "）" : ""));
    if (r.tableWritten) out.push_back("名前の対応表 J_OpenData.txt を作りました。");
    out.push_back("書き込んだ試合: " + std::to_string(r.written));
    out.push_back("既にある試合（書き込まず）: " + std::to_string(r.duplicates));
    if (r.future) out.push_back("今日より後の試合（書き込まず）: " + std::to_string(r.future));
    auto list = [](const std::vector<std::string>& names, bool cp932) {
        std::string s;
        for (const std::string& n : names) s += (s.empty() ? "" : ", ") + (cp932 ? ToUtf8(n) : n);
        return s;
    };
    if (!r.newClubs.empty()) out.push_back("ファイルを作ったクラブ: " + list(r.newClubs, true));
    if (!r.unknownNames.empty())
        out.push_back("対応表にない名前（書き込まず）: " + list(r.unknownNames, false));
    if (!r.unsafeNames.empty())
        out.push_back("ファイル名に使えない名前（書き込まず）: " + list(r.unsafeNames, true));
    if (!r.malformed.empty()) out.push_back("読めない行: " + list(r.malformed, false));
    for (const std::string& m : r.oneSided)
        out.push_back("片方のクラブにしか書き込めない試合: " + m);
    for (const std::string& s : r.standings) out.push_back("順位表を保存しました: " + s);
    for (const std::string& e : r.errors) out.push_back("エラー: " + e);
    return out;
}

}  // namespace ks::import
