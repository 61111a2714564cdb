#include "stats/ClubArchives.h"

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/MatchFile.h"

namespace ks::stats {
namespace {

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

ArchiveFolder::ArchiveFolder(const DataRoot& root, std::string_view folderPath)
    : listing_(ListFolder(root.Resolve(folderPath))) {}

std::optional<fs::path> ArchiveFolder::Find(std::span<const std::string> names, int year) const {
    for (const std::string& name : names) {
        if (!IsSafeName(name)) continue;
        // The exact spelling first, then any other letter case.
        if (auto file = FindFile(ToUtf8(name + IntToStr(year) + ".txt"))) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> ArchiveFolder::FindFile(const std::string& utf8Name) const {
    const DirListing::Entry* e = listing_->Find(utf8Name);
    if (!e || !e->regular) return std::nullopt;
    return e->path;
}

std::vector<int> ArchiveFolder::Years(std::span<const std::string> names, int newest,
                                      int oldest) const {
    // Each name converted once: a name that is safe ends on a whole
    // character, and the year and ".txt" that follow are ASCII.
    std::vector<std::string> prefixes;
    for (const std::string& name : names)
        if (IsSafeName(name)) prefixes.push_back(ToUtf8(name));
    std::vector<int> years;
    std::string file;
    for (int year = newest; year >= oldest; --year) {
        for (const std::string& prefix : prefixes) {
            file = prefix;
            file += IntToStr(year);
            file += ".txt";
            const DirListing::Entry* e = listing_->Find(file);
            if (e && e->regular) {
                years.push_back(year);
                break;
            }
        }
    }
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

bool ClubArchivesExist(const DataRoot& root) { return root.FolderExists(kGamesArchiveFolder); }

std::vector<int> ClubArchiveYears(const DataRoot& root, const ClubNameTable& names,
                                  std::string_view club, int newest) {
    const ArchiveFolder archives(root, kGamesArchiveFolder);
    return archives.Years(ArchiveNamesOf(names, club), newest, kOldestSeason);
}

}  // namespace ks::stats
