#pragma once
// What a view benchmark draws with: the data root, a host whose today is
// fixed, empty name and venue tables and a sheet.
#include <filesystem>

#include "BenchHost.h"
#include "core/ClubTables.h"
#include "core/DataSheet.h"
#include "stats/ViewContext.h"
#include "store/DataRoot.h"

namespace ks::bench {

struct ViewRig {
    ViewRig(const std::filesystem::path& dir, Date today, int year)
        : root(dir), host(today), year(year) {}
    stats::ViewContext View() {
        return {root, host, names, venues, [](Cell&) {}, "", year};
    }
    DataRoot root;
    BenchHost host;
    ClubNameTable names{};
    VenueTable venues{};
    DataSheet sheet;
    int year;
};

}  // namespace ks::bench
