// The write gate: every kind of file refuses a bad cell, a path out of its
// folder, a file changed since it was shown and a short sheet, naming what
// is wrong and leaving the disk as it was; a good write passes.
#include <map>

#include "TestSupport.h"
#include "core/Convert.h"
#include "demo/DemoData.h"
#include "demo/RichDemo.h"
#include "store/DataRoot.h"
#include "store/WriteGate.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Every file below `dir` with its bytes (a folder as an empty entry).
std::map<fs::path, std::string> Snapshot(const fs::path& dir) {
    std::map<fs::path, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_symlink() || e.is_directory())
            files[e.path()] = e.is_symlink() ? "->" + fs::read_symlink(e.path()).string() : "/";
        else
            files[e.path()] = ReadBytes(e.path());
    }
    return files;
}

// A kind with a file of it in place and a good record; `text` is a column
// that holds text, `number` one that holds a number (-1: none).
struct KindRow {
    FileKind kind;
    const char* file;  // below the data root
    std::vector<const char*> record;
    int text;
    int number;
    bool sheet;  // saved from a sheet
};

const KindRow kKinds[] = {
    {FileKind::ClubMatches,
     "Data/Data_Team/Games/鹿島.txt",
     {"2024", "03", "01", "浦和", "2", "1", "○", "J1", "カシマ", "12"},
     3,
     4,
     false},
    {FileKind::NationalMatches,
     "Data/Data_World/日本.txt",
     {"2024", "03", "21", "韓国", "1", "1", "△", "親善", "横浜", "無"},
     3,
     5,
     false},
    {FileKind::SeasonArchive,
     "Data/Data_Team/Games/Old/鹿島2023.txt",
     {"2023", "11", "02", "浦和", "0", "1", "×", "J1", "カシマ", "8"},
     8,
     2,
     false},
    {FileKind::TotoRound, "Data/Data_Toto/toto第1回.txt", {"鹿島", "浦和", "1"}, 0, -1, false},
    {FileKind::MiniTotoRound, "Data/Data_MiniToto/mini第1回.txt", {"鹿島", "浦和"}, 1, -1, false},
    {FileKind::Goal3Round, "Data/Data_TotoGoal/Goal第1回.txt", {"鹿島", "2"}, 0, -1, false},
    {FileKind::Plan, "Data/Data_Toto/toto第1回.plan", {"1", "0"}, 0, -1, false},
    {FileKind::IncomeBook,
     "Data/Data_Toto/Income/2024.txt",
     {"第1回", "300", "0", "0", "0", "0", "0", "0", "0", "-300"},
     0,
     1,
     true},
    {FileKind::Registry, "Data/Data_Category/J1.txt", {"鹿島"}, 0, -1, false},
    {FileKind::Stadiums, "Data/Data_Studium/Studium.txt", {"カシマ", "鹿島"}, 0, -1, false},
    {FileKind::ImportNames,
     "Data/Data_Search/J_League.txt",
     {"鹿島アントラーズ", "鹿島"},
     1,
     -1,
     false},
    {FileKind::Settings, "Setting/Setting.dat", {"0x1000:2"}, 0, -1, false},
    {FileKind::Standings, "Data/Data_Result/J1/2024.txt", {"1", "鹿島", "30"}, 1, -1, true},
    {FileKind::LeagueRecords,
     "Data/Data_Rank/J1/Record1.txt",
     {"1:位 鹿島  優勝:8回"},
     0,
     -1,
     false},
    {FileKind::NationalLeaders, "Data/Data_World/TotalData1.txt", {"日本", "7"}, 0, -1, false},
    {FileKind::ClubHistory, "Data/Data_Toto/TotalToto.txt", {"鹿島80%"}, 0, -1, false},
    {FileKind::SheetSave,
     "Data/Data_Team/Games/浦和.txt",
     {"2024", "03", "01", "鹿島", "1", "2", "×", "J1", "埼玉", "10"},
     3,
     0,
     true},
};

enum class Fault {
    None,
    Separator,
    Nul,
    Cr,
    Lf,
    CrLf,
    NotCp932,
    Number,
    OutOfFolder,
    ThroughLink,
    Stale,
    ShortSheet
};

struct FaultCase {
    Fault fault;
    const char* what;
};

const FaultCase kFaults[] = {
    {Fault::Separator, "separator in a field"},
    {Fault::Nul, "NUL in a field"},
    {Fault::Cr, "CR in a field"},
    {Fault::Lf, "LF in a field"},
    {Fault::CrLf, "CR LF in a field"},
    {Fault::NotCp932, "bytes that are no CP932"},
    {Fault::Number, "text in a number column"},
    {Fault::OutOfFolder, "a dialog path out of the folder"},
    {Fault::ThroughLink, "a dialog path through a link out of the folder"},
    {Fault::Stale, "a file changed since it was shown"},
    {Fault::ShortSheet, "a sheet row left out"},
};

