#pragma once
// The match-list import: the fixture list of a pool round, copied from the
// pool operator's purchase page and pasted as lines, becomes the club
// selections of a forecast sheet. Each browser copies the page's table in
// its own layout; the site's club spellings are mapped to the registered
// names before the sheet's lists are searched.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ks::import {

// The items of the browser choice rg_Browser.
enum class Browser { Chrome = 0, IE = 1, FireFox = 2 };

// A pasted line is held in a 100-byte buffer: only its first 99 bytes are
// looked at.
constexpr size_t kLineBytes = 99;

// The names a pasted name is searched as: the club name and, for a few
// clubs, a second accepted spelling (empty when there is none).
struct SearchNames {
    std::string name, also;  // CP932
};
// The toto and mini toto table (full-width letters to the registered
// names, "松本" to "松本山", "群馬" to "草津"); other names as pasted.
SearchNames NormaliseTotoName(std::string_view pasted);
// The GOAL3 table, which also accepts the short forms "F東京" and "横浜M".
SearchNames NormaliseGoalName(std::string_view pasted);

// Home and away names of one line of a toto or mini toto list; for IE,
// `dateLine` tells whether the line opened a match (the next 20 lines are
// then passed over).
struct ParsedLine {
    std::string home, away;
    bool dateLine = false;
};
ParsedLine ParseTotoLine(std::string_view line, Browser browser);

// One team list of a sheet as the import moves through it: its items and
// the selected index (-1 none, 0 "選択").
struct TeamList {
    const std::vector<std::string>* items = nullptr;
    int index = 0;
};
// A match line of a sheet: its home and away lists.
struct TeamPair {
    TeamList home, away;
};

// Moves the selection forward one item at a time from the item after the
// selected one until an item equals the name or its accepted spelling.
// Items running out leave no selection (-1); 80 steps without a match set
// the list back to item 0. True when found.
bool SearchForward(TeamList& list, const SearchNames& names);

// Imports a toto or mini toto list into `lines` (13, or 5 for a mini
// sheet), from the first sheet line on: a line advances only when its away
// club was found. Stops when the last line is filled or after `lineCap`
// pasted lines (200 for toto, 100 for mini toto; the lines IE passes over
// do not count).
void ImportMatchList(const std::vector<std::string>& memo, Browser browser,
                     std::span<TeamPair> lines, int lineCap);

// Imports the three GOAL3 matches: a match block spans ten pasted lines
// (Chrome, Fire Fox) or a date line and the away name some 26 lines below
// it (IE). At most 100 blocks are tried.
void ImportGoal3(const std::vector<std::string>& memo, Browser browser,
                 std::span<TeamPair, 3> matches);

}  // namespace ks::import
