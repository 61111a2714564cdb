// Standings files, Data\Data_Result\<league>\<year>.txt: the standings view
// with its league totals and sort, the year list, the points and titles
// records, a club's season history and status values, the positions of the
// latest-ten view, and the rank write-back that reads the standings off the
// sheet. The first byte chooses the league.
#include <memory>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "stats/ClubStatusRun.h"
#include "stats/LatestTen.h"
#include "stats/LeagueRecords.h"
#include "stats/SeasonHistory.h"
#include "stats/Standings.h"

using namespace ks;
using namespace ks::stats;

namespace {

struct Fixture {
    test::RecordingHost host;
    ClubColorTable colors;
    ClubNameTable names;
    std::unique_ptr<DataSheet> sheet = std::make_unique<DataSheet>();
    Fixture() {
        colors[0] = {Sj("鹿島"), {0xB0, 0x00, 0x30}, {255, 255, 255}};
        names[0] = {Sj("鹿島")};
        // The club whose season and status are looked up, and last
        // season's J1 table.
        fuzz::PutLines(
            "Data\\Data_Team\\Games\\鹿島.txt",
            {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,",
             "2010,04,17,浦和,2,1,○,J1,カシマ,無,", "2010,04,10,川崎,0,0,△,J1,等々力,無,"});
        for (const char* league : {"J1", "J2", "J3"})
            fuzz::PutLines(std::string("Data\\Data_Result\\") + league + "\\2009.txt",
                           {"順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,",
                            "1,鹿島,60,34,18,6,10,51,30,21,", "2,浦和,55,34,16,7,11,50,44,6,"});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    fuzz::Input in(data, size);
    const int league = in.Pick(3);
    const std::string_view file = in.Rest();
    const DataRoot& root = fuzz::Data();
    DataSheet& sheet = *f.sheet;
    f.host.messages.clear();
    const std::string folder = StandingsFolderPath(league);
    fuzz::PutCp932(folder + "2010.txt", file);
    const std::string club = Sj("鹿島");

    sheet.ClearCells();
    fuzz::Guarded(
        [&] { (void)StandingsView(root, f.host, league, "2010", sheet, f.colors, f.names); });
    fuzz::Guarded([&] { (void)LeagueTotals(sheet); });
    fuzz::Guarded([&] { SortStandings(sheet, f.colors, f.names); });
    (void)StandingsYearList(root, league, 2010);
    const std::vector<std::string> years{Sj("J1順位"), "2010", "2009"};
    fuzz::Guarded([&] { (void)ComputePointsAndTitles(root, f.host, league, years); });

    // The standings on the sheet name the clubs whose newest match gets
    // its position.
    const std::vector<std::string> clubs{club};
    sheet.ClearCells();
    fuzz::Guarded(
        [&] { (void)StandingsView(root, f.host, league, "2010", sheet, f.colors, f.names); });
    fuzz::Guarded([&] {
        (void)WriteRanksToMatches(root, f.host, clubs, sheet,
                                  [](const SheetFile&, size_t, std::string_view) {});
    });

    if (league < 2) {
        const Date today{2011, 4, 1};
        fuzz::Guarded(
            [&] { (void)SeasonHistoryGrid(ReadSeasonHistory(root, f.host, club, today)); });
        StandingsFiles files(root, f.host);
        const std::vector<std::string> domestic{"J1", "J2"};
        fuzz::Guarded([&] { (void)ComputeClubValues(root, f.host, files, club, today, domestic); });
        fuzz::Guarded([&] { (void)LookUpPositions(root, f.host, club, Sj("浦和"), 2010); });
    }
    return 0;
}
