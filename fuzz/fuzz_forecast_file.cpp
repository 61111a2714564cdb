// Saved pool rounds (toto "第512回.txt", mini toto "mini第60回.txt", GOAL3
// "Goal第120回.txt") and the pools' total files: the round parser and its
// writer, the round view, the hundred-round summary, the club histories
// and the all-clubs table read from the round folder. The first byte
// chooses the pool.
#include <memory>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "records/ClubHistory.h"
#include "records/ForecastFile.h"
#include "records/HitStats.h"
#include "store/TextFile.h"

using namespace ks;
using namespace ks::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto sheet = std::make_unique<DataSheet>();
    static auto colors = std::make_unique<ClubColorTable>();
    static auto names = std::make_unique<ClubNameTable>();
    fuzz::Input in(data, size);
    const Pool pool = static_cast<Pool>(in.Pick(3));
    const std::string_view file = in.Rest();
    const DataRoot& root = fuzz::Data();
    const PoolInfo& info = InfoOf(pool);

    if (auto round = ParseRound(pool, file)) {
        const std::string written = FormatRound(*round);
        (void)ParseRound(pool, written);
    }
    sheet->ClearCells();
    ShowRound(pool, file, *sheet, *colors, *names);

    // The same bytes as two rounds of the pool's folder and as its total file.
    for (int n : {12, 11})
        fuzz::PutCp932(std::string(info.folder) + RoundName(pool, n) + ".txt", file);
    fuzz::PutPath(TotalsFile(root, pool), file);
    (void)ReadTotals(root, pool);

    sheet->ClearCells();
    fuzz::Guarded([&] { (void)SummarizeRounds(root, pool, 12, 1, *sheet); });
    (void)ScanRounds(root, pool, 12, 1);

    const HistoryRounds rounds = ReadHistoryRounds(root, pool, {12, 0});
    std::vector<std::string> clubs{Sj("鹿島"), Sj("浦和")};
    for (const NumberedRound& r : rounds.rounds)
        for (const PickLine& l : r.round.lines) {
            clubs.push_back(l.home);
            clubs.push_back(l.away);
        }
    for (size_t i = 0; i < clubs.size() && i < 8; ++i) {
        const ClubHistory h = HistoryOf(rounds, clubs[i]);
        sheet->ClearCells();
        DrawHistory(h, pool, *sheet, *colors, *names);
        (void)HistorySummary(h, pool, clubs[i]);
    }
    sheet->ClearCells();
    (void)DrawAllClubs(ClubRates(rounds, clubs), pool, *sheet, *colors, *names);
    return 0;
}
