/*
 * Builds a name-to-colour map once from copies of the colour and name tables, then paints cells
 * from it with a single look-up. A process-wide cache hands the same index back until the tables
 * change.
 */
#include "core/ClubColorIndex.h"

#include <mutex>

namespace ks {
ClubColorIndex::ClubColorIndex(const ClubColorTable& colors, const ClubNameTable& names)
    : colors_(colors), names_(names) {
    // A name takes the first colour entry named either as itself or as the
    // current name (first column) of a name row that lists it.
    std::unordered_map<std::string, size_t> firstEntry;
    // try_emplace keeps the lowest index when a colour name repeats.
    for (size_t i = 0; i < colors_.size(); ++i) firstEntry.try_emplace(colors_[i].name, i);
    std::unordered_map<std::string, size_t> best;
    auto consider = [&](const std::string& name, const std::string& candidate) {
        auto e = firstEntry.find(candidate);
        if (e == firstEntry.end()) return;
        // Where a name reaches several entries, the lowest index wins. With colors[3] named "A"
        // and a name row {"A","B"}, "B" maps to 3, unless some colors[1] is itself named "B".
        auto [it, fresh] = best.try_emplace(name, e->second);
        if (!fresh && e->second < it->second) it->second = e->second;
    };
    for (const ClubColor& c : colors_)
        if (!c.name.empty()) consider(c.name, c.name);
    for (const ClubNameRow& row : names_)
        for (const std::string& n : row)
            if (!n.empty()) consider(n, row[0]);
    byName_.reserve(best.size());
    // The pointers point into this object's own colors_ copy.
    for (const auto& [name, entry] : best) byName_.emplace(name, &colors_[entry]);
}

bool ClubColorIndex::MadeFrom(const ClubColorTable& colors, const ClubNameTable& names) const {
    return colors_ == colors && names_ == names;
}

void ClubColorIndex::Apply(Cell& cell) const {
    if (cell.text.empty()) return;
    auto it = byName_.find(cell.text);
    if (it == byName_.end()) return;
    cell.background = it->second->background;
    cell.textColor = it->second->text;
    cell.bold = true;
}

std::shared_ptr<const ClubColorIndex> ClubColorIndexFor(const ClubColorTable& colors,
                                                        const ClubNameTable& names) {
    static std::mutex lock;
    static std::shared_ptr<const ClubColorIndex> last;
    std::lock_guard<std::mutex> hold(lock);
    // The whole-table comparison decides reuse. A replaced index stays alive for callers still
    // holding its shared_ptr.
    if (!last || !last->MadeFrom(colors, names))
        last = std::make_shared<const ClubColorIndex>(colors, names);
    return last;
}

}  // namespace ks
