/*
 * Turns a PlanFile into the plan file's records and back, and names where that file sits.
 * PlanRecords writes a header row, then the engine, goal and budget rows, then one "line" row per
 * plan line padded to the pool's pick count; FormatPlan renders those records as text. ParsePlan
 * reads the same layout from raw text, checking each row's label, field count and values, and
 * gives nullopt on the first fault. PlanPathFor gives the sibling path that both the writer and
 * the reader use.
 */
#include "records/PlanFile.h"

#include <cmath>
#include <cstdio>

#include "core/Convert.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::records {
namespace {

constexpr std::string_view kTag = "plan";
constexpr std::string_view kChancesOnly = "chances";
// Indexed by the integer value of Pool, so the entries must follow the enum's order, one for each
// pool the writer or reader is given.
const char* const kPoolIds[] = {"toto", "mini", "goal3"};

std::string Number(double v) {
    char buf[40];
    // Seventeen significant digits read back to the same double: 0.1 is written
    // "0.10000000000000001".
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The fields of a line whose first field is `label`, or none.
std::optional<std::vector<std::string_view>> Labelled(std::string_view line, std::string_view label,
                                                      size_t minFields) {
    std::vector<std::string_view> f = SplitFields(line);
    if (f.size() < minFields || f[0] != label) return std::nullopt;
    return f;
}

}  // namespace

Records PlanRecords(const PlanFile& plan) {
    Records out(FileKind::Plan);
    std::vector<std::string> head{std::string(kTag), kPoolIds[static_cast<int>(plan.pool)],
                                  plan.round};
    if (!plan.ticketPlan) head.push_back(std::string(kChancesOnly));
    out.Fields(head);
    out.Fields({"engine", plan.engine});
    out.Fields({"goal", IntToStr(plan.goal)});
    out.Fields({"budget", IntToStr(plan.budget)});
    // Each row gets exactly `outcomes` probability fields, ticks and marks, whatever the vector
    // sizes: a short probability list is padded with empty fields, missing ticks with '0' and
    // missing marks with None.
    const size_t outcomes = static_cast<size_t>(InfoOf(plan.pool).picks);
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        const PlanLine& l = plan.lines[i];
        // Numbers run from 1 in order; ParsePlan refuses any other numbering.
        std::vector<std::string> f{"line", IntToStr(static_cast<long long>(i) + 1), l.home, l.away};
        for (size_t k = 0; k < outcomes; ++k)
            f.push_back(k < l.probabilities.size() ? Number(l.probabilities[k]) : std::string());
        std::string ticks, marks;
        for (size_t k = 0; k < outcomes; ++k) {
            ticks += k < l.planTicks.size() && l.planTicks[k] ? '1' : '0';
            marks +=
                static_cast<char>(k < l.engineMarks.size() ? l.engineMarks[k] : EngineMark::None);
        }
        f.push_back(ticks);
        f.push_back(marks);
        out.Fields(f);
    }
    return out;
}

std::string FormatPlan(const PlanFile& plan) { return PlanRecords(plan).Text(); }

std::optional<PlanFile> ParsePlan(Pool pool, std::string_view data) {
    const std::vector<std::string_view> rows = SplitLines(data);
    const PoolInfo& info = InfoOf(pool);
    const size_t lineCount = static_cast<size_t>(info.lines),
                 outcomes = static_cast<size_t>(info.picks);
    // Four head rows and one row per pool line are needed; rows after those are not read.
    if (rows.size() < 4 + lineCount) return std::nullopt;
    PlanFile plan;
    plan.pool = pool;
    const auto head = Labelled(rows[0], kTag, 3);
    if (!head || (*head)[1] != kPoolIds[static_cast<int>(pool)]) return std::nullopt;
    plan.round = std::string((*head)[2]);
    // A fourth header field must be exactly the chances-only tag.
    if (head->size() > 3) {
        if ((*head)[3] != kChancesOnly) return std::nullopt;
        plan.ticketPlan = false;
    }
    const auto engine = Labelled(rows[1], "engine", 2);
    const auto goal = Labelled(rows[2], "goal", 2);
    const auto budget = Labelled(rows[3], "budget", 2);
    if (!engine || !goal || !budget) return std::nullopt;
    plan.engine = std::string((*engine)[1]);
    int g = 0, yen = 0;
    if (!TryStrToInt((*goal)[1], g) || (g != 0 && g != 1) || !TryStrToInt((*budget)[1], yen))
        return std::nullopt;
    plan.goal = g;
    plan.budget = yen;
    for (size_t i = 0; i < lineCount; ++i) {
        // Label, number, two clubs, `outcomes` probabilities and the ticks are required, and the
        // marks field is optional. With three picks, eight fields are the least and the marks sit
        // at index 8.
        const auto f = Labelled(rows[4 + i], "line", 5 + outcomes);
        int number = 0;
        if (!f || !TryStrToInt((*f)[1], number) || number != static_cast<int>(i) + 1)
            return std::nullopt;
        PlanLine l;
        l.home = std::string((*f)[2]);
        l.away = std::string((*f)[3]);
        // A line the engine gave no chances has them all empty; a ticket
        // plan has chances on every line.
        bool none = !plan.ticketPlan;
        // Only a chances-only file may leave a line's chances all empty; in a ticket plan each
        // field must parse as a probability.
        for (size_t k = 0; k < outcomes; ++k) none = none && (*f)[4 + k].empty();
        for (size_t k = 0; k < outcomes && !none; ++k) {
            const std::optional<double> p = ParseDouble((*f)[4 + k]);
            // NaN, infinities and negatives are refused; nothing checks that a line's chances add
            // up to one.
            if (!p || !std::isfinite(*p) || *p < 0) return std::nullopt;
            l.probabilities.push_back(*p);
        }
        const std::string_view ticks = (*f)[4 + outcomes];
        if (ticks.size() != outcomes) return std::nullopt;
        for (char c : ticks) {
            if (c != '0' && c != '1') return std::nullopt;
            l.planTicks.push_back(c == '1');
        }
        const std::string_view marks = f->size() > 5 + outcomes ? (*f)[5 + outcomes] : "";
        // A marks field, when present, needs one mark per outcome; when it is absent, every mark
        // reads as None.
        if (!marks.empty() && marks.size() != outcomes) return std::nullopt;
        for (size_t k = 0; k < outcomes; ++k) {
            const char c = k < marks.size() ? marks[k] : '0';
            if (c != '0' && c != '1' && c != '2') return std::nullopt;
            l.engineMarks.push_back(static_cast<EngineMark>(c));
        }
        plan.lines.push_back(std::move(l));
    }
    return plan;
}

fs::path PlanPathFor(const fs::path& roundFile) {
    fs::path p = roundFile;
    // Only the last extension is swapped; a name without one gets ".plan" appended.
    return p.replace_extension(".plan");
}

}  // namespace ks::records
