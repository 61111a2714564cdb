#include "store/Settings.h"

#include <utility>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/TextFile.h"

namespace ks {
namespace {

constexpr const char* kFolder = "Setting\\";
constexpr const char* kFile1 = "Setting\\Setting.dat";
constexpr const char* kFile2 = "Setting\\Setting2.dat";
constexpr std::string_view kEnd = "F9";

using KeyValue = std::pair<std::string, std::string>;

// Key up to the first ":" (or the whole line), value the rest.
KeyValue SplitKey(std::string_view line) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {std::string(line), ""};
    return {std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))};
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    if (auto data = ReadWholeFile(file))
        for (auto l : SplitLines(*data)) lines.emplace_back(l);
    return lines;
}

bool WriteLinesTo(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return WriteFileAtomic(file, JoinLines(lines));
}

// Replaces the lines of one group of keys: lines before the group's first
// key are copied, the group is written with its new values at that place,
// its old lines are dropped, the rest is copied; a group not in the file
// goes just before "F9". A missing file gets the group and "F9".
bool WriteGroup(const DataRoot& root, const char* path, const std::vector<KeyValue>& group) {
    fs::path file = root.Resolve(path);
    std::error_code ec;
    std::vector<std::string> out;
    auto groupLines = [&] {
        for (const auto& [k, v] : group) out.push_back(k + ":" + v);
    };
    auto inGroup = [&](const std::string& key) {
        for (const auto& kv : group)
            if (kv.first == key) return true;
        return false;
    };
    if (!fs::is_regular_file(file, ec)) {
        groupLines();
        out.emplace_back(kEnd);
        return WriteLinesTo(file, out);
    }
    bool written = false;
    for (const std::string& line : ReadLines(file)) {
        if (line == kEnd && !written) {
            groupLines();
            written = true;
        }
        if (inGroup(SplitKey(line).first)) {
            if (!written) {
                groupLines();
                written = true;
            }
            continue;
        }
        out.push_back(line);
    }
    if (!written) groupLines();
    return WriteLinesTo(file, out);
}

}  // namespace

std::string ColorSetCode(int set) { return "0x01" + Pad2(set); }

int ColorSetFromCode(std::string_view code) {
    for (int set = 1; set <= 15; ++set)
        if (code == ColorSetCode(set)) return set;
    return 1;
}

void ReadSettings(Host& host, const DataRoot& root, SettingsValues& v) {
    v.totoNewest = v.miniNewest = v.goal3Newest = 5000;
    v.totoOldest = v.miniOldest = v.goal3Oldest = 0;
    std::error_code ec;
    if (!root.FolderExists(kFolder)) {
        v.colorSet = 1;
        return;
    }
    fs::path file = root.Resolve(kFile1);
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    if (!data) {
        v.colorSet = 1;
        host.ShowMessage(Sj(msg::kNoFile));
        return;
    }
    v.colorSet = 1;
    for (std::string_view line : SplitLines(*data)) {
        if (line == kEnd) break;
        auto [key, value] = SplitKey(line);
        if (key == "0x0100") v.colorSet = ColorSetFromCode(value);
        else if (key == "0x0200") v.totoNewest = StrToInt(value);
        else if (key == "0x0300") v.miniNewest = StrToInt(value);
        else if (key == "0x0400") v.goal3Newest = StrToInt(value);
        else if (key == "0x0500") v.totoOldest = StrToInt(value);
        else if (key == "0x0600") v.miniOldest = StrToInt(value);
        else if (key == "0x0700") v.goal3Oldest = StrToInt(value);
        else if (key == "0x1000") v.displayForm = StrToInt(value);
        else if (key == "0x1500") v.browser = StrToInt(value);
        else if (key == "0x1600") v.browser2 = StrToInt(value);
        else if (key == "0x1700") v.web = StrToInt(value);
        else if (key == "0x2000") v.leagueStyle = StrToInt(value);
        // Other keys are not part of the format and are passed over.
    }
}

