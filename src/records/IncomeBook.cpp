#include "records/IncomeBook.h"

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "store/DirIndex.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::records {
namespace {

// The title line the entry writes into a new book, in its two halves.
constexpr const char* kEntryTitle =
    "回,toto購入金額,toto当選金額,miniA購入金額,miniA当選金額,"
    "miniB購入金額,miniB当選金額,GOAL3購入金額,GOAL3当選金額,収支,";
// The column titles of the view when there is no book.
const char* const kColumnTitles[DataSheet::kColumns] = {"回",
                                                        "toto購入金額",
                                                        "toto当選金額",
                                                        "miniA購入金額",
                                                        "miniA当選金額",
                                                        "miniB購入金額",
                                                        "miniB当選金額",
                                                        "GOAL3購入金額",
                                                        "GOAL3当選金額",
                                                        "収支"};
const char* const kPools[] = {"toto", "miniA", "miniB", "GOAL3"};
constexpr const char* kNoBook = "データなし";
constexpr Rgb kHeaderColor{0xFF, 0xEE, 0x00};
constexpr int kNewestYear = 3000;
constexpr int kOldestYear = 2000;
constexpr int kLastRow = DataSheet::kRows - 1;  // 101

bool BreaksRecord(std::string_view text) {
    return text.find_first_of(",\r\n") != std::string::npos;
}

void PaintHeader(DataSheet& sheet) {
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.background = kHeaderColor;
        cell.bold = true;
    }
    sheet.Touch();
}

// The round number of a round cell: "第<n>回", or the bare number; nullopt
// for any other text.
std::optional<int> TryRoundNumber(std::string_view s) {
    const std::string first = Sj("第"), last = Sj("回");
    if (s.starts_with(first)) s.remove_prefix(first.size());
    // "回" found at a character boundary, not inside another character.
    for (size_t i = 0; i < s.size(); i += IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1)
        if (s.substr(i).starts_with(last)) {
            if (i + last.size() != s.size()) break;  // text after "回"
            s = s.substr(0, i);
            break;
        }
    int n = 0;
    if (!TryStrToInt(s, n)) return std::nullopt;
    return n;
}

// The same, a text that is no round throwing ConversionError naming the
// whole cell.
int RoundNumber(const std::string& cell) {
    const std::optional<int> n = TryRoundNumber(cell);
    if (!n) throw ConversionError(cell);
    return *n;
}

// Whether a book's round cell names the round typed on the entry panel:
// the same number ("第5回" and "05"), or the same text.
bool SameRound(std::string_view cell, const std::string& typed) {
    if (cell == Sj("第") + typed + Sj("回")) return true;
    const std::optional<int> a = TryRoundNumber(cell), b = TryRoundNumber(typed);
    return a && b && *a == *b;
}

}  // namespace

std::string IncomeBookName(std::string_view year) { return std::string(year) + Sj("年度収支"); }

std::string IncomeLine(const IncomeEntry& entry) {
    long long balance = 0;
    for (size_t i = 0; i < entry.amounts.size(); ++i) {
        const long long v = StrToInt(entry.amounts[i]);
        balance += i % 2 == 0 ? -v : v;  // stakes, then winnings
    }
    std::vector<std::string> fields{Sj("第") + entry.round + Sj("回")};
    fields.insert(fields.end(), entry.amounts.begin(), entry.amounts.end());
    fields.push_back(IntToStr(balance));
    return JoinFields(fields);
}

IncomeWrite AddIncomeEntry(Host& host, const DataRoot& root, std::string_view year,
                           const IncomeEntry& entry) {
    const std::string name = IncomeBookName(year) + ".txt";
    const std::optional<fs::path> file = root.File(kIncomeFolder, IncomeBookName(year), ".txt");
    if (!file) {
        host.ShowMessage(UnsafeNameMessage(year));
        return IncomeWrite::Refused;
    }
    // A comma or line break would split the record into fields or lines of
    // its own.
    std::vector<const std::string*> typed{&entry.round};
    for (const std::string& a : entry.amounts) typed.push_back(&a);
    for (const std::string* text : typed) {
        if (!BreaksRecord(*text)) continue;
        std::string shown;
        for (char c : *text) shown += (c == '\r' || c == '\n') ? ' ' : c;
        host.ShowMessage(
            Sj("「") + shown +
            Sj("」にはカンマ（,）や改行を使えません。収支データを書き込みませんでした。"));
        return IncomeWrite::Refused;
    }
    const std::string line = IncomeLine(entry);

    std::error_code ec;
    const bool exists = fs::exists(*file, ec);
    std::string current;
    if (exists) {
        std::optional<std::string> data;
        if (fs::is_regular_file(*file, ec)) data = ReadWholeFile(*file);
        if (!data) {
            host.ShowMessage(Sj("「") + name +
                             Sj("」を読み込めませんでした。書込みを中断します。"));
            return IncomeWrite::Failed;
        }
        // The lines end at a NUL byte: rewriting them would cut the book there.
        if (StopsEarly(*data)) {
            host.ShowMessage(StopsEarlyMessage(name));
            return IncomeWrite::Refused;
        }
        current = std::move(*data);
    }

    // The round already in the book: its row is replaced in its place, as
    // the question says, so that the round is not counted twice.
    const std::vector<std::string_view> lines = SplitLines(current);
    size_t same = 0;
    for (size_t i = 1; i < lines.size() && same == 0; ++i)
        if (SameRound(FieldReader(lines[i]).Next(), entry.round)) same = i;

    const std::string caption = Sj(msg::kWarningCaption);
    if (same > 0) {
        const std::string_view old = lines[same];
        if (!host.AskYesNo(caption, name + Sj("には") + std::string(FieldReader(old).Next()) +
                                        Sj("の収支がすでにあります（") + std::string(old) +
                                        Sj("）。入力した内容に置き換えますか？"))) {
            host.ShowMessage(Sj("ファイルの書込みを中断します。"));
            return IncomeWrite::Declined;
        }
    } else if (exists) {
        if (!host.AskYesNo(caption, name + Sj("ファイルが存在します。上書き保存しますか？"))) {
            host.ShowMessage(Sj("ファイルの書込みを中断します。"));
            return IncomeWrite::Declined;
        }
    } else if (!host.AskYesNo(caption, name + Sj("ファイルがありません。作成しますか？"))) {
        host.ShowMessage(Sj("ファイルの作成および書込みを中断します。"));
        return IncomeWrite::Declined;
    }

    // The book's own title line stays; a new or empty book gets the entry's.
    std::vector<std::string> out;
    out.reserve(lines.size() + 2);
    out.push_back(lines.empty() ? Sj(kEntryTitle) : std::string(lines[0]));
    if (same == 0) out.push_back(line);
    for (size_t i = 1; i < lines.size(); ++i)
        out.push_back(i == same ? line : std::string(lines[i]));
    fs::create_directories(file->parent_path(), ec);
    if (!GateWrite(host, GatedWrite(FileKind::IncomeBook, *file, JoinLines(out)),
                   Sj(msg::kWriteFailed))) {
        return IncomeWrite::Failed;
    }
    return IncomeWrite::Written;
}

