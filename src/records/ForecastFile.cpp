#include "records/ForecastFile.h"

#include <algorithm>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"
#include "store/DirIndex.h"
#include "store/TextFile.h"

namespace ks::records {
namespace {

const PoolInfo kPools[] = {
    {"Data\\Data_Toto\\", "", "toto", 13, 3, 81},
    {"Data\\Data_MiniToto\\", "mini", "mini", 10, 3, 101},
    {"Data\\Data_TotoGoal\\", "Goal", "Goal", 6, 4, 101},
};

constexpr const char* kMatchTitle =
    "カテゴリー,ホーム,アウェイ,90分勝,引き分け,90分負,スコア,結果,";
constexpr const char* kGoalTitle = "カテゴリー,対戦チーム,0点,1点,2点,3点,スコア,結果,";
constexpr const char* kBlankLine = " , , , , , , , ,";

std::string OrBlank(const std::string& text) { return text.empty() ? " " : text; }

std::vector<std::string> LineFields(Pool pool, const PickLine& l) {
    static const std::string mark = Sj("○");
    std::vector<std::string> fields{l.category, l.home};
    if (pool != Pool::Goal3) fields.push_back(l.away);
    for (bool p : l.picks) fields.push_back(p ? mark : " ");
    fields.push_back(OrBlank(l.score));
    fields.push_back(OrBlank(l.mark));
    return fields;
}

// "的中数,9/13, ,的中率,69%, , , ," (toto and GOAL3), or with the sheet's
// name before each half (mini toto).
std::vector<std::string> SummaryFields(const HitSummary& s, const char* sheet) {
    if (sheet) return {sheet, Sj("的中数"), s.count, " ", sheet, Sj("的中率"), s.rate, " "};
    return {Sj("的中数"), s.count, " ", Sj("的中率"), s.rate, " ", " ", " "};
}

// The field after `label` on a summary line ("的中数" -> "9/13").
std::string FieldAfter(const std::vector<std::string_view>& fields, std::string_view label) {
    for (size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == label) return std::string(fields[i + 1]);
    return {};
}

HitSummary ParseSummary(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    static const std::string count = Sj("的中数"), rate = Sj("的中率");
    return {FieldAfter(fields, count), FieldAfter(fields, rate)};
}

PickLine ParseLine(Pool pool, std::string_view line) {
    const PoolInfo& info = InfoOf(pool);
    std::vector<std::string_view> f = SplitFields(line);
    auto field = [&](size_t i) { return i < f.size() ? std::string(f[i]) : std::string(); };
    static const std::string mark = Sj("○");
    PickLine l;
    size_t i = 0;
    l.category = field(i++);
    l.home = field(i++);
    if (pool != Pool::Goal3) l.away = field(i++);
    l.picks.reserve(info.picks);
    for (int p = 0; p < info.picks; ++p, ++i) l.picks.push_back(i < f.size() && f[i] == mark);
    l.score = field(i++);
    if (l.score == " ") l.score.clear();
    l.mark = field(i++);
    if (l.mark == " ") l.mark.clear();
    return l;
}

}  // namespace

const PoolInfo& InfoOf(Pool pool) { return kPools[static_cast<int>(pool)]; }

bool PickLine::AnyPick() const {
    return std::find(picks.begin(), picks.end(), true) != picks.end();
}

HitSummary ForecastSummary(const std::vector<PickLine>& lines, size_t from, size_t count) {
    int picked = 0;
    for (size_t i = from; i < from + count && i < lines.size(); ++i)
        picked += lines[i].AnyPick() ? 1 : 0;
    // "?" "?/" spelled apart: "??/" would read as a trigraph.
    return {std::string("?") + "?/" + IntToStr(picked), "??%"};
}

FileKind RoundKind(Pool pool) {
    return pool == Pool::Toto   ? FileKind::TotoRound
           : pool == Pool::Mini ? FileKind::MiniTotoRound
                                : FileKind::Goal3Round;
}

Records RoundRecords(const PoolRound& r) {
    const PoolInfo& info = InfoOf(r.pool);
    Records out(RoundKind(r.pool));
    out.Fields({info.tag, Sj("第") + r.round + Sj("回"), " ", " ", " ", " ", " ", " "});
    out.Line(Sj(r.pool == Pool::Goal3 ? kGoalTitle : kMatchTitle));
    auto summary = [&](size_t k) { return k < r.summaries.size() ? r.summaries[k] : HitSummary{}; };
    auto line = [&](int i) {
        out.Fields(
            LineFields(r.pool, i < static_cast<int>(r.lines.size()) ? r.lines[i] : PickLine{}));
    };
    switch (r.pool) {
        case Pool::Toto:
            for (int i = 0; i < 13; ++i) line(i);
            out.Line(kBlankLine);
            out.Fields(SummaryFields(summary(0), nullptr));
            break;
        case Pool::Mini:
            for (int i = 0; i < 5; ++i) line(i);
            out.Fields(SummaryFields(summary(0), "miniA"));
            for (int i = 5; i < 10; ++i) line(i);
            out.Fields(SummaryFields(summary(1), "miniB"));
            break;
        case Pool::Goal3:
            for (int i = 0; i < 6; ++i) line(i);
            out.Fields(SummaryFields(summary(0), nullptr));
            break;
    }
    return out;
}

std::string FormatRound(const PoolRound& r) { return RoundRecords(r).Text(); }

std::optional<PoolRound> ParseRound(Pool pool, std::string_view data) {
    const PoolInfo& info = InfoOf(pool);
    if (data.substr(0, 4) != info.tag) return std::nullopt;
    PoolRound r;
    r.pool = pool;
    // "tag,第" is seven bytes; the round is the digits after it, up to "回".
    for (size_t i = 7; i < data.size() && i < 11 && data[i] >= '0' && data[i] <= '9'; ++i)
        r.round += data[i];

    const std::vector<std::string_view> lines = SplitLines(data);
    auto at = [&](size_t n) { return n < lines.size() ? lines[n] : std::string_view(); };
    // Lines 3 on (index 2): the match lines, with the summaries where each
    // sheet ends.
    size_t n = 2;
    r.lines.reserve(13);
    auto readLines = [&](int count) {
        for (int i = 0; i < count; ++i) r.lines.push_back(ParseLine(pool, at(n++)));
    };
    switch (pool) {
        case Pool::Toto:
            readLines(13);
            ++n;  // the blank line
            r.summaries.push_back(ParseSummary(at(n)));
            break;
        case Pool::Mini:
            readLines(5);
            r.summaries.push_back(ParseSummary(at(n++)));
            readLines(5);
            r.summaries.push_back(ParseSummary(at(n)));
            break;
        case Pool::Goal3:
            readLines(6);
            r.summaries.push_back(ParseSummary(at(n)));
            break;
    }
    return r;
}

std::string RoundName(Pool pool, int round) {
    return std::string(InfoOf(pool).prefix) + Sj("第") + IntToStr(round) + Sj("回");
}

std::vector<std::pair<int, fs::path>> ListRoundFiles(const fs::path& folder, Pool pool, int lowest,
                                                     int highest) {
    // "第" and "回" as UTF-8 on disk, the prefix in any letter case.
    const std::string prefix = AsciiLower(std::string(InfoOf(pool).prefix) + "第");
    const std::string_view suffix = "回.txt";
    auto foldedEqual = [](std::string_view a, std::string_view lower) {
        for (size_t i = 0; i < lower.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != lower[i]) return false;
        }
        return true;
    };
    std::vector<std::pair<int, fs::path>> files;
    const std::shared_ptr<const DirListing> listing = ListFolder(folder);
    for (const auto& [name, entry] : listing->exact) {
        if (name.size() <= prefix.size() + suffix.size() || !foldedEqual(name, prefix) ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string_view digits = std::string_view(name).substr(
            prefix.size(), name.size() - prefix.size() - suffix.size());
        // The number as the save writes it: digits, no leading zero.
        if (digits.size() > 9 || (digits[0] == '0' && digits.size() > 1) ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int n = StrToInt(digits);
        if (n >= lowest && n <= highest) files.emplace_back(n, entry.path);
    }
    return files;
}

std::vector<std::pair<int, fs::path>> RoundFilesBetween(const DataRoot& root, Pool pool, int newest,
                                                        int lowest, size_t limit) {
    std::vector<std::pair<int, fs::path>> rounds =
        ListRoundFiles(root.Resolve(InfoOf(pool).folder), pool, lowest, newest);
    std::sort(rounds.begin(), rounds.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Two spellings of one round (第5回 and 第5回 in another letter case of
    // the prefix) count once.
    rounds.erase(std::unique(rounds.begin(), rounds.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 rounds.end());
    if (rounds.size() > limit) rounds.resize(limit);
    return rounds;
}

RoundScan ScanRounds(const DataRoot& root, Pool pool, int newest, int oldest) {
    RoundScan scan;
    const auto rounds = RoundFilesBetween(root, pool, newest, std::max(oldest, 1),
                                          static_cast<size_t>(InfoOf(pool).listCap));
    for (const auto& [n, path] : rounds) scan.names.push_back(RoundName(pool, n));
    if (!rounds.empty()) {
        scan.highest = rounds.front().first;
        scan.lowest = rounds.back().first;
    }
    return scan;
}

std::optional<fs::path> ChooseRoundSaveFile(Host& host, const fs::path& folder,
                                            const std::string& proposed) {
    std::error_code ec;
    const fs::path home = fs::weakly_canonical(folder, ec);
    for (;;) {
        std::optional<fs::path> chosen = host.SaveDialog(folder, proposed);
        if (!chosen) return std::nullopt;
        fs::path file = *chosen;
        if (file.filename().empty()) {
            file = file.parent_path().empty() ? folder : file.parent_path();
            file /= "new_toto_data.txt";
        } else {
            const std::string& s = file.native();
            if (s.size() < 3 || s.compare(s.size() - 3, 3, "txt") != 0) file = fs::path(s + ".txt");
        }
        // A name typed in the dialog ("..\\x", an absolute path) never leads
        // out of the pool's folder.
        const fs::path name = file.filename();
        if (name == "." || name == ".." || fs::weakly_canonical(file.parent_path(), ec) != home) {
            host.ShowMessage(Sj("保存先は「") + FromUtf8(folder.filename().string()).value_or("") +
                             Sj("」フォルダの中のファイルに限ります。"));
            continue;
        }
        if (!fs::exists(file, ec) || ConfirmOverwrite(host)) return file;
    }
}

}  // namespace ks::records
