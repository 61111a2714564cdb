// The engine fit the sheets and the ticket panel share, without a window:
// every match played before today, nothing from today on.
#include "StatsFixtures.h"
#include "forecast/EngineFit.h"

namespace ks {
namespace {

using test::MatchLine;
using test::RecordingHost;
using test::TempDir;
using test::WriteClubFile;

// 鹿島's file with `lines` (newest first) against 浦和, whose file is empty.
struct FitTree : TempDir {
    explicit FitTree(const std::vector<std::string>& lines) {
        WriteClubFile(Path(), "鹿島", lines);
        WriteClubFile(Path(), "浦和", {});
    }
    std::unique_ptr<model::Model> Fit(Date today, model::EngineKind kind) {
        RecordingHost host;
        return forecast::FitEngine(host, DataRoot(Path()), {}, today, kind);
    }
};

TEST(EngineFit, LearnsFromTheMatchesBeforeTodayOnly) {
    const Date today{2010, 4, 17};
    const std::string past = MatchLine("2010,04,10", "浦和", 3, 0);
    // Today's and a later match change nothing.
    FitTree before({past}), withLater({MatchLine("2010,04,24", "浦和", 0, 5),
                                       MatchLine("2010,04,17", "浦和", 0, 4), past});
    for (model::EngineKind kind :
         {model::EngineKind::Elo, model::EngineKind::DixonColes, model::EngineKind::Best}) {
        const auto a = before.Fit(today, kind);
        const auto b = withLater.Fit(today, kind);
        ASSERT_TRUE(a && b);
        const model::Forecast fa = a->Predict(Sj("鹿島"), Sj("浦和"), "J1");
        const model::Forecast fb = b->Predict(Sj("鹿島"), Sj("浦和"), "J1");
        EXPECT_DOUBLE_EQ(fa.home, fb.home);
        EXPECT_DOUBLE_EQ(fa.away, fb.away);
    }
    // Nothing before today: no engine.
    EXPECT_FALSE(withLater.Fit({2010, 4, 10}, model::EngineKind::Best));
    FitTree none({});
    EXPECT_FALSE(none.Fit(today, model::EngineKind::Elo));
}

}  // namespace
}  // namespace ks
