/*
 * Reads and writes whole text files, and splits and joins their lines and comma-ended fields.
 * ReadWholeFile returns the bytes unchanged. LineReader and FieldReader then hand out views into
 * that buffer, so the buffer must outlive them. WriteFileAtomic writes a temporary file, named by
 * TemporaryNameFor, in the target's folder and then renames it over the target. The read log and
 * the save-step hook are process-wide pointers that stay set until cleared with null.
 */
#include "store/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/ReadLog.h"

namespace ks {

namespace {
// Set by SetReadLog; the vector belongs to the caller and must stay alive while it is set.
std::vector<fs::path>* g_readLog = nullptr;
}  // namespace

void SetReadLog(std::vector<fs::path>* log) { g_readLog = log; }

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    // Logged before opening, so a missing or unreadable file is listed too.
    if (g_readLog) g_readLog->push_back(file);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Closes the descriptor on every return below, the failed fstat included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // A directory can be opened read-only, so fstat is the step that refuses it.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    // One read of the size the file has; a file that grows meanwhile (or
    // reports no size, as some special files do) is read on to its end.
    std::string data(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0, '\0');
    size_t have = 0;
    char more[4096];
    for (;;) {
        // Into the string while it has room, then into a small buffer that
        // finds the end (or what was added since the size was taken).
        const bool room = have < data.size();
        const ssize_t n = room ? ::read(fd, data.data() + have, data.size() - have)
                               : ::read(fd, more, sizeof more);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        // Appending keeps have equal to data.size(), so once past the first size every later read
        // goes to `more`.
        if (!room) data.append(more, static_cast<size_t>(n));
        have += static_cast<size_t>(n);
    }
    // Example: a 10-byte file fills the string in one read, then a read into `more` returns 0. A
    // file that shrank to 6 bytes ends with have at 6, and resize cuts the string to that.
    data.resize(have);
    return data;
}

