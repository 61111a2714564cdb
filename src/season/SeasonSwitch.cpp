#include "season/SeasonSwitch.h"

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks::season {

namespace {

constexpr const char* kNoMatchFolder = "試合データフォルダが存在しません！";
constexpr const char* kMissingStops = " ファイルが存在しません。処理を中断します。";
constexpr const char* kOldArchive = "旧年度のファイル ";
constexpr const char* kAddToArchive = " ファイルが存在します。既存ファイルにデータを追加しますか？";
constexpr const char* kCompleted = "処理が完了しました。";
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

bool Write(Host& host, const fs::path& file, const std::string& text, const char* afterwards = nullptr) {
    std::string error;
    if (WriteFileAtomic(file, text, &error)) return true;
    std::string message = Sj(msg::kWriteFailed) + "\n" + ShownPath(file);
    if (!error.empty()) message += "\n" + error;
    if (afterwards) message += "\n" + Sj(afterwards);
    host.ShowMessage(message);
    return false;
}

// The archive first, then the current file.
PairOutcome WriteBoth(Host& host, const fs::path& current, const std::string& remaining, const fs::path& archive,
                      const std::string& archived) {
    if (!Write(host, archive, archived)) return PairOutcome::Stopped;
    if (!Write(host, current, remaining, kAlsoInArchive)) return PairOutcome::Stopped;
    return PairOutcome::Switched;
}

// The games folder checked and its "Old" folder made; false (and the
// message) when the games folder is missing.
bool PrepareGamesFolder(Host& host, const DataRoot& root) {
    if (!root.FolderExists(kGamesFolder)) {
        host.ShowMessage(Sj(kNoMatchFolder));
        return false;
    }
    return true;
}

void MakeArchiveFolder(const DataRoot& root) {
    std::error_code ec;
    fs::create_directories(root.Resolve(kGamesArchiveFolder), ec);
}

// One club's pair; Stopped when the club's name cannot be a file name.
PairOutcome SwitchClub(Host& host, const DataRoot& root, const std::string& club, SeasonRule rule, int year,
                       int archiveYear, WriteWhen when) {
    const std::optional<fs::path> current = root.File(kGamesFolder, club, ".txt");
    const std::optional<fs::path> archive = root.File(kGamesArchiveFolder, club + IntToStr(archiveYear), ".txt");
    if (!current || !archive) {
        host.ShowMessage(UnsafeNameMessage(club));
        return PairOutcome::Stopped;
    }
    return SwitchPair(host, *current, *archive, rule, year, when);
}

}  // namespace

std::string ShownPath(const fs::path& p) {
    if (std::optional<std::string> s = FromUtf8(p.string())) return *s;
    return FileNameText(p);
}

PairOutcome SwitchPair(Host& host, const fs::path& current, const fs::path& archive, SeasonRule rule, int year,
                       WriteWhen when) {
    std::error_code ec;
    if (!fs::is_regular_file(current, ec)) {
        host.ShowMessage(ShownPath(current) + Sj(kMissingStops));
        return PairOutcome::Stopped;
    }
    std::string data;
    if (!ReadForRewrite(host, current, data)) return PairOutcome::Stopped;
    const SplitFile split = Split(data, rule, year);

    if (fs::exists(archive, ec)) {
        std::string old;
        if (!ReadForRewrite(host, archive, old)) return PairOutcome::Stopped;
        if (!split.HasMatches()) return PairOutcome::Unchanged;
        if (!host.AskYesNo(Sj(msg::kWarningCaption), Sj(kOldArchive) + ShownPath(archive) + Sj(kAddToArchive)))
            return PairOutcome::Unchanged;
        return WriteBoth(host, current, RemainingText(split), archive, MergedArchiveText(split, old));
    }

    const bool write = when == WriteWhen::Always || (when == WriteWhen::AnyMatch && split.HasMatches()) ||
                       (when == WriteWhen::SeasonFound && !split.moved.empty());
    if (!write) return PairOutcome::Unchanged;
    return WriteBoth(host, current, RemainingText(split), archive, ArchiveText(split));
}

bool ClubYearSwitch(Host& host, const DataRoot& root, std::string_view newYearText, bool autumnSpring,
                    const std::vector<std::string>& clubs) {
    if (!PrepareGamesFolder(host, root)) return false;
    // The year is read before anything is made, so a bad one changes nothing.
    const int newYear = StrToInt(newYearText);
    MakeArchiveFolder(root);
    const SeasonRule rule = autumnSpring ? SeasonRule::AutumnSpring : SeasonRule::CalendarYear;
    const int year = autumnSpring ? newYear : newYear - 1;
    for (const std::string& club : clubs)
        if (SwitchClub(host, root, club, rule, year, newYear - 1, WriteWhen::AnyMatch) == PairOutcome::Stopped)
            return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

bool ClubDataMove(Host& host, const DataRoot& root, std::string_view yearText, const std::string& club) {
    if (!PrepareGamesFolder(host, root)) return false;
    const int year = StrToInt(yearText);
    MakeArchiveFolder(root);
    if (SwitchClub(host, root, club, SeasonRule::CalendarYear, year, year, WriteWhen::Always) ==
        PairOutcome::Stopped)
        return false;
    host.ShowMessage(Sj(kCompleted));
    return true;
}

}  // namespace ks::season
