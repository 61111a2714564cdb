/*
 * Reads and saves the registry and stadium tables for their edit screens. Most saves go through
 * AskAndSave: the write gate checks the lines first, then the user is asked, then the file is
 * written and the outcome shown. SaveWithKept appends the lines of teams the screen does not list,
 * so a save does not drop them, and the colour and name saves reload the tables in AppState
 * afterwards. The read functions at the end forward to the store's loaders.
 */
#include "edit/RegistryTables.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/FileStamp.h"
#include "core/Messages.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "store/Venues.h"

namespace ks::edit {
namespace {

// The league numbers given to LeagueListName for list indexes 0 to 3; index 3 uses 10.
constexpr int kLeagues[kLeagueListCount] = {0, 1, 2, 10};

// The lines of a table that the screen does not list (JFL clubs, former
// members), or the message that stops the save when the file cannot be
// read to its end.
bool SaveWithKept(Host& host, TableSave save, std::optional<std::vector<std::string>> kept,
                  const char* unreadable) {
    // No kept lines means the table could not be read to its end: the save stops with that message
    // before any question is asked.
    if (!kept) {
        host.ShowMessage(Sj(unreadable));
        return false;
    }
    // The screen's rows come first, the kept lines after them.
    save.lines.insert(save.lines.end(), kept->begin(), kept->end());
    return AskAndSave(host, save);
}

std::vector<std::string> Lines(const TableRows& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::vector<std::string>& fields : rows) lines.push_back(JoinFields(fields));
    return lines;
}

}  // namespace

bool AskAndSave(Host& host, const TableSave& save) {
    // The gate check runs on a Records built from the lines; the write itself then goes through
    // WriteLinesFile.
    Records records(save.kind);
    records.Lines(save.lines);
    const GatedWrite write(save.file, records);
    // Checked before the question: a Yes must lead to a write.
    if (std::optional<std::string> refused = CheckWrite(write)) {
        host.ShowMessage(*refused);
        return false;
    }
    if (!host.AskYesNo(Sj(msg::kWarningCaption), save.question)) {
        host.ShowMessage(save.abandoned);
        return false;
    }
    std::string error;
    if (!WriteLinesFile(save.kind, save.file, save.lines, &error)) {
        // The writer's error text follows the general message on its own line.
        host.ShowMessage(Sj(msg::kWriteFailed) + "\n" + error);
        return false;
    }
    host.ShowMessage(save.saved);
    return true;
}

LeagueLists ReadLeagueLists(Host& host, const DataRoot& root) {
    LeagueLists lists;
    const fs::path folder = root.Resolve(kCategoryFolder);
    for (int i = 0; i < kLeagueListCount; ++i) {
        const fs::path file = folder / LeagueListName(kLeagues[i]);
        std::string data;
        if (i < 2) {
            std::error_code ec;
            // Whether the folder exists is taken before the load, so a J1 failure caused by a
            // missing folder ends the loop and J2 is not tried or reported as well.
            const bool folderThere = fs::is_directory(folder, ec);
            if (!LoadTextFile(host, file, folder, data)) {
                if (!folderThere) break;
                continue;
            }
        } else if (auto d = ReadWholeFile(file)) {
            data = std::move(*d);
        } else {
            continue;
        }
        lists.read[i] = true;
        // A list that stops early is still shown, but marked so that it is never saved over.
        lists.cut[i] = StopsEarly(data);
        for (std::string_view line : SplitLines(data)) lists.names[i].emplace_back(line);
    }
    return lists;
}

