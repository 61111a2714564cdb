/*
 * Moves a finished season's match lines out of each team's current file into a yearly archive
 * file, for clubs and for national teams. Each pair goes the same way: the current file is read
 * whole and split by season, the archive text is built fresh or merged into an existing archive,
 * and WriteBoth writes archive and current together through the journal. ClubYearSwitch plans
 * every club first and asks once before writing; the national switches and ClubDataMove decide and
 * write pair by pair. ClubSwitchYears works out which new years the club switch accepts and which
 * it proposes.
 */
#include "season/SeasonSwitch.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "stats/ViewContext.h"
#include "store/DataRoot.h"
#include "store/Journal.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::season {

namespace {

// Message texts; each goes through Sj before it reaches the host.
constexpr const char* kNoMatchFolder = "試合データフォルダが存在しません！";
constexpr const char* kMissingStops = " ファイルが存在しません。処理を中断します。";
constexpr const char* kOldArchive = "旧年度のファイル ";
constexpr const char* kAddToArchive = " ファイルが存在します。既存ファイルにデータを追加しますか？";
constexpr const char* kCompleted = "処理が完了しました。";
constexpr const char* kExtendArchive = "ファイルが存在します。既存ファイルにデータを追加しますか？";
constexpr const char* kReplaceArchive =
    "ファイルが存在します。上書き（既存データは削除）しますか？";
constexpr const char* kNotRead = " ファイルを読み込めませんでした。";
constexpr const char* kAlsoInArchive =
    "移動した試合は旧年度のファイルにも書き込まれています。今のファイルは元のままです。";

std::string FileNameText(const fs::path& p) {
    // An empty string when the name does not convert.
    return FromUtf8(p.filename().string()).value_or(std::string());
}

// The whole file; false (and a message) when it cannot be read or holds a
// NUL byte.
bool ReadForRewrite(Host& host, const fs::path& file, std::string& data) {
    std::optional<std::string> read = ReadWholeFile(file);
    if (!read) {
        host.ShowMessage(ShownPath(file) + Sj(kNotRead));
        return false;
    }
    if (StopsEarly(*read)) {
        host.ShowMessage(StopsEarlyMessage(FileNameText(file)));
        return false;
    }
    data = std::move(*read);
    return true;
}

// The archive first, then the current file, the two written together: a
// program stopped between them is found at the next start, which finishes
// (or undoes) the pair. A failed write stops the pair there.
PairOutcome WriteBoth(Host& host, const DataRoot& root, const fs::path& current,
                      const std::string& remaining, const fs::path& archive,
                      const std::string& archived) {
    std::error_code ec;
    auto onDisk = [&](const fs::path& f) {
        // A missing file gives no earlier contents for the journal.
        return fs::exists(f, ec) ? ReadWholeFile(f) : std::optional<std::string>();
    };
    // The archive is slot 0 and the current file slot 1, matching the kinds list and the indexes
    // `report` uses.
    const std::vector<PlannedWrite> pair{{archive, onDisk(archive), archived},
                                         {current, onDisk(current), remaining}};
    std::vector<std::string> errors;
    // A club's and a country's current files are checked alike.
    std::string refusal;
    const std::vector<bool> written = GateWriteTogether(
        root.Root(), Sj("年度切り替え（") + FileNameText(current) + Sj("）"), pair,
        {FileKind::SeasonArchive, FileKind::ClubMatches}, &errors, &refusal);
    // A refusal from the gate is shown as given and stops the pair.
    if (!refusal.empty()) {
        host.ShowMessage(refusal);
        return PairOutcome::Stopped;
    }
    auto report = [&](size_t i, const char* afterwards) {
        std::string message = Sj(msg::kWriteFailed) + "\n" + ShownPath(pair[i].file);
        if (!errors[i].empty()) message += "\n" + errors[i];
        if (afterwards) message += "\n" + Sj(afterwards);
        host.ShowMessage(message);
        return PairOutcome::Stopped;
    };
    if (!written[0]) return report(0, nullptr);
    // When the current file fails after the archive was written, the message adds that the moved
    // matches are now in the archive too and the current file is unchanged.
    if (!written[1]) return report(1, kAlsoInArchive);
    return PairOutcome::Switched;
}

// False (and the message) when the match folder is missing.
bool CheckMatchFolder(Host& host, const DataRoot& root, const char* folder) {
    if (!root.FolderExists(folder)) {
        host.ShowMessage(Sj(kNoMatchFolder));
        return false;
    }
    return true;
}

void MakeArchiveFolder(const DataRoot& root, const char* folder) {
    std::error_code ec;
    // A failure is ignored here; it shows when a file in the folder is written.
    fs::create_directories(root.Resolve(folder), ec);
}

// A team's current file and its archive of `year`; false (and the message)
// when the name cannot be a file name.
bool PairOf(Host& host, const DataRoot& root, const char* folder, const char* archiveFolder,
            const std::string& name, long long year, fs::path& current, fs::path& archive) {
    const std::optional<fs::path> c = root.File(folder, name, ".txt");
    // The archive's name is the team's name followed by the year: team "A" and 2010 give
    // "A2010.txt" in the archive folder.
    const std::optional<fs::path> a = root.File(archiveFolder, name + IntToStr(year), ".txt");
    if (!c || !a) {
        host.ShowMessage(UnsafeNameMessage(name));
        return false;
    }
    current = *c;
    archive = *a;
    return true;
}

// One club's pair; Stopped when the club's name cannot be a file name.
PairOutcome SwitchClub(Host& host, const DataRoot& root, const std::string& club, SeasonRule rule,
                       int year, long long archiveYear, WriteWhen when) {
    fs::path current, archive;
    if (!PairOf(host, root, kGamesFolder, kGamesArchiveFolder, club, archiveYear, current, archive))
        return PairOutcome::Stopped;
    return SwitchPair(host, root, current, archive, rule, year, when);
}

// The current file, which must exist, read whole.
bool ReadCurrent(Host& host, const fs::path& current, std::string& data) {
    std::error_code ec;
    // A missing current file stops the pair rather than reading as empty.
    if (!fs::is_regular_file(current, ec)) {
        host.ShowMessage(ShownPath(current) + Sj(kMissingStops));
        return false;
    }
    return ReadForRewrite(host, current, data);
}

// The split file's season put above an existing archive's lines, when the
// file holds matches and the person agrees.
PairOutcome Merge(Host& host, const DataRoot& root, const fs::path& current, const SplitFile& split,
                  const fs::path& archive) {
    std::string old;
    // The archive is read before the match check, so a damaged archive stops even a file with
    // nothing to move.
    if (!ReadForRewrite(host, archive, old)) return PairOutcome::Stopped;
    // A file with no match lines writes nothing and asks nothing.
    if (!split.HasMatches()) return PairOutcome::Unchanged;
    if (!host.AskYesNo(Sj(msg::kWarningCaption),
                       Sj(kOldArchive) + ShownPath(archive) + Sj(kAddToArchive)))
        return PairOutcome::Unchanged;
    return WriteBoth(host, root, current, RemainingText(split), archive,
                     MergedArchiveText(split, old));
}

}  // namespace

