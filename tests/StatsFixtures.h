#pragma once
// Small data trees for the statistics tests: club match files and
// standings files written as CP932 with CR LF.
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/Convert.h"

namespace ks::test {

inline const char* const kMatchHeader = " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,";

// One match line (UTF-8): "2010,04,17,鹿島,2,1,○,J1,万博,無,".
inline std::string MatchLine(const std::string& date, const std::string& opponent, int scored,
                             int conceded, const std::string& category = "J1",
                             const std::string& data = "無") {
    const char* mark = scored > conceded ? "○" : scored == conceded ? "△" : "×";
    return date + "," + opponent + "," + IntToStr(scored) + "," + IntToStr(conceded) + "," + mark +
           "," + category + ",競技場," + data + ",";
}

// A club's current-season file: the header, then `lines` (newest first).
inline void WriteClubFile(const fs::path& root, const std::string& club,
                          const std::vector<std::string>& lines) {
    std::vector<std::string> all{kMatchHeader};
    all.insert(all.end(), lines.begin(), lines.end());
    WriteLines(root / "Data/Data_Team/Games" / (club + ".txt"), all);
}

// A standings line (UTF-8) of position, club, points, played, won, drawn,
// lost, scored, conceded and difference.
inline std::string StandingsLine(int pos, const std::string& club, int points, int played, int won,
                                 int drawn, int lost, int scored, int conceded) {
    std::string s = IntToStr(pos) + "," + club + ",";
    for (int v : {points, played, won, drawn, lost, scored, conceded, scored - conceded})
        s += IntToStr(v) + ",";
    return s;
}

inline const char* const kStandingsHeader = "順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,";

// Data/Data_Result/<league>/<year>.txt with the header and `lines`.
inline void WriteStandingsFile(const fs::path& root, const std::string& league, int year,
                               const std::vector<std::string>& lines) {
    std::vector<std::string> all{kStandingsHeader};
    all.insert(all.end(), lines.begin(), lines.end());
    WriteLines(root / "Data/Data_Result" / league / (IntToStr(year) + ".txt"), all);
}

}  // namespace ks::test
