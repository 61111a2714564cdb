#pragma once
// A small club database for the forecast sheets, and scripts of the
// driver that fill their lines and read back the picks.
#include <sstream>
#include <string>
#include <vector>

#include "DriverSession.h"
#include "StatsFixtures.h"
#include "TestSupport.h"
#include "demo/DemoData.h"
#include "driver/ScriptDriver.h"

namespace ks::test {

// The demo tree with other club lists: clubs named after their rating
// (R9 is rated 9, M2 -2) and clubs of the climate table, none of them with
// a match played, so that a club's total is its rating and its bonuses;
// the JFL club JF10 has no status at all.
struct ForecastTree : TempDir {
    explicit ForecastTree(const std::vector<std::string>& ratings = DefaultRatings()) {
        demo::MakeDemoTree(Path(), {2010, 4, 17}, nullptr);
        const fs::path cat = Path() / "Data/Data_Category";
        std::vector<std::string> j1{"C大阪", "山形", "仙台", "G大阪", "鹿島", "川崎F",
                                    "R0",    "R9",   "R10",  "R15",   "R25",  "M1",
                                    "M2",    "M3",   "M5",   "M6",    "M7",   "M8"};
        WriteLines(cat / "J1.txt", j1);
        WriteLines(cat / "J2.txt", {"東京V"});
        WriteLines(cat / "J3.txt", {"富山"});
        WriteLines(cat / "JFL.txt", {"JF10"});
        for (const std::string& club : j1) WriteClubFile(Path(), club, {});
        WriteClubFile(Path(), "東京V", {});
        WriteClubFile(Path(), "富山", {});
        WriteLines(Path() / "Data/Data_Team/Rank/Rank.txt", ratings);
        // Past standings that list none of these clubs: every club's status
        // is zero, so the totals come from the ratings and bonuses alone.
        for (const char* league : {"J1", "J2"})
            for (auto& f : fs::directory_iterator(Path() / "Data/Data_Result" / league))
                WriteLines(f.path(), {"順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,"});
    }
    static std::vector<std::string> DefaultRatings() {
        return {"クラブ,格付け", "R9,9",  "R10,10", "R15,15", "R25,25", "M1,-1",   "M2,-2",
                "M3,-3",         "M5,-5", "M6,-6",  "M7,-7",  "M8,-8",  "JF10,10", "R0,"};
    }
    // A UTF-8 file to paste.
    std::string File(const std::string& name, const std::vector<std::string>& lines) const {
        fs::path p = Path() / name;
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        WriteBytes(p, text);
        return p.string();
    }
};

// Runs a script on `root` (today 2010-04-17); the driver's output.
inline std::string Drive(const fs::path& root, const std::string& script,
                         Date today = {2010, 4, 17}) {
    const Outcome r = RunLines(root, script, today);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// The script lines that put a match on line `r` of a sheet ("Toto",
// "MiniA", "MiniB"): the clubs ("" for "選択"), the user's ticks on the
// boxes "1", "0", "2" ('x' ticked) and a typed temperature.
inline std::string SetLine(const std::string& sheet, int r, const std::string& home,
                           const std::string& away, const std::string& ticks = "---",
                           const std::string& temp = "") {
    const std::string n = std::to_string(r);
    const std::string prefix = sheet == "Toto" ? "cb_Toto" : "cb_" + sheet;
    std::string s = "select " + prefix + "Home" + n + " " + (home.empty() ? "選択" : home) + "\n";
    s += "select " + prefix + "Away" + n + " " + (away.empty() ? "選択" : away) + "\n";
    for (int k = 0; k < 3; ++k)
        s += "check " + prefix + n + "_" + std::to_string(k + 1) + " " +
             (ticks[k] == 'x' ? "1" : "0") + "\n";
    const std::string tempBox = sheet == "Toto" ? "edt_Temp" + n : "edt_" + sheet + "Temp" + n;
    s += "text " + tempBox + (temp.empty() ? "" : " " + temp) + "\n";
    return s;
}

// Dumps of the pick boxes and panels of lines `first` to `last`.
inline std::string DumpPicks(const std::string& sheet, int first, int last) {
    std::string s;
    for (int r = first; r <= last; ++r)
        for (int k = 1; k <= 3; ++k) {
            const std::string box = std::to_string(r) + "_" + std::to_string(k);
            s += "dump p_" + sheet + box + "\ndump cb_" + sheet + box + "\n";
        }
    return s;
}

// The picks of line `r` in the output of DumpPicks, boxes "1", "0", "2":
// '-' unticked and neutral, 'E' the engine's pick (#CC6060), 'C' a
// confirmed pick (#CCCC60), 'U' a tick on a neutral panel.
inline std::string Picks(const std::string& out, const std::string& sheet, int r) {
    auto value = [&](const std::string& name, const std::string& key) {
        size_t at = out.rfind(name + ": ");
        if (at == std::string::npos) return std::string("?");
        size_t k = out.find(key, at);
        return out.substr(k + key.size(), key == "color=" ? 7 : 1);
    };
    std::string marks;
    for (int k = 1; k <= 3; ++k) {
        const std::string box = std::to_string(r) + "_" + std::to_string(k);
        std::string colour = value("p_" + sheet + box, "color=");
        bool ticked = value("cb_" + sheet + box, "checked=") == "1";
        if (!ticked && colour == "#AADDFF")
            marks += '-';
        else if (ticked && colour == "#CC6060")
            marks += 'E';
        else if (ticked && colour == "#CCCC60")
            marks += 'C';
        else if (ticked && colour == "#AADDFF")
            marks += 'U';
        else
            marks += '?';
    }
    return marks;
}

// The output in parts, each ending before a "caption: " line: the
// scripts use "dump caption" to separate their steps.
inline std::vector<std::string> Steps(const std::string& out) {
    std::vector<std::string> steps(1);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("caption: ", 0) == 0)
            steps.emplace_back();
        else
            steps.back() += line + "\n";
    }
    return steps;
}

}  // namespace ks::test
