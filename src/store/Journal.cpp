#include "store/Journal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/TextFile.h"

namespace ks {
namespace {

constexpr std::string_view kJournalPrefix = ".kicksight-journal-";
constexpr std::string_view kSessionPrefix = ".kicksight-session-";
constexpr std::string_view kMagic = "KICKSIGHT JOURNAL 1\n";

void PutBlob(std::string& out, std::string_view bytes) {
    out += std::to_string(bytes.size());
    out += '\n';
    out += bytes;
    out += '\n';
}

std::string JournalText(const fs::path& root, std::string_view what,
                        const std::vector<PlannedWrite>& writes) {
    std::string out(kMagic);
    PutBlob(out, what);
    out += std::to_string(writes.size()) + "\n";
    for (const PlannedWrite& w : writes) {
        PutBlob(out, w.file.lexically_relative(root).generic_string());
        if (w.before) {
            PutBlob(out, *w.before);
        } else {
            out += "-1\n\n";
        }
        PutBlob(out, w.after);
    }
    out += "END\n";
    return out;
}

// Reads back what JournalText wrote.
class JournalReader {
  public:
    explicit JournalReader(std::string_view text) : text_(text) {}
    bool Magic() {
        if (text_.substr(0, kMagic.size()) != kMagic) return false;
        pos_ = kMagic.size();
        return true;
    }
    bool Number(long long& n) {
        const size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) return false;
        const auto [p, ec] = std::from_chars(text_.data() + pos_, text_.data() + end, n);
        if (ec != std::errc() || p != text_.data() + end) return false;
        pos_ = end + 1;
        return true;
    }
    // A blob; `absent` when its length is -1.
    bool Blob(std::string& out, bool* absent = nullptr) {
        long long n = 0;
        if (!Number(n)) return false;
        if (n == -1 && absent) {
            *absent = true;
            n = 0;
        } else if (n < 0) {
            return false;
        } else if (absent) {
            *absent = false;
        }
        const size_t len = static_cast<size_t>(n);
        if (len > text_.size() - pos_ || pos_ + len >= text_.size() || text_[pos_ + len] != '\n')
            return false;
        out.assign(text_.substr(pos_, len));
        pos_ += len + 1;
        return true;
    }
    bool End() const { return text_.substr(pos_) == "END\n"; }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

struct Journal {
    std::string what;
    std::vector<PlannedWrite> writes;
};

// A relative path inside the root: no root name, no "..".
bool InsideRoot(const fs::path& rel) {
    if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return false;
    for (const fs::path& part : rel)
        if (part == "..") return false;
    return true;
}

std::optional<Journal> ParseJournal(const fs::path& root, std::string_view text) {
    JournalReader r(text);
    Journal j;
    long long count = 0;
    if (!r.Magic() || !r.Blob(j.what) || !r.Number(count) || count < 0 || count > 100000)
        return std::nullopt;
    for (long long i = 0; i < count; ++i) {
        PlannedWrite w;
        std::string rel, before;
        bool absent = false;
        if (!r.Blob(rel) || !r.Blob(before, &absent) || !r.Blob(w.after)) return std::nullopt;
        const fs::path relPath(rel);
        if (!InsideRoot(relPath)) return std::nullopt;
        w.file = root / relPath;
        if (!absent) w.before = std::move(before);
        j.writes.push_back(std::move(w));
    }
    if (!r.End()) return std::nullopt;
    return j;
}

fs::path JournalPath(const fs::path& root) {
    return root / (std::string(kJournalPrefix) + std::to_string(::getpid()));
}

void RemoveDurably(const fs::path& file) {
    SaveStep("remove");
    std::error_code ec;
    fs::remove(file, ec);
    const int dfd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The process id in a marker or journal name after `prefix`; 0 when the
// name is not one of them.
pid_t PidIn(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    long long pid = 0;
    const char* first = name.data() + prefix.size();
    const auto [p, ec] = std::from_chars(first, name.data() + name.size(), pid);
    if (ec != std::errc() || p != name.data() + name.size() || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

bool Running(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

std::string Shown(const fs::path& root, const fs::path& file) {
    const std::string rel = file.lexically_relative(root).generic_string();
    return FromUtf8(rel).value_or(rel);
}

// Completes or undoes what a journal says, as the user chooses.
void Resolve(Host& host, const fs::path& root, const Journal& j) {
    std::vector<const PlannedWrite*> done, notDone, changed;
    for (const PlannedWrite& w : j.writes) {
        std::error_code ec;
        const bool exists = fs::exists(fs::symlink_status(w.file, ec));
        const std::optional<std::string> now = exists ? ReadWholeFile(w.file) : std::nullopt;
        if (exists && !now)
            changed.push_back(&w);  // there, but cannot be read
        else if (now && *now == w.after)
            done.push_back(&w);
        else if (now == w.before)
            notDone.push_back(&w);
        else
            changed.push_back(&w);
    }
    if (notDone.empty()) return;  // every file was written: only the journal was left
    auto list = [&](const std::vector<const PlannedWrite*>& ws) {
        std::string s;
        for (const PlannedWrite* w : ws) s += Sj("\n　") + Shown(root, w->file);
        return s;
    };
    std::string text =
        Sj("前回の終了時、「") + j.what + Sj("」の書き込みが途中で止まっていました。");
    if (!done.empty()) text += Sj("\n\n書き込み済みのファイル:") + list(done);
    text += Sj("\n\nまだ書き込まれていないファイル:") + list(notDone);
    if (!changed.empty())
        text += Sj("\n\nその後に変わったファイル（そのままにします）:") + list(changed);
    text +=
        Sj("\n\n残りのファイルを書き込んで完了しますか？\n（「いいえ」を選ぶと、書き込み済みのファ"
           "イルを書き込み前に戻します。）");
    const bool complete = host.AskYesNo(Sj("書き込みの再開"), text);
    bool ok = true;
    if (complete) {
        for (const PlannedWrite* w : notDone) ok = WriteFileAtomic(w->file, w->after) && ok;
    } else {
        for (const PlannedWrite* w : done) {
            if (w->before) {
                ok = WriteFileAtomic(w->file, *w->before) && ok;
            } else {
                std::error_code ec;
                ok = fs::remove(w->file, ec) && ok;
            }
        }
    }
    if (!ok) host.ShowMessage(Sj(msg::kWriteFailed));
}

// Removes the writer's temporary files below `root` (following linked
// folders, as the data may live on another disk, to a bounded depth).
void RemoveTemporaries(const fs::path& root) {
    std::error_code ec;
    fs::recursive_directory_iterator it(root,
                                        fs::directory_options::follow_directory_symlink |
                                            fs::directory_options::skip_permission_denied,
                                        ec);
    for (fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it.depth() > 8) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string name = it->path().filename().string();
        if (it.depth() == 0 && (PidIn(name, kJournalPrefix) || PidIn(name, kSessionPrefix)))
            continue;
        std::error_code fec;
        if (IsTemporaryName(name) && it->is_regular_file(fec)) fs::remove(it->path(), fec);
    }
}

}  // namespace

std::vector<bool> WriteTogether(const fs::path& root, std::string_view what,
                                const std::vector<PlannedWrite>& writes,
                                std::vector<std::string>* errors) {
    std::vector<bool> written(writes.size(), false);
    std::vector<std::string> why(writes.size());
    if (writes.size() == 1) {
        written[0] = WriteFileAtomic(writes[0].file, writes[0].after, &why[0]);
    } else if (!writes.empty()) {
        const fs::path journal = JournalPath(root);
        if (WriteFileAtomic(journal, JournalText(root, what, writes), &why[0])) {
            for (size_t i = 0; i < writes.size(); ++i)
                if (!(written[i] = WriteFileAtomic(writes[i].file, writes[i].after, &why[i])))
                    break;
            // A write that failed was reported to the user by the caller:
            // the journal goes either way.
            RemoveDurably(journal);
        }
    }
    if (errors) *errors = std::move(why);
    return written;
}

Session::Session(fs::path root) : root_(std::move(root)) {
    marker_ = root_ / (std::string(kSessionPrefix) + std::to_string(::getpid()));
    // Empty and not flushed: it only has to outlive the process, not the
    // machine.
    const int fd = ::open(marker_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
}

Session::~Session() {
    std::error_code ec;
    fs::remove(marker_, ec);
}

void Session::Recover(Host& host) {
    std::error_code ec;
    std::vector<fs::path> staleMarkers, staleJournals;
    bool otherRunning = false;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t session = PidIn(name, kSessionPrefix), journal = PidIn(name, kJournalPrefix);
        const pid_t pid = session ? session : journal;
        if (!pid || pid == ::getpid()) continue;
        if (Running(pid)) {
            otherRunning = true;
            continue;
        }
        (session ? staleMarkers : staleJournals).push_back(it->path());
    }
    for (const fs::path& file : staleJournals) {
        if (auto text = ReadWholeFile(file))
            if (auto j = ParseJournal(root_, *text)) Resolve(host, root_, *j);
        RemoveDurably(file);
    }
    // Temporary files are only taken away while no other session is
    // writing.
    if ((!staleMarkers.empty() || !staleJournals.empty()) && !otherRunning)
        RemoveTemporaries(root_);
    for (const fs::path& file : staleMarkers) fs::remove(file, ec);
}

}  // namespace ks
