#include "forecast/Ratings.h"

#include "core/Convert.h"
#include "store/TextFile.h"

namespace ks::forecast {

Ratings Ratings::Load(const DataRoot& root) {
    fs::path file = root.Resolve("Data\\Data_Team\\Rank\\Rank.txt");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return Ratings();
    return Ratings(ReadWholeFile(file).value_or(""));
}

int Ratings::Of(std::string_view club) const {
    if (club.empty()) return 0;
    int rating = 0;
    for (std::string_view line : SplitLines(text_)) {
        size_t comma = line.find(',');
        std::string_view name = line.substr(0, comma);
        if (name != club) continue;
        std::string_view value =
            comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        rating = value.empty() ? 0 : StrToInt(value);
    }
    return rating;
}

}  // namespace ks::forecast