void SaveLeagueLists(Host& host, const DataRoot& root, const LeagueNames& typed,
                     const LeagueLists& asRead) {
    // A name that cannot be a file name would be a club without its match
    // file: the whole save stops, so the lists stay as typed to be corrected.
    for (const auto& names : typed)
        for (const std::string& name : names)
            if (!name.empty() && !root.File(kGamesFolder, name, ".txt")) {
                host.ShowMessage(UnsafeNameMessage(name));
                return;
            }
    // New clubs first get their match file, holding the header alone.
    for (const auto& names : typed)
        for (const std::string& name : names) {
            if (name.empty()) continue;
            // A path comes back only for a club without a match file yet.
            const std::optional<fs::path> file = MissingClubFile(root, name);
            if (!file) continue;
            if (host.AskYesNo(Sj(msg::kWarningCaption), name + Sj(".txt ファイルを作成します。"))) {
                // A failed creation is reported and the remaining clubs and lists are still
                // handled.
                if (!CreateClubFile(*file)) host.ShowMessage(Sj(msg::kWriteFailed));
            } else {
                host.ShowMessage(name + Sj(".txt ファイルの作成を中断しました。"));
            }
        }
    const fs::path folder = root.Resolve(kCategoryFolder);
    for (int i = 0; i < kLeagueListCount; ++i) {
        const std::string file = LeagueListName(kLeagues[i]);
        // A list that was not read and is typed empty is skipped, so no empty file is made.
        if (!asRead.read[i] && typed[i].empty()) continue;
        // Saving a list cut at a NUL byte would lose whatever follows it on disk.
        if (asRead.cut[i]) {
            host.ShowMessage(StopsEarlyMessage(file));
            continue;
        }
        AskAndSave(host, {FileKind::Registry, folder / file, typed[i],
                          file + Sj(" ファイルを上書き保存します。"),
                          file + Sj(" ファイルに保存しました。"),
                          file + Sj(" ファイルの保存を中断しました。")});
    }
}

// No question and no message: the standings decide the list.
bool SaveLeagueFromStandings(const DataRoot& root, int league,
                             const std::vector<std::string>& names) {
    return WriteNameList(root, LeagueListName(league), names);
}

bool SaveColourTable(Host& host, const DataRoot& root, const TableRows& rows,
                     const std::vector<std::string>& shownNames, AppState& state) {
    const bool wrote = SaveWithKept(
        host,
        {FileKind::Registry, ColorFile(root), Lines(rows), Sj("Color.txt ファイルに保存します。"),
         Sj("Color.txt ファイルに保存しました。"), Sj("Color.txt ファイルの保存を中断しました。")},
        ColorLinesNotShown(root, shownNames),
        "Color.txt ファイルを最後まで読み込めません。保存を中止しました。");
    // The table is read again whether or not the save happened, so state matches the file.
    ReadColourTable(root, state.ClubColors);
    return wrote;
}

bool SaveNameTable(Host& host, const DataRoot& root, const TableRows& rows,
                   const std::vector<std::string>& shownNames, AppState& state) {
    const bool wrote = SaveWithKept(
        host,
        {FileKind::Registry, NameFile(root), Lines(rows), Sj("Name.txt ファイルに保存します。"),
         Sj("Name.txt ファイルに保存しました。"), Sj("Name.txt ファイルの保存を中断しました。")},
        LinesNotShown(NameFile(root), shownNames),
        "Name.txt ファイルを最後まで読み込めません。保存を中止しました。");
    ReadNameTable(root, state.ClubNames);
    return wrote;
}

std::optional<std::vector<std::string>> ReadStadiumScreenList(Host& host, const DataRoot& root,
                                                              int region) {
    const fs::path folder = root.Resolve(kStadiumFolder);
    std::string data;
    // The list names are Japanese for the regions: UTF-8 on disk.
    const std::optional<fs::path> file = root.File(kStadiumFolder, StadiumScreenListName(region));
    // A name that gives no path and a file that cannot be loaded both give nullopt.
    if (!file || !LoadTextFile(host, *file, folder, data)) return std::nullopt;
    std::vector<std::string> names;
    for (std::string_view name : SplitLines(data)) names.emplace_back(name);
    return names;
}

std::vector<std::string> RegionTeams(const DataRoot& root, int region) {
    std::vector<std::string> teams;
    // Region 0 is the J1, J2 and J3 lists joined in that order; the list statuses are not checked.
    if (region == 0) {
        for (int league : {0, 1, 2}) {
            std::vector<std::string> names;
            ReadNameList(root, LeagueListName(league), names);
            teams.insert(teams.end(), names.begin(), names.end());
        }
    } else {
        ReadNameList(root, CountryListName(region), teams);
    }
    return teams;
}

