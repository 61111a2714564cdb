#include "store/DirIndex.h"

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>
#include <system_error>

#include "core/Convert.h"

namespace ks {
namespace {

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    bool operator==(const Stamp& o) const {
        return dev == o.dev && ino == o.ino && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

std::optional<Stamp> StampOf(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

// Whether a listing made at `listed` can be trusted for a folder last
// changed at `changed`: two seconds cover the coarsest timestamps in use.
bool SettledBefore(const timespec& changed, const timespec& listed) {
    const long long c = static_cast<long long>(changed.tv_sec) * 1000000000LL + changed.tv_nsec;
    const long long l = static_cast<long long>(listed.tv_sec) * 1000000000LL + listed.tv_nsec;
    return l - c >= 2000000000LL;
}

struct Kept {
    Stamp stamp;
    bool trusted = false;
    std::shared_ptr<const DirListing> listing;
};

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

std::map<fs::path, Kept>& Cache() {
    static std::map<fs::path, Kept> cache;
    return cache;
}

std::shared_ptr<DirListing> Scan(const fs::path& dir) {
    auto listing = std::make_shared<DirListing>();
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return listing;
    listing->exists = true;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        DirListing::Entry entry{it->path(), it->is_regular_file(fileEc)};
        const std::string name = it->path().filename().string();
        listing->folded.emplace(AsciiLower(name), entry);
        listing->exact.emplace(name, std::move(entry));
    }
    return listing;
}

}  // namespace

const DirListing::Entry* DirListing::Find(const std::string& utf8Name) const {
    if (auto it = exact.find(utf8Name); it != exact.end()) return &it->second;
    if (auto it = folded.find(AsciiLower(utf8Name)); it != folded.end()) return &it->second;
    return nullptr;
}

std::shared_ptr<const DirListing> ListFolder(const fs::path& dir) {
    const std::optional<Stamp> before = StampOf(dir);
    if (!before) return std::make_shared<DirListing>();
    {
        std::lock_guard<std::mutex> lock(Lock());
        auto it = Cache().find(dir);
        if (it != Cache().end() && it->second.trusted && it->second.stamp == *before)
            return it->second.listing;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::shared_ptr<const DirListing> listing = Scan(dir);
    // Kept only when the folder did not change while it was listed and had
    // settled before.
    const std::optional<Stamp> after = StampOf(dir);
    const bool trusted = after && *after == *before && SettledBefore(before->mtime, now) &&
                         SettledBefore(before->ctime, now);
    std::lock_guard<std::mutex> lock(Lock());
    if (trusted)
        Cache()[dir] = Kept{*before, true, listing};
    else
        Cache().erase(dir);
    return listing;
}

}  // namespace ks
