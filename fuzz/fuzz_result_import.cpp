// The result import: a results page pasted from one of four sites in one
// of three browsers, read one match at a time as the import screen reads
// it. The first byte chooses the site, the browser and the J3 category.
#include <cstdlib>

#include "FuzzSupport.h"
#include "import/ResultImport.h"
#include "store/TextFile.h"

using namespace ks;
using namespace ks::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int choice = in.Pick(24);
    const Site site = static_cast<Site>(choice % 4);
    const Browser browser = static_cast<Browser>(choice / 4 % 3);
    const bool j3 = choice / 12 == 1;
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(in.Rest())) {
        lines.emplace_back(line);
        if (ResultBufferLine(line).size() > kResultLineBytes) std::abort();
    }

    size_t index = 0;
    for (int i = 0; i < MaxIterations(site); ++i) {
        const size_t before = index;
        const ImportStep step = ReadImportStep(site, browser, lines, index, j3);
        if (index < before) std::abort();
        for (const std::string* t :
             {&step.home, &step.away, &step.homeGoals, &step.awayGoals, &step.stadium})
            if (t->size() > kResultLineBytes) std::abort();
    }
    return 0;
}
