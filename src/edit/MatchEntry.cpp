/*
 * Builds the two lines of one played match and inserts each below the header of a club's file,
 * newest first. HomeRecord and AwayRecord feed BuildRecord with the sides swapped. Prepare reads
 * and checks one file and plans its new text; Insert writes one plan through GateWrite; WriteMatch
 * prepares both sides before any write, then writes the accepted plans together through
 * GateWriteTogether. Every refusal shows a message through the host and sets the caller's
 * entryFailed flag, except NoFolder, which shows nothing.
 */
#include "edit/MatchEntry.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "store/Journal.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks {
namespace {

// The two refusal texts of one side (file missing, newest line already of the entered date),
// passed through Sj before they are shown.
struct SideTexts {
    const char* noFile;
    const char* sameDate;
};
constexpr SideTexts kHome{"ホームチームのデータファイルが存在しません。",
                          "ホームチームのファイルに同じ日付のデータが在します。"};
constexpr SideTexts kAway{"アウェイチームのファイルが存在しません。",
                          "アウェイチームのファイルに同じ日付のデータが在します。"};

// The year as its number's text: " 2026" and "+2026" are stored, and
// compared with the newest line, as "2026".
std::string YearText(const MatchEntryForm& f) { return IntToStr(StrToInt(f.year)); }

// One club's line, with `opponent` and the goals in that club's view. The goals go through
// StrToInt and IntToStr, so "02" is stored as "2". For a 2 to 1 home win, HomeRecord passes
// "2","1" and AwayRecord "1","2", and ResultMark(gf, ga) gives each side its own mark.
MatchRecord BuildRecord(const MatchEntryForm& f, const std::string& opponent,
                        const std::string& goalsFor, const std::string& goalsAgainst) {
    const int gf = StrToInt(goalsFor), ga = StrToInt(goalsAgainst);
    MatchRecord r;
    r.year = YearText(f);
    r.month = Pad2(StrToInt(f.month));
    r.day = Pad2(StrToInt(f.day));
    r.opponent = opponent;
    r.goalsFor = IntToStr(gf);
    r.goalsAgainst = IntToStr(ga);
    r.result = ResultMark(gf, ga);
    r.competition = f.competition;
    r.stadium = f.stadium;
    r.data = f.data.empty() ? Sj("無") : f.data;
    return r;
}

// A comma would split the text into extra fields and CR or LF into extra lines of the file.
bool BreaksRecord(const std::string& text) {
    return text.find_first_of(",\r\n") != std::string::npos;
}

// A control byte (a NUL, a tab, DEL): never stored in a match file.
bool HoldsControl(const std::string& text) {
    // Bytes 0x00 to 0x1F include CR and LF, so a line break is both a break and a control byte;
    // EntryTextProblem tests breaks first and so picks the comma and line-break message.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}

// The newest stored match has the entered date: the year as text, month
// and day as integers. Only the newest line counts.
bool SameDateAsNewest(const std::vector<std::string_view>& lines, const MatchEntryForm& form) {
    // lines[0] is the header and lines[1] the newest match.
    if (lines.size() < 2) return false;  // the header alone: nothing to compare
    const MatchRecord newest = ParseMatchLine(lines[1]);
    // The year is compared as text after YearText, month and day as integers: a stored "04"
    // matches a typed "4", and a typed " 2026" matches a stored "2026".
    return newest.year == YearText(form) && StrToInt(form.month) == StrToInt(newest.month) &&
           StrToInt(form.day) == StrToInt(newest.day);
}

// Checks one side's file and makes its new text: the record inserted after
// the header. Written is returned with `plan` filled; any other outcome
// has said why (or, for NoFolder, says nothing).
EntryOutcome Prepare(Host& host, const DataRoot& root, bool& entryFailed, const std::string& club,
                     const MatchEntryForm& form, const SideTexts& texts,
                     MatchRecord (*build)(const MatchEntryForm&), PlannedWrite& plan) {
    // Each failed check below is one return: the message is shown, entryFailed is set and Refused
    // comes back.
    auto refuse = [&](const std::string& message) {
        host.ShowMessage(message);
        entryFailed = true;
        return EntryOutcome::Refused;
    };
    // A missing folder returns before any message or flag is set.
    if (!root.FolderExists(form.folder)) return EntryOutcome::NoFolder;
    const std::optional<fs::path> file = root.File(form.folder, club, ".txt");
    // root.File gives no path for a club name that cannot be a file name; that refusal names the
    // club.
    if (!file) return refuse(UnsafeNameMessage(club));
    std::error_code ec;
    std::optional<std::string> data;
    // Only a regular file is read; a missing path or a folder of that name leaves `data` empty and
    // gives the missing-file message. `ec` keeps a failing status check from throwing.
    if (fs::is_regular_file(*file, ec)) data = ReadWholeFile(*file);
    if (!data) return refuse(Sj(texts.noFile));
    // The lines end at a NUL byte: rewriting them would cut the file there.
    if (StopsEarly(*data)) return refuse(StopsEarlyMessage(club + ".txt"));

    const std::vector<std::string_view> lines = SplitLines(*data);
    if (SameDateAsNewest(lines, form)) return refuse(Sj(texts.sameDate));
    // `build` converts the date and goals; a ConversionError leaves here before `plan` is filled,
    // so nothing is written. It comes before the text check, so a non-integer field throws rather
    // than being reported as a text problem.
    const MatchRecord record = build(form);
    if (auto problem = EntryTextProblem(form)) return refuse(*problem);

    // The new text is the header, the new record, then every old line: a file of a header and
    // three matches becomes five lines.
    std::vector<std::string> out;
    out.reserve(lines.size() + 1);
    // The file's own header line stays; an empty file gets the fixed one.
    out.emplace_back(lines.empty() ? std::string_view(MatchFileHeader()) : lines[0]);
    out.push_back(record.ToLine());
    for (size_t i = 1; i < lines.size(); ++i) out.emplace_back(lines[i]);
    plan.file = *file;
    plan.after = JoinLines(out);
    // The old text travels with the plan as well as the new one.
    plan.before = std::move(data);
    return EntryOutcome::Written;
}

// One side alone: plan, then a single gated write; a refused write sets entryFailed and reports
// WriteFailed.
EntryOutcome Insert(Host& host, const DataRoot& root, bool& entryFailed, const std::string& club,
                    const MatchEntryForm& form, const SideTexts& texts,
                    MatchRecord (*build)(const MatchEntryForm&)) {
    PlannedWrite plan;
    const EntryOutcome outcome = Prepare(host, root, entryFailed, club, form, texts, build, plan);
    if (outcome != EntryOutcome::Written) return outcome;
    if (!GateWrite(host, GatedWrite(FileKind::ClubMatches, plan.file, plan.after),
                   Sj(msg::kWriteFailed))) {
        entryFailed = true;
        return EntryOutcome::WriteFailed;
    }
    return EntryOutcome::Written;
}

}  // namespace

MatchRecord HomeRecord(const MatchEntryForm& f) {
    return BuildRecord(f, f.away, f.homeGoals, f.awayGoals);
}

MatchRecord AwayRecord(const MatchEntryForm& f) {
    return BuildRecord(f, f.home, f.awayGoals, f.homeGoals);
}

std::optional<std::string> EntryTextProblem(const MatchEntryForm& f) {
    // The texts are tested in this order and only the first unfit one is reported.
    for (const std::string* text : {&f.away, &f.stadium, &f.home, &f.competition, &f.data, &f.year,
                                    &f.month, &f.day, &f.homeGoals, &f.awayGoals}) {
        const bool breaks = BreaksRecord(*text);
        if (!breaks && !HoldsControl(*text)) continue;
        std::string shown;
        // The quoted copy turns CR and LF into spaces and other control bytes into '?', so the
        // message stays on one line; "A,B\n" is shown as "A,B " with the comma and line-break
        // text.
        for (char c : *text)
            shown += (c == '\r' || c == '\n')                                ? ' '
                     : (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') ? '?'
                                                                             : c;
        return Sj("「") + shown +
               Sj(breaks ? "」にはカンマ（,）や改行を使えません。試合データを書き込みませんでした。"
                         : "」には制御文字を使えません。試合データを書き込みませんでした。");
    }
    return std::nullopt;
}

// Unlike Prepare, every stored line counts, not just the newest, and the opponent must match too.
// The year is compared as an integer here, not as text.
bool HoldsMatch(const DataRoot& root, const MatchEntryForm& form, bool awaySide) {
    const std::string& club = awaySide ? form.away : form.home;
    const std::string& opponent = awaySide ? form.home : form.away;
    if (!root.FolderExists(form.folder)) return false;
    const std::optional<fs::path> file = root.File(form.folder, club, ".txt");
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return false;
    const std::optional<std::string> data = ReadWholeFile(*file);
    if (!data) return false;
    int year, month, day;
    // A form date that is not an integer answers false instead of throwing.
    if (!TryStrToInt(form.year, year) || !TryStrToInt(form.month, month) ||
        !TryStrToInt(form.day, day))
        return false;
    const std::vector<std::string_view> lines = SplitLines(*data);
    for (size_t i = 1; i < lines.size(); ++i) {
        const MatchRecord r = ParseMatchLine(lines[i]);
        int y, m, d;
        // Lines whose own date is not an integer are passed over.
        if (r.opponent == opponent && TryStrToInt(r.year, y) && TryStrToInt(r.month, m) &&
            TryStrToInt(r.day, d) && y == year && m == month && d == day)
            return true;
    }
    return false;
}

bool RefuseEntryText(Host& host, bool& entryFailed, const MatchEntryForm& form) {
    const auto problem = EntryTextProblem(form);
    if (!problem) return false;
    host.ShowMessage(*problem);
    entryFailed = true;
    return true;
}

EntryOutcome WriteHomeMatch(Host& host, const DataRoot& root, bool& entryFailed,
                            const MatchEntryForm& form) {
    return Insert(host, root, entryFailed, form.home, form, kHome, &HomeRecord);
}

EntryOutcome WriteAwayMatch(Host& host, const DataRoot& root, bool& entryFailed,
                            const MatchEntryForm& form) {
    return Insert(host, root, entryFailed, form.away, form, kAway, &AwayRecord);
}

MatchOutcome WriteMatch(Host& host, const DataRoot& root, bool& entryFailed,
                        const MatchEntryForm& form, bool withAway) {
    MatchOutcome outcome;
    // plans[0] is the home side and plans[1] the away side.
    std::vector<PlannedWrite> plans(2);
    // Both files are checked before either is written, each side saying
    // for itself why it cannot take the match.
    outcome.home = Prepare(host, root, entryFailed, form.home, form, kHome, &HomeRecord, plans[0]);
    // Without the away side it is marked NoFolder so that the collection below skips it; it is
    // reported as Written at the end.
    outcome.away =
        withAway ? Prepare(host, root, entryFailed, form.away, form, kAway, &AwayRecord, plans[1])
                 : EntryOutcome::NoFolder;
    // A club playing itself: its file takes the home side first, then the
    // away side is checked against what was written, as one after the other.
    if (outcome.home == EntryOutcome::Written && outcome.away == EntryOutcome::Written &&
        plans[0].file == plans[1].file) {
        outcome.home = Insert(host, root, entryFailed, form.home, form, kHome, &HomeRecord);
        outcome.away = Insert(host, root, entryFailed, form.away, form, kAway, &AwayRecord);
        return outcome;
    }
    // `writes` and `sides` stay parallel, so written[i] tells which side's outcome to change.
    std::vector<PlannedWrite> writes;
    std::vector<EntryOutcome*> sides;
    if (outcome.home == EntryOutcome::Written) {
        writes.push_back(std::move(plans[0]));
        sides.push_back(&outcome.home);
    }
    if (outcome.away == EntryOutcome::Written) {
        writes.push_back(std::move(plans[1]));
        sides.push_back(&outcome.away);
    }
    std::string refusal;
    const std::vector<bool> written = GateWriteTogether(
        root.Root(), Sj("試合結果の書き込み（") + form.home + Sj(" 対 ") + form.away + Sj("）"),
        writes, std::vector<FileKind>(writes.size(), FileKind::ClubMatches), nullptr, &refusal);
    bool failed = false;
    for (size_t i = 0; i < sides.size(); ++i)
        if (!written[i]) {
            *sides[i] = EntryOutcome::WriteFailed;
            failed = true;
        }
    if (failed) {
        // The gate's own refusal text is shown when it gave one, the general write-failed message
        // otherwise; one message covers both sides.
        host.ShowMessage(refusal.empty() ? Sj(msg::kWriteFailed) : refusal);
        entryFailed = true;
    }
    if (!withAway) outcome.away = EntryOutcome::Written;
    return outcome;
}

}  // namespace ks
