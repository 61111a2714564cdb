// The commands of kicksight-cli.
#include "cli/CliCommands.h"

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/EngineBacktest.h"
#include "import/OpenDataImport.h"
#include "model/Tickets.h"
#include "store/DataRoot.h"

namespace ks::cli {

// Every argument is taken as a file path. The report lines go to out and each error goes to err.
// The exit is 2 with no file, 1 when the report is not ok and 0 otherwise.
int ImportOpenFootball(Host& host, const std::filesystem::path& root, const Date& today,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "import-openfootball: no file given\n";
        return 2;
    }
    std::vector<std::filesystem::path> files(args.begin(), args.end());
    const import::OpenImportReport report =
        import::ImportOpenFootball(host, DataRoot(root), files, today);
    for (const std::string& line : import::ReportLines(report)) out << line << "\n";
    for (const std::string& e : report.errors) err << "import-openfootball: " << e << "\n";
    return report.ok() ? 0 : 1;
}

namespace {

// Prints four decimals, or "-" when the score has no value.
std::string Fraction(std::optional<double> v) {
    if (!v) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", *v);
    return buf;
}

std::string ScoreLine(const model::Scores& s) {
    return "n=" + std::to_string(s.n) + " accuracy=" + Fraction(s.accuracy) +
           " rps=" + Fraction(s.rps) + " brier=" + Fraction(s.brier) +
           " logloss=" + Fraction(s.logLoss);
}

}  // namespace

// Options come in flag-value pairs, so a flag in last place fails before its name is checked, and
// a repeated flag keeps its last value. Exit 2 for any argument fault, 1 when the chosen seasons
// hold no match, 0 after printing.
int Backtest(Host& host, const std::filesystem::path& rootPath, const Date&,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string engine, league;
    int from = 0, to = 0;
    bool haveFrom = false, haveTo = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            // Years outside 1900..2200 are refused along with non-numbers.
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
    // Maps each accepted engine word to its kind. The count check below refuses any other word, an
    // absent --engine included.
    static const std::map<std::string, model::EngineKind> kEngines = {
        {"classic", model::EngineKind::Classic}, {"elo", model::EngineKind::Elo},
        {"dc", model::EngineKind::DixonColes},   {"best", model::EngineKind::Best},
        {"base", model::EngineKind::BaseRates},  {"home", model::EngineKind::AlwaysHome},
    };
    if (!kEngines.count(engine)) {
        err << "backtest: --engine takes classic, elo, dc, best, base or home\n";
        return 2;
    }
    // A from equal to to runs a single season; --from 2011 --to 2010 is refused.
    if (!haveFrom || !haveTo || from > to) {
        err << "backtest: --from YEAR and --to YEAR are needed, the first not after the second\n";
        return 2;
    }
    // Arguments arrive as UTF-8 while the data holds Shift-JIS bytes, so the league name is
    // converted before it goes into the options.
    std::optional<std::string> leagueBytes = FromUtf8(league);
    if (!leagueBytes) {
        err << "backtest: the league name has no Shift-JIS form\n";
        return 2;
    }

    const DataRoot root(rootPath);
    const forecast::PlayedData data = forecast::LoadPlayedData(host, root);
    model::BacktestOptions options;
    options.firstSeason = from;
    options.lastSeason = to;
    options.league = *leagueBytes;
    const model::BacktestReport report =
        forecast::RunEngineBacktest(root, data, kEngines.at(engine), options);
    // An overall count of zero means no match fell in the range; nothing is printed to out and the
    // exit is 1.
    if (report.overall.n == 0) {
        err << "backtest: no match of those seasons" << (league.empty() ? "" : " in " + league)
            << " in the data\n";
        return 1;
    }
    // One line per season in the report's order, then the totals.
    for (const model::SeasonScores& s : report.seasons)
        out << "season " << s.season << " " << ScoreLine(s.scores) << "\n";
    out << "all " << ScoreLine(report.overall) << "\n";
    return 0;
}

// Unlike Backtest, the option name is checked before its value, so an unknown last word is
// reported as unknown rather than as lacking a value.
int Tickets(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    model::TicketRequest request;
    bool haveBudget = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--budget" && a != "--pool") {
            err << "tickets: unknown option " << a << "\n";
            return 2;
        }
        if (i + 1 >= args.size()) {
            err << "tickets: " << a << " needs a value\n";
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--budget") {
            int yen = 0;
            // Zero, negative or non-integer budgets are refused.
            if (!TryStrToInt(v, yen) || yen <= 0) {
                err << "tickets: --budget takes a whole number of yen, not '" << v << "'\n";
                return 2;
            }
            request.budget = yen;
            haveBudget = true;
        } else {
            const std::optional<Pool> pool = model::PoolFromId(v);
            if (!pool) {
                err << "tickets: --pool takes toto, mini or goal3, not '" << v << "'\n";
                return 2;
            }
            request.pool = *pool;
        }
    }
    if (!haveBudget) {
        err << "tickets: --budget YEN is needed\n";
        return 2;
    }

    std::string text;
    // row counts every input line, blank ones included, so error messages give the input's own
    // line numbers.
    for (int row = 1; std::getline(in, text); ++row) {
        std::istringstream fields(text);
        model::LineProbabilities line;
        std::string token;
        // Tokens are split on any whitespace and each must parse whole as a double, so "0.5,0.3"
        // fails.
        while (fields >> token) {
            const std::optional<double> v = ParseDouble(token);
            if (!v) {
                err << "tickets: input line " << row << ": '" << token << "' is not a number\n";
                return 2;
            }
            line.push_back(*v);
        }
        // Blank or whitespace-only lines add no line to the request.
        if (!line.empty()) request.probabilities.push_back(std::move(line));
    }

    // Only the single best plan is asked for; a refusal's message is converted from CP932 to UTF-8
    // before printing.
    const model::TicketResult result = model::MaximiseTop(request, 1);
    if (!result.ok()) {
        err << "tickets: " << ToUtf8(result.message) << "\n";
        return 2;
    }
    const model::PoolRules& rules = model::Rules(request.pool);
    const model::PlanFigures& best = result.plans.front();
    for (size_t i = 0; i < best.plan.covered.size(); ++i) {
        out << "line " << i + 1 << ":";
        // Each covered outcome index is printed through the pool's labels, so the output uses the
        // pool's own outcome names.
        for (int o : best.plan.covered[i]) out << " " << rules.outcomeLabels[o];
        out << "\n";
    }
    out << "cost=" << best.cost;
    // One pN figure per prize class, with N taken from the class's right field and the odds
    // printed with six decimals.
    for (size_t c = 0; c < rules.prizes.size(); ++c) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " p%d=%.6f", rules.prizes[c].right, best.prizeOdds[c]);
        out << buf;
    }
    out << "\n";
    return 0;
}

}  // namespace ks::cli