// One write of `row`'s kind with `fault`, laid out in `base`: the kind's
// file in place below "root" with the old content, a folder "outside" the
// data root, and the write as a caller would make it.
class Trial {
  public:
    Trial(const fs::path& base, const KindRow& row, Fault fault)
        : root_(base / "root"), file_(root_.Root() / row.file), write_(row.kind, file_, {}) {
        WriteBytes(file_, kBefore);
        fs::create_directories(base / "outside");
        fs::create_directories(root_.Root() / "Setting");

        std::vector<std::string> fields;
        for (const char* f : row.record) fields.push_back(Sj(f));
        std::string& text = fields[row.text];
        switch (fault) {
            case Fault::Separator:
                text += std::string(1, RuleOf(row.kind).separator) + "x";
                break;
            case Fault::Nul:
                text += std::string(1, '\0') + "x";
                break;
            case Fault::Cr:
                text += "\rx";
                break;
            case Fault::Lf:
                text += "\nx";
                break;
            case Fault::CrLf:
                text += "\r\nx";
                break;
            case Fault::NotCp932:
                text += "\x81\x20\xFF";
                break;
            case Fault::Number:
                fields[row.number] = "x1";
                break;
            default:
                break;
        }
        Records records(row.kind);
        for (int h = 0; h < RuleOf(row.kind).headerLines; ++h) records.Line(Sj("見出し,"));
        records.Fields(fields);
        write_ = GatedWrite(file_, records);
        if (row.sheet) write_.sheet = &rows_;
        switch (fault) {
            case Fault::OutOfFolder:
                write_.dialogRoot = &root_;
                write_.file = file_.parent_path() /
                              fs::relative(base / "outside", file_.parent_path()) / "x.txt";
                break;
            case Fault::ThroughLink:
                write_.dialogRoot = &root_;
                fs::create_directory_symlink(base / "outside", file_.parent_path() / "link");
                write_.file = file_.parent_path() / "link" / "x.txt";
                break;
            case Fault::Stale:
                write_.shown = StampOf(kBefore);
                WriteBytes(file_, kBefore + Sj("後から書いた行,") + "\r\n");
                break;
            case Fault::ShortSheet:
                rows_.written = {1, 3};
                break;
            case Fault::None:
                // A good write from the dialog, over the file as shown, with
                // a row left out and named.
                write_.dialogRoot = &root_;
                write_.shown = StampOf(kBefore);
                rows_.written = {1, 3};
                rows_.leftOut = {2};
                break;
            default:
                break;
        }
        text_ = write_.data;
    }
    const GatedWrite& Write() const { return write_; }
    const fs::path& File() const { return file_; }
    const std::string& Text() const { return text_; }

    inline static const std::string kBefore = Sj("前の内容,") + "\r\n";

  private:
    DataRoot root_;
    fs::path file_;
    SheetRows rows_{{1, 2, 3}, {1, 2, 3}, {}};
    GatedWrite write_;
    std::string text_;
};

bool IsCellFault(Fault f) { return f <= Fault::Number && f != Fault::None; }

TEST(WriteGate, EveryKindRefusesEachFaultAndLeavesTheDiskAsItWas) {
    for (const KindRow& row : kKinds) {
        const FileKindRule& rule = RuleOf(row.kind);
        const std::string kind = rule.name;
        ASSERT_EQ(rule.kind, row.kind) << kind;
        for (const FaultCase& f : kFaults) {
            if (f.fault == Fault::Separator && rule.separator == 0) continue;
            if (f.fault == Fault::Number && row.number < 0) continue;
            if (f.fault == Fault::ShortSheet && !row.sheet) continue;
            SCOPED_TRACE(kind + ": " + f.what);
            TempDir t;
            const Trial trial(t.Path(), row, f.fault);
            const std::map<fs::path, std::string> disk = Snapshot(t.Path());
            std::string message;
            EXPECT_FALSE(GateWrite(trial.Write(), &message));
            EXPECT_EQ(Snapshot(t.Path()), disk);
            ASSERT_FALSE(message.empty());
            if (IsCellFault(f.fault)) {
                // The cell is named in the program's words, 1-based.
                const int column = (f.fault == Fault::Number ? row.number : row.text) + 1;
                const std::string cell =
                    IntToStr(rule.headerLines + 1) + Sj("行目の") + IntToStr(column) + Sj("列目");
                EXPECT_NE(message.find(cell), std::string::npos) << ToUtf8(message);
            }
            if (f.fault == Fault::ShortSheet)
                EXPECT_NE(message.find(Sj("シートの2行目")), std::string::npos) << ToUtf8(message);
        }
        SCOPED_TRACE(kind + ": a good write");
        TempDir t;
        const Trial trial(t.Path(), row, Fault::None);
        std::string message;
        EXPECT_TRUE(GateWrite(trial.Write(), &message)) << ToUtf8(message);
        EXPECT_EQ(ReadBytes(trial.File()), trial.Text());
    }
}

