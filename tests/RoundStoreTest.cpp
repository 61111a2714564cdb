// A saved round with its ticket plan, without a window: the save of both
// together or of the round alone, the load of both, and whether a file
// holds results.
#include "TestSupport.h"
#include "records/RoundStore.h"

namespace ks {
namespace {

using records::PoolRound;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

PoolRound Toto(const std::string& round, const std::string& score = "",
               const std::string& mark = "", const std::string& count = "??/13") {
    PoolRound r;
    r.pool = Pool::Toto;
    r.round = round;
    for (int i = 0; i < 13; ++i)
        r.lines.push_back({Sj("J1"), Sj("鹿島"), Sj("浦和"), {true, false, false}, "", ""});
    r.lines[0].score = score;
    r.lines[0].mark = mark;
    r.summaries = {{count, "??%"}};
    return r;
}

records::PlanFile Plan(Pool pool, const std::string& round) {
    records::PlanFile p;
    p.pool = pool;
    p.round = round;
    p.engine = Sj("最良");
    p.budget = 1600;
    const int lines = records::InfoOf(pool).lines;
    const int picks = records::InfoOf(pool).picks;
    for (int i = 0; i < lines; ++i)
        p.lines.push_back({Sj("鹿島"),
                           Sj("浦和"),
                           std::vector<double>(picks, 1.0 / picks),
                           std::vector<bool>(picks, false),
                           {}});
    return p;
}

struct Tree : TempDir {
    DataRoot root{Path()};
    fs::path folder = records::MakePoolFolder(root, Pool::Toto);
    fs::path round = folder / "第512回.txt";
    fs::path plan = folder / "第512回.plan";
};

TEST(RoundStore, TheRoundAloneTakesAwayAStalePlanAndWithAPlanBothAreWritten) {
    Tree t;
    EXPECT_TRUE(fs::is_directory(t.folder));
    WriteBytes(t.plan, "an earlier round's plan");
    const records::RoundSave alone = records::SaveRound(t.root, t.round, Toto("512"), {});
    EXPECT_TRUE(alone.written);
    EXPECT_EQ(alone.error, "");
    EXPECT_EQ(ReadBytes(t.round), records::FormatRound(Toto("512")));
    EXPECT_FALSE(fs::exists(t.plan));

    const records::RoundSave both =
        records::SaveRound(t.root, t.round, Toto("512", "2-1"), Plan(Pool::Toto, "512"));
    EXPECT_TRUE(both.written);
    EXPECT_EQ(ReadBytes(t.round), records::FormatRound(Toto("512", "2-1")));
    EXPECT_EQ(ReadBytes(t.plan), records::FormatPlan(Plan(Pool::Toto, "512")));
    // No journal is left behind.
    for (const auto& e : fs::directory_iterator(t.Path()))
        EXPECT_TRUE(e.is_directory()) << e.path();
}

TEST(RoundStore, APlanThatCannotBeTakenAwayIsReportedAfterTheRoundIsWritten) {
    Tree t;
    // A folder under the plan's name, with something in it: not removable.
    WriteBytes(t.plan / "kept.txt", "x");
    const records::RoundSave saved = records::SaveRound(t.root, t.round, Toto("512"), {});
    EXPECT_TRUE(saved.written);
    EXPECT_NE(ToUtf8(saved.error).find("第512回.plan"), std::string::npos) << ToUtf8(saved.error);
    EXPECT_EQ(ReadBytes(t.round), records::FormatRound(Toto("512")));
}

TEST(RoundStore, AFileThereButUnreadableIsNotReplacedByASaveWithAPlan) {
    Tree t;
    // The round's name taken by a folder: it cannot be read, so neither
    // file is written.
    fs::create_directories(t.round);
    const records::RoundSave saved =
        records::SaveRound(t.root, t.round, Toto("512"), Plan(Pool::Toto, "512"));
    EXPECT_FALSE(saved.written);
    EXPECT_TRUE(fs::is_directory(t.round));
    EXPECT_FALSE(fs::exists(t.plan));
}

TEST(RoundStore, ResultsAreScoresHitMarksOrACountedHitCount) {
    struct Case {
        const char* name;
        std::string bytes;  // nothing: no file
        bool holds;
    } cases[] = {
        {"a forecast", records::FormatRound(Toto("512")), false},
        {"a score", records::FormatRound(Toto("512", "2-1")), true},
        {"a hit mark", records::FormatRound(Toto("512", "", Sj("○"))), true},
        {"a hit count", records::FormatRound(Toto("512", "", "", "9/13")), true},
        {"blank fields", records::FormatRound(Toto("512", "  ", " ", " ")), false},
        {"another pool's file", "mini," + Sj("第60回") + ",\r\n", false},
        {"no file", "", false},
    };
    for (const Case& c : cases) {
        Tree t;
        if (!c.bytes.empty()) WriteBytes(t.round, c.bytes);
        EXPECT_EQ(records::RoundHoldsResults(Pool::Toto, t.round), c.holds) << c.name;
    }
}

TEST(RoundStore, TheLoadTellsAMissingFileFromAnotherPoolsAndBringsTheFittingPlan) {
    using Status = records::LoadedRound::Status;
    Tree t;
    EXPECT_EQ(records::LoadRound(Pool::Toto, t.round).status, Status::NoFile);
    fs::create_directories(t.folder / "folder.txt");
    EXPECT_EQ(records::LoadRound(Pool::Toto, t.folder / "folder.txt").status, Status::NoFile);

    ASSERT_TRUE(
        records::SaveRound(t.root, t.round, Toto("512", "2-1"), Plan(Pool::Toto, "512")).written);
    EXPECT_EQ(records::LoadRound(Pool::Mini, t.round).status, Status::WrongPool);
    records::LoadedRound loaded = records::LoadRound(Pool::Toto, t.round);
    ASSERT_EQ(loaded.status, Status::Loaded);
    EXPECT_EQ(loaded.round.round, "512");
    EXPECT_EQ(loaded.round.lines.at(0).score, "2-1");
    ASSERT_TRUE(loaded.plan);
    EXPECT_EQ(loaded.plan->budget, 1600);

    // A plan of another pool beside the file is no plan of this round.
    WriteBytes(t.plan, records::FormatPlan(Plan(Pool::Mini, "512")));
    loaded = records::LoadRound(Pool::Toto, t.round);
    EXPECT_EQ(loaded.status, Status::Loaded);
    EXPECT_FALSE(loaded.plan);
}

}  // namespace
}  // namespace ks
