#pragma once
// The one way the program writes a file. Every file it writes has a kind,
// and each kind a row in one table: what the file is called in messages,
// the folder a path chosen in a save dialog must stay in, the byte that
// ends each field and the columns that hold numbers. Before anything is
// written the gate checks the whole new content against its kind (no
// separator, NUL, CR or LF inside a field, only CP932 characters, numbers
// where numbers belong), a dialog's path against its folder, the file
// against the stamp of what was shown and a sheet's rows against the rows
// written; a refusal names the first bad cell and writes nothing. The
// writes themselves are WriteFileAtomic's and WriteTogether's.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/DataRoot.h"
#include "store/Journal.h"
#include "store/TextFile.h"

namespace ks {

class Host;

enum class FileKind {
    ClubMatches,      // Data_Team\Games\<club>.txt
    NationalMatches,  // Data_World\<country>.txt
    SeasonArchive,    // Games\Old\<club><year>.txt, Data_World\Old\<country><year>.txt
    TotoRound,        // Data_Toto\toto第N回.txt
    MiniTotoRound,    // Data_MiniToto\...
    Goal3Round,       // Data_TotoGoal\...
    Plan,             // a round's ticket plan beside its round file
    IncomeBook,       // Data_Toto\Income\...
    Registry,         // colours, names, ranks, league and country lists, competitions
    Stadiums,         // Data_Studium: stadiums and venues
    ImportNames,      // Data_Search: the import's name tables
    Settings,         // Setting\Setting.dat, Setting2.dat
    Standings,        // Data_Result\<league>\<year>.txt
    LeagueRecords,    // Data_Rank\<league>\...
    NationalLeaders,  // Data_World leader lists
    ClubHistory,      // a pool's club history totals
    SheetSave,        // the data-edit sheet written under a name of the user's choice
};

struct FileKindRule {
    FileKind kind;
    const char* name;    // UTF-8, as messages call it: "試合データ"
    const char* folder;  // below the data root, as the program spells paths
    char separator;      // ends each field; 0: a line is one field
    int headerLines;     // lines above the records, not checked for numbers
    uint32_t numbers;    // bit c: column c (0-based) holds a number or nothing
};
const FileKindRule& RuleOf(FileKind kind);

// The kind of a file by where it lies below the data root (`relative`,
// as on disk: "Data/Data_Team/Games/鹿島.txt"); nullopt for a place the
// program writes no file of its own.
std::optional<FileKind> KindOfPath(const fs::path& relative);

// A file's new content built from records: each field followed by its
// kind's separator, each line ended by CR LF. A field that holds the
// separator or a line break is remembered (and refused by the gate): in
// the joined text a CR LF inside a field could not be told from a line end.
class Records {
  public:
    explicit Records(FileKind kind) : kind_(kind) {}
    void Fields(const std::vector<std::string>& fields);
    // A whole line as it stands (kept from a file read, or formatted).
    void Line(std::string_view line);
    void Lines(const std::vector<std::string>& lines);
    FileKind Kind() const { return kind_; }
    const std::string& Text() const { return text_; }
    // The first field that held the separator or a line break: line and
    // column, 1-based.
    struct Cell {
        int row = 0, column = 0;
        bool lineBreak = false;
    };
    const std::optional<Cell>& BadField() const { return bad_; }

  private:
    FileKind kind_;
    std::string text_;
    int rows_ = 0;
    std::optional<Cell> bad_;
};

// The rows of a sheet a save shows, the ones it writes and the ones it
// names as left out on purpose (a row whose year was cleared, the rows
// below a standings table's end); sheet rows, 1-based. A shown row that is
// neither written nor named refuses the save, and the refusal names it.
struct SheetRows {
    std::vector<int> shown;
    std::vector<int> written;
    std::vector<int> leftOut;
};

// One file to write.
struct GatedWrite {
    FileKind kind;
    fs::path file;
    std::string data;  // the whole new content
    // A field that held its separator or a line break (Records::BadField()).
    std::optional<Records::Cell> badField;
    // The file as the user saw it: a file changed since is not written over.
    std::optional<FileStamp> shown;
    // The path came from a save dialog: it must stay inside the kind's
    // folder below `root`.
    const DataRoot* dialogRoot = nullptr;
    const SheetRows* sheet = nullptr;

    GatedWrite(FileKind k, fs::path f, std::string d)
        : kind(k), file(std::move(f)), data(std::move(d)) {}
    GatedWrite(fs::path f, const Records& records)
        : kind(records.Kind()),
          file(std::move(f)),
          data(records.Text()),
          badField(records.BadField()) {}
};

// Why the write would be refused (CP932, naming the first bad cell), or
// nullopt when it may be made.
std::optional<std::string> CheckWrite(const GatedWrite& write);
// The content check alone: `data` as a file of `kind`.
std::optional<std::string> CheckContent(FileKind kind, std::string_view data);

// Checks, then writes atomically. False with `error` holding the refusal
// or why the write failed; nothing is written when refused.
bool GateWrite(const GatedWrite& write, std::string* error = nullptr);
// The same, the refusal shown through the host, and `failed` (CP932, when
// not empty) when the write itself failed.
bool GateWrite(Host& host, const GatedWrite& write, std::string_view failed);

// Writes `lines` (each followed by CR LF) as a file of `kind` through the
// gate, making its folder first when it is missing.
bool WriteLinesFile(FileKind kind, const fs::path& file, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

// Files that belong together (WriteTogether), `kinds[i]` the kind of
// `writes[i]`: every file is checked before the first is written; a
// refusal writes none of them (all false, the refusal in `refusal` and in
// every entry of `errors`).
std::vector<bool> GateWriteTogether(const fs::path& root, std::string_view what,
                                    const std::vector<PlannedWrite>& writes,
                                    const std::vector<FileKind>& kinds,
                                    std::vector<std::string>* errors = nullptr,
                                    std::string* refusal = nullptr);

}  // namespace ks
