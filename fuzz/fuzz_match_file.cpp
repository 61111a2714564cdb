// Match files: a club's current season ("Data\Data_Team\Games\<club>.txt")
// and a national team's ("Data\Data_World\<country>.txt"), through every
// reader that takes them in: the line parser, the season list and its
// summary, the sort, the trend charts, the status values, the latest-ten
// and head-to-head views, the match entry (which inserts into the file),
// the league standings and run records computed from the files, and the
// national leader values.
//
// The first byte chooses the group of readers; the rest is the file.
#include <memory>

#include "FuzzSupport.h"
#include "core/CountryColors.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "edit/MatchEntry.h"
#include "edit/MatchSheetSort.h"
#include "matches/StatusMath.h"
#include "stats/HeadToHead.h"
#include "stats/LatestTen.h"
#include "stats/LeagueRecords.h"
#include "stats/MatchListViews.h"
#include "stats/NationalLeaders.h"
#include "stats/NationalViews.h"
#include "stats/Standings.h"
#include "stats/TrendChart.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

using namespace ks;

namespace {

struct Fixture {
    test::RecordingHost host;
    ClubColorTable colors;
    ClubNameTable names;
    VenueTable venues;
    std::string club = Sj("鹿島"), other = Sj("浦和"), country = Sj("日本");
    std::unique_ptr<DataSheet> sheet = std::make_unique<DataSheet>();

