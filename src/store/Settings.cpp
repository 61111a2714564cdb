#include "store/Settings.h"

#include <utility>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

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

enum class Old { Missing, Read, Unreadable };

// The lines of a settings file that a writer is about to rewrite. A file
// that is there but cannot be read whole is Unreadable: a NUL byte ends
// every reader's view of it, and writing back what was seen would drop
// the rest, so the writers leave such a file as it is.
Old ReadForRewrite(const fs::path& file, std::vector<std::string>& lines,
                   std::string* bytes = nullptr) {
    lines.clear();
    std::error_code ec;
    if (!fs::exists(file, ec)) return Old::Missing;
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    if (!data || data->find('\0') != std::string::npos) return Old::Unreadable;
    for (auto l : SplitLines(*data)) lines.emplace_back(l);
    if (bytes) *bytes = std::move(*data);
    return Old::Read;
}

bool WriteLinesTo(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    Records records(FileKind::Settings);
    records.Lines(lines);
    return GateWrite(GatedWrite(file, records));
}

// Replaces the lines of one group of keys: lines before the group's first
// key are copied, the group is written with its new values at that place,
// its old lines are dropped, the rest is copied; a group not in the file
// goes just before "F9". A missing file gets the group and "F9".
bool WriteGroup(const DataRoot& root, const char* path, const std::vector<KeyValue>& group) {
    fs::path file = root.Resolve(path);
    std::vector<std::string> old;
    std::string oldBytes;
    const Old state = ReadForRewrite(file, old, &oldBytes);
    if (state == Old::Unreadable) return false;
    std::vector<std::string> out;
    auto groupLines = [&] {
        for (const auto& [k, v] : group) out.push_back(k + ":" + v);
    };
    auto inGroup = [&](const std::string& key) {
        for (const auto& kv : group)
            if (kv.first == key) return true;
        return false;
    };
    if (state == Old::Missing) {
        // The file holds the group alone; the colour and round-range writers
        // find their keys by name, so they add theirs without losing it.
        groupLines();
        out.emplace_back(kEnd);
        return WriteLinesTo(file, out);
    }
    bool written = false;
    for (const std::string& line : old) {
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
    // The same values again (the start-up's hit rates, most days) leave
    // the file as it is.
    if (JoinLines(out) == oldBytes) return true;
    return WriteLinesTo(file, out);
}

// The item a radio-group key stores; none (the group keeps its design
// item) when the value is no item of the group, which would otherwise leave
// the group without a selection, to be written back as -1.
std::optional<int> GroupItem(const std::string& key, std::string_view value) {
    const int item = StrToInt(value);
    if (!IsGroupItem(key, item)) return std::nullopt;
    return item;
}

}  // namespace

bool IsGroupItem(std::string_view key, int item) {
    int items = 0;
    if (key == "0x1000" || key == "0x1500" || key == "0x1600")
        items = 3;
    else if (key == "0x1700")
        items = 4;
    else if (key == "0x2000")
        items = 2;
    return item >= 0 && item < items;
}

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
    // The keys of the round numbers and of the radio groups' items.
    using Round = int SettingsValues::*;
    using Group = std::optional<int> SettingsValues::*;
    static const std::pair<const char*, Round> kRounds[] = {
        {"0x0200", &SettingsValues::totoNewest},  {"0x0300", &SettingsValues::miniNewest},
        {"0x0400", &SettingsValues::goal3Newest}, {"0x0500", &SettingsValues::totoOldest},
        {"0x0600", &SettingsValues::miniOldest},  {"0x0700", &SettingsValues::goal3Oldest}};
    static const std::pair<const char*, Group> kGroups[] = {
        {"0x1000", &SettingsValues::displayForm},
        {"0x1500", &SettingsValues::browser},
        {"0x1600", &SettingsValues::browser2},
        {"0x1700", &SettingsValues::web},
        {"0x2000", &SettingsValues::leagueStyle}};
    v.colorSet = 1;
    for (std::string_view line : SplitLines(*data)) {
        if (line == kEnd) break;
        auto [key, value] = SplitKey(line);
        if (key == "0x0100") v.colorSet = ColorSetFromCode(value);
        for (const auto& [name, round] : kRounds)
            if (key == name) v.*round = StrToInt(value);
        for (const auto& [name, group] : kGroups)
            if (key == name) v.*group = GroupItem(key, value);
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
    std::vector<std::string> lines;
    if (ReadForRewrite(file, lines) == Old::Unreadable) return false;
    std::string first = "0x0100:" + ColorSetCode(set);
    if (lines.empty()) {
        lines = {first, std::string(kEnd)};
        return WriteLinesTo(file, lines);
    }
    // The colour line is line 1 of a file that this writer or the round
    // writer made; a file a key-group writer created has none yet, and its
    // first line is another key that must stay.
    for (std::string& line : lines)
        if (SplitKey(line).first == "0x0100") {
            line = first;
            return WriteLinesTo(file, lines);
        }
    lines.insert(lines.begin(), first);
    return WriteLinesTo(file, lines);
}

