/*
 * Saves and loads a round file together with the plan kept beside it. SaveRound builds the round's
 * records and passes them, and any plan, through the write gate's checks before touching disk. It
 * then either writes the round alone and removes a stale plan, or writes both as one journalled
 * pair. LoadRound reads the round, then tries the plan at PlanPathFor of the same path.
 * RoundHoldsResults parses a round and looks for any filled result field.
 */
#include "records/RoundStore.h"

#include <system_error>
#include <vector>

#include "core/Cp932.h"
#include "store/Journal.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::records {

fs::path MakePoolFolder(const DataRoot& root, Pool pool) {
    const fs::path folder = root.Resolve(InfoOf(pool).folder);
    std::error_code ec;
    // A folder that cannot be made shows when the file in it is written.
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    return folder;
}

bool RoundHoldsResults(Pool pool, const fs::path& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return false;
    const std::optional<PoolRound> round = ParseRound(pool, *bytes);
    if (!round) return false;
    // A field of only spaces, or an empty one, counts as unfilled.
    auto filled = [](const std::string& field) {
        return field.find_first_not_of(' ') != std::string::npos;
    };
    for (const PickLine& l : round->lines)
        if (filled(l.score) || filled(l.mark)) return true;
    for (const HitSummary& h : round->summaries)
        if (filled(h.count) && h.count.rfind("??", 0) != 0) return true;
    return false;
}

RoundSave SaveRound(const DataRoot& root, const fs::path& file, const PoolRound& round,
                    const std::optional<PlanFile>& plan) {
    RoundSave out;
    const Records records = RoundRecords(round);
    const std::string& text = records.Text();
    // The stamp is set from the round's text even when the save is refused below.
    out.stamp = StampOf(text);
    const fs::path planFile = PlanPathFor(file);
    // Used only in the journal's label; a name that does not convert leaves it empty.
    const std::string fileName = FromUtf8(file.filename().string()).value_or(std::string());
    const FileKind kind = RoundKind(round.pool);
    // The file came from the save dialog: it stays in the pool's folder.
    GatedWrite roundWrite(file, records);
    roundWrite.dialogRoot = &root;
    // Both writes are checked before either is made, so a plan the gate refuses also keeps the
    // round file unwritten.
    if (std::optional<std::string> refused = CheckWrite(roundWrite)) {
        out.error = *refused;
        return out;
    }
    std::optional<Records> planRecords;
    if (plan) {
        planRecords = PlanRecords(*plan);
        if (std::optional<std::string> refused = CheckWrite(GatedWrite(planFile, *planRecords))) {
            out.error = *refused;
            return out;
        }
    }
    std::error_code ec;
    if (!plan) {
        if (!GateWrite(roundWrite, &out.error)) return out;
        out.written = true;
        // A plan an earlier save left under this name is not this round's.
        if (!fs::remove(planFile, ec) && ec)
            out.error = Sj("「") + FromUtf8(planFile.filename().string()).value_or(std::string()) +
                        Sj("」は前の保存の買い目ですが、削除できませんでした。") +
                        FromUtf8(ec.message()).value_or(std::string());
        return out;
    }
    // Slot 0 is the round and slot 1 the plan; the kinds passed below follow the same order.
    std::vector<PlannedWrite> writes(2);
    writes[0].file = file;
    writes[1].file = planFile;
    // What stands there now is kept in the journal, so a stopped save can
    // be undone; a file that is there but cannot be read is not replaced.
    for (PlannedWrite& w : writes)
        if (fs::exists(w.file, ec) && !(w.before = ReadWholeFile(w.file))) return out;
    writes[0].after = text;
    writes[1].after = planRecords->Text();
    std::vector<std::string> errors;
    const std::vector<bool> done =
        GateWriteTogether(root.Root(), Sj("予想の保存（") + fileName + Sj("）"), writes,
                          {kind, FileKind::Plan}, &errors);
    // Each write's error, where there is one, is joined on with a newline.
    out.written = done[0] && done[1];
    for (const std::string& e : errors)
        if (!e.empty()) out.error += (out.error.empty() ? "" : "\n") + e;
    return out;
}

std::optional<FileStamp> StampOfFile(const fs::path& file) {
    const std::optional<std::string> data = ReadWholeFile(file);
    if (!data) return std::nullopt;
    return StampOf(*data);
}

LoadedRound LoadRound(Pool pool, const fs::path& file) {
    LoadedRound out;
    std::error_code ec;
    std::optional<std::string> data;
    // A directory or a missing path leaves the status NoFile.
    if (fs::is_regular_file(file, ec)) data = ReadWholeFile(file);
    if (!data) return out;
    out.stamp = StampOf(*data);
    std::optional<PoolRound> round = ParseRound(pool, *data);
    if (!round) {
        // The stamp stays set, though the round is not kept.
        out.status = LoadedRound::Status::WrongPool;
        return out;
    }
    out.status = LoadedRound::Status::Loaded;
    out.round = std::move(*round);
    // A missing, unreadable or malformed plan, or one of another pool, leaves `plan` empty while
    // the round still loads.
    if (std::optional<std::string> text = ReadWholeFile(PlanPathFor(file)))
        out.plan = ParsePlan(pool, *text);
    return out;
}

std::optional<std::string> ReadRoundFile(Host& host, const DataRoot& root, Pool pool,
                                         const std::string& name) {
    const char* folderPath = InfoOf(pool).folder;
    const std::optional<fs::path> file = root.File(folderPath, name, ".txt");
    std::string data;
    if (!file || !LoadTextFile(host, *file, root.Resolve(folderPath), data)) return std::nullopt;
    return data;
}

}  // namespace ks::records