void ReadSettings2(Host& host, const DataRoot& root, std::array<int, 4>& rates) {
    if (!root.FolderExists(kFolder)) return;
    std::error_code ec;
    fs::path file = root.Resolve(kFile2);
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    if (!data) {
        rates = {1, 1, 1, 1};
        host.ShowMessage(Sj(msg::kNoFile));
        return;
    }
    static const char* const kKeys[] = {"0x0100", "0x0200", "0x0300", "0x0400"};
    for (std::string_view line : SplitLines(*data)) {
        if (line == kEnd) break;
        auto [key, value] = SplitKey(line);
        for (int i = 0; i < 4; ++i)
            if (key == kKeys[i]) {
                int r = StrToInt(value);
                rates[i] = r == 0 ? 1 : r;
            }
    }
}

bool WriteColorSet(const DataRoot& root, int set) {
    fs::path file = root.Resolve(kFile1);
    std::vector<std::string> lines = ReadLines(file);
    std::string first = "0x0100:" + ColorSetCode(set);
    if (lines.empty())
        lines = {first, std::string(kEnd)};
    else
        lines[0] = first;
    return WriteLinesTo(file, lines);
}

bool WriteRoundRange(const DataRoot& root, int pool, int newest, int oldest) {
    static const char* const kNewest[] = {"0x0200", "0x0300", "0x0400"};
    static const char* const kOldest[] = {"0x0500", "0x0600", "0x0700"};
    if (pool < 1 || pool > 3) return false;
    const int p = pool - 1;
    fs::path file = root.Resolve(kFile1);
    std::vector<std::string> lines = ReadLines(file);
    if (lines.empty()) lines = {"0x0100:" + ColorSetCode(1), std::string(kEnd)};
    if (lines.size() < 2) lines.emplace_back(kEnd);

    auto isRoundKey = [](const std::string& line) {
        std::string key = SplitKey(line).first;
        for (int i = 0; i < 3; ++i)
            if (key == kNewest[i] || key == kOldest[i]) return true;
        return false;
    };
    auto replaceValue = [&](std::string& line) {
        std::string key = SplitKey(line).first;
        if (key == kNewest[p]) line = key + ":" + IntToStr(newest);
        if (key == kOldest[p]) line = key + ":" + IntToStr(oldest);
    };

    std::vector<std::string> out{lines[0]};
    if (!isRoundKey(lines[1])) {
        // No round keys yet (line 2 is "F9"): all six after line 1.
        for (int i = 0; i < 3; ++i) out.push_back(std::string(kNewest[i]) + ":" + IntToStr(i == p ? newest : 1000));
        for (int i = 0; i < 3; ++i) out.push_back(std::string(kOldest[i]) + ":" + IntToStr(i == p ? oldest : 0));
        out.insert(out.end(), lines.begin() + 1, lines.end());
    } else if (isRoundKey(lines[1]) && lines.size() > 4 && lines[4] == kEnd) {
        // The three newest keys only: rewrite them, add the oldest keys.
        for (size_t i = 1; i < 4; ++i) {
            out.push_back(lines[i]);
            replaceValue(out.back());
        }
        for (int i = 0; i < 3; ++i) out.push_back(std::string(kOldest[i]) + ":" + IntToStr(i == p ? oldest : 0));
        out.insert(out.end(), lines.begin() + 4, lines.end());
    } else {
        for (size_t i = 1; i < lines.size(); ++i) {
            out.push_back(lines[i]);
            if (i <= 6) replaceValue(out.back());
        }
    }
    return WriteLinesTo(file, out);
}

bool WriteDisplayForm(const DataRoot& root, int item) { return WriteGroup(root, kFile1, {{"0x1000", IntToStr(item)}}); }

bool WriteImportChoices(const DataRoot& root, int browser, int browser2, int web) {
    return WriteGroup(root, kFile1,
                      {{"0x1500", IntToStr(browser)}, {"0x1600", IntToStr(browser2)}, {"0x1700", IntToStr(web)}});
}

bool WriteLeagueStyle(const DataRoot& root, int item) { return WriteGroup(root, kFile1, {{"0x2000", IntToStr(item)}}); }

bool WriteHitRates(const DataRoot& root, const std::array<int, 4>& r) {
    return WriteGroup(root, kFile2,
                      {{"0x0100", IntToStr(r[0])}, {"0x0200", IntToStr(r[1])}, {"0x0300", IntToStr(r[2])},
                       {"0x0400", IntToStr(r[3])}});
}

}  // namespace ks
