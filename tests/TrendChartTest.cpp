// The trend chart of the listed club: which matches enter each chart, the
// 49-value cap, oldest on the left, and which chart is shown.
#include "ClubViewsFixture.h"
#include "ui/frame/Overlays.h"
#include "ui/kit/ChartScale.h"

namespace ks {
namespace {

using test::Match;
using test::ViewsTree;
using test::ViewsWindow;

using Points = std::vector<std::pair<std::string, double>>;

// Reads only the first series, turning each point into its UTF-8 label and value so a whole chart
// can be compared with one EXPECT_EQ; the chart must already hold at least one series.
Points PointsOf(const ui::Chart& chart) {
    Points p;
    for (const ui::ChartPoint& point : chart.Series()[0].points)
        p.emplace_back(ToUtf8(point.label), point.value);
    return p;
}

// Shows 鹿島's season with data display form `form` and draws its chart.
void ShowChart(ViewsWindow& v, int form) {
    // The display form is chosen before the season is listed, so the chart drawn afterwards
    // follows that form.
    v.window.overlays->rg_DataMode.SetIndex(form);
    v.window.state.CurrentLeague = 0;
    v.bar().cb_TeamJ1.SetIndex(v.bar().cb_TeamJ1.Find(Sj("鹿島")));
    // Clearing first empties every chart, so points from an earlier call cannot mix with this
    // one's.
    v.window.SheetCommand(Cmd::ClearSheet, 0);
    v.window.SheetCommand(Cmd::SeasonMatches, 0);
    // The chart command runs through Invoke, like an event handler, so a bad value lands in
    // host.errors instead of escaping the test.
    v.window.Invoke([&] { v.window.SheetCommand(Cmd::TrendChart, 0); });
}

// Traced over the list: form 0 keeps home J1 and J2 matches with a number, 20 then 30, behind a
// leading ("0", 0). Form 1 keeps J1 and J2 matches home or away, 7, 20, 5, 30, with no leading
// point. Form 2 keeps the home ones, 20, 30. The cup, J3 and 無 matches are skipped, and the empty
// value stops reading, so 99 never appears.
TEST(TrendChart, EachFormTakesItsMatchesOldestFirst) {
    ViewsTree tree;
    // Newest first. 鹿島's home is カシマ.
    tree.Club("鹿島", {Match("2010,05,01", "浦和", 1, 0, "J1", "カシマ", "30"),
                       Match("2010,04,24", "浦和", 1, 0, "J1", "埼玉", "5"),         // away
                       Match("2010,04,17", "浦和", 1, 0, "天皇杯", "カシマ", "25"),  // cup
                       Match("2010,04,10", "浦和", 1, 0, "J1", "カシマ", "無"),      // no value
                       Match("2010,04,03", "浦和", 1, 0, "J2", "カシマ", "20"),
                       Match("2010,03,27", "浦和", 1, 0, "J3", "カシマ", "22"),  // J3
                       Match("2010,03,20", "浦和", 1, 0, "J2", "埼玉", "7"),     // away
                       Match("2010,03,13", "浦和", 1, 0, "J1", "カシマ", ""),    // ends the list
                       Match("2010,03,06", "浦和", 1, 0, "J1", "カシマ", "99")});
    ViewsWindow v(tree);
    ui::DataSheetPanel& s = v.s();
    // Each case pairs a form with the chart it must fill, its caption and its points, oldest
    // first.
    struct Case {
        int form;
        ui::Chart* chart;
        const char* title;
        Points points;
    } cases[] = {
        {0, &s.Chart1, "ホームスタジアムの気温推移", {{"0", 0}, {"1", 20}, {"2", 30}}},
        {1, &s.Chart3, "Ｊリーグの順位", {{"1", 7}, {"2", 20}, {"3", 5}, {"4", 30}}},
        {2, &s.Chart4, "ホームスタジアムの観客数推移", {{"1", 20}, {"2", 30}}},
    };
    for (const Case& c : cases) {
        ShowChart(v, c.form);
        EXPECT_EQ(ToUtf8(c.chart->Caption()), c.title);
        EXPECT_EQ(PointsOf(*c.chart), c.points) << c.form;
        // Only the chart of the form is shown, and the others are emptied.
        for (ui::Chart* other : {&s.Chart1, &s.Chart3, &s.Chart4, &s.Chart5}) {
            EXPECT_EQ(other->Visible(), other == c.chart) << c.form << " " << other->Name();
            // Chart5 must be hidden, but its points are not checked.
            if (other != c.chart && other != &s.Chart5) {
                EXPECT_TRUE(PointsOf(*other).empty());
            }
        }
        EXPECT_FALSE(s.pStatus.Visible());
    }
    // No error over all three forms shows that 無 is skipped before any integer conversion.
    EXPECT_TRUE(v.host.errors.empty());
}

TEST(TrendChart, HoldsTheNewest49ValuesOldestOnTheLeft) {
    ViewsTree tree;
    std::vector<std::string> lines;
    // The values run from 60 for the newest match down to 1 for the oldest.
    for (int k = 60; k >= 1; --k)  // the newest holds 60
        lines.push_back(Match("2010,01,01", "浦和", 1, 0, "J1", "カシマ", IntToStr(k)));
    tree.Club("鹿島", lines);
    ViewsWindow v(tree);
    ShowChart(v, 0);
    Points p = PointsOf(v.s().Chart1);
    // With 49 values kept plus the leading point there are 50; ASSERT stops the test before p[49]
    // could index a shorter vector.
    ASSERT_EQ(p.size(), 50u);
    EXPECT_EQ(p[0], (std::pair<std::string, double>{"0", 0}));
    // The 49 newest values are 12 to 60 (60 - 49 + 1 = 12), so the oldest kept, 12, sits just
    // after the leading point.
    EXPECT_EQ(p[1], (std::pair<std::string, double>{"1", 12}));
    EXPECT_EQ(p[49], (std::pair<std::string, double>{"49", 60}));
}

TEST(TrendChart, AnEmptyListGivesTheLeadingPointAndABadValueTheConversionError) {
    ViewsTree tree;
    tree.Club("鹿島", {});
    ViewsWindow v(tree);
    ShowChart(v, 0);
    // With no matches, only the leading ("0", 0) point is drawn.
    EXPECT_EQ(PointsOf(v.s().Chart1), (Points{{"0", 0}}));

    tree.Club("鹿島", {Match("2010,05,01", "浦和", 1, 0, "J1", "カシマ", "12"),
                       Match("2010,04,24", "浦和", 1, 0, "J1", "カシマ", "1x")});
    ShowChart(v, 0);
    // The unparsable "1x" is reported with the integer-conversion message.
    EXPECT_EQ(v.host.errors, std::vector<std::string>{"'1x' is not a valid integer value."});
    // After the error the chart stays empty, without even the leading point.
    EXPECT_TRUE(PointsOf(v.s().Chart1).empty());
}

TEST(TrendChart, FollowsTheArchivedSeasonChosen) {
    ViewsTree tree;
    tree.Club("鹿島", {Match("2010,05,01", "浦和", 1, 0, "J1", "カシマ", "30")});
    tree.Archive("住友金属2009", {Match("2009,11,01", "浦和", 1, 0, "J1", "カシマ", "8"),
                                  Match("2009,10,01", "浦和", 1, 0, "J1", "カシマ", "15")});
    ViewsWindow v(tree);
    // Picking the club alone redraws the chart from the current season.
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    EXPECT_EQ(PointsOf(v.s().Chart1), (Points{{"0", 0}, {"1", 30}}));
    v.Select(v.bar().cb_TeamJ1R, "2009");
    // Picking 2009 switches the chart to the archive, oldest first: 15 from October, then 8.
    EXPECT_EQ(PointsOf(v.s().Chart1), (Points{{"0", 0}, {"1", 15}, {"2", 8}}));
    EXPECT_TRUE(v.s().Chart1.Visible());
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The axes tick on whole numbers, and the running numbers of a short series
// spread over the whole width of a fitted axis.
TEST(TrendChartAxes, WholeNumberTicks) {
    using ui::AxisScale;
    using ui::ChartAxis;
    // Fixed ranges: temperature -20..50, rank 0..25, attendance 0..100000; the running-number axis
    // spans 0..50, and automatic is default-built.
    const ChartAxis temperature{false, -20, 50, false, {}};
    const ChartAxis rank{false, 0, 25, true, {}};
    const ChartAxis people{false, 0, 100000, false, {}};
    const ChartAxis running{false, 0, 50, false, {}, true};
    const ChartAxis automatic{};
    struct Case {
        const char* what;
        const ChartAxis& look;
        bool any;
        double lo, hi;
        int maxTicks;
        AxisScale want;
    } cases[] = {
        {"temperature", temperature, true, 3, 31, 8, {-20, 50, 10, -20}},
        {"rank, inverted", rank, true, 1, 18, 8, {0, 25, 5, 0}},
        {"attendance", people, true, 5000, 30000, 8, {0, 100000, 20000, 0}},
        {"five points and the leading 0", running, true, 0, 5, 10, {0, 5, 1, 0}},
        {"a full series", running, true, 0, 49, 10, {0, 49, 5, 0}},
        {"only the leading point", running, true, 0, 0, 10, {0, 1, 1, 0}},
        {"no points keep the fixed range", running, false, 0, 0, 10, {0, 50, 5, 0}},
        {"rank numbers 1 to 10", automatic, true, 1, 10, 10, {1, 10, 1, 1}},
        {"automatic, rounded out to ticks", automatic, true, 3, 47, 8, {0, 50, 10, 0}},
        {"automatic, one value", automatic, true, 7, 7, 8, {6, 8, 1, 6}},
        {"automatic, nothing", automatic, false, 0, 0, 8, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case prints its result as minimum, maximum, step and anchor. Fixed axes keep their
        // range whatever the data: temperature takes a 10 step, 7 intervals within 8 ticks. The
        // running axis fits 0..5 and 0..49, widens 0..0 to 0..1, and with no points keeps 0..50.
        // Automatic rounds 3..47 out to 0..50 in tens, and widens a single 7 to 6..8.
        const AxisScale got = ui::ScaleAxis(c.look, c.any, c.lo, c.hi, c.maxTicks);
        EXPECT_EQ(got, c.want) << c.what << ": " << got.minimum << ".." << got.maximum << " step "
                               << got.step << " from " << got.anchor;
    }
}

}  // namespace
}  // namespace ks
