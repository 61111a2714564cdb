#pragma once
// The season switches of the match files: a finished season moved from a
// current file into its yearly archive in the "Old" folder beside it.
//
// Every file is read whole, whatever its size, and written whole with an
// atomic replace: first the archive, then the shortened current file. A
// crash between the two leaves the archive complete and the current file
// as it was, so the moved matches are then in both files (and nothing is
// lost); a crash before or after leaves both files as they were or both
// switched. A file holding a NUL byte is never rewritten, since the
// line reader would drop what follows the NUL.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "season/SeasonSplit.h"

namespace ks {
class Host;
class DataRoot;
}  // namespace ks

namespace ks::season {

namespace fs = std::filesystem;

// When a split into a new archive writes its two files.
enum class WriteWhen {
    AnyMatch,     // the current file holds a match line
    Always,       // even a file of its header alone
    SeasonFound,  // a match line falls in the season
};

enum class PairOutcome {
    Switched,   // both files written
    Unchanged,  // nothing to write, or the merge was declined
    Stopped,    // a message was shown; the run ends here
};

// One current file and its archive: a fresh archive is written by the
// split when `when` holds; an existing one is extended after the question
// "旧年度のファイル <archive> ファイルが存在します。既存ファイルにデータを
// 追加しますか？" (asked only when the current file holds match lines).
PairOutcome SwitchPair(Host& host, const DataRoot& root, const fs::path& current,
                       const fs::path& archive, SeasonRule rule, int year, WriteWhen when);

// The new years a league's year switch takes. The season a switch to
// year N moves is the one of archive year N - 1 (the calendar year N - 1,
// or July N - 1 to June N); it must have begun by this year and may not
// lie before the newest season the league's clubs already have in the
// "Old" folder (the newest one again adds what is still left of it), nor
// before the oldest year the views read.
struct SwitchYears {
    int newestArchived = 0;   // 0: no club of the league has an archive
    int first = 0, last = 0;  // the new years taken
    int proposed = 0;         // the next switch: the season after the newest archived
};
SwitchYears ClubSwitchYears(const DataRoot& root, bool autumnSpring,
                            const std::vector<std::string>& clubs, int currentYear);

// The year switch of the clubs of one league (`league`, CP932, names it),
// in list order: the new year's text, the league format (autumn-to-spring
// or calendar years) and the clubs. The season that ends goes to
// "<club><new year - 1>.txt" (added to it when it exists). A year outside
// ClubSwitchYears is refused; every file is read and checked first, then
// one question names the new year, the season and the files; nothing
// moves before the answer. True when the run got to its end
// ("処理が完了しました。" shown).
bool ClubYearSwitch(Host& host, const DataRoot& root, std::string_view newYearText,
                    bool autumnSpring, const std::vector<std::string>& clubs, int currentYear,
                    std::string_view league);

// One calendar year of one club moved to "<club><year>.txt".
bool ClubDataMove(Host& host, const DataRoot& root, std::string_view yearText,
                  const std::string& club);

// The year switch of every national team of `countries` (in list order):
// the calendar year of the year's text goes to "Data_World\Old\<country>
// <year>.txt". A country without a match of the year is passed over; an
// existing archive is extended, or replaced, or left, as the person
// answers the two questions.
bool NationalYearSwitchAll(Host& host, const DataRoot& root, std::string_view yearText,
                           const std::vector<std::string>& countries);
// The same for one country, an existing archive extended as the club
// switches do.
bool NationalYearSwitchOne(Host& host, const DataRoot& root, std::string_view yearText,
                           const std::string& country);

// A path as a message shows it (CP932).
std::string ShownPath(const fs::path& p);

}  // namespace ks::season