bool SaveStadiumTables(Host& host, const DataRoot& root, int region,
                       const std::vector<std::string>& listNames, const TableRows& tableRows,
                       const std::vector<std::string>& shownNames, VenueTable& venues) {
    const std::string listFile = StadiumScreenListName(region);
    const bool listSaved =
        AskAndSave(host, {FileKind::Stadiums, *root.File(kStadiumFolder, listFile), listNames,
                          listFile + Sj(" ファイルに保存します。"), Sj("ファイルに保存しました。"),
                          Sj(" ファイルの保存を中断しました。")});

    const std::string tableFile = VenueTableName(region);
    const fs::path tablePath = *root.File(kStadiumFolder, tableFile);
    // Teams the screen does not list (JFL clubs, former members) keep their
    // home stadiums: their lines follow the rows shown.
    std::optional<std::vector<std::string>> kept;
    std::error_code ec;
    // An existing table yields its lines for teams not shown, or nullopt when it stops early.
    if (fs::exists(tablePath, ec)) {
        kept = LinesNotShown(tablePath, shownNames);
    } else {
        // Without the file the screen showed the built-in table.
        kept.emplace();
        const std::string unregistered = Sj("未登録");
        // Built-in rows with an empty team, the unregistered placeholder or a team on screen are
        // left out; the rest are kept as joined lines.
        for (const VenueRow& row : BuiltInVenueTable())
            if (!row[0].empty() && row[0] != unregistered &&
                std::find(shownNames.begin(), shownNames.end(), row[0]) == shownNames.end())
                kept->push_back(JoinFields({row.begin(), row.end()}));
    }
    // The table is not saved; the list save's result is still returned.
    if (!kept) {
        host.ShowMessage(StopsEarlyMessage(tableFile));
        host.ShowMessage(Sj("処理を完了します。"));
        return listSaved;
    }
    std::vector<std::string> tableLines = Lines(tableRows);
    tableLines.insert(tableLines.end(), kept->begin(), kept->end());
    // Only a written table is read back into `venues`.
    if (AskAndSave(host, {FileKind::Stadiums, tablePath, std::move(tableLines),
                          tableFile + Sj(" ファイルに保存します。"), Sj("ファイルに保存しました。"),
                          Sj("ファイルの保存を中断しました。")})) {
        // The table of the region just saved is the one on screen.
        LoadVenueTable(host, root, region, venues);
    }
    host.ShowMessage(Sj("処理を完了します。"));
    return listSaved;
}

void SaveCompetitionNames(Host& host, const DataRoot& root,
                          const std::vector<std::string>& domestic,
                          const std::vector<std::string>& international) {
    const fs::path folder = root.Resolve(kCategoryFolder);
    // The two files are saved on their own: No or a failure for the first still asks about the
    // second.
    AskAndSave(host, {FileKind::Registry, folder / "GameCate.txt", domestic,
                      Sj("大会名称のデータを GameCate.txt ファイルに保存します。"),
                      Sj("GameCate.txt ファイルに保存しました。"),
                      Sj("GameCate.txt ファイルの保存を中断しました。")});
    AskAndSave(host, {FileKind::Registry, folder / "WorldCate.txt", international,
                      Sj("国際大会名称のデータを WorldCate.txt ファイルに保存します。"),
                      Sj("WorldCate.txt ファイルに保存しました。"),
                      Sj("WorldCate.txt ファイルの保存を中断しました。")});
}

// These readers only forward to the store under the names the screens use.
ListStatus ReadLeagueClubs(const DataRoot& root, int league, std::vector<std::string>& names) {
    return ReadNameList(root, LeagueListName(league), names);
}

ListStatus ReadRegionCountries(const DataRoot& root, int region, std::vector<std::string>& names) {
    return ReadNameList(root, CountryListName(region), names);
}

bool ReadStadiumPickList(Host& host, const DataRoot& root, std::vector<std::string>& names) {
    return ReadStadiumNames(host, root, names);
}

std::optional<std::vector<std::string>> ReadCompetitions(const DataRoot& root, bool international) {
    return ReadCompetitionNames(root, international);
}

void ReadVenueTable(Host& host, const DataRoot& root, int region, VenueTable& table) {
    LoadVenueTable(host, root, region, table);
}

bool ReadVenueNames(Host& host, const DataRoot& root, int region, std::vector<std::string>& names) {
    return LoadVenueNames(host, root, region, names);
}

void ReadColourTable(const DataRoot& root, ClubColorTable& table) { LoadClubColors(root, table); }

void ReadNameTable(const DataRoot& root, ClubNameTable& table) { LoadClubNames(root, table); }

}  // namespace ks::edit
