#include "store/Journal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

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

// This run's id: its process id and a random part. The process id alone
// is not enough: after a restart of the machine (or while the parent of a
// program that died has not reaped it) a live process can hold the id of
// a run that is gone. A process made by fork gets an id of its own.
std::string RunId() {
    static std::mutex lock;
    static pid_t owner = 0;
    static std::string id;
    std::lock_guard<std::mutex> guard(lock);
    if (owner != ::getpid()) {
        owner = ::getpid();
        std::random_device device;
        std::mt19937_64 bits((static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                             static_cast<std::uint64_t>(owner));
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits()));
        id = std::to_string(owner) + "-" + hex;
    }
    return id;
}

fs::path JournalPath(const fs::path& root) {
    return root / (std::string(kJournalPrefix) + RunId());
}

fs::path MarkerPath(const fs::path& root, std::string_view id) {
    return root / (std::string(kSessionPrefix) + std::string(id));
}

// A run is alive while it holds an advisory lock on its marker in the data
// root; the kernel lets the lock go when the process ends, however it
// ends. Each process holds one marker per data root, shared by its
// sessions and its writes there, from the first of them to the last.
class Markers {
  public:
    static Markers& Get() {
        static Markers markers;
        return markers;
    }

    // The key to give back to Release.
    std::string Acquire(const fs::path& root) {
        std::lock_guard<std::mutex> guard(lock_);
        Forget();
        std::string key = Key(root);
        Held& h = held_[key];
        if (h.refs++ == 0) {
            h.marker = MarkerPath(root, RunId());
            h.fd = Lock(h.marker);
        }
        return key;
    }

    void Release(const std::string& key) {
        std::lock_guard<std::mutex> guard(lock_);
        Forget();
        auto it = held_.find(key);
        if (it == held_.end() || --it->second.refs > 0) return;
        // Removed while locked: a start-up that finds it first waits, then
        // sees that the file it locked is gone.
        std::error_code ec;
        fs::remove(it->second.marker, ec);
        if (it->second.fd >= 0) ::close(it->second.fd);
        held_.erase(it);
    }

  private:
    struct Held {
        int refs = 0;
        int fd = -1;
        fs::path marker;
    };

    static std::string Key(const fs::path& root) {
        struct stat st {};
        if (::stat(root.c_str(), &st) == 0)
            return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
        return root.lexically_normal().string();
    }

    // The marker made and locked; -1 when it cannot be (the writes go on
    // without it, as they did before markers).
    static int Lock(const fs::path& marker) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int fd = ::open(marker.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return -1;
            // Only a start-up that is putting right what this marker's
            // name once stood for holds it, and not for long.
            int tries = 0;
            while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && ++tries < 500)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // A start-up that took this marker for a dead run's may have
            // removed it meanwhile: then the lock is on a file no one sees.
            struct stat held {
            }, named{};
            if (::fstat(fd, &held) == 0 && ::stat(marker.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return fd;
            ::close(fd);
        }
        return -1;
    }

    // What a process made by fork inherited is its parent's.
    void Forget() {
        if (owner_ == ::getpid()) return;
        owner_ = ::getpid();
        for (auto& [key, h] : held_)
            if (h.fd >= 0) ::close(h.fd);
        held_.clear();
    }

    std::mutex lock_;
    pid_t owner_ = ::getpid();
    std::map<std::string, Held> held_;
};

// Holds this process's marker in a data root for its lifetime.
class MarkerHold {
  public:
    explicit MarkerHold(const fs::path& root) : key_(Markers::Get().Acquire(root)) {}
    ~MarkerHold() { Markers::Get().Release(key_); }
    MarkerHold(const MarkerHold&) = delete;
    MarkerHold& operator=(const MarkerHold&) = delete;

  private:
    std::string key_;
};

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

// The run id in a marker or journal name after `prefix` (the process id,
// then a dash and the random part; an older program wrote the process id
// alone); empty when the name is not one of them.
std::string IdIn(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return {};
    const std::string id = name.substr(prefix.size());
    if (id.size() > 64 || !std::isdigit(static_cast<unsigned char>(id[0]))) return {};
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return {};
    return id;
}

// The process id that begins a run id; 0 when there is none.
pid_t PidOf(std::string_view id) {
    long long pid = 0;
    std::from_chars(id.data(), id.data() + id.size(), pid);
    return pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

// Another run's marker, locked by this process while what that run left is
// put right; `alive` when the run still holds it.
struct Claim {
    bool alive = false;
    int fd = -1;
    Claim() = default;
    Claim(Claim&& o) noexcept : alive(o.alive), fd(std::exchange(o.fd, -1)) {}
    Claim& operator=(Claim&&) = delete;
    ~Claim() {
        if (fd >= 0) ::close(fd);
    }
};

Claim ClaimRun(const fs::path& root, const std::string& id) {
    Claim c;
    c.fd = ::open(MarkerPath(root, id).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    // No marker: the run is gone (a run makes its marker before its
    // journal and takes it away after).
    if (c.fd < 0) return c;
    if (::flock(c.fd, LOCK_EX | LOCK_NB) == 0) return c;
    if (errno == EWOULDBLOCK) {
        c.alive = true;
    } else {
        // A file system without locks: the process id is all there is.
        const pid_t pid = PidOf(id);
        c.alive = pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
    }
    ::close(c.fd);
    c.fd = -1;
    return c;
}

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
        if (it.depth() == 0 &&
            (!IdIn(name, kJournalPrefix).empty() || !IdIn(name, kSessionPrefix).empty()))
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
        // The journal is this run's while the run lives.
        const MarkerHold hold(root);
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

// marker_ keeps the key the marker is held under.
Session::Session(fs::path root) : root_(std::move(root)) {
    marker_ = Markers::Get().Acquire(root_);
}

Session::~Session() { Markers::Get().Release(marker_.string()); }

void Session::Recover(Host& host) {
    std::error_code ec;
    // Per run id: its journals and whether its marker is there.
    std::map<std::string, std::pair<std::vector<fs::path>, bool>> runs;
    const std::string own = RunId();
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string session = IdIn(name, kSessionPrefix),
                          journal = IdIn(name, kJournalPrefix);
        const std::string& id = session.empty() ? journal : session;
        if (id.empty() || id == own) continue;
        if (session.empty())
            runs[id].first.push_back(it->path());
        else
            runs[id].second = true;
    }
    bool otherRunning = false, stale = false;
    for (const auto& [id, run] : runs) {
        // Locked while its journals are put right, and removed while locked,
        // as its own run would.
        const Claim claim = ClaimRun(root_, id);
        if (claim.alive) {
            otherRunning = true;
            continue;
        }
        stale = true;
        for (const fs::path& file : run.first) {
            if (auto text = ReadWholeFile(file))
                if (auto j = ParseJournal(root_, *text)) Resolve(host, root_, *j);
            RemoveDurably(file);
        }
        if (run.second) fs::remove(MarkerPath(root_, id), ec);
    }
    // Temporary files are only taken away while no other session is
    // writing.
    if (stale && !otherRunning) RemoveTemporaries(root_);
}

}  // namespace ks
