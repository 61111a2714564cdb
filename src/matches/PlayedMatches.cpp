// Collecting every played match from the club files.
#include "matches/PlayedMatches.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/Cp932.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::stats {
namespace {

struct Pending {
    PlayedMatch match;
    bool decided = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<PlayedMatch> ReadPlayedMatches(const DataRoot& root, const ClubNameTable& names,
                                           const VenueTable& venues) {
    std::unordered_map<std::string, std::string> current;  // any name -> current name
    for (const ClubNameRow& row : names)
        for (const std::string& n : row)
            if (!n.empty() && !row[0].empty()) current.emplace(n, row[0]);
    auto currentName = [&](const std::string& n) {
        auto it = current.find(n);
        return it == current.end() ? n : it->second;
    };
    std::unordered_map<std::string, std::vector<std::string>> homes;
    for (const VenueRow& row : venues)
        if (!row[0].empty())
            for (size_t i = 1; i < row.size(); ++i)
                if (!row[i].empty()) homes[currentName(row[0])].push_back(row[i]);
    // The stadium's place among the club's homes (0 = its main ground);
    // kNone when it is not one of them.
    constexpr size_t kNone = 99;
    auto homePlace = [&](const std::string& club, const std::string& stadium) {
        auto it = homes.find(club);
        if (it == homes.end()) return kNone;
        auto at = std::find(it->second.begin(), it->second.end(), stadium);
        return at == it->second.end() ? kNone : static_cast<size_t>(at - it->second.begin());
    };

    // The files: (club, path), current files first, each folder in name order.
    std::vector<std::pair<std::string, fs::path>> files;
    for (const char* folder : {kGamesFolder, kGamesArchiveFolder}) {
        const bool archive = folder == kGamesArchiveFolder;
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(root.Resolve(folder), ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.empty() || name[0] == '.' || !it->is_regular_file(ec)) continue;
            if (name.size() < 5 || AsciiLower(name.substr(name.size() - 4)) != ".txt") continue;
            found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        for (const fs::path& p : found) {
            std::string stem = p.filename().string();
            stem.resize(stem.size() - 4);
            if (archive) {
                // "<club><year>": the last four characters are the year.
                if (stem.size() <= 4 || !std::all_of(stem.end() - 4, stem.end(), IsDigit)) continue;
                stem.resize(stem.size() - 4);
            }
            // File names on disk are UTF-8; the program's names are CP932.
            if (std::optional<std::string> club = FromUtf8(stem))
                files.emplace_back(currentName(*club), p);
        }
    }

    std::map<std::tuple<int, int, int, std::string, std::string>, Pending> matches;
    for (const auto& [club, path] : files) {
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) continue;
        const std::vector<std::string_view> lines = SplitLines(*bytes);
        for (size_t i = 1; i < lines.size(); ++i) {
            const MatchRecord r = ParseMatchLine(lines[i]);
            Date d;
            int goalsFor, goalsAgainst;
            if (!TryStrToInt(r.year, d.year) || !TryStrToInt(r.month, d.month) ||
                !TryStrToInt(r.day, d.day) || !TryStrToInt(r.goalsFor, goalsFor) ||
                !TryStrToInt(r.goalsAgainst, goalsAgainst) || r.opponent.empty())
                continue;
            const std::string opponent = currentName(r.opponent);
            const bool clubFirst = club < opponent;
            auto key = std::make_tuple(d.year, d.month, d.day, clubFirst ? club : opponent,
                                       clubFirst ? opponent : club);
            // Two clubs may share a ground: the one for which it comes first
            // among its homes is the home side (日産 is 横浜FM's main ground,
            // ニッパ球 横浜C's).
            size_t clubPlace = homePlace(club, r.stadium),
                   opponentPlace = homePlace(opponent, r.stadium);
            // A ground neither club has: a club with no home ground on the
            // table at all is taken to be at home (its own ground is not
            // registered), the other then away.
            if (clubPlace == kNone && opponentPlace == kNone) {
                const bool clubKnown = homes.count(club) > 0,
                           opponentKnown = homes.count(opponent) > 0;
                if (clubKnown != opponentKnown) (clubKnown ? opponentPlace : clubPlace) = kNone - 1;
            }
            const bool decided = clubPlace != opponentPlace;
            const bool clubHome = clubPlace < opponentPlace;
            auto [it, added] = matches.try_emplace(key);
            Pending& p = it->second;
            if (!added && (p.decided || !decided)) continue;
            const bool home = decided ? clubHome : true;
            p.match.date = d;
            p.match.competition = r.competition;
            p.match.home = home ? club : opponent;
            p.match.away = home ? opponent : club;
            p.match.homeGoals = home ? goalsFor : goalsAgainst;
            p.match.awayGoals = home ? goalsAgainst : goalsFor;
            p.decided = decided;
        }
    }
    std::vector<PlayedMatch> out;
    out.reserve(matches.size());
    for (auto& [key, p] : matches) out.push_back(std::move(p.match));
    std::stable_sort(out.begin(), out.end(), [](const PlayedMatch& a, const PlayedMatch& b) {
        if (int c = CompareDate(a.date, b.date)) return c < 0;
        return a.home < b.home;
    });
    return out;
}

}  // namespace ks::stats
