#pragma once
// The openfootball plain-text match format (football.txt): a title line
// "= Japan | J1 League 2019", round headings ("▪ Matchday 1", "▪ Group A"),
// date lines ("Fri Feb 22 2019", "Sat Feb 23": the year carries on from the
// last one given, or from the title), and match lines with an optional
// kick-off time in one of two layouts:
//
//     19:30  Cerezo Osaka   v Vissel Kobe   1-0 (0-0)
//     18:00  Qatar  0-2 (0-2)  Ecuador  @ Al Bayt Stadium, Al Khor
//
// A line of the first layout without a score is a fixture not yet played.
// After extra time ("1-1 a.e.t. (1-1, 1-0), 1-3 pen.") the result after
// ninety minutes (the first score in the brackets) is taken, as the pools
// count it. Lines of goal scorers ("(…)"), comments ("#") and group lists
// ("Group A | …") are passed over.
#include <string>
#include <string_view>
#include <vector>

#include "core/Convert.h"

namespace ks::import {

struct OpenMatch {
    Date date;
    std::string home, away;  // UTF-8, as the source spells them
    int homeGoals = 0, awayGoals = 0;
    std::string venue;  // after "@"; empty when none is given
    int line = 0;       // 1-based line of the source
};

struct OpenSeason {
    std::string title;                // the text after "=" (UTF-8), trimmed
    std::string league;               // "J1", "J2" or "J3" when the title names one, else empty
    int year = 0;                     // the first year the title names; 0 when none
    std::vector<OpenMatch> matches;   // played matches, in the source's order
    int fixtures = 0;                 // match lines without a result
    std::vector<int> malformedLines;  // lines that are none of the above
};

// Reads a whole file (UTF-8, LF or CRLF line ends).
OpenSeason ParseOpenFootball(std::string_view text);

// The league a file name hints at when the title names none: "2019_jp1.txt"
// -> "J1" ("jp2" -> "J2", "jp3" -> "J3"); empty otherwise.
std::string LeagueFromFileName(std::string_view fileName);

}  // namespace ks::import
