/*
 * Builds a club's season rows from the J1 and J2 standings files. StandingsFiles::Get reads each
 * league-year file at most once, caches it in files_ and indexes its club lines. FindClub answers
 * each lookup from that cache. ReadSeasonHistory walks back through up to seven seasons by calling
 * FindClub, and the grid and the organisation value are then derived from the rows it returns. The
 * club index holds views into each cached file's text, which stays valid because std::map entries
 * do not move when later files are added.
 */
#include "stats/SeasonHistory.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/Messages.h"
#include "matches/StatusMath.h"
#include "store/TextFile.h"

namespace ks::stats {

// A cached entry is returned as it stands. An entry is created even for a missing folder or file,
// so a failed probe is not repeated for that league and year.
StandingsFiles::File& StandingsFiles::Get(std::string_view leagueFolder, int year) {
    auto key = std::make_pair(std::string(leagueFolder), year);
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    File& f = files_[key];
    std::string folderPath = "Data\\Data_Result\\" + std::string(leagueFolder) + "\\";
    // Only a missing folder sets folderMissing. A missing file leaves both flags false, so
    // FindClub reports kNoFile for it.
    if (!root_.FolderExists(folderPath)) {
        f.folderMissing = true;
        return f;
    }
    auto path = root_.File(folderPath, IntToStr(year), ".txt");
    std::error_code ec;
    // A path that cannot be built, or one that is not a regular file, leaves present false.
    if (!path || !fs::is_regular_file(*path, ec)) return f;
    auto data = ReadWholeFile(*path);
    if (!data) return f;
    f.present = true;
    // The text is moved into the cached entry before indexing, so the views point into the stored
    // string and not into a local.
    f.data = std::move(*data);
    // Each club's line by its name (field 1); the line is split into its
    // fields only when its club is asked for.
    LineReader lines(f.data);
    std::string_view line;
    for (bool header = true; lines.Next(line); header = false) {
        if (header) continue;
        FieldReader fields(line);
        fields.Next();
        // A line with no second field names no club and is skipped.
        if (fields.AtEnd()) continue;
        f.clubs.try_emplace(fields.Next(), line);  // the first line of a club counts
    }
    return f;
}

bool StandingsFiles::FindClub(std::string_view leagueFolder, int year, std::string_view club,
                              std::vector<std::string>& fields) {
    File& f = Get(leagueFolder, year);
    // Cleared first, so both a missing file and an absent club leave the list empty.
    fields.clear();
    if (!f.present) {
        // The reported flag lives on the cached entry, so each missing league-year shows its
        // message once for the life of this object.
        if (!f.reported) host_.ShowMessage(Sj(f.folderMissing ? msg::kNoFolder : msg::kNoFile));
        f.reported = true;
        return false;
    }
    auto it = f.clubs.find(club);
    if (it != f.clubs.end())
        for (std::string_view field : SplitFields(it->second)) fields.emplace_back(field);
    return true;
}

// May 2024 gives 2023, and June 2024 gives 2024.
int NewestSeason(const Date& today) { return today.month <= 5 ? today.year - 1 : today.year; }

SeasonHistory ReadSeasonHistory(StandingsFiles& files, std::string_view club, const Date& today) {
    SeasonHistory history;
    const int newest = NewestSeason(today);
    std::vector<std::string> fields;
    // Covers seven years, from newest down to newest - 6.
    for (int year = newest; year > newest - 7; --year) {
        const char* category = "J1";
        // A missing J1 file ends the whole search, so older seasons are never read.
        if (!files.FindClub("J1", year, club, fields)) break;
        if (fields.empty()) {
            category = "J2";
            if (!files.FindClub("J2", year, club, fields)) break;
            // A club in neither file gets no row, and the search moves on to the next older year.
            if (fields.empty()) continue;
        }
        // Pads the line to seven fields so that fields 0 and 4 to 6 (position, wins, draws,
        // losses) exist. Fields missing from a short line become empty texts.
        fields.resize(std::max<size_t>(fields.size(), 7));
        history.push_back({year, category, fields[0], fields[4], fields[5], fields[6]});
    }
    return history;
}

SeasonHistory ReadSeasonHistory(const DataRoot& root, Host& host, std::string_view club,
                                const Date& today) {
    // The cache lives only for this call, so a missing file is reported again on every call.
    StandingsFiles files(root, host);
    return ReadSeasonHistory(files, club, today);
}

SummaryGrid SeasonHistoryGrid(const SeasonHistory& history) {
    SummaryGrid g;
    const char* titles[] = {"年度", "カテゴリ", "順位", "勝ち", "分け", "負け"};
    for (int c = 0; c < kSummaryColumns; ++c) g[0][c] = Sj(titles[c]);
    // Row 0 holds the titles, so the grid shows at most g.size() - 1 seasons and drops any older
    // ones.
    for (size_t i = 0; i < history.size() && i + 1 < g.size(); ++i) {
        const SeasonRow& s = history[i];
        g[i + 1] = {IntToStr(s.year), s.category, s.position, s.wins, s.draws, s.losses};
    }
    return g;
}

int OrganisationOf(const SeasonHistory& history) {
    // With fewer than five rows, the remaining slots stay 0.
    int points[5] = {};
    for (size_t i = 0; i < 5 && i < history.size(); ++i)
        points[i] = SeasonPoints(history[i].category, StrToInt(history[i].position));
    return OrganisationOf(std::span<const int>(points));
}

}  // namespace ks::stats
