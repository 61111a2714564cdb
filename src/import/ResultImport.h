#pragma once
// The result import's site readers: the text of a results page, copied from
// one of four football sites in one of three browsers and pasted as lines,
// read one match at a time. Each site and browser lays the page out in its
// own way; a reader knows on which lines after a date line (or a match's
// first line) the clubs, the score and the stadium stand and how to cut
// them out. Everything counts bytes of the CP932 text.
#include <string>
#include <string_view>
#include <vector>

#include "import/MatchListImport.h"

namespace ks::import {

// The items of rg_WEB.
enum class Site { JLeague = 0, SportsNavi = 1, Yahoo = 2, JsGoal = 3 };

// A pasted line is held in a 200-byte buffer: at most its first 199 bytes
// are read. A double-byte character that would be cut in two is left out
// whole, so no half character is ever read.
constexpr size_t kResultLineBytes = 199;
std::string_view ResultBufferLine(std::string_view line);

// Iterations of one run.
int MaxIterations(Site site);

// What one iteration found: the date of a date line, and the five texts of
// a match (all CP932, empty when not found).
struct ImportStep {
    bool dateLine = false;
    std::string year;  // only the sports-news site's date lines carry it
    std::string month, day;
    std::string home, away, homeGoals, awayGoals, stadium;
    // A control byte, or a character CP932 lacks, stood inside a text
    // read (a name, a number): the step's texts are not to be trusted.
    // Such bytes elsewhere are left out and change nothing.
    bool unreadable = false;
};

// The bytes the readers leave out of a pasted line: control bytes but the
// tab, and the marks of characters CP932 lacks.
bool LeftOut(char c);

// Reads one iteration from `lines` at `index`, which is moved past every
// line read (a line past the last one reads as empty). `j3` tells that the
// category J3 is chosen (the sports-news site copied from Chrome has no J3
// layout: nothing is found then).
ImportStep ReadImportStep(Site site, Browser browser, const std::vector<std::string>& lines,
                          size_t& index, bool j3);

}  // namespace ks::import
