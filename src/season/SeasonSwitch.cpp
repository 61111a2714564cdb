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
        return fs::exists(f, ec) ? ReadWholeFile(f) : std::optional<std::string>();
    };
    const std::vector<PlannedWrite> pair{{archive, onDisk(archive), archived},
                                         {current, onDisk(current), remaining}};
    std::vector<std::string> errors;
    // A club's and a country's current files are checked alike.
    std::string refusal;
    const std::vector<bool> written = GateWriteTogether(
        root.Root(), Sj("年度切り替え（") + FileNameText(current) + Sj("）"), pair,
        {FileKind::SeasonArchive, FileKind::ClubMatches}, &errors, &refusal);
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
    fs::create_directories(root.Resolve(folder), ec);
}

// A team's current file and its archive of `year`; false (and the message)
// when the name cannot be a file name.
bool PairOf(Host& host, const DataRoot& root, const char* folder, const char* archiveFolder,
            const std::string& name, long long year, fs::path& current, fs::path& archive) {
    const std::optional<fs::path> c = root.File(folder, name, ".txt");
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
    if (!ReadForRewrite(host, archive, old)) return PairOutcome::Stopped;
    if (!split.HasMatches()) return PairOutcome::Unchanged;
    if (!host.AskYesNo(Sj(msg::kWarningCaption),
                       Sj(kOldArchive) + ShownPath(archive) + Sj(kAddToArchive)))
        return PairOutcome::Unchanged;
    return WriteBoth(host, root, current, RemainingText(split), archive,
                     MergedArchiveText(split, old));
}

}  // namespace

std::string ShownPath(const fs::path& p) {
    if (std::optional<std::string> s = FromUtf8(p.string())) return *s;
    return FileNameText(p);
}

PairOutcome SwitchPair(Host& host, const DataRoot& root, const fs::path& current,
                       const fs::path& archive, SeasonRule rule, int year, WriteWhen when) {
    std::string data;
    if (!ReadCurrent(host, current, data)) return PairOutcome::Stopped;
    const SplitFile split = Split(data, rule, year);
    std::error_code ec;
    if (fs::exists(archive, ec)) return Merge(host, root, current, split, archive);

    const bool write = when == WriteWhen::Always ||
                       (when == WriteWhen::AnyMatch && split.HasMatches()) ||
                       (when == WriteWhen::SeasonFound && !split.moved.empty());
    if (!write) return PairOutcome::Unchanged;
    return WriteBoth(host, root, current, RemainingText(split), archive, ArchiveText(split));
}

bool ClubYearSwitch(Host& host, const DataRoot& root, std::string_view newYearText,
                    bool autumnSpring, const std::vector<std::string>& clubs) {
    if (!CheckMatchFolder(host, root, kGamesFolder)) return false;
    // The year is read before anything is made, so a bad one changes nothing.
    const int newYear = StrToInt(newYearText);
    MakeArchiveFolder(root, kGamesArchiveFolder);
    const SeasonRule rule = autumnSpring ? SeasonRule::AutumnSpring : SeasonRule::CalendarYear;
    // The year before, in 64 bits so that no typed year overflows; the
    // smallest int stands for itself (no match line can hold either).
    const long long closing = static_cast<long long>(newYear) - 1;
    const int year =
        autumnSpring ? newYear : static_cast<int>(std::max<long long>(closing, INT_MIN));
    for (const std::string& club : clubs)
        if (SwitchClub(host, root, club, rule, year, closing, WriteWhen::AnyMatch) ==
            PairOutcome::Stopped)
            return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

bool ClubDataMove(Host& host, const DataRoot& root, std::string_view yearText,
                  const std::string& club) {
    if (!CheckMatchFolder(host, root, kGamesFolder)) return false;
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
    if (SwitchPair(host, root, current, archive, SeasonRule::CalendarYear, year,
                   WriteWhen::SeasonFound) == PairOutcome::Stopped)
        return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

}  // namespace ks::season
