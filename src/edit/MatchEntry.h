#pragma once
// Entering one played match: a line for the home club and the mirrored
// line for the away club, each inserted below the header of the club's
// current-season file, newest first. National matches are entered the same
// way into the countries' files.
#include <optional>
#include <string>

#include "core/Host.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"

namespace ks {

// What the entry form holds, as CP932 texts.
struct MatchEntryForm {
    std::string year;   // edt_DataYear; written as its number ("+2026" -> "2026")
    std::string month;  // cb_DataMon, "4"
    std::string day;    // cb_DataDay
    std::string home;   // cb_DataHome
    // The opponent as the home file names it: the typed name of a club
    // outside the registry, or the chosen away club (whose file is written).
    std::string away;
    std::string homeGoals, awayGoals;  // cb_DataScore1, cb_DataScore2
    std::string competition;           // cb_DataGameCate
    std::string stadium;               // cb_DataStudiam, or the typed edt_DataStudiam
    std::string data;                  // edt_DataTemp; empty writes "無"
    // The folder of the teams' files: the clubs', or the national teams'
    // "Data\Data_World\".
    const char* folder = kGamesFolder;
};

enum class EntryOutcome {
    Written,
    NoFolder,     // no club folder: nothing happens, nothing is shown
    Refused,      // a message was shown and EntryFailed set
    WriteFailed,  // the disk refused; shown, EntryFailed set
};

// The line each club's file receives. Month and day are written with two
// digits; the goals decide the mark. ConversionError when the year, the
// month, the day or a score is not an integer.
MatchRecord HomeRecord(const MatchEntryForm& form);
MatchRecord AwayRecord(const MatchEntryForm& form);

// A text of the form that would break the record format (a comma or a
// line break would split it into fields or lines of their own) or holds a
// control byte, which no match file ever stores: the message to show, or nullopt when every text is
// fit to be written.
std::optional<std::string> EntryTextProblem(const MatchEntryForm& form);
// Refuses a form with such a text for both files: shows the message, sets
// `entryFailed` and returns true; false when the form is fit.
bool RefuseEntryText(Host& host, bool& entryFailed, const MatchEntryForm& form);

// Whether the home club's file (the away club's, when `awaySide`) holds
// the match already anywhere: a line of the entered date against the same
// opponent. False when the file is missing or unreadable (the writer then
// says why).
bool HoldsMatch(const DataRoot& root, const MatchEntryForm& form, bool awaySide);

// Inserts the home line into the home club's file. Refuses (message,
// `entryFailed` set, nothing written) when the file is missing or its
// newest line has the entered date, or when the file holds a NUL byte (its
// lines end there, so rewriting them would cut it). ConversionError stops it before
// anything is written.
EntryOutcome WriteHomeMatch(Host& host, const DataRoot& root, bool& entryFailed,
                            const MatchEntryForm& form);
// The same for the away club's file, with the away side's view of the
// match.
EntryOutcome WriteAwayMatch(Host& host, const DataRoot& root, bool& entryFailed,
                            const MatchEntryForm& form);

// Both sides of a match (the away side only when `withAway`: a typed
// opponent has no file): each file is checked as above, then the files
// that take the match are written together, so that a program stopped
// between the two is found and finished at the next start. A side left
// out counts as Written.
struct MatchOutcome {
    EntryOutcome home = EntryOutcome::Written;
    EntryOutcome away = EntryOutcome::Written;
};
MatchOutcome WriteMatch(Host& host, const DataRoot& root, bool& entryFailed,
                        const MatchEntryForm& form, bool withAway);

}  // namespace ks
