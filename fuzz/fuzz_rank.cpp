// The club ratings of the toto forecast, Data\Data_Team\Rank\Rank.txt: read
// whole, then asked for the rating of every club the file names and of a
// few it may not.
#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "forecast/Ratings.h"
#include "store/TextFile.h"

using namespace ks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    fuzz::Put("Data\\Data_Team\\Rank\\Rank.txt", file);
    const forecast::Ratings ratings = forecast::Ratings::Load(fuzz::Data());

    for (std::string_view line : SplitLines(file)) {
        const std::string club(line.substr(0, line.find(',')));
        fuzz::Guarded([&] { (void)ratings.Of(club); });
    }
    for (const char* club : {"鹿島", "浦和", "", ","})
        fuzz::Guarded([&] { (void)ratings.Of(Sj(club)); });
    return 0;
}
