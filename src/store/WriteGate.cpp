/*
 * Keeps one rule row per file kind and the checks made on a write before any byte reaches the
 * disk. CheckWrite runs them in a fixed order: a field flagged by Records, the content scan, then
 * the dialog path, the shown stamp and the sheet rows when the write carries them. It returns the
 * first refusal, and only when it returns nothing do GateWrite and WriteLinesFile call
 * WriteFileAtomic. GateWriteTogether scans every file's content before WriteTogether writes any,
 * and KindOfPath maps a path below the data root to its kind.
 */
#include "store/WriteGate.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Host.h"

namespace ks {
namespace {

// Sets bit c for each listed column, so Cols({0, 1, 2, 4, 5}) is 1+2+4+16+32 = 55; columns must
// stay below 32.
constexpr uint32_t Cols(std::initializer_list<int> columns) {
    uint32_t bits = 0;
    for (int c : columns) bits |= 1u << c;
    return bits;
}
constexpr uint32_t kMatchNumbers = Cols({0, 1, 2, 4, 5});               // year, month, day, goals
constexpr uint32_t kIncomeNumbers = Cols({1, 2, 3, 4, 5, 6, 7, 8, 9});  // after "第N回"

// One row per kind, in the order of FileKind.
const FileKindRule kRules[] = {
    {FileKind::ClubMatches, "クラブの試合データ", "Data\\Data_Team\\Games\\", ',', 1,
     kMatchNumbers},
    {FileKind::NationalMatches, "代表の試合データ", "Data\\Data_World\\", ',', 1, kMatchNumbers},
    {FileKind::SeasonArchive, "過去シーズンの試合データ", "Data\\", ',', 1, kMatchNumbers},
    {FileKind::TotoRound, "totoの回データ", "Data\\Data_Toto\\", ',', 0, 0},
    {FileKind::MiniTotoRound, "mini totoの回データ", "Data\\Data_MiniToto\\", ',', 0, 0},
    {FileKind::Goal3Round, "totoGOAL3の回データ", "Data\\Data_TotoGoal\\", ',', 0, 0},
    {FileKind::Plan, "購入プラン", "Data\\", ',', 0, 0},
    {FileKind::IncomeBook, "収支データ", "Data\\Data_Toto\\Income\\", ',', 1, kIncomeNumbers},
    {FileKind::Registry, "登録データ", "Data\\", ',', 0, 0},
    {FileKind::Stadiums, "競技場データ", "Data\\Data_Studium\\", ',', 0, 0},
    {FileKind::ImportNames, "取り込み名前表", "Data\\Data_Search\\", ',', 0, 0},
    {FileKind::Settings, "設定ファイル", "Setting\\", 0, 0, 0},
    {FileKind::Standings, "順位表", "Data\\Data_Result\\", ',', 0, 0},
    {FileKind::LeagueRecords, "リーグ記録", "Data\\Data_Rank\\", 0, 0, 0},
    {FileKind::NationalLeaders, "代表の記録", "Data\\Data_World\\", ',', 0, 0},
    {FileKind::ClubHistory, "クラブ別の的中記録", "Data\\", 0, 0, 0},
    {FileKind::SheetSave, "データシート", "Data\\", ',', 1, Cols({0, 1, 2})},
};

// Shift-JIS ranges: the bytes that may follow a lead byte, and the bytes that stand alone, which
// are ASCII plus the half-width katakana block 0xA1–0xDF.
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
bool IsSingleByte(unsigned char c) { return c < 0x80 || (c >= 0xA1 && c <= 0xDF); }

// Empty, or what the readers take for an integer: blanks, a sign, digits.
bool IsNumber(std::string_view field) {
    // Blanks count only before the sign. " -12" passes, "12 " fails, and "-" or blanks alone fail
    // because no digit follows.
    if (field.empty()) return true;
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i)
        if (field[i] < '0' || field[i] > '9') return false;
    return true;
}

std::string Cell(int row, int column) {
    return IntToStr(row) + Sj("行目の") + IntToStr(column) + Sj("列目");
}

std::string Refused(const FileKindRule& rule, int row, int column, const char* what) {
    return Sj("「") + Sj(rule.name) + Sj("」の") + Cell(row, column) + Sj(what) +
           Sj("書き込みを中止しました。");
}

std::string SeparatorName(char separator) {
    return separator == ',' ? Sj("カンマ（,）") : Sj("区切り文字（") + separator + Sj("）");
}

// Both paths go through weakly_canonical, so ".." and links in their existing parts are resolved
// before comparing, and any error refuses. The file's folder must begin with every component of
// the home folder and may go deeper: home Data/Data_Studium accepts Data/Data_Studium/a/x.txt but
// not Data/x.txt.
bool Within(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    const fs::path home = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path parent = fs::weakly_canonical(file.parent_path(), ec);
    if (ec) return false;
    auto h = home.begin(), p = parent.begin();
    for (; h != home.end(); ++h, ++p) {
        // A folder spelled with a final separator ends in an empty component that no file folder
        // would match.
        if (h->empty() && std::next(h) == home.end()) break;  // a trailing "/"
        if (p == parent.end() || *h != *p) return false;
    }
    return true;
}

std::optional<std::string> CheckPath(const GatedWrite& w, const FileKindRule& rule) {
    const fs::path folder = w.dialogRoot->Resolve(rule.folder);
    const fs::path name = w.file.filename();
    const std::string cp932 = FromUtf8(name.string()).value_or(std::string());
    // The file's own name must convert to CP932 and pass IsSafeName, and its folder must lie
    // inside the kind's folder.
    if (name.empty() || !IsSafeName(cp932) || !Within(folder, w.file))
        return Sj("保存先は「") + FromUtf8(folder.filename().string()).value_or("") +
               Sj("」フォルダの中のファイルに限ります。");
    return std::nullopt;
}

std::optional<std::string> CheckStamp(const GatedWrite& w, const FileKindRule& rule) {
    const std::string name = FromUtf8(w.file.filename().string()).value_or(Sj(rule.name));
    // A file shown only in part is never written over, whatever its stamp.
    if (!w.shown->readWhole) return StopsEarlyMessage(name);
    std::error_code ec;
    std::optional<std::string> now;
    // The file is read again now; one that has gone or is no longer regular leaves now empty, and
    // the save is refused as changed.
    if (fs::is_regular_file(w.file, ec)) now = ReadWholeFile(w.file);
    if (!now || StampOf(*now) != *w.shown)
        return Sj("「") + name +
               Sj("」は表示した後で変更されています。ファイルをもう一度表示してから編集してください"
                  "。"
                  "保存を中止しました。");
    return std::nullopt;
}

std::optional<std::string> CheckSheet(const SheetRows& sheet) {
    std::string missing;
    // With shown {1, 2, 3}, written {1} and leftOut {3}, the refusal names row 2; several missing
    // rows are listed in shown order, joined by 、.
    for (int row : sheet.shown) {
        if (std::find(sheet.written.begin(), sheet.written.end(), row) != sheet.written.end() ||
            std::find(sheet.leftOut.begin(), sheet.leftOut.end(), row) != sheet.leftOut.end())
            continue;
        if (!missing.empty()) missing += Sj("、");
        missing += IntToStr(row);
    }
    if (missing.empty()) return std::nullopt;
    return Sj("シートの") + missing + Sj("行目が保存されません。保存を中止しました。");
}

}  // namespace