bool WriteRoundRange(const DataRoot& root, int pool, int newest, int oldest) {
    static const char* const kKeys[] = {"0x0200", "0x0300", "0x0400", "0x0500", "0x0600", "0x0700"};
    if (pool < 1 || pool > 3) return false;
    const int p = pool - 1;
    fs::path file = root.Resolve(kFile1);
    std::vector<std::string> lines;
    if (ReadForRewrite(file, lines) == Old::Unreadable) return false;
    if (lines.empty()) lines = {"0x0100:" + ColorSetCode(1), std::string(kEnd)};

    // The value a key gets when it is written: the pool's own newest and
    // oldest round; a newest key of another pool that was never written
    // 1000, an oldest one 0.
    auto value = [&](int k) {
        if (k == p) return newest;
        if (k == p + 3) return oldest;
        return k < 3 ? 1000 : 0;
    };
    auto keyIndex = [](const std::string& line) {
        const std::string key = SplitKey(line).first;
        for (int k = 0; k < 6; ++k)
            if (key == kKeys[k]) return k;
        return -1;
    };

    // The keys are found by name. In a file laid out as the reader expects
    // they stand on lines 2 to 7 and are rewritten in place; keys that are
    // missing follow the last round key or, with none yet, the colour line
    // (line 1), or open a file that has no colour line.
    bool present[6] = {};
    size_t insertAt = SplitKey(lines[0]).first == "0x0100" ? 1 : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int k = keyIndex(lines[i]);
        if (k < 0) continue;
        // Every line of the pool's keys: the reader takes the last one.
        if (k == p || k == p + 3) lines[i] = std::string(kKeys[k]) + ":" + IntToStr(value(k));
        present[k] = true;
        insertAt = i + 1;
    }
    std::vector<std::string> missing;
    for (int k = 0; k < 6; ++k)
        if (!present[k]) missing.push_back(std::string(kKeys[k]) + ":" + IntToStr(value(k)));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), missing.begin(),
                 missing.end());
    return WriteLinesTo(file, lines);
}

bool WriteDisplayForm(const DataRoot& root, int item) {
    return WriteGroup(root, kFile1, {{"0x1000", IntToStr(item)}});
}

bool WriteImportChoices(const DataRoot& root, int browser, int browser2, int web) {
    return WriteGroup(
        root, kFile1,
        {{"0x1500", IntToStr(browser)}, {"0x1600", IntToStr(browser2)}, {"0x1700", IntToStr(web)}});
}

bool WriteLeagueStyle(const DataRoot& root, int item) {
    return WriteGroup(root, kFile1, {{"0x2000", IntToStr(item)}});
}

bool WriteHitRates(const DataRoot& root, const std::array<int, 4>& r) {
    return WriteGroup(root, kFile2,
                      {{"0x0100", IntToStr(r[0])},
                       {"0x0200", IntToStr(r[1])},
                       {"0x0300", IntToStr(r[2])},
                       {"0x0400", IntToStr(r[3])}});
}

}  // namespace ks
