// The season split of a match file at the year switch: the finished
// season's lines to a yearly archive, the rest kept, and an existing
// archive extended. The first byte chooses the rule.
#include <cstdlib>

#include "FuzzSupport.h"
#include "season/SeasonSplit.h"
#include "store/TextFile.h"

using namespace ks;
using namespace ks::season;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const SeasonRule rule = in.Pick(2) == 1 ? SeasonRule::AutumnSpring : SeasonRule::CalendarYear;
    const std::string_view file = in.Rest();

    for (std::string_view line : SplitLines(file))
        fuzz::Guarded([&] { (void)InSeason(line, rule, 2010); });
    fuzz::Guarded([&] {
        const SplitFile s = Split(file, rule, 2010);
        // No match line is lost or made up: both sides together hold every
        // non-empty line after the header.
        size_t lines = 0;
        bool first = true;
        for (std::string_view line : SplitLines(file)) {
            if (first) {
                first = false;
                continue;
            }
            if (!line.empty()) ++lines;
        }
        if (s.moved.size() + s.kept.size() != lines) std::abort();
        (void)ArchiveText(s);
        (void)RemainingText(s);
        (void)MergedArchiveText(s, file);
    });
    return 0;
}
