#pragma once
// The two settings files: Setting.dat (colour set, round ranges, display
// form, import choices, league style) and Setting2.dat (the last 100-round
// hit rates). Lines "key:value", the last one "F9". Read once at start-up,
// written whenever a value changes, never at exit.
#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// Reads Setting.dat into `v`, key by key; a radio-group value that is no
// item of its group stays absent. Missing folder or file: colour
// set 1 (a missing file also shows "ファイルが存在しません。"). A value that
// is not an integer throws ConversionError; the keys read before it stay
// in `v`.
void ReadSettings(Host& host, const DataRoot& root, SettingsValues& v);
// Reads the four hit rates of Setting2.dat; a stored 0 is read as 1. A
// missing file gives 1 for all four with the message; a missing folder
// changes nothing.
void ReadSettings2(Host& host, const DataRoot& root, std::array<int, 4>& hitRates);

// Whether `item` is an item of the radio group that `key` stores (0x1000
// three display forms, 0x1500 and 0x1600 three browsers, 0x1700 four web
// sites, 0x2000 two league styles). A value that is not one reads as
// absent: the group keeps its design item.
bool IsGroupItem(std::string_view key, int item);

// "0x0101" ... "0x0115" for sets 1 ... 15.
std::string ColorSetCode(int set);
// The set a code names; 1 for any other text.
int ColorSetFromCode(std::string_view code);

// The writers return false when the file could not be written, and leave
// a file alone that is there but cannot be read whole (a NUL byte in it).
// Each rewrites its own keys and keeps every other line.
// The "0x0100:" line takes the code of the set (put first when the file
// has none).
bool WriteColorSet(const DataRoot& root, int set);
// The newest and oldest round of a pool (1 toto, 2 mini toto, 3 GOAL3).
bool WriteRoundRange(const DataRoot& root, int pool, int newest, int oldest);
bool WriteDisplayForm(const DataRoot& root, int item);
bool WriteImportChoices(const DataRoot& root, int browser, int browser2, int web);
bool WriteLeagueStyle(const DataRoot& root, int item);
bool WriteHitRates(const DataRoot& root, const std::array<int, 4>& hitRates);

}  // namespace ks
