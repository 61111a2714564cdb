// The classic engine over past matches.
#include "forecast/ClassicWalkForward.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/Cp932.h"
#include "core/SilentHost.h"
#include "forecast/ForecastEngine.h"
#include "forecast/ForecastTables.h"
#include "forecast/Ratings.h"
#include "matches/SheetImage.h"
#include "matches/StatusMath.h"
#include "stats/ClubStatusRun.h"
#include "stats/SeasonHistory.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::forecast {
namespace {

// The status window reads the ten newest matches and the two before them;
// a few lines more cost nothing.
constexpr size_t kWindowLines = 16;

}  // namespace

struct ClassicWalkForward::State {
    State(const DataRoot& r, std::span<const stats::PlayedMatch> m)
        : root(r),
          matches(m),
          standings(root, host),
          ratings(Ratings::Load(root)),
          seasonal(BuildSeasonalTable()),
          domestic(stats::ReadDomesticCompetitions(root)) {
        for (size_t i = 0; i < matches.size(); ++i) {
            byClub[matches[i].home].push_back(i);
            byClub[matches[i].away].push_back(i);
        }
    }
    DataRoot root;
    std::span<const stats::PlayedMatch> matches;
    // The standings files report missing seasons as messages; over past
    // matches a missing season is simply not there.
    SilentHost host;
    stats::StandingsFiles standings;
    Ratings ratings;
    SeasonalTable seasonal;
    std::vector<std::string> domestic;
    std::unordered_map<std::string, std::vector<size_t>> byClub;  // indexes, oldest first
    std::map<std::pair<std::string, int>, int> organisation;      // (club, year) -> value

    // The club's six status values on the morning of `date`.
    std::array<int, 6> Status(const std::string& club, const Date& date) {
        std::array<int, 6> values{};
        const std::vector<size_t>& mine = byClub[club];
        // The club's matches before the day, newest first, as its file holds them.
        auto end = std::lower_bound(mine.begin(), mine.end(), date, [&](size_t i, const Date& d) {
            return CompareDate(matches[i].date, d) < 0;
        });
        std::vector<std::string> lines{MatchFileHeader()};
        for (auto it = end; it != mine.begin() && lines.size() <= kWindowLines;) {
            const stats::PlayedMatch& m = matches[*--it];
            const bool home = m.home == club;
            const int gf = home ? m.homeGoals : m.awayGoals, ga = home ? m.awayGoals : m.homeGoals;
            MatchRecord r;
            r.year = IntToStr(m.date.year);
            r.month = Pad2(m.date.month);
            r.day = Pad2(m.date.day);
            r.opponent = home ? m.away : m.home;
            r.goalsFor = IntToStr(gf);
            r.goalsAgainst = IntToStr(ga);
            r.result = ResultMark(gf, ga);
            r.competition = m.competition;
            r.data = Sj("無");
            lines.push_back(r.ToLine());
        }
        const stats::SheetImage image(JoinLines(lines));
        const stats::MatchWindowStatus s = stats::MatchWindowStatusOf(image, domestic);
        values[stats::kAttack] = s.attack;
        values[stats::kDefence] = s.defence;
        values[stats::kMomentum] = s.momentum;
        values[stats::kStability] = s.stability;
        values[stats::kLosingRun] = s.losingRun;
        auto [it, added] = organisation.try_emplace({club, date.year}, 0);
        // January 1st: the seasons before the match's year only.
        if (added)
            it->second =
                stats::OrganisationOf(stats::ReadSeasonHistory(standings, club, {date.year, 1, 1}));
        values[stats::kOrganisation] = it->second;
        return values;
    }
};

ClassicWalkForward::ClassicWalkForward(const DataRoot& root,
                                       std::span<const stats::PlayedMatch> matches)
    : s_(std::make_unique<State>(root, matches)) {}

ClassicWalkForward::~ClassicWalkForward() = default;

int ClassicWalkForward::Pick(size_t index) {
    const stats::PlayedMatch& m = s_->matches[index];
    ClubStatusTable status;
    status[0] = {m.home, s_->Status(m.home, m.date)};
    status[1] = {m.away, s_->Status(m.away, m.date)};
    const ForecastInputs in{status, s_->ratings, s_->seasonal, m.date.month};
    MatchRow row;
    row.home = m.home;
    row.away = m.away;
    try {
        return Decide(Totals(row, in, false));
    } catch (const ConversionError&) {
        return kHomeWin;  // a rating that is not a number: the run goes on
    }
}

}  // namespace ks::forecast
