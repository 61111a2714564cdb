#pragma once
// Text records: whole-file reads, whole-file atomic writes, CR LF after
// every line, fields each followed by a comma, no quoting, no trimming.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileStamp.h"

namespace ks {

class Host;
namespace fs = std::filesystem;

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const fs::path& file);

// Writes `data` as the file's whole new content: a temporary file in the
// same folder, flushed to disk, then renamed over the target, so a crash
// or a full disk never leaves a half-written file. False (and `error`)
// when it could not be written; the old file is then untouched.
// A name too long for the folder's file system is refused (ENAMETOOLONG)
// before anything is created.
bool WriteFileAtomic(const fs::path& file, std::string_view data, std::string* error = nullptr);

// For crash trials: called at the steps of a save where a stopped program
// leaves something behind ("rename" just before a temporary file replaces
// its target, "remove" just before a journal is removed). Null: none.
using SaveStepHook = void (*)(const char* step);
void SetSaveStepHook(SaveStepHook hook);
void SaveStep(const char* step);

// The longest file name the file system of `dir` takes.
size_t NameMax(const fs::path& dir);
// The pattern of the writer's temporary file for `name` in a folder whose
// names may be `nameMax` bytes long: "." + name + ".XXXXXX", the name cut
// when it would not fit.
std::string TemporaryNameFor(const std::string& name, size_t nameMax);
// Whether a file name has the shape of the writer's temporary files
// (".", anything, ".", six letters or digits).
bool IsTemporaryName(std::string_view name);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);
// Fields each followed by a comma: "a,b,c,".
std::string JoinFields(const std::vector<std::string>& fields);

// Lines of a loaded buffer: each line up to its CR (a bare LF also ends a
// line), stepping over CR LF. A last line without CR LF is a line too;
// reading stops at the end or at a NUL byte.
class LineReader {
  public:
    explicit LineReader(std::string_view buffer) : buf_(buffer) {}
    bool Next(std::string_view& line);
    size_t Position() const { return pos_; }

  private:
    std::string_view buf_;
    size_t pos_ = 0;
};
std::vector<std::string_view> SplitLines(std::string_view buffer);

// Fields of a line: the bytes up to the next "," (or the end), stepping
// over the comma.
class FieldReader {
  public:
    explicit FieldReader(std::string_view line) : line_(line) {}
    bool AtEnd() const { return pos_ >= line_.size(); }
    std::string_view Next();

  private:
    std::string_view line_;
    size_t pos_ = 0;
};
std::vector<std::string_view> SplitFields(std::string_view line);

// "「NAME」は途中に読み込めない文字（NUL）があるため、書き換えられません。..."
std::string StopsEarlyMessage(std::string_view cp932FileName);

// Checks the folder, then the file: "ディレクトリが存在しません。" or
// "ファイルが存在しません。" and false; else the whole file in `dest`.
bool LoadTextFile(Host& host, const fs::path& file, const fs::path& folder, std::string& dest);

// "同じ名前のファイルが存在します。上書き保存しますか？" captioned "警告".
bool ConfirmOverwrite(Host& host);

// The save dialog with the overwrite prompt: an existing file needs a Yes,
// a No opens the dialog again; nullopt when the dialog is cancelled.
std::optional<fs::path> ChooseSaveFile(Host& host, const fs::path& folder,
                                       const std::string& proposedName);

}  // namespace ks
