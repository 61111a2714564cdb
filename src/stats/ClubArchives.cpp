#include "stats/ClubArchives.h"

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"

namespace ks::stats {
namespace {

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

const ClubNameRow* RowOf(const ClubNameTable& names, std::string_view club) {
    for (const ClubNameRow& row : names)
        if (!row[0].empty() && row[0] == club) return &row;
    return nullptr;
}

bool IsName(const std::string& n) {
    static const std::string unregistered = Sj("未登録");
    return !n.empty() && n != unregistered;
}

}  // namespace

ArchiveFolder::ArchiveFolder(const DataRoot& root, std::string_view folderPath) {
    std::error_code ec;
    const fs::path folder = root.Resolve(folderPath);
    exists_ = fs::is_directory(folder, ec);
    if (!exists_) return;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::string name = it->path().filename().string();
        exact_.emplace(name, it->path());
        folded_.emplace(AsciiLower(name), it->path());
    }
}

std::optional<fs::path> ArchiveFolder::Find(std::span<const std::string> names, int year) const {
    for (const std::string& name : names) {
        if (!IsSafeName(name)) continue;
        // The exact spelling first, then any other letter case.
        if (auto file = FindFile(ToUtf8(name + IntToStr(year) + ".txt"))) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> ArchiveFolder::FindFile(const std::string& utf8Name) const {
    if (auto it = exact_.find(utf8Name); it != exact_.end()) return it->second;
    if (auto it = folded_.find(AsciiLower(utf8Name)); it != folded_.end()) return it->second;
    return std::nullopt;
}

std::vector<int> ArchiveFolder::Years(std::span<const std::string> names, int newest,
                                      int oldest) const {
    std::vector<int> years;
    for (int year = newest; year >= oldest; --year)
        if (Find(names, year)) years.push_back(year);
    return years;
}

std::vector<std::string> ArchiveNamesOf(const ClubNameTable& names, std::string_view club) {
    const ClubNameRow* row = RowOf(names, club);
    if (!row) return {std::string(club)};
    std::vector<std::string> all;
    for (const std::string& n : *row)
        if (IsName(n)) all.push_back(n);
    return all;
}

std::vector<std::string> FormerNamesOf(const ClubNameTable& names, std::string_view club) {
    std::vector<std::string> former;
    if (const ClubNameRow* row = RowOf(names, club))
        for (size_t i = 1; i < row->size(); ++i)
            if (IsName((*row)[i])) former.push_back((*row)[i]);
    return former;
}

}  // namespace ks::stats