    Fixture() {
        colors[0] = {club, {0xB0, 0x00, 0x30}, {255, 255, 255}};
        colors[1] = {other, {0xE0, 0x00, 0x00}, {255, 255, 255}};
        names[0] = {club};
        names[1] = {other, Sj("浦和R")};
        venues[0] = {club, Sj("カシマ")};
        venues[1] = {other, Sj("埼玉")};
        // The other side's file, an archive under a former name, the
        // standings folders the league views need.
        fuzz::PutLines(
            "Data\\Data_Team\\Games\\浦和.txt",
            {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,",
             "2010,04,17,鹿島,2,1,○,J1,埼玉,18,", "2010,04,10,川崎,0,0,△,J1,等々力,無,"});
        fuzz::PutLines("Data\\Data_Team\\Games\\Old\\鹿島2009.txt",
                       {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,",
                        "2009,12,05,浦和R,1,0,○,J1,カシマ,8,"});
        fuzz::PutLines("Data\\Data_Result\\J1\\2010.txt",
                       {"順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,",
                        "1,鹿島,3,1,1,0,0,2,1,1,", "2,浦和,0,1,0,0,1,1,2,-1,"});
        fuzz::PutLines("Data\\Data_World\\韓国.txt",
                       {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,",
                        "2010,05,24,日本,2,0,○,親善試合,埼玉,20,"});
    }
};

void PaintClub(const Fixture& f, Cell& cell) { ApplyClubColor(cell, f.colors, f.names); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    fuzz::Input in(data, size);
    const int group = in.Pick(4);
    const std::string_view file = in.Rest();
    DataSheet& sheet = *f.sheet;
    f.host = test::RecordingHost{};
    const stats::ViewContext clubs{
        fuzz::Data(), f.host, f.names, f.venues, [&](Cell& c) { PaintClub(f, c); },
        Sj("気温"),   2010};

    for (std::string_view line : SplitLines(file)) {
        MatchRecord r = ParseMatchLine(line);
        (void)r.ToLine();
        fuzz::Guarded([&] { (void)r.GetDate(); });
    }

    switch (group) {
        case 0: {  // the club's own views
            fuzz::Put("Data\\Data_Team\\Games\\鹿島.txt", file);
            sheet.ClearCells();
            fuzz::Guarded([&] { (void)stats::SeasonMatchList(clubs, f.club, sheet); });
            fuzz::Guarded([&] { (void)stats::SeasonSummary(sheet, 2010); });
            for (int mode = 0; mode < 3; ++mode)
                fuzz::Guarded([&] { (void)stats::ClubTrendChart(sheet, mode); });
            fuzz::Guarded([&] { SortMatchSheet(sheet, [&](Cell& c) { PaintClub(f, c); }); });
            const stats::SheetImage image{std::string(file)};
            const std::vector<std::string> domestic{"J1", "J2"};
            fuzz::Guarded([&] { (void)stats::MatchWindowStatusOf(image, domestic); });
            for (int row = 1; row <= 10; ++row)
                fuzz::Guarded([&] { (void)stats::MatchValuesOf(image, row); });
            break;
        }
        case 1: {  // views that read two clubs' files
            fuzz::Put("Data\\Data_Team\\Games\\鹿島.txt", file);
            sheet.ClearCells();
            fuzz::Guarded(
                [&] { (void)stats::LatestTenPair(clubs, f.club, f.other, false, sheet); });
            sheet.ClearCells();
            fuzz::Guarded([&] { (void)stats::ClubHeadToHead(clubs, f.club, f.other, sheet); });
            sheet.ClearCells();
            fuzz::Guarded([&] { (void)stats::ClubHeadToHead(clubs, f.other, f.club, sheet); });
            sheet.ClearCells();
            fuzz::Guarded(
                [&] { (void)stats::RowHeadToHead(clubs, f.club, f.other, false, sheet); });
            sheet.ClearCells();
            fuzz::Guarded(
                [&] { (void)stats::FetchRowResult(clubs, f.club, f.other, false, sheet); });
            // The same bytes as an archived season.
            fuzz::Put("Data\\Data_Team\\Games\\Old\\鹿島2008.txt", file);
            sheet.ClearCells();
            fuzz::Guarded([&] { (void)stats::ArchivedSeason(clubs, f.club, 2008, sheet); });
            break;
        }
        case 2: {  // a match entered into the file, both sides
            fuzz::Put("Data\\Data_Team\\Games\\鹿島.txt", file);
            fuzz::Put("Data\\Data_Team\\Games\\川崎.txt", file);
            MatchEntryForm form{"2010", "4",  "24",         f.club, Sj("川崎"),  "3",
                                "1",    "J1", Sj("カシマ"), "",     kGamesFolder};
            bool failed = false;
            fuzz::Guarded([&] { (void)WriteHomeMatch(f.host, fuzz::Data(), failed, form); });
            fuzz::Guarded([&] { (void)WriteAwayMatch(f.host, fuzz::Data(), failed, form); });
            // Computed over the files: the standings and the run records.
            const std::vector<std::string> league{f.club, f.other, Sj("川崎")};
            const stats::StandingsSeason season{stats::SeasonForm::SpringAutumn, "2010", "2011"};
            sheet.ClearCells();
            fuzz::Guarded([&] {
                (void)stats::ComputeStandings(fuzz::Data(), f.host, 0, league, season, sheet,
                                              f.colors, f.names);
            });
            fuzz::Guarded([&] {
                (void)stats::ComputeStreaks(fuzz::Data(), f.host, 0, league, f.names, 2010);
            });
            break;
        }
        default: {  // a national team's current file
            fuzz::Put("Data\\Data_World\\日本.txt", file);
            const stats::ViewContext world{
                fuzz::Data(), f.host, f.names, f.venues, [](Cell& c) { ApplyCountryColor(c); },
                Sj("気温"),   2010};
            sheet.ClearCells();
            fuzz::Guarded(
                [&] { (void)stats::NationalCurrentFile(world, f.country, Sj("2010年"), sheet); });
            for (int mode = 0; mode < 3; ++mode)
                fuzz::Guarded([&] { (void)stats::NationalTrendChart(sheet, mode); });
            sheet.ClearCells();
            fuzz::Guarded(
                [&] { (void)stats::NationalHeadToHead(world, Sj("韓国"), f.country, sheet); });
            fuzz::Guarded([&] { (void)stats::LeaderValuesOf(std::string(file)); });
            break;
        }
    }
    return 0;
}
