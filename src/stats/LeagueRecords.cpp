#include "stats/LeagueRecords.h"

#include <algorithm>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "matches/SheetImage.h"
#include "stats/ClubArchives.h"
#include "stats/Standings.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::stats {
namespace {

const char* const kFileNames[kRecordLists] = {"リーグ連勝記録.txt", "リーグ無敗記録.txt",
                                              "リーグ連続無失点記録.txt",
                                              "リーグ最多勝ち点記録.txt", "リーグ優勝回数.txt"};

// Moves the entry just put into the last place up past every entry whose
// key is smaller.
template <typename Table, typename Key>
void MoveUp(Table& table, Key key) {
    for (size_t i = table.size() - 1; i > 0 && key(table[i - 1]) < key(table[i]); --i)
        std::swap(table[i - 1], table[i]);
}

void Step(const RecordsProgress& p) {
    if (p.step) p.step();
}

// A run of one kind that is still growing while a club's matches are read
// newest first.
struct Running {
    int length = 0;
    MatchDay first, last;

    void Extend(const MatchDay& day) {
        if (length == 0) last = day;
        ++length;
        first = day;
    }
    void End(RunTable& table, const std::string& club) {
        if (length > 0) EnterTopTen(table, RunRecord{club, length, first, last});
        length = 0;
    }
};

// One club's matches, file after file, newest first.
class ClubRuns {
  public:
    ClubRuns(StreakTables& tables, const std::string& club, std::string_view league,
             const RecordsProgress& progress)
        : tables_(tables), club_(club), league_(league), progress_(progress) {}

    // The file as the sheet would show it: body rows from row 1 up to the
    // first empty date cell.
    void Read(std::string buffer) {
        const SheetImage sheet(std::move(buffer));
        for (int r = 1; r < DataSheet::kRows && !sheet.At(r, MatchCol::Year).empty(); ++r) {
            Step(progress_);
            if (sheet.At(r, MatchCol::Competition) != league_) continue;
            StrToInt(sheet.At(r, MatchCol::Year));
            StrToInt(sheet.At(r, MatchCol::Month));
            StrToInt(sheet.At(r, MatchCol::Day));
            const bool cleanSheet = StrToInt(sheet.At(r, MatchCol::GoalsAgainst)) == 0;
            const std::string_view mark = sheet.At(r, MatchCol::Mark);
            const MatchDay day{std::string(sheet.At(r, MatchCol::Year)),
                               std::string(sheet.At(r, MatchCol::Month)),
                               std::string(sheet.At(r, MatchCol::Day))};
            Apply(wins_, tables_.wins, mark == win_, day);
            Apply(unbeaten_, tables_.unbeaten, mark != loss_, day);
            Apply(cleanSheets_, tables_.cleanSheets, cleanSheet, day);
        }
    }
    // The club's oldest match ends every run.
    void Finish() {
        wins_.End(tables_.wins, club_);
        unbeaten_.End(tables_.unbeaten, club_);
        cleanSheets_.End(tables_.cleanSheets, club_);
    }

  private:
    void Apply(Running& run, RunTable& table, bool extends, const MatchDay& day) {
        if (extends)
            run.Extend(day);
        else
            run.End(table, club_);
    }

    StreakTables& tables_;
    const std::string& club_;
    std::string_view league_;
    const RecordsProgress& progress_;
    const std::string win_ = Sj("○"), loss_ = Sj("×");
    Running wins_, unbeaten_, cleanSheets_;
};

}  // namespace

bool EnterTopTen(RunTable& table, const RunRecord& entry) {
    if (entry.length <= table.back().length) return false;
    table.back() = entry;
    MoveUp(table, [](const RunRecord& r) { return r.length; });
    return true;
}

bool EnterTopTen(PointsTable& table, const PointsRecord& entry) {
    if (entry.points <= table.back().points) return false;
    table.back() = entry;
    MoveUp(table, [](const PointsRecord& r) { return r.points; });
    return true;
}

std::string LeagueName(int league) {
    static const char* const kNames[] = {"J1", "J2", "J3"};
    return kNames[std::clamp(league, 0, 2)];
}

PointsAndTitles ComputePointsAndTitles(const DataRoot& root, Host& host, int league,
                                       std::span<const std::string> years,
                                       const RecordsProgress& progress) {
    PointsAndTitles result;
    const std::string folderPath = StandingsFolderPath(league);
    const fs::path folder = root.Resolve(folderPath);
    for (size_t i = 0; i < years.size(); ++i) {
        Step(progress);
        const std::optional<fs::path> file = root.File(folderPath, years[i], ".txt");
        if (!file) {
            host.ShowMessage(UnsafeNameMessage(years[i]));
            continue;
        }
        std::string buffer;
        if (!LoadTextFile(host, *file, folder, buffer)) continue;
        const SheetImage sheet(std::move(buffer));
        const int year = StrToInt(years[i]);
        for (int r = 1; r < DataSheet::kRows && !sheet.At(r, 2).empty(); ++r)
            EnterTopTen(result.points,
                        PointsRecord{std::string(sheet.At(r, 1)), StrToInt(sheet.At(r, 2)), year});
        // The newest season is still being played: it has no champion yet.
        const std::string_view champion = sheet.At(1, 1);
        if (i == 0 || champion.empty()) continue;
        auto it = std::find_if(result.titles.begin(), result.titles.end(),
                               [&](const TitleCount& t) { return t.club == champion; });
        if (it != result.titles.end())
            ++it->count;
        else
            result.titles.push_back({std::string(champion), 1});
    }
    std::stable_sort(result.titles.begin(), result.titles.end(),
                     [](const TitleCount& a, const TitleCount& b) { return a.count > b.count; });
    return result;
}

