// The chart binding draws what the model's chart describes: its gradient,
// label colour, line, fixed and inverted axes, and the points at their
// running numbers.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "gui/Bindings.h"

namespace ks {
namespace {

// Returns the first axis whose alignment equals `where` exactly, cast to QValueAxis; it gives
// nullptr both when no axis has that alignment and when the matching axis is some other axis type,
// because qobject_cast yields null on a wrong type.
QValueAxis* AxisOf(QChart* chart, Qt::Alignment where) {
    for (QAbstractAxis* a : chart->axes())
        if (a->alignment() == where) return qobject_cast<QValueAxis*>(a);
    return nullptr;
}

// The model chart is filled, synced once into a Qt chart, and the drawn QChart is then read back
// field by field against the values set here.
TEST(ChartBinding, DrawsTheLooksAndAxesOfTheModel) {
    QWidget parent;
    ui::Chart chart("Chart3");
    chart.AddSeries("C3_Series1");
    chart.SetCaption("rank");
    // The checks below read this as the left axis running from 0 to 25 and drawn reversed.
    chart.leftAxis = {false, 0, 25, true, {}};
    chart.legendVisible = false;
    chart.pointMarks = false;
    chart.gradient = true;
    chart.gradientTop = {0, 0, 0};
    chart.gradientBottom = {64, 0, 0};
    chart.labelColor = {192, 192, 192};
    chart.lineColor = {0, 128, 255};
    chart.lineWidth = 2;
    // Both points go into series 0, the only one added, and are expected back at (1, 7) and (2,
    // 3).
    chart.AddPoint(0, {"1", 7, {0, 0, 255}});
    chart.AddPoint(0, {"2", 3, {0, 0, 255}});
    chart.SetGeometry({0, 0, 300, 200});

    // The handler runner does nothing because this test sends no input; the widget takes the
    // model's state only when Sync runs, so the checks come after it.
    auto binding = gui::CreateBinding(chart, &parent, [](const std::function<void()>&) {});
    binding->Sync();
    // static_cast expects the binding's widget to be a QChartView; a chart binding that made some
    // other widget would not be caught by the null check.
    QChart* drawn = static_cast<QChartView*>(binding->widget)->chart();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->title(), "rank");
    EXPECT_FALSE(drawn->legend()->isVisible());
    EXPECT_EQ(drawn->titleBrush().color(), QColor(192, 192, 192));
    const QGradient* g = drawn->backgroundBrush().gradient();
    ASSERT_NE(g, nullptr);
    // Only the first and last gradient stops are checked: the top colour must be at the front and
    // the bottom colour at the back.
    EXPECT_EQ(g->stops().front().second, QColor(0, 0, 0));
    EXPECT_EQ(g->stops().back().second, QColor(64, 0, 0));

    QValueAxis* left = AxisOf(drawn, Qt::AlignLeft);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isReverse());
    EXPECT_EQ(left->min(), 0);
    EXPECT_EQ(left->max(), 25);
    EXPECT_EQ(left->labelsBrush().color(), QColor(192, 192, 192));

    // Takes the first drawn series; qobject_cast lets the ASSERT stop the test if it is not a line
    // series.
    auto* line = qobject_cast<QLineSeries*>(drawn->series().front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen().color(), QColor(0, 128, 255));
    EXPECT_EQ(line->pen().width(), 2);
    EXPECT_FALSE(line->pointsVisible());
    ASSERT_EQ(line->count(), 2);
    EXPECT_EQ(line->at(0), QPointF(1, 7));
    EXPECT_EQ(line->at(1), QPointF(2, 3));
}

}  // namespace
}  // namespace ks