std::string ShownPath(const fs::path& p) {
    // The full path when it converts, otherwise just the file name.
    if (std::optional<std::string> s = FromUtf8(p.string())) return *s;
    return FileNameText(p);
}

PairOutcome SwitchPair(Host& host, const DataRoot& root, const fs::path& current,
                       const fs::path& archive, SeasonRule rule, int year, WriteWhen when) {
    std::string data;
    if (!ReadCurrent(host, current, data)) return PairOutcome::Stopped;
    const SplitFile split = Split(data, rule, year);
    std::error_code ec;
    // An existing archive always goes to Merge, whatever `when` says.
    if (fs::exists(archive, ec)) return Merge(host, root, current, split, archive);

    // Always writes even an empty split, leaving both files as the header alone; AnyMatch needs a
    // match line on either side; SeasonFound needs a line of the season itself.
    const bool write = when == WriteWhen::Always ||
                       (when == WriteWhen::AnyMatch && split.HasMatches()) ||
                       (when == WriteWhen::SeasonFound && !split.moved.empty());
    if (!write) return PairOutcome::Unchanged;
    return WriteBoth(host, root, current, RemainingText(split), archive, ArchiveText(split));
}

SwitchYears ClubSwitchYears(const DataRoot& root, bool autumnSpring,
                            const std::vector<std::string>& clubs, int currentYear) {
    SwitchYears y;
    // The newest archive of any club of the league, among the years the
    // views read; without one, the newest season the current files hold.
    int newestHeld = 0;
    for (const std::string& club : clubs) {
        // Years are tried newest first and only above the newest archive already found, so the
        // loop ends with the newest year over all clubs. With currentYear 2012 and club A archived
        // for 2010, club B is checked only for 2012 and 2011.
        for (int year = currentYear; year >= kOldestSeason && year > y.newestArchived; --year) {
            const std::optional<fs::path> f =
                root.File(kGamesArchiveFolder, club + IntToStr(year), ".txt");
            std::error_code ec;
            if (f && fs::exists(*f, ec)) {
                y.newestArchived = year;
                break;
            }
        }
        const std::optional<fs::path> current = root.File(kGamesFolder, club, ".txt");
        const std::optional<std::string> data = current ? ReadWholeFile(*current) : std::nullopt;
        if (!data) continue;
        LineReader reader(*data);
        std::string_view line;
        // After the header, a line too short or whose year or month is not a number is passed
        // over.
        reader.Next(line);  // the header
        while (reader.Next(line)) {
            int year = 0, month = 0;
            if (line.size() < 7 || !TryStrToInt(line.substr(0, 4), year) ||
                !TryStrToInt(line.substr(5, 2), month))
                continue;
            // In an autumn-spring league, a January-to-June match counts for the season begun the
            // year before: "2011,03" gives 2010.
            newestHeld = std::max(newestHeld, autumnSpring && month <= 6 ? year - 1 : year);
        }
    }
    y.first = std::max(kOldestSeason, y.newestArchived) + 1;
    y.last = currentYear + 1;
    // Zero means nothing was archived. An archive for 2010 comes from a switch to 2011, so 2012 is
    // proposed; with no archive and 2011 the newest season held, 2012 again; otherwise the last
    // allowed year. The clamp keeps the proposal within first and last, or at first when first
    // passes last.
    const int next = y.newestArchived ? y.newestArchived + 2 : newestHeld ? newestHeld + 1 : y.last;
    y.proposed = std::clamp(next, y.first, std::max(y.first, y.last));
    return y;
}