// Indexes the table by the enum's value, so kRules must keep FileKind's order and count.
const FileKindRule& RuleOf(FileKind kind) { return kRules[static_cast<int>(kind)]; }

std::optional<FileKind> KindOfPath(const fs::path& relative) {
    // Folders match regardless of letter case, as DataRoot finds them.
    std::vector<std::string> parts;
    for (const fs::path& part : relative) {
        std::string s = part.string();
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        parts.push_back(std::move(s));
    }
    if (parts.size() < 2) return std::nullopt;
    const std::string& file = parts.back();
    auto ext = [&](const char* e) { return relative.extension().string() == e; };
    // Anything below Setting, at any depth, is the settings kind. Below Data, an area folder and a
    // file are both needed, so Data/x.txt has no kind.
    if (parts[0] == "setting") return FileKind::Settings;
    if (parts[0] != "data" || parts.size() < 3) return std::nullopt;
    const std::string& area = parts[1];
    const bool old = parts.size() >= 4 && parts[2] == "old";
    // Data/Data_Team/Games/x.txt is a club match file; any other file in Data_Team is the registry
    // kind.
    if (area == "data_team") {
        if (parts[2] == "games") return old ? FileKind::SeasonArchive : FileKind::ClubMatches;
        return FileKind::Registry;  // Color, Name, Rank
    }
    if (area == "data_world") {
        if (old) return FileKind::SeasonArchive;
        if (file.rfind("totaldata", 0) == 0) return FileKind::NationalLeaders;
        return FileKind::NationalMatches;
    }
    if (area == "data_toto" || area == "data_minitoto" || area == "data_totogoal") {
        // The order of these tests decides overlaps: an Income folder wins over any name, and a
        // name starting with total wins over a .plan extension.
        if (parts[2] == "income") return FileKind::IncomeBook;
        if (file.rfind("total", 0) == 0) return FileKind::ClubHistory;
        if (ext(".plan")) return FileKind::Plan;
        return area == "data_toto"       ? FileKind::TotoRound
               : area == "data_minitoto" ? FileKind::MiniTotoRound
                                         : FileKind::Goal3Round;
    }
    if (area == "data_category") return FileKind::Registry;
    if (area == "data_studium") return FileKind::Stadiums;
    if (area == "data_search") return FileKind::ImportNames;
    if (area == "data_result") return FileKind::Standings;
    if (area == "data_rank") return FileKind::LeagueRecords;
    return std::nullopt;
}