StreakTables ComputeStreaks(const DataRoot& root, Host& host, int league,
                            std::span<const std::string> clubs, const ClubNameTable& names,
                            int currentYear, const RecordsProgress& progress) {
    StreakTables tables;
    const std::string leagueName = LeagueName(league);
    const fs::path gamesFolder = root.Resolve(kGamesFolder);
    // One listing of the archive folder serves every club and year.
    const ArchiveFolder archives(root, kGamesArchiveFolder);
    const size_t count = std::min(clubs.size(), static_cast<size_t>(kStreakClubLimit));
    for (size_t i = 0; i < count; ++i) {
        const std::string& club = clubs[i];
        if (club.empty()) continue;
        if (progress.club) progress.club(static_cast<int>(i) + 1);
        ClubRuns runs(tables, club, leagueName, progress);
        if (const std::optional<fs::path> file = root.File(kGamesFolder, club, ".txt"); !file) {
            host.ShowMessage(UnsafeNameMessage(club));
        } else if (std::string buffer; LoadTextFile(host, *file, gamesFolder, buffer)) {
            runs.Read(std::move(buffer));
        }
        if (archives.Exists()) {
            const std::vector<std::string> clubNames = ArchiveNamesOf(names, club);
            for (int year = currentYear; year >= kOldestSeason; --year)
                if (const std::optional<fs::path> file = archives.Find(clubNames, year))
                    if (std::optional<std::string> buffer = ReadWholeFile(*file))
                        runs.Read(std::move(*buffer));
        }
        runs.Finish();
    }
    return tables;
}

std::vector<std::string> RunFileLines(const RunTable& table, RecordList kind) {
    const std::string unit = Sj(kind == RecordList::Wins       ? "連勝 "
                                : kind == RecordList::Unbeaten ? "戦無敗 "
                                                               : "戦 ");
    const std::string place = Sj("位 ");
    std::vector<std::string> lines;
    for (size_t i = 0; i < table.size(); ++i) {
        const RunRecord& e = table[i];
        lines.push_back(IntToStr(i + 1) + place + e.club + "  " + IntToStr(e.length) + unit);
        lines.push_back(e.first.year + "." + e.first.month + "." + e.first.day + "/" + e.last.year +
                        "." + e.last.month + "." + e.last.day);
        lines.push_back("  ");
    }
    return lines;
}

std::vector<std::string> PointsFileLines(const PointsTable& table) {
    const std::string place = Sj("位 "), points = Sj("勝ち点:");
    std::vector<std::string> lines;
    for (size_t i = 0; i < table.size(); ++i) {
        const PointsRecord& e = table[i];
        lines.push_back(IntToStr(i + 1) + place + e.club + "  " + points + IntToStr(e.points));
        lines.push_back(IntToStr(e.year) + "/" + IntToStr(e.year + 1));
        lines.push_back("  ");
    }
    return lines;
}

std::vector<std::string> TitlesFileLines(std::span<const TitleCount> titles) {
    const std::string place = Sj(":位 "), won = Sj("  優勝:"), times = Sj("回");
    std::vector<std::string> lines;
    for (size_t i = 0; i < titles.size() && i < kRecordEntries; ++i) {
        lines.push_back(IntToStr(i + 1) + place + titles[i].club + won + IntToStr(titles[i].count) +
                        times);
        lines.push_back("  ");
    }
    return lines;
}

const char* RecordFileName(RecordList list) {
    return kFileNames[std::clamp(static_cast<int>(list), 0, kRecordLists - 1)];
}

fs::path RecordFile(const DataRoot& root, int league, RecordList list) {
    return root.Resolve(Sj("Data\\Data_Rank\\" + LeagueName(league) + "\\" + RecordFileName(list)));
}

bool WriteRecordFile(const DataRoot& root, int league, RecordList list,
                     const std::vector<std::string>& lines, std::string* error) {
    const fs::path file = RecordFile(root, league, list);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    Records records(FileKind::LeagueRecords);
    records.Lines(lines);
    return GateWrite(GatedWrite(file, records), error);
}

std::vector<std::string> ReadRecordFile(const DataRoot& root, int league, RecordList list) {
    const fs::path file = RecordFile(root, league, list);
    std::error_code ec;
    std::vector<std::string> lines;
    if (!fs::is_regular_file(file, ec)) return lines;
    if (std::optional<std::string> data = ReadWholeFile(file))
        for (std::string_view line : SplitLines(*data)) lines.emplace_back(line);
    return lines;
}

}  // namespace ks::stats