namespace {

// write may take fewer bytes than asked; the loop writes the rest and retries a call cut short by
// a signal.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

namespace {
SaveStepHook g_saveStep = nullptr;
}  // namespace

void SetSaveStepHook(SaveStepHook hook) { g_saveStep = hook; }
// Does nothing while no hook is set.
void SaveStep(const char* step) {
    if (g_saveStep) g_saveStep(step);
}

size_t NameMax(const fs::path& dir) {
    const long n = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no limit or the call fails; 255 is used then.
    return n > 0 ? static_cast<size_t>(n) : 255;
}

std::string TemporaryNameFor(const std::string& name, size_t nameMax) {
    // "." + name + ".XXXXXX"; a name near the limit is cut (on a UTF-8
    // character's start) so the temporary name stays within it.
    const size_t room = nameMax > 8 ? nameMax - 8 : 0;
    size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + ".XXXXXX";
}

bool IsTemporaryName(std::string_view name) {
    // Nine bytes is the shortest match, e.g. ".a.Ab12cd": the leading dot, one name byte, a dot
    // and six characters.
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
    for (char c : name.substr(name.size() - 6))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool WriteFileAtomic(const fs::path& file, std::string_view data, std::string* error) {
    // errno must still hold the cause when fail runs, which is why the cleanup paths below save
    // and restore it around close and unlink.
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    const std::string name = file.filename().string();
    const size_t nameMax = NameMax(dir);
    if (name.size() > nameMax) {
        errno = ENAMETOOLONG;
        return fail("cannot create the file");
    }
    std::string tmpl = (dir / TemporaryNameFor(name, nameMax)).string();
    // mkstemp fills in the Xs in place and creates the file exclusively; since it sits in the
    // target's folder, the rename below stays on one file system.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail("cannot create a temporary file");
    // Keep the permissions of the file being replaced; a new file gets the
    // usual 0666 less the umask instead of mkstemp's 0600.
    struct stat st;
    mode_t mode;
    if (::stat(file.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put straight back.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    // fsync comes before the rename, so the content is on disk before the name points to it.
    if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot write");
    }
    // close can report a write error that surfaced late, so its failure also removes the temporary
    // file.
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot write");
    }
    SaveStep("rename");
    if (::rename(tmpl.c_str(), file.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot replace the file");
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // A failed open or fsync of the folder does not fail the save, because the file is already
    // replaced.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t n = 0;
    // Two bytes per line for CR LF. Example: {"a", "bc"} gives "a\r\nbc\r\n", 7 bytes; no lines
    // give an empty string.
    for (const auto& l : lines) n += l.size() + 2;
    std::string out;
    out.reserve(n);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// Example: {"a", "b"} gives "a,b,"; no fields give an empty string.
std::string JoinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields) {
        out += f;
        out += ',';
    }
    return out;
}

bool LineReader::Next(std::string_view& line) {
    // A NUL at the start of a line ends the reading. pos_ stays on it, so Position() is then below
    // the buffer's size.
    if (pos_ >= buf_.size() || buf_[pos_] == '\0') return false;
    size_t end = pos_;
    while (end < buf_.size() && buf_[end] != '\r' && buf_[end] != '\n' && buf_[end] != '\0') ++end;
    line = buf_.substr(pos_, end - pos_);
    pos_ = end;
    // One CR, then one LF: "a\r\n\r\nb" gives "a", "", "b", and a bare CR or a bare LF ends a line
    // on its own.
    if (pos_ < buf_.size() && buf_[pos_] == '\r') ++pos_;
    if (pos_ < buf_.size() && buf_[pos_] == '\n') ++pos_;
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view buffer) {
    std::vector<std::string_view> lines;
    LineReader r(buffer);
    std::string_view l;
    while (r.Next(l)) lines.push_back(l);
    return lines;
}

std::string_view FieldReader::Next() {
    if (pos_ >= line_.size()) {
        pos_ = line_.size() + 1;
        return {};
    }
    size_t end = line_.find(',', pos_);
    if (end == std::string_view::npos) end = line_.size();
    std::string_view f = line_.substr(pos_, end - pos_);
    // pos_ lands past the comma. After a trailing comma it equals the size, so "a,b," gives two
    // fields and no empty third, while "a,,b" gives "a", "", "b".
    pos_ = end + 1;
    return f;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    FieldReader r(line);
    while (!r.AtEnd()) fields.push_back(r.Next());
    return fields;
}

bool LoadTextFile(Host& host, const fs::path& file, const fs::path& folder, std::string& dest) {
    std::error_code ec;
    // The folder is checked first so the message names what is missing, and a file-system error
    // counts as missing. `dest` keeps its old content whenever false is returned.
    if (!fs::is_directory(folder, ec)) {
        host.ShowMessage(Sj(msg::kNoFolder));
        return false;
    }
    if (!fs::is_regular_file(file, ec)) {
        host.ShowMessage(Sj(msg::kNoFile));
        return false;
    }
    auto data = ReadWholeFile(file);
    // A file that exists but cannot be read gets the same message as a missing one.
    if (!data) {
        host.ShowMessage(Sj(msg::kNoFile));
        return false;
    }
    dest = std::move(*data);
    return true;
}

std::string StopsEarlyMessage(std::string_view name) {
    // The name is put in unchanged between the message texts, so it must already be CP932.
    return Sj("「") + std::string(name) +
           Sj("」は途中に読み込めない文字（NUL）があるため、ファイル全体を書き戻せません。"
              "書き込みを中止しました。");
}

bool ConfirmOverwrite(Host& host) {
    // True for Yes.
    return host.AskYesNo(Sj(msg::kWarningCaption), Sj(msg::kOverwrite));
}

std::optional<fs::path> ChooseSaveFile(Host& host, const fs::path& folder,
                                       const std::string& proposedName) {
    for (;;) {
        auto chosen = host.SaveDialog(folder, proposedName);
        if (!chosen) return std::nullopt;
        std::error_code ec;
        // Works like ChooseTxtSaveFile, but the chosen name is taken as it is.
        if (!fs::exists(*chosen, ec) || ConfirmOverwrite(host)) return chosen;
    }
}

}  // namespace ks
