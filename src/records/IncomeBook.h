#pragma once
// The income book: per pool round, what was spent on toto, mini toto A,
// mini toto B and GOAL3 and what each won. One file per year,
// "Data\Data_Toto\Income\<year>年度収支.txt": a title line, then one line
// per round, the newest directly below the title. Ten fields each followed
// by a comma: "第<n>回", stake and winnings of each pool in that order, and
// the balance (winnings minus stakes).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataSheet.h"
#include "core/Host.h"
#include "edit/SheetSaves.h"
#include "stats/SummaryGrid.h"
#include "store/DataRoot.h"

namespace ks::records {

inline constexpr const char* kIncomeFolder = "Data\\Data_Toto\\Income\\";

// "<year>年度収支" (CP932): a year's file name without ".txt", as the year
// list names it.
std::string IncomeBookName(std::string_view year);

// The entry panel's texts as typed (CP932): the round number that stands
// between "第" and "回", then stake and winnings of toto, mini toto A, mini
// toto B and GOAL3.
struct IncomeEntry {
    std::string round;
    std::array<std::string, 8> amounts;
};

// The entry's record line, without CR LF: "第<round>回", the amounts as
// typed and the balance of their integer values, each followed by ",".
// An amount that is not an integer (an empty one too) throws
// ConversionError.
std::string IncomeLine(const IncomeEntry& entry);

enum class IncomeWrite { Written, Refused, Declined, Failed };

// Adds the entry to the book of `year`, directly below the title line; a
// new book gets the title line first. A round the book already holds
// ("第5回" for 5 or 05) has its row replaced in its place instead, after a
// question that shows the row. Everything that can refuse the entry is
// settled before the question is asked, so that a Yes always writes: a
// year that cannot be part of a file name, a comma or line break in a
// typed text, an amount that is not an integer (ConversionError), a book
// that holds a NUL byte. Then the question: overwrite an existing book,
// create a new one, or replace the round's row ("警告", Yes/No); a No is
// answered with its message. The folder is created when missing and the
// file written whole.
IncomeWrite AddIncomeEntry(Host& host, const DataRoot& root, std::string_view year,
                           const IncomeEntry& entry);

// The year list: "収支データ", then the name of every book from the year
// 3000 down to 2000, newest first; "データなし" after the first item when
// there is none.
std::vector<std::string> IncomeYearList(const DataRoot& root);

// A book shown whole on the sheet.
struct IncomeBookView {
    ShownFile file;  // what the data-edit boxes name; source and stamp unset
    bool loaded = false;
    std::string buffer;  // the file as read
    fs::path source;
};

// Sheet command 18 for the year list's item `item` ("2010年度収支" or
// "データなし"): the sheet is cleared and the book put on it, its title
// line in the header row; for "データなし" only the column titles. The
// header row is #FFEE00 and bold. A missing folder or file, or a name that
// cannot be part of a path, shows its message and leaves the sheet empty
// but for the header.
IncomeBookView ShowIncomeBook(Host& host, const DataRoot& root, std::string_view item,
                              DataSheet& sheet);

// The totals of the rows from row 1 down to the first whose round cell is
// empty, as SG_2 shows them: per pool the wins (winnings other than 0),
// the stakes, the winnings and winnings minus stakes; row 6 the sums. A
// stake or winnings cell that is not an integer throws ConversionError.
stats::SummaryGrid IncomeTotals(const DataSheet& sheet);

// Sheet command 19: the rows newest round first. Only neighbouring rows
// that both hold a round are compared, so a row with an empty round cell
// stays where it is and splits the sheet into parts sorted on their own.
// A round that is not "第<integer>回" (or a bare integer) throws
// ConversionError before any row moves.
void SortIncomeSheet(DataSheet& sheet);

}  // namespace ks::records
