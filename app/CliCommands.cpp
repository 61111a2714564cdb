// The commands of kicksight-cli.
#include "CliCommands.h"

#include <cstdio>
#include <map>
#include <optional>
#include <tuple>

#include "core/Cp932.h"
#include "forecast/ClassicWalkForward.h"
#include "import/OpenDataImport.h"
#include "model/Backtest.h"
#include "stats/PlayedMatches.h"
#include "store/DataRoot.h"
#include "store/Registry.h"
#include "store/Venues.h"

namespace ks::cli {

// The arguments are the file paths, taken in the order given; with none the exit is 2, as for a
// usage error. Report lines go to out and each error to err with the command's prefix, and the
// exit is 1 whenever the report is not ok.
int ImportOpenFootball(Host& host, const std::filesystem::path& root, const Date& today,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "import-openfootball: no file given\n";
        return 2;
    }
    std::vector<std::filesystem::path> files(args.begin(), args.end());
    const import::OpenImportReport report = import::ImportOpenFootball(host, DataRoot(root), files, today);
    for (const std::string& line : import::ReportLines(report)) out << line << "\n";
    for (const std::string& e : report.errors) err << "import-openfootball: " << e << "\n";
    return report.ok() ? 0 : 1;
}

namespace {

// A missing value prints as "-"; any other value prints with four decimals, so 0.51234 becomes
// "0.5123".
std::string Fraction(std::optional<double> v) {
    if (!v) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", *v);
    return buf;
}

std::string ScoreLine(const model::Scores& s) {
    return "n=" + std::to_string(s.n) + " accuracy=" + Fraction(s.accuracy) + " rps=" + Fraction(s.rps) +
           " brier=" + Fraction(s.brier) + " logloss=" + Fraction(s.logLoss);
}

}  // namespace

// Options are read as name/value pairs, and today's date is not used. Any error in the options
// returns 2 before any data is read.
int Backtest(Host& host, const std::filesystem::path& rootPath, const Date&, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err) {
    std::string engine, league;
    int from = 0, to = 0;
    bool haveFrom = false, haveTo = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // This check comes before the option name is looked at, so even an unknown option in the
        // last place is reported as needing a value.
        if (i + 1 >= args.size()) {
            err << "backtest: " << a << " needs a value\n";
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--engine") {
            engine = v;
        } else if (a == "--league") {
            league = v;
        } else if (a == "--from" || a == "--to") {
            int year;
            // A year outside 1900..2200 or a non-number returns 2, naming both the option and the
            // value.
            if (!TryStrToInt(v, year) || year < 1900 || year > 2200) {
                err << "backtest: " << a << " takes a year, not '" << v << "'\n";
                return 2;
            }
            (a == "--from" ? from : to) = year;
            (a == "--from" ? haveFrom : haveTo) = true;
        } else {
            err << "backtest: unknown option " << a << "\n";
            return 2;
        }
    }
    // Maps the engine names to engines; "classic" is not in this map and is dispatched separately
    // below.
    static const std::map<std::string, model::BacktestEngine> kEngines = {
        {"elo", model::BacktestEngine::Elo},         {"dc", model::BacktestEngine::DixonColes},
        {"best", model::BacktestEngine::Best},       {"base", model::BacktestEngine::BaseRates},
        {"home", model::BacktestEngine::AlwaysHome},
    };
    // An absent --engine leaves the name empty, which matches neither "classic" nor the map, so
    // the option is in effect required.
    if (engine != "classic" && !kEngines.count(engine)) {
        err << "backtest: --engine takes classic, elo, dc, best, base or home\n";
        return 2;
    }
    // Equal years are allowed and give a backtest of that one season.
    if (!haveFrom || !haveTo || from > to) {
        err << "backtest: --from YEAR and --to YEAR are needed, the first not after the second\n";
        return 2;
    }
    // The league is converted to Shift-JIS bytes, the form the options compare with; a name that
    // cannot be converted returns 2.
    std::optional<std::string> leagueBytes = FromUtf8(league);
    if (!leagueBytes) {
        err << "backtest: the league name has no Shift-JIS form\n";
        return 2;
    }

    const DataRoot root(rootPath);
    ClubNameTable names;
    LoadClubNames(root, names);
    VenueTable venues;
    LoadVenueTable(host, root, 0, venues);
    const std::vector<stats::PlayedMatch> played = stats::ReadPlayedMatches(root, names, venues);
    std::vector<model::Result> results;
    results.reserve(played.size());
    // Each result keeps the date, competition, clubs and goals of its played match, in the same
    // order as played.
    for (const stats::PlayedMatch& m : played)
        results.push_back({m.date, m.competition, m.home, m.away, m.homeGoals, m.awayGoals});

    model::BacktestOptions options;
    options.firstSeason = from;
    options.lastSeason = to;
    options.league = *leagueBytes;
    model::BacktestReport report;
    if (engine == "classic") {
        forecast::ClassicWalkForward classic(root, played);
        // Keys each played match by date and both clubs to its position in played, which is what
        // classic.Pick takes. Where two matches share a key, emplace keeps the first position.
        std::map<std::tuple<int, int, int, std::string, std::string>, size_t> index;
        for (size_t i = 0; i < played.size(); ++i)
            index.emplace(std::make_tuple(played[i].date.year, played[i].date.month, played[i].date.day,
                                          played[i].home, played[i].away),
                          i);
        report = model::RunPickBacktest(
            results,
            [&](const model::Result& m, std::span<const model::Result>) {
                // The earlier results passed in the span are ignored; since results were built
                // from played, every result's key is in the index.
                return classic.Pick(index.at({m.date.year, m.date.month, m.date.day, m.home, m.away}));
            },
            options);
    } else {
        report = model::RunBacktest(results, kEngines.at(engine), options);
    }
    // No scored match returns 1, and the message names the league only when one was given.
    if (report.overall.n == 0) {
        err << "backtest: no match of those seasons" << (league.empty() ? "" : " in " + league)
            << " in the data\n";
        return 1;
    }
    for (const model::SeasonScores& s : report.seasons)
        out << "season " << s.season << " " << ScoreLine(s.scores) << "\n";
    out << "all " << ScoreLine(report.overall) << "\n";
    return 0;
}

}  // namespace ks::cli
