#pragma once
// The data tree below the program's folder. Paths are written as the
// program's own texts spell them ("Data\\Data_Team\\Games\\", CP932) and
// mapped here to the disk: "\\" separates components, each component is
// found regardless of letter case ("Old" = "old"), and names are UTF-8 on
// disk while the files' contents stay CP932.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ks {

class Host;
namespace fs = std::filesystem;

// A name that comes from the user or from a file (club, country, year,
// round) may become one path component only when its file name on disk
// (the name decoded to UTF-8) holds no "/", "\\" or NUL, is not "." or ".."
// and decodes whole: bytes that are no CP932 character are refused. The
// trail byte 0x5C of a double-byte character ("ソ") is no backslash.
bool IsSafeName(std::string_view cp932Name);
// The message shown when such a name is refused (CP932).
std::string UnsafeNameMessage(std::string_view cp932Name);

class DataRoot {
  public:
    explicit DataRoot(fs::path root)
        : root_(std::move(root)),
          resolved_(std::make_shared<std::unordered_map<std::string, fs::path>>()) {}
    const fs::path& Root() const { return root_; }

    // A fixed path of the program (CP932, "\\"-separated, relative to the
    // root). Existing components are matched without regard to case;
    // missing ones keep their spelling.
    fs::path Resolve(std::string_view programPath) const;
    // A file named from data inside a fixed folder: `name` (a club, a
    // country, a year ...) followed by a fixed `suffix` such as ".txt";
    // nullopt when the name is not safe to use in a path or is longer than
    // the file system takes.
    std::optional<fs::path> File(std::string_view folderPath, std::string_view name,
                                 std::string_view suffix = {}) const;

    bool FolderExists(std::string_view folderPath) const;

  private:
    fs::path root_;
    // Program paths resolved before and found then (shared by copies).
    std::shared_ptr<std::unordered_map<std::string, fs::path>> resolved_;
};

// The folder of the running executable.
fs::path ExecutableFolder();

// A running session on a data root: its marker lives as long as the
// object; what sessions that are gone left half-done is put right by the
// journal of writes that belong together (store/Journal.h).
class Session {
  public:
    explicit Session(fs::path root);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What sessions that are gone left: their journals (each told to the
    // user once, then completed or undone) and the writer's temporary
    // files. Run once at start-up, before anything is read.
    void Recover(Host& host);

  private:
    fs::path root_;
    fs::path marker_;
};

}  // namespace ks
