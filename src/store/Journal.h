#pragma once
// Writes that belong together (a match in both clubs' files, a season's
// archive and the shortened current file) and what the next start does
// when the program stopped between them.
//
// Before the first file is written, an intent journal holding every file's
// old and new content is written (atomically) into the data root; after
// the last, it is removed. Journal and marker carry the run's id (its
// process id and a random part). A run holds an advisory lock on a small
// marker in the data root while it has a session or a journal there; the
// kernel lets the lock go when the process ends, however it ends, so a
// marker nobody holds is a run that is gone, whichever process now has its
// process id. A journal found at start-up whose run is gone tells of a
// write that stopped half-way: the user is told once, and the write is
// completed or, at the user's word, undone. A marker left by a run that is
// gone means it ended without cleaning up, and the writer's temporary
// files it may have left are removed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/DataRoot.h"

namespace ks {

class Host;
namespace fs = std::filesystem;

// One file of a write that belongs together with others.
struct PlannedWrite {
    fs::path file;
    std::optional<std::string> before;  // nullopt: the file does not exist yet
    std::string after;
};

// Writes each file atomically, in order, under an intent journal in
// `root`. `what` (CP932) names the operation for the user. Returns per file
// whether it was written (and in `errors`, when given, why not): a failed
// write stops the rest, and when the journal cannot be written nothing is
// written. A single file is written without a journal.
std::vector<bool> WriteTogether(const fs::path& root, std::string_view what,
                                const std::vector<PlannedWrite>& writes,
                                std::vector<std::string>* errors = nullptr);

}  // namespace ks