// Each call is the next row, its fields counted from column 1. Only the first bad field is kept,
// and one holding both a line break and the separator is reported as a line break.
void Records::Fields(const std::vector<std::string>& fields) {
    const char sep = RuleOf(kind_).separator;
    ++rows_;
    int column = 0;
    for (const std::string& f : fields) {
        ++column;
        if (!bad_) {
            if (f.find_first_of("\r\n") != std::string::npos)
                bad_ = Cell{rows_, column, true};
            else if (sep != 0 && ContainsChar(f, sep))
                bad_ = Cell{rows_, column, false};
        }
        text_ += f;
        // The separator follows every field, the last one too, so fields a, b, c of a comma kind
        // become a,b,c, before the CR LF.
        if (sep != 0) text_ += sep;
    }
    text_ += "\r\n";
}

// The whole line counts as column 1; separators inside it are not flagged here but become field
// ends in CheckContent.
void Records::Line(std::string_view line) {
    ++rows_;
    if (!bad_ && line.find_first_of("\r\n") != std::string_view::npos) bad_ = Cell{rows_, 1, true};
    text_ += line;
    text_ += "\r\n";
}

void Records::Lines(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) Line(l);
}

std::optional<std::string> CheckContent(FileKind kind, std::string_view data) {
    // One pass over the bytes: lines end with CR LF, fields with the
    // kind's separator.
    const FileKindRule& rule = RuleOf(kind);
    int row = 1, column = 1;
    size_t fieldStart = 0;
    // In a match file, row 2 beginning 2010,3,x, fails at column 3, bit 2 of the mask, with
    // 「クラブの試合データ」の2行目の3列目は数値でなければなりません。書き込みを中止しました。
    auto numberOk = [&](size_t end) {
        // Header rows are never checked, and neither are columns past 32, which the 32-bit mask
        // cannot name.
        if (row <= rule.headerLines || column > 32) return true;
        if (!(rule.numbers & (1u << (column - 1)))) return true;
        return IsNumber(data.substr(fieldStart, end - fieldStart));
    };
    for (size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // Only CR followed by LF ends a row, after the field it closes passes the number test; a
        // lone CR or LF is refused as a line break in a field.
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            if (!numberOk(i)) return Refused(rule, row, column, "は数値でなければなりません。");
            ++i;
            ++row;
            column = 1;
            fieldStart = i + 1;
        } else if (c == '\r' || c == '\n') {
            return Refused(rule, row, column, "に改行が含まれています。");
        } else if (c == '\0') {
            return Refused(rule, row, column, "にNUL文字が含まれています。");
        } else if (rule.separator != 0 && c == static_cast<unsigned char>(rule.separator)) {
            if (!numberOk(i)) return Refused(rule, row, column, "は数値でなければなりません。");
            ++column;
            fieldStart = i + 1;
        } else if (IsLeadByte(c)) {
            if (i + 1 >= data.size() || !IsTrailByte(static_cast<unsigned char>(data[i + 1])))
                return Refused(rule, row, column, "にShift-JISで表せない文字が含まれています。");
            ++i;
        } else if (!IsSingleByte(c)) {
            return Refused(rule, row, column, "にShift-JISで表せない文字が含まれています。");
        }
    }
    // The last field may end without CR LF, so it is checked here; after a final CR LF it is empty
    // and passes.
    if (!numberOk(data.size())) return Refused(rule, row, column, "は数値でなければなりません。");
    return std::nullopt;
}

