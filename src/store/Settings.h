#pragma once
// The two settings files: Setting.dat (colour set, round ranges, display
// form, import choices, league style) and Setting2.dat (the last 100-round
// hit rates). Lines "key:value", the last one "F9". Read once at start-up,
// written whenever a value changes, never at exit.
#include <array>
#include <optional>

#include "store/DataRoot.h"

namespace ks {

class Host;

struct SettingsValues {
    int colorSet = 1;  // 1..15
    int totoNewest = 5000, miniNewest = 5000, goal3Newest = 5000;
    int totoOldest = 0, miniOldest = 0, goal3Oldest = 0;
    // Items of radio groups; absent keys keep the groups' design values.
    std::optional<int> displayForm, browser, browser2, web, leagueStyle;
};

// Reads Setting.dat into `v`, key by key. Missing folder or file: colour
// set 1 (a missing file also shows "ファイルが存在しません。"). A value that
// is not an integer throws ConversionError; the keys read before it stay
// in `v`.
void ReadSettings(Host& host, const DataRoot& root, SettingsValues& v);
// Reads the four hit rates of Setting2.dat; a stored 0 is read as 1. A
// missing file gives 1 for all four with the message; a missing folder
// changes nothing.
void ReadSettings2(Host& host, const DataRoot& root, std::array<int, 4>& hitRates);

// "0x0101" ... "0x0115" for sets 1 ... 15.
std::string ColorSetCode(int set);
// The set a code names; 1 for any other text.
int ColorSetFromCode(std::string_view code);

// The writers return false when the file could not be written.
// Line 1 becomes "0x0100:" and the code of the set; other lines are kept.
bool WriteColorSet(const DataRoot& root, int set);
// The newest and oldest round of a pool (1 toto, 2 mini toto, 3 GOAL3).
bool WriteRoundRange(const DataRoot& root, int pool, int newest, int oldest);
bool WriteDisplayForm(const DataRoot& root, int item);
bool WriteImportChoices(const DataRoot& root, int browser, int browser2, int web);
bool WriteLeagueStyle(const DataRoot& root, int item);
bool WriteHitRates(const DataRoot& root, const std::array<int, 4>& hitRates);

}  // namespace ks
