#pragma once
// The names in a folder, listed once and kept while the folder is unchanged.
// Views look files up by name many times (every archived year of every club,
// in any letter case); listing a large folder for each look-up cost far more
// than reading the files. A kept listing is used again only when the
// folder's identity and its modification and change times are as they were
// when it was listed, and the listing was made at least two seconds after
// the folder last changed: a change within the same timestamp tick as the
// listing cannot be told from none, so a folder changed that recently is
// listed again every time. Creating, removing or renaming a file in a
// folder (the program's own atomic writes included) changes its times.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace ks {

namespace fs = std::filesystem;

struct DirListing {
    bool exists = false;  // the folder could be listed
    struct Entry {
        fs::path path;
        bool regular = false;  // a regular file (a link to one counts)
    };
    // UTF-8 file name -> entry.
    std::unordered_map<std::string, Entry> exact;
    // The same names with ASCII letters lower-cased -> the first entry of
    // the listing with that folded name.
    std::unordered_map<std::string, Entry> folded;

    // An entry by its name in any ASCII letter case, the exact spelling
    // first.
    const Entry* Find(const std::string& utf8Name) const;
};

// The listing of `dir` (kept or made now). A folder that does not exist
// gives a listing with `exists` false.
std::shared_ptr<const DirListing> ListFolder(const fs::path& dir);

}  // namespace ks
