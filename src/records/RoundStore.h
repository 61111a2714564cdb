#pragma once
// A saved round on disk with the ticket plan kept beside it: the save that
// writes both together (or the round alone, taking away a plan an earlier
// save left under its name), the load that reads both back, and whether a
// round file holds results that a forecast saved over it would drop.
#include <optional>
#include <string>

#include "records/ForecastFile.h"
#include "records/PlanFile.h"
#include "store/DataRoot.h"

namespace ks::records {

// The pool's folder, made when it is missing.
fs::path MakePoolFolder(const DataRoot& root, Pool pool);

// Whether the round file holds scores, hit marks or a hit count. False for
// a file that cannot be read or is not a round of `pool`.
bool RoundHoldsResults(Pool pool, const fs::path& file);

struct RoundSave {
    // The round file (and the plan, when one was given) is written.
    bool written = false;
    // CP932; empty when all went well. When `written` is true it tells of
    // a stale plan that could not be taken away.
    std::string error;
};
// Writes `round` into `file`. With a plan, the round and the plan beside it
// are written together under the journal of `root`, the files they replace
// kept there (a file that is there but cannot be read is not replaced).
// Without one, a plan left beside the file from an earlier save is removed.
RoundSave SaveRound(const DataRoot& root, const fs::path& file, const PoolRound& round,
                    const std::optional<PlanFile>& plan);

struct LoadedRound {
    enum class Status { Loaded, NoFile, WrongPool } status = Status::NoFile;
    PoolRound round;
    // The plan beside the file, when there is one of the same pool.
    std::optional<PlanFile> plan;
};
LoadedRound LoadRound(Pool pool, const fs::path& file);

// The bytes of the pool's round file `name` (CP932, without ".txt"), for a
// view of it. A name that cannot be a file name gives nullopt; a missing
// folder or file is told through `host` ("ディレクトリが存在しません。",
// "ファイルが存在しません。") and gives nullopt.
std::optional<std::string> ReadRoundFile(Host& host, const DataRoot& root, Pool pool,
                                         const std::string& name);

}  // namespace ks::records
