/*
 * Reads the clubs' played matches from the data tree and fits one engine on those played before a
 * day. LoadPlayedData loads the stadium table, reads the matches through it and the name table,
 * then copies each match into a result at the same position; FitEngine reads everything again on
 * each call, keeps the results before the day and fits a new model on them.
 */
#include "forecast/EngineFit.h"

#include "core/Convert.h"
#include "store/Venues.h"

namespace ks::forecast {

PlayedData LoadPlayedData(Host& host, const DataRoot& root, const ClubNameTable& names) {
    VenueTable venues;
    LoadVenueTable(host, root, 0, venues);
    PlayedData d;
    d.played = stats::ReadPlayedMatches(root, names, venues);
    d.results.reserve(d.played.size());
    for (const stats::PlayedMatch& m : d.played)
        d.results.push_back({m.date, m.competition, m.home, m.away, m.homeGoals, m.awayGoals});
    return d;
}

std::vector<model::Result> ResultsBefore(const PlayedData& data, Date today) {
    std::vector<model::Result> past;
    // Strictly before: a match dated `today` is not counted.
    for (const model::Result& r : data.results)
        if (CompareDate(r.date, today) < 0) past.push_back(r);
    return past;
}

std::unique_ptr<model::Model> FitEngine(Host& host, const DataRoot& root,
                                        const ClubNameTable& names, Date today,
                                        model::EngineKind kind) {
    const std::vector<model::Result> past = ResultsBefore(LoadPlayedData(host, root, names), today);
    // With no earlier match nothing is made or fitted, and the caller gets null.
    if (past.empty()) return nullptr;
    std::unique_ptr<model::Model> model = model::MakeModel(kind);
    model->Fit(past, today);
    return model;
}

}  // namespace ks::forecast