namespace {

// One club's pair as the year switch will write it.
struct PlannedPair {
    fs::path current, archive;
    std::string remaining, archived;
    bool extends = false;  // the archive exists and is added to
    // Lines moved for this club, summed into the question's count.
    size_t moved = 0;
};

// The season a switch moves, as the question names it: "2010年" or
// "2010年7月～2011年6月".
std::string SeasonText(int archiveYear, bool autumnSpring) {
    if (!autumnSpring) return IntToStr(archiveYear) + Sj("年");
    return IntToStr(archiveYear) + Sj("年7月～") + IntToStr(archiveYear + 1) + Sj("年6月");
}

}  // namespace

bool ClubYearSwitch(Host& host, const DataRoot& root, std::string_view newYearText,
                    bool autumnSpring, const std::vector<std::string>& clubs, int currentYear,
                    std::string_view league) {
    if (!CheckMatchFolder(host, root, kGamesFolder)) return false;
    // The year is read before anything is made, so a bad one changes nothing.
    const int newYear = StrToInt(newYearText);
    const SwitchYears years = ClubSwitchYears(root, autumnSpring, clubs, currentYear);
    // A year outside first..last is refused with a message naming the range, or naming the one
    // year when first equals last.
    if (newYear < years.first || newYear > years.last) {
        host.ShowMessage(years.first == years.last
                             ? Sj("新年度には") + IntToStr(years.first) + Sj("を入力してください。")
                             : Sj("新年度は") + IntToStr(years.first) + Sj("～") +
                                   IntToStr(years.last) + Sj("の範囲で入力してください。"));
        return false;
    }
    const SeasonRule rule = autumnSpring ? SeasonRule::AutumnSpring : SeasonRule::CalendarYear;
    // The archive always carries the year before the new one.
    const int archiveYear = newYear - 1;
    // Every file read and split before the question: a file that would
    // stop the run stops it here, with nothing moved.
    std::vector<PlannedPair> plan;
    size_t moved = 0, extended = 0;
    for (const std::string& club : clubs) {
        PlannedPair pair;
        if (!PairOf(host, root, kGamesFolder, kGamesArchiveFolder, club, archiveYear, pair.current,
                    pair.archive))
            return false;
        std::string data;
        if (!ReadCurrent(host, pair.current, data)) return false;
        // An autumn-spring season is named by the year it ends in: for a new year of 2011 it moves
        // July 2010 to June 2011, while a calendar switch moves 2010. Both archive into
        // "club2010.txt".
        const SplitFile split = Split(data, rule, autumnSpring ? newYear : archiveYear);
        std::error_code ec;
        if (fs::exists(pair.archive, ec)) {
            // A season already moved: what is left of it is added; a club
            // with nothing left of it is passed over.
            std::string old;
            // The archive is read before the skip below, so a damaged archive stops the whole run.
            if (!ReadForRewrite(host, pair.archive, old)) return false;
            if (split.moved.empty()) continue;
            pair.extends = true;
            pair.archived = MergedArchiveText(split, old);
            ++extended;
        } else {
            // A club with matches but none of the season still gets a header-only archive and a
            // rewritten current file.
            if (!split.HasMatches()) continue;
            pair.archived = ArchiveText(split);
        }
        pair.remaining = RemainingText(split);
        pair.moved = split.moved.size();
        moved += pair.moved;
        plan.push_back(std::move(pair));
    }
    const std::string season = SeasonText(archiveYear, autumnSpring);
    // With nothing to move for any club, a message is shown and no file is touched.
    if (plan.empty()) {
        host.ShowMessage(std::string(league) + Sj("のクラブのファイルに移す試合はありません（") +
                         season + Sj("）。"));
        return false;
    }
    std::string question = std::string(league) + Sj("の試合データを") + IntToStr(newYear) +
                           Sj("年度に切り替えます。\n\n") + season + Sj("の試合") +
                           IntToStr(static_cast<long long>(moved)) +
                           Sj("件を旧年度のファイル（Old フォルダの「クラブ名") +
                           IntToStr(archiveYear) + Sj(".txt」）に移し、クラブ") +
                           IntToStr(static_cast<long long>(plan.size())) +
                           Sj("件のファイルを書き換えます。");
    if (extended > 0)
        question += Sj("\n（そのうち") + IntToStr(static_cast<long long>(extended)) +
                    Sj("件は、既にある旧年度のファイルに追加します。）");
    question += Sj("\n\n実行しますか？");
    if (!host.AskYesNo(Sj("試合データの年度切替"), question)) return false;
    // The archive folder is made only after the person agrees.
    MakeArchiveFolder(root, kGamesArchiveFolder);
    // Pairs are written in club order; a stopped pair ends the run, and the pairs before it stay
    // written.
    for (const PlannedPair& pair : plan)
        if (WriteBoth(host, root, pair.current, pair.remaining, pair.archive, pair.archived) ==
            PairOutcome::Stopped)
            return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

bool ClubDataMove(Host& host, const DataRoot& root, std::string_view yearText,
                  const std::string& club) {
    if (!CheckMatchFolder(host, root, kGamesFolder)) return false;
    // The year is not range-checked here. It both names the archive and picks the calendar year
    // moved, and with no archive yet, Always writes the pair even when no line moves.
    const int year = StrToInt(yearText);
    MakeArchiveFolder(root, kGamesArchiveFolder);
    if (SwitchClub(host, root, club, SeasonRule::CalendarYear, year, year, WriteWhen::Always) ==
        PairOutcome::Stopped)
        return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

bool NationalYearSwitchAll(Host& host, const DataRoot& root, std::string_view yearText,
                           const std::vector<std::string>& countries) {
    using stats::kWorldArchiveFolder;
    using stats::kWorldFolder;
    if (!CheckMatchFolder(host, root, kWorldFolder)) return false;
    const int year = StrToInt(yearText);
    MakeArchiveFolder(root, kWorldArchiveFolder);
    for (const std::string& country : countries) {
        fs::path current, archive;
        if (!PairOf(host, root, kWorldFolder, kWorldArchiveFolder, country, year, current, archive))
            return false;
        std::string data;
        if (!ReadCurrent(host, current, data)) return false;
        const SplitFile split = Split(data, SeasonRule::CalendarYear, year);
        // A country with no lines of the year is passed over without its archive being read.
        if (split.moved.empty()) continue;
        std::error_code ec;
        PairOutcome outcome;
        if (!fs::exists(archive, ec)) {
            outcome =
                WriteBoth(host, root, current, RemainingText(split), archive, ArchiveText(split));
        } else if (host.AskYesNo(Sj(msg::kWarningCaption),
                                 ShownPath(archive) + Sj(kExtendArchive))) {
            outcome = Merge(host, root, current, split, archive);
        } else if (host.AskYesNo(Sj(msg::kWarningCaption),
                                 ShownPath(archive) + Sj(kReplaceArchive))) {
            std::string old;
            // A damaged archive is kept too: replacing it is the person's
            // choice only for a file the program could read whole.
            if (!ReadForRewrite(host, archive, old)) return false;
            outcome =
                WriteBoth(host, root, current, RemainingText(split), archive, ArchiveText(split));
        } else {
            // Declining both leaves this country as it is and goes on to the next.
            outcome = PairOutcome::Unchanged;
        }
        if (outcome == PairOutcome::Stopped) return false;
    }
    host.ShowMessage(Sj(kCompleted));
    return true;
}

bool NationalYearSwitchOne(Host& host, const DataRoot& root, std::string_view yearText,
                           const std::string& country) {
    using stats::kWorldArchiveFolder;
    using stats::kWorldFolder;
    if (!CheckMatchFolder(host, root, kWorldFolder)) return false;
    const int year = StrToInt(yearText);
    MakeArchiveFolder(root, kWorldArchiveFolder);
    fs::path current, archive;
    if (!PairOf(host, root, kWorldFolder, kWorldArchiveFolder, country, year, current, archive))
        return false;
    // With SeasonFound and no archive, nothing is written unless the year has lines; an existing
    // archive goes through Merge.
    if (SwitchPair(host, root, current, archive, SeasonRule::CalendarYear, year,
                   WriteWhen::SeasonFound) == PairOutcome::Stopped)
        return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

}  // namespace ks::season
