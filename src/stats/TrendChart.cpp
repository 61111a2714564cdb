#include "stats/TrendChart.h"

#include <algorithm>
#include <functional>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/MatchFile.h"

namespace ks::stats {
namespace {

// The data values of the rows that `takes`, from row 1 down to the first
// empty data cell or the 49th value, oldest first. "無" is skipped.
// Temperatures and ranks are small signed numbers: a larger value in the
// column is kept at the end of that range, not wrapped round.
std::vector<int> CollectValues(const DataSheet& sheet, int form,
                               const std::function<bool(int row)>& takes) {
    const std::string none = Sj("無");
    std::vector<int> values;  // newest first
    for (int r = 1; r < DataSheet::kRows && static_cast<int>(values.size()) < kTrendValueLimit;
         ++r) {
        const Cell& data = sheet.At(r, MatchCol::Data);
        if (data.text.empty()) break;
        if (data.text == none || !takes(r)) continue;
        int v = StrToInt(data.text);
        if (form != 2) v = std::clamp(v, -127, 127);
        values.push_back(v);
    }
    std::reverse(values.begin(), values.end());
    return values;
}

void AddPoints(TrendChart& chart, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        chart.points.push_back(
            {IntToStr(static_cast<long long>(i + 1)), static_cast<double>(values[i])});
}

// A chart in the form of the data mode (the first form out of range) with
// that form's title.
TrendChart TitledChart(int dataMode, const char* const (&titles)[3]) {
    TrendChart chart;
    chart.form = dataMode >= 0 && dataMode <= 2 ? dataMode : 0;
    chart.title = Sj(titles[chart.form]);
    return chart;
}

bool HomeRow(const DataSheet& sheet, int r) {
    return sheet.At(r, MatchCol::Data).background == colors::kDataCell;
}

}  // namespace

TrendChart ClubTrendChart(const DataSheet& sheet, int dataMode) {
    static const char* const kTitles[] = {"ホームスタジアムの気温推移", "Ｊリーグの順位",
                                          "ホームスタジアムの観客数推移"};
    TrendChart chart = TitledChart(dataMode, kTitles);
    const bool homeOnly = chart.form != 1;
    const std::vector<int> values = CollectValues(sheet, chart.form, [&](int r) {
        const std::string& category = sheet.At(r, MatchCol::Competition).text;
        return (category == "J1" || category == "J2") && (!homeOnly || HomeRow(sheet, r));
    });
    if (chart.form == 0) chart.points.push_back({"0", 0});
    AddPoints(chart, values);
    return chart;
}

TrendChart NationalTrendChart(const DataSheet& sheet, int dataMode) {
    static const char* const kTitles[] = {"ホームスタジアムの気温推移", "FIFAランキングの推移",
                                          "ホームスタジアムの観客数推移"};
    TrendChart chart = TitledChart(dataMode, kTitles);
    const std::vector<int> values = CollectValues(
        sheet, chart.form, [&](int r) { return chart.form != 0 || HomeRow(sheet, r); });
    // The ranks sit on the inverted axis as the club ranks do (1 at the
    // top); the leading point marks rank 25.
    chart.points.push_back({"0", chart.form == 1 ? 25.0 : 0.0});
    AddPoints(chart, values);
    return chart;
}

}  // namespace ks::stats