std::vector<std::string> IncomeYearList(const DataRoot& root) {
    std::vector<std::string> items{Sj("収支データ")};
    // One look at the folder for the thousand years.
    const std::shared_ptr<const DirListing> listing = ListFolder(root.Resolve(kIncomeFolder));
    if (listing->exists) {
        for (int y = kNewestYear; y >= kOldestYear; --y) {
            std::string book = IncomeBookName(IntToStr(y));
            const DirListing::Entry* e = listing->Find(ToUtf8(book + ".txt"));
            if (e && e->regular) items.push_back(std::move(book));
        }
    }
    if (items.size() == 1) items.push_back(Sj(kNoBook));
    return items;
}

IncomeBookView ShowIncomeBook(Host& host, const DataRoot& root, std::string_view item,
                              DataSheet& sheet) {
    // The sheet shows the book and nothing else: a save writes back all it
    // holds.
    sheet.ClearCells();
    IncomeBookView v;
    v.file.folder = kIncomeFolder;
    if (item == Sj(kNoBook)) {
        for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(0, c).text = Sj(kColumnTitles[c]);
        PaintHeader(sheet);
        return v;
    }
    v.file.name = std::string(item) + ".txt";
    if (auto file = root.File(kIncomeFolder, item, ".txt"); !file) {
        host.ShowMessage(UnsafeNameMessage(item));
    } else if (LoadTextFile(host, *file, root.Resolve(kIncomeFolder), v.buffer)) {
        v.loaded = true;
        v.source = *file;
        v.file.byteCount = IntToStr(static_cast<long long>(FillSheetFromBuffer(sheet, v.buffer)));
    }
    PaintHeader(sheet);
    return v;
}

stats::SummaryGrid IncomeTotals(const DataSheet& sheet) {
    long long wins[4] = {}, stakes[4] = {}, winnings[4] = {};
    for (int r = 1; r <= kLastRow && !sheet.At(r, 0).text.empty(); ++r)
        for (int p = 0; p < 4; ++p) {
            stakes[p] += StrToInt(sheet.At(r, 1 + 2 * p).text);
            const int won = StrToInt(sheet.At(r, 2 + 2 * p).text);
            winnings[p] += won;
            // Nothing won is no win, however the 0 is written.
            if (won != 0) ++wins[p];
        }
    stats::SummaryGrid g;
    const char* const titles[] = {"当選回", "購入金", "当選金", "収支"};
    for (int c = 0; c < 4; ++c) g[0][c + 1] = Sj(titles[c]);
    long long total[4] = {};
    for (int p = 0; p < 4; ++p) {
        const long long values[] = {wins[p], stakes[p], winnings[p], winnings[p] - stakes[p]};
        g[p + 1][0] = kPools[p];
        for (int c = 0; c < 4; ++c) {
            g[p + 1][c + 1] = IntToStr(values[c]);
            total[c] += values[c];
        }
    }
    g[6][0] = "Total";
    for (int c = 0; c < 4; ++c) g[6][c + 1] = IntToStr(total[c]);
    return g;
}

void SortIncomeSheet(DataSheet& sheet) {
    // Rows with an empty round cell never move, so the pairs compared are
    // the same in every pass: their rounds are read once, before anything
    // moves, and a bad one leaves the sheet as it was.
    auto compared = [&](int r) { return !sheet.At(r, 0).text.empty(); };
    int round[DataSheet::kRows] = {};
    for (int r = 1; r <= kLastRow; ++r)
        if (compared(r) && ((r > 1 && compared(r - 1)) || (r < kLastRow && compared(r + 1))))
            round[r] = RoundNumber(sheet.At(r, 0).text);
    // Newest round first; passes until nothing moves, so that a row far
    // from its place gets there too.
    for (bool moved = true; moved;) {
        moved = false;
        for (int r = 1; r < kLastRow; ++r) {
            if (!compared(r) || !compared(r + 1) || round[r] >= round[r + 1]) continue;
            for (int c = 0; c < DataSheet::kColumns; ++c)
                std::swap(sheet.At(r, c).text, sheet.At(r + 1, c).text);
            std::swap(round[r], round[r + 1]);
            moved = true;
        }
    }
    sheet.Touch();
}

}  // namespace ks::records
