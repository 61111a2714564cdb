#pragma once
// The program-wide state every part of the program reads and writes.
#include <array>
#include <string>

#include "core/ClubTables.h"

namespace ks {

struct SavedLayoutValues {
    int totoSheetHeight = 0;
    int dataSheetHeight = 0;
    int modePanelTop = 0;
    int dataSheetTop = 0;
    int dataSheetHeadTop = 0;
};

struct RadarGeometry {
    int width = 0, height = 0, top = 0, radar4Left = 0;
};

struct AppState {
    int CurrentLeague = 0;  // 0 J1, 1 J2, 2 J3
    bool WorldCupMode = false;
    bool SilentSave = false;
    bool EntryFailed = false;
    int ColorSetIndex = 0;
    int CurrentYear = 0;
    double ScreenScale = 1.0;
    SavedLayoutValues SavedLayout;
    RadarGeometry Radar;

    int TotoRoundNewest = 5000, MiniRoundNewest = 5000, Goal3RoundNewest = 5000;
    int TotoRoundOldest = 0, MiniRoundOldest = 0, Goal3RoundOldest = 0;

    int ClubCountJ1 = 0, ClubCountJ2 = 0, ClubCountJ3 = 0, CountryCount = 0;
    int StadiumCount = 0, VenueCount = 0;

    // The views' shared whole-file buffer. It grows with the file, so a
    // file over the original 80,000 bytes is still read whole; the sheet
    // shows what fits and the save appends the rest.
    std::string FileBuffer;

    // The last 100-round hit rates: toto, mini toto A, mini toto B, GOAL3.
    std::array<int, 4> HitRates{1, 1, 1, 1};

    ClubStatusTable ClubStatus;
    VenueTable Venues;
    // Competition names: 20 domestic, 50 international.
    std::array<std::string, 20> DomesticCompetitions;
    std::array<std::string, 50> InternationalCompetitions;
    ClubColorTable ClubColors;
    ClubNameTable ClubNames;
};

// 1.35 on a screen 1,200 pixels high, 1.0 on every other.
double ScreenScaleFor(int screenHeight);

}  // namespace ks
