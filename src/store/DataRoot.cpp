#include "store/DataRoot.h"

#include <unistd.h>

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/DirIndex.h"
#include "store/TextFile.h"

namespace ks {
namespace {

// Finds `component` (UTF-8) inside `dir` ignoring ASCII letter case: the
// exact spelling with one look, else the folder's listing.
fs::path MatchComponent(const fs::path& dir, const std::string& component) {
    std::error_code ec;
    fs::path exact = dir / component;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    const std::shared_ptr<const DirListing> listing = ListFolder(dir);
    if (const DirListing::Entry* e = listing->Find(component)) return e->path;
    return exact;
}

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return false;
    // The check is made on the name as it will stand on disk: bytes that are
    // no CP932 character (0x95 0x2F) decode to U+FFFD and a real "/".
    const std::string onDisk = ToUtf8(name);
    if (onDisk.empty() || onDisk == "." || onDisk == "..") return false;
    if (onDisk.find("\xEF\xBF\xBD") != std::string::npos) return false;
    return onDisk.find_first_of("/\\") == std::string::npos;
}

std::string UnsafeNameMessage(std::string_view name) {
    std::string shown;
    for (char c : name) shown += c == '\0' ? ' ' : c;
    return Sj("「") + shown + Sj("」はファイル名に使えない名前です。");
}

fs::path DataRoot::Resolve(std::string_view path) const {
    // A path resolved before is taken again while it is still there; one
    // that has gone (renamed, removed) is resolved anew.
    std::error_code ec;
    if (auto it = resolved_->find(std::string(path)); it != resolved_->end()) {
        if (fs::exists(fs::symlink_status(it->second, ec))) return it->second;
        resolved_->erase(it);
    }
    fs::path p = root_;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        bool atEnd = i == path.size();
        if (!atEnd && IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (atEnd || path[i] == '\\' || path[i] == '/') {
            if (i > start) p = MatchComponent(p, ToUtf8(path.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (fs::exists(fs::symlink_status(p, ec))) (*resolved_)[std::string(path)] = p;
    return p;
}

std::optional<fs::path> DataRoot::File(std::string_view folderPath, std::string_view name,
                                       std::string_view suffix) const {
    if (!IsSafeName(name)) return std::nullopt;
    std::string file(name);
    file += suffix;
    const std::string onDisk = ToUtf8(file);
    const fs::path folder = Resolve(folderPath);
    // A name longer than the file system takes could never be written (the
    // limit is asked only for names longer than the shortest limit in use,
    // eCryptfs's 143 bytes).
    if (onDisk.size() > 143) {
        std::error_code ec;
        const fs::path asked = fs::is_directory(folder, ec) ? folder : folder.parent_path();
        if (onDisk.size() > NameMax(asked.empty() ? fs::path(".") : asked)) return std::nullopt;
    }
    return MatchComponent(folder, onDisk);
}

bool DataRoot::FolderExists(std::string_view folderPath) const {
    std::error_code ec;
    return fs::is_directory(Resolve(folderPath), ec);
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    return exe.parent_path();
}

}  // namespace ks