std::optional<std::string> CheckWrite(const GatedWrite& w) {
    const FileKindRule& rule = RuleOf(w.kind);
    // Checked before the scan, because a separator inside a field would shift the scan's columns,
    // while this check names the field the caller built.
    if (w.badField)
        return Sj("「") + Sj(rule.name) + Sj("」の") + Cell(w.badField->row, w.badField->column) +
               Sj("に") + (w.badField->lineBreak ? Sj("改行") : SeparatorName(rule.separator)) +
               Sj("が含まれています。書き込みを中止しました。");
    if (auto bad = CheckContent(w.kind, w.data)) return bad;
    if (w.dialogRoot)
        if (auto bad = CheckPath(w, rule)) return bad;
    if (w.shown)
        if (auto bad = CheckStamp(w, rule)) return bad;
    if (w.sheet)
        if (auto bad = CheckSheet(*w.sheet)) return bad;
    return std::nullopt;
}

bool GateWrite(const GatedWrite& w, std::string* error) {
    if (auto bad = CheckWrite(w)) {
        if (error) *error = *bad;
        return false;
    }
    return WriteFileAtomic(w.file, w.data, error);
}

bool GateWrite(Host& host, const GatedWrite& w, std::string_view failed) {
    if (auto bad = CheckWrite(w)) {
        host.ShowMessage(*bad);
        return false;
    }
    if (WriteFileAtomic(w.file, w.data)) return true;
    if (!failed.empty()) host.ShowMessage(std::string(failed));
    return false;
}

bool WriteLinesFile(FileKind kind, const fs::path& file, const std::vector<std::string>& lines,
                    std::string* error) {
    Records records(kind);
    records.Lines(lines);
    const GatedWrite write(file, records);
    if (auto bad = CheckWrite(write)) {
        if (error) *error = *bad;
        return false;
    }
    std::error_code ec;
    // Folders are made only after the checks pass, so a refused write leaves none behind; an error
    // here is ignored and left for the write to report.
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    return WriteFileAtomic(file, write.data, error);
}

std::vector<bool> GateWriteTogether(const fs::path& root, std::string_view what,
                                    const std::vector<PlannedWrite>& writes,
                                    const std::vector<FileKind>& kinds,
                                    std::vector<std::string>* errors, std::string* refusal) {
    for (size_t i = 0; i < writes.size(); ++i) {
        // Only the content is checked here; kinds.at throws std::out_of_range when kinds is
        // shorter than writes.
        if (auto bad = CheckContent(kinds.at(i), writes[i].after)) {
            if (errors) errors->assign(writes.size(), *bad);
            if (refusal) *refusal = *bad;
            return std::vector<bool>(writes.size(), false);
        }
    }
    return WriteTogether(root, what, writes, errors);
}

}  // namespace ks