// Files that belong together are checked whole: one bad file keeps every
// file (and the journal) off the disk.
TEST(WriteGate, AWriteTogetherWithOneBadFileWritesNone) {
    TempDir t;
    const fs::path archive = t.Path() / "Data/Data_Team/Games/Old/鹿島2023.txt";
    const fs::path current = t.Path() / "Data/Data_Team/Games/鹿島.txt";
    WriteBytes(archive, "old\r\n");
    WriteBytes(current, "current\r\n");
    const auto disk = Snapshot(t.Path());
    const std::vector<PlannedWrite> writes{
        {archive, "old\r\n", Sj(" ,日付,") + "\r\n2023,11,02,\r\n"},
        {current, "current\r\n", Sj(" ,日付,") + "\r\n2024,x3,01,\r\n"}};
    std::vector<std::string> errors;
    std::string refusal;
    const std::vector<bool> done =
        GateWriteTogether(t.Path(), "pair", writes,
                          {FileKind::SeasonArchive, FileKind::ClubMatches}, &errors, &refusal);
    EXPECT_EQ(done, (std::vector<bool>{false, false}));
    EXPECT_NE(refusal.find(Sj("2行目の2列目は数値")), std::string::npos) << ToUtf8(refusal);
    EXPECT_EQ(Snapshot(t.Path()), disk);
}

// The content check reads a file as its readers do: CR LF ends a line, a
// double-byte character may carry the separator's or backslash's byte
// values only where CP932 allows, and the header line holds no numbers.
TEST(WriteGate, ContentChecksFollowTheFormat) {
    struct Case {
        FileKind kind;
        std::string data;
        bool ok;
    } cases[] = {
        {FileKind::ClubMatches, Sj(" ,日付, ,対戦,得点,") + "\r\n", true},
        {FileKind::ClubMatches, Sj("ソニー仙台,") + "\r\n", true},  // trail byte 0x5C
        {FileKind::ClubMatches, "h\r\n2024,-1,,\r\n", true},        // empty and negative
        {FileKind::ClubMatches, "h\r\n2024,1e3,\r\n", false},
        {FileKind::ClubMatches, "h\r\n2024, +3,\r\n", true},  // as the readers take it
        {FileKind::ClubMatches, "h\r\n2024,-,\r\n", false},
        {FileKind::ClubMatches, "h\r\n2024", true},             // no last line end
        {FileKind::ClubMatches, "h\r\n2024\r", false},          // a CR alone
        {FileKind::ClubMatches, "h\r\n\x82", false},            // a lead byte at the end
        {FileKind::Settings, "0x1000:2\r\nkey:a,b\r\n", true},  // no separator to refuse
        {FileKind::Registry, "\xB1\xB2\r\n", true},             // half-width kana
        {FileKind::Registry, "\xA0\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!CheckContent(c.kind, c.data), c.ok) << RuleOf(c.kind).name << ": " << c.data;
}

// Every file the demonstration database lays has a known kind and passes
// that kind's checks: the rows never refuse what the program writes.
TEST(WriteGate, TheDemoDatabasesPassTheirKindsChecks) {
    TempDir rich, small;
    std::string error;
    ASSERT_TRUE(demo::MakeRichDemo(rich.Path(), {2010, 4, 17}, &error)) << error;
    ASSERT_TRUE(demo::MakeDemoTree(small.Path(), {2010, 4, 17}, &error)) << error;
    for (const fs::path& root : {rich.Path(), small.Path()}) {
        bool any = false;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file()) continue;
            const fs::path relative = fs::relative(e.path(), root);
            const std::optional<FileKind> kind = KindOfPath(relative);
            ASSERT_TRUE(kind) << relative;
            const auto bad = CheckContent(*kind, ReadBytes(e.path()));
            EXPECT_FALSE(bad) << relative << ": " << ToUtf8(bad.value_or(""));
            any = true;
        }
        EXPECT_TRUE(any);
    }
}

}  // namespace
}  // namespace ks
