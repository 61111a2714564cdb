// The ticket panel beside the forecast sheets, through the driver's actions
// on the demo database, and the plan file kept beside a saved round.
#include <algorithm>
#include <sstream>

#include "DriverSession.h"
#include "RunCommand.h"
#include "forecast/ForecastEngine.h"
#include "model/Tickets.h"
#include "records/PlanFile.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"

namespace ks {
namespace {

using test::Session;

// Clubs on every line of a sheet: items of the club lists in turn, each
// line a different pair (the lists' first item is "選択").
std::string Pairs(const std::vector<std::pair<std::string, std::string>>& lists, int clubs) {
    std::string s;
    for (size_t i = 0; i < lists.size(); ++i)
        s += "index " + lists[i].first + " " + std::to_string(1 + (2 * i) % clubs) + "\nindex " +
             lists[i].second + " " + std::to_string(1 + (2 * i + 1) % clubs) + "\n";
    return s;
}
constexpr int kClubs = 12;  // the demo's J1 list holds more
std::string TotoClubs() {
    std::vector<std::pair<std::string, std::string>> lists;
    for (int i = 1; i <= 13; ++i)
        lists.emplace_back("cb_TotoHome" + std::to_string(i), "cb_TotoAway" + std::to_string(i));
    return Pairs(lists, kClubs);
}
std::string MiniClubs() {
    std::vector<std::pair<std::string, std::string>> lists;
    for (const char* sheet : {"A", "B"})
        for (int i = 1; i <= 5; ++i)
            lists.emplace_back(std::string("cb_Mini") + sheet + "Home" + std::to_string(i),
                               std::string("cb_Mini") + sheet + "Away" + std::to_string(i));
    return "click btn_MiniChg\n" + Pairs(lists, kClubs);
}
std::string GoalTeams() {
    std::vector<std::pair<std::string, std::string>> lists;
    for (int m = 0; m < 3; ++m)
        lists.emplace_back("cb_GoalTeam" + std::to_string(2 * m + 1),
                           "cb_GoalTeam" + std::to_string(2 * m + 2));
    return "click btn_GoalChg\n" + Pairs(lists, kClubs);
}

// What the boxes of a line show: the ticked outcomes, "1 0 2" order.
std::vector<int> Ticked(const std::vector<ui::CheckBox*>& boxes) {
    std::vector<int> t;
    for (size_t k = 0; k < boxes.size(); ++k)
        if (boxes[k]->Checked()) t.push_back(static_cast<int>(k));
    return t;
}
std::vector<std::vector<ui::CheckBox*>> SheetBoxes(ui::WindowModel& w, Pool pool) {
    std::vector<std::vector<ui::CheckBox*>> out;
    auto add = [&](ui::SheetLine& l) {
        out.push_back({l.boxes[0].get(), l.boxes[1].get(), l.boxes[2].get()});
    };
    if (pool == Pool::Toto)
        for (auto& l : w.totoSheet->lines) add(*l);
    if (pool == Pool::Mini)
        for (auto& sheet : w.miniSheet->lines)
            for (auto& l : sheet) add(*l);
    if (pool == Pool::Goal3)
        for (auto& t : w.goalSheet->teams)
            out.push_back({t.goals[0].get(), t.goals[1].get(), t.goals[2].get(), t.goals[3].get()});
    return out;
}

// The colour a box's mark shows: its panel's on the match sheets, its own on GOAL3.
Rgb MarkColour(ui::WindowModel& w, Pool pool, int line, int k) {
    if (pool == Pool::Goal3) return w.goalSheet->teams[line].goals[k]->Color();
    ui::SheetLine& l =
        pool == Pool::Toto ? *w.totoSheet->lines[line] : *w.miniSheet->lines[line / 5][line % 5];
    return l.panels[k]->Color();
}

records::PlanFile ReadPlan(const fs::path& file, Pool pool) {
    const std::optional<records::PlanFile> plan = records::ParsePlan(pool, test::ReadBytes(file));
    EXPECT_TRUE(plan) << file;
    return plan.value_or(records::PlanFile{});
}

std::string CliInput(const records::PlanFile& plan, size_t first, size_t count) {
    std::string text;
    char buf[64];
    for (size_t i = first; i < first + count; ++i) {
        for (double p : plan.lines[i].probabilities) {
            std::snprintf(buf, sizeof buf, "%.17g ", p);
            text += buf;
        }
        text += "\n";
    }
    return text;
}

// "1,600円" -> "1600"
std::string Digits(const std::string& cp932) {
    std::string d;
    for (char c : cp932)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// For each pool and a spread of budgets: the covering the panel marks is
// the command line's plan for the probabilities saved beside the round, the
// panel's cost is its cost, and every mark is in the plan's colour.
TEST(TicketPanel, MarksTheSamePlanAsTheCommandLine) {
    struct Case {
        Pool pool;
        const char* cliPool;
        std::string setup;
        std::vector<int> budgets;
        std::vector<std::pair<size_t, size_t>> groups;  // first line, lines
        const char* save;
    };
    const Case cases[] = {
        {Pool::Toto, "toto", TotoClubs(), {100, 1600, 7300, 100000}, {{0, 13}}, "第77回.txt"},
        {Pool::Mini, "mini", MiniClubs(), {100, 900, 5000}, {{0, 5}, {5, 5}}, "mini第77回.txt"},
        {Pool::Goal3, "goal3", GoalTeams(), {300, 2400}, {{0, 6}}, "Goal第77回.txt"},
    };
    test::TicketsCli cli;
    for (const Case& c : cases) {
        Session s;
        s.Run(c.setup + "click btn_Tickets\n");
        auto& panel = *s.window.tickets;
        for (int budget : c.budgets) {
            const std::string where = std::string(c.cliPool) + " " + std::to_string(budget);
            EXPECT_EQ(s.Run("text edt_Budget " + std::to_string(budget) +
                            "\nclick btn_Optimise\nsave " + c.save + "\nclick btn_TotoOutput\n")
                          .find("message"),
                      std::string::npos)
                << where;
            const fs::path folder = s.dir.Path() / "Data" /
                                    (c.pool == Pool::Toto   ? "Data_Toto"
                                     : c.pool == Pool::Mini ? "Data_MiniToto"
                                                            : "Data_TotoGoal");
            const records::PlanFile plan =
                ReadPlan(folder / fs::path(c.save).replace_extension(".plan"), c.pool);
            ASSERT_EQ(plan.budget, budget) << where;
            const auto boxes = SheetBoxes(s.window, c.pool);
            for (size_t g = 0; g < c.groups.size(); ++g) {
                const auto [first, count] = c.groups[g];
                std::string out;
                ASSERT_EQ(cli.Run(std::string("--pool ") + c.cliPool + " --budget " +
                                      std::to_string(budget),
                                  CliInput(plan, first, count), out),
                          0)
                    << cli.err;
                std::istringstream lines(out);
                std::string line;
                const std::vector<std::string>& labels =
                    model::Rules(*model::PoolFromId(c.cliPool)).outcomeLabels;
                for (size_t i = first; i < first + count; ++i) {
                    std::getline(lines, line);
                    std::string shown = "line " + std::to_string(i - first + 1) + ":";
                    for (int k : Ticked(boxes[i])) {
                        shown += " " + labels[k];
                        EXPECT_EQ(MarkColour(s.window, c.pool, static_cast<int>(i), k),
                                  forecast::kPlanPick)
                            << where;
                    }
                    EXPECT_EQ(shown, line) << where;
                }
                std::getline(lines, line);
                EXPECT_EQ("cost=" + Digits(panel.SG_Tickets.CellText(1, static_cast<int>(g) + 1)),
                          line.substr(0, line.find(' ')))
                    << where;
            }
        }
    }
}

// At the price of one combination the list still offers five plans: the
// five single tickets most likely to win 1等, each marked as chosen, the
// best first.
TEST(TicketPanel, OneCombinationStillListsTheFiveBestTickets) {
    Session s;
    ui::TicketPanel& panel = *s.window.tickets;
    s.Run(TotoClubs() + "text edt_Budget 100\nclick btn_Tickets\nclick btn_Optimise\n");
    ASSERT_EQ(panel.lst_Plans.Items().size(), 5u);
    std::vector<std::vector<std::vector<int>>> marked;
    double before = 2;
    for (int item = 0; item < 5; ++item) {
        const std::string text = ToUtf8(panel.lst_Plans.Items()[item]);
        EXPECT_EQ(text.rfind(std::to_string(item + 1) + "  100円  1等 ", 0), 0u) << text;
        s.Run("index lst_Plans " + std::to_string(item) + "\n");
        std::vector<std::vector<int>> ticks;
        for (const auto& line : SheetBoxes(s.window, Pool::Toto)) {
            ticks.push_back(Ticked(line));
            EXPECT_EQ(ticks.back().size(), 1u) << item;
        }
        EXPECT_EQ(std::count(marked.begin(), marked.end(), ticks), 0) << item;
        marked.push_back(ticks);
        const double odds = std::stod(ToUtf8(panel.SG_Tickets.CellText(2, 1)));
        EXPECT_LE(odds, before) << item;
        before = odds;
    }
}

// The player's ticks are constraints and stay theirs; the figures follow the
// boxes; "クリア", another club and the classic forecast end the plan.
TEST(TicketPanel, KeepsThePlayersTicksAndFollowsTheBoxes) {
    Session s;
    ui::TicketPanel& panel = *s.window.tickets;
    ui::SheetLine& line1 = *s.window.totoSheet->lines[0];
    s.Run(TotoClubs() +
          "check cb_Toto1_3 1\ntext edt_Budget 200\nclick btn_Tickets\nclick btn_Optimise\n");
    EXPECT_TRUE(line1.boxes[2]->Checked());
    EXPECT_EQ(line1.panels[2]->Color(), forecast::kNeutral);
    EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(1, 1)), "200円");
    ASSERT_EQ(panel.lst_Plans.Index(), 0);
    // 200 yen buy one double: on line 1 the player's "2" and the plan's
    // pick, or on another line two of the plan's.
    int planMarks = 0, planLine = -1, planBox = -1;
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            if (s.window.totoSheet->lines[i]->panels[k]->Color() == forecast::kPlanPick) {
                ++planMarks;
                if (Ticked(SheetBoxes(s.window, Pool::Toto)[i]).size() == 2) {
                    planLine = i;
                    planBox = k;
                }
            }
    EXPECT_EQ(planMarks, 13);
    // Unticking a mark of the plan's on the double: its colour goes, the cost
    // and the list's choice follow.
    ASSERT_GE(planLine, 0);
    const std::string box =
        "cb_Toto" + std::to_string(planLine + 1) + "_" + std::to_string(planBox + 1);
    s.Run("check " + box + " 0\n");
    EXPECT_EQ(s.window.totoSheet->lines[planLine]->panels[planBox]->Color(), forecast::kNeutral);
    EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(1, 1)), "100円");
    EXPECT_EQ(panel.lst_Plans.Index(), -1);
    // Choosing a plan in the list marks it again.
    s.Run("index lst_Plans 1\n");
    EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(1, 1)), "200円");
    EXPECT_TRUE(line1.boxes[2]->Checked());
    // The panel closed, another sheet's opened and this one's again: the
    // plan on the sheet is still the one chosen.
    s.Run("click btn_TicketClose\nclick m5_2\nclick btn_Tickets\nclick m5_1\nclick btn_Tickets\n");
    EXPECT_EQ(panel.lst_Plans.Index(), 1);
    EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(1, 1)), "200円");

    // Another club: the figures go, the marks stay on the sheet.
    s.Run("index cb_TotoAway13 3\n");
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), "");
    EXPECT_FALSE(panel.PlanOf(Pool::Toto, "1"));
    // A club put on a line without the list's event (as a fixture list read
    // in does) makes the chances just as wrong.
    s.Run("click btn_Optimise\n");
    ASSERT_TRUE(panel.PlanOf(Pool::Toto, "1"));
    s.window.totoSheet->lines[12]->away.SetIndex(5);
    EXPECT_FALSE(panel.PlanOf(Pool::Toto, "1"));
    s.Run("check cb_Toto1_1 1\n");
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), "");
    // The classic forecast takes the plan's marks back with its own, the player's tick stays.
    s.Run("click btn_Optimise\nclick btn_TotoGo\n");
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(s.window.totoSheet->lines[i]->panels[k]->Color(), forecast::kPlanPick)
                << i << k;
    EXPECT_TRUE(line1.boxes[2]->Checked());
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), "");
    // "クリア" after a plan: no tick, no figure, no chance.
    s.Run("click btn_Optimise\nclick btn_TotoClear\n");
    EXPECT_TRUE(Ticked(SheetBoxes(s.window, Pool::Toto)[5]).empty());
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), "");
    EXPECT_TRUE(panel.lst_Plans.Items().empty());
    EXPECT_EQ(s.window.engineRun->lb_TotoProb[0]->Caption(), "");

    // A budget for every outcome of every line: 1等 is certain, 2等 and 3等
    // cannot happen and show as 0, not as the rounding dust of the sums
    // (which club pairs leave dust depends on their chances: several sets).
    for (int shift = 0; shift < 6; ++shift) {
        std::string clubs;
        for (int i = 0; i < 13; ++i)
            clubs += "index cb_TotoHome" + std::to_string(i + 1) + " " +
                     std::to_string(1 + (2 * i + shift) % kClubs) + "\nindex cb_TotoAway" +
                     std::to_string(i + 1) + " " +
                     std::to_string(1 + (2 * i + 1 + shift) % kClubs) + "\n";
        s.Run(clubs +
              "select cb_TicketGoal 賞の期待値が最大\ntext edt_Budget 200000000\nclick "
              "btn_Optimise\n");
        EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(1, 1)), "159,432,300円");
        EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(2, 1)), "100.0%");
        EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(3, 1)), "0%") << shift;
        EXPECT_EQ(ToUtf8(panel.SG_Tickets.CellText(4, 1)), "0%") << shift;
        ASSERT_FALSE(panel.lst_Plans.Items().empty());
        EXPECT_EQ(ToUtf8(panel.lst_Plans.Items()[0]),
                  "1  159,432,300円  1等 100.0%  2等 0%  3等 0%")
            << shift;
    }
}

// Bad input: nothing is marked and the player is told why.
TEST(TicketPanel, RefusesBadInputWithAMessage) {
    struct Case {
        std::string script, output;
    };
    const Case cases[] = {
        {TotoClubs() + "text edt_Budget\n", "error: '' is not a valid integer value.\n"},
        {TotoClubs() + "text edt_Budget 99\n", "message: 予算が100円未満です。\n"},
        {TotoClubs() + "text edt_Budget 0\n", "message: 予算が100円未満です。\n"},
        {TotoClubs() + "index cb_TotoAway13 0\n",
         "message: 13行目のクラブが選ばれていないため、最適化できません。\n"},
        {MiniClubs() + "index cb_MiniBHome2 0\n",
         "message: miniB 2行目のクラブが選ばれていないため、最適化できません。\n"},
        {GoalTeams() + "index cb_GoalTeam6 0\n",
         "message: 3試合目のホームのクラブが選ばれていないため、最適化できません。\n"},
        // Ticks that alone cost more than the budget.
        {TotoClubs() + "check cb_Toto1_1 1\ncheck cb_Toto1_2 1\ntext edt_Budget 100\n",
         "message: 選んだ目だけで200円かかり、予算100円を超えます。\n"},
    };
    for (const Case& c : cases) {
        Session s;
        s.Run(c.script);
        EXPECT_EQ(s.Run("click btn_Tickets\nclick btn_Optimise\n"), c.output) << c.script;
        for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3})
            for (size_t i = 0; i < SheetBoxes(s.window, pool).size(); ++i)
                for (size_t k = 0; k < SheetBoxes(s.window, pool)[i].size(); ++k)
                    EXPECT_NE(MarkColour(s.window, pool, static_cast<int>(i), static_cast<int>(k)),
                              forecast::kPlanPick);
        EXPECT_TRUE(s.window.tickets->lst_Plans.Items().empty()) << c.script;
    }
}

// A round saved with a plan shows it again when loaded; the round file is
// the one every reader knows; a plan that no longer fits is left aside, and
// a round saved without a plan takes an old one away.
TEST(TicketPanel, SavedPlanComesBackWithItsRound) {
    Session s;
    ui::TicketPanel& panel = *s.window.tickets;
    const fs::path round = s.dir.Path() / "Data/Data_Toto/第88回.txt";
    const fs::path plan = s.dir.Path() / "Data/Data_Toto/第88回.plan";
    s.Run(TotoClubs() +
          "check cb_Toto2_2 1\nselect cb_TicketGoal 賞の期待値が最大\ntext edt_Budget 2400\n"
          "click btn_Tickets\nclick btn_Optimise\nindex lst_Plans 1\nsave 第88回.txt\nclick "
          "btn_TotoOutput\n");
    const std::string cost = panel.SG_Tickets.CellText(1, 1), top = panel.SG_Tickets.CellText(2, 1);
    const std::vector<std::string> plans = panel.lst_Plans.Items();
    ASSERT_EQ(plans.size(), 5u);
    std::vector<std::vector<Rgb>> colours(13);
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k) colours[i].push_back(MarkColour(s.window, Pool::Toto, i, k));
    const auto ticks = SheetBoxes(s.window, Pool::Toto);
    std::vector<std::vector<int>> ticked;
    for (const auto& l : ticks) ticked.push_back(Ticked(l));
    // The round file reads back as every round does, with the plan's ticks as picks.
    const std::optional<records::PoolRound> read =
        records::ParseRound(Pool::Toto, test::ReadBytes(round));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines.size(), 13u);
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(read->lines[i].picks[k],
                      std::find(ticked[i].begin(), ticked[i].end(), k) != ticked[i].end());
    ASSERT_TRUE(fs::exists(plan));

    const std::string load =
        "click btn_TotoClear\nclick btn_TicketClose\nopen " + round.string() + "\nclick m2_2\n";
    s.Run(load);
    EXPECT_TRUE(panel.pnl_Tickets.Visible());
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), cost);
    EXPECT_EQ(panel.SG_Tickets.CellText(2, 1), top);
    EXPECT_EQ(panel.cb_TicketGoal.Index(), 1);
    EXPECT_EQ(s.Text("edt_Budget"), "2400");
    // The plans offered are listed again, the second (the one saved) chosen.
    EXPECT_EQ(panel.lst_Plans.Items(), plans);
    EXPECT_EQ(panel.lst_Plans.Index(), 1);
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(MarkColour(s.window, Pool::Toto, i, k), colours[i][k]) << i << k;
    EXPECT_NE(s.window.engineRun->lb_TotoProb[12]->Caption(), "");

    // Loaded for its results: the plan shows, a new one cannot be made there.
    s.Run("open " + round.string() + "\nclick m2_5\n");
    EXPECT_TRUE(panel.pnl_Tickets.Visible());
    EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), cost);
    EXPECT_FALSE(panel.btn_Optimise.Enabled());
    EXPECT_FALSE(panel.lst_Plans.Enabled());

    // The round file changed outside (line 2's home club on line 1): the plan is left aside.
    std::string bytes = test::ReadBytes(round);
    const std::optional<records::PoolRound> saved = records::ParseRound(Pool::Toto, bytes);
    const std::string club = saved->lines[0].home, other = saved->lines[1].home;
    ASSERT_NE(club, other);
    bytes.replace(bytes.find(club), club.size(), other);
    test::WriteBytes(round, bytes);
    s.Run("click btn_TicketClose\n" + load);
    EXPECT_FALSE(panel.pnl_Tickets.Visible());
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(MarkColour(s.window, Pool::Toto, i, k), forecast::kPlanPick);

    // Saved again without a plan: no ticket plan stays beside the round,
    // only the engine's chances of the lines that kept their clubs; saved
    // with no chances either, nothing is left beside it.
    s.Run("save 第88回.txt\nclick btn_TotoOutput\n");
    EXPECT_TRUE(fs::exists(round));
    const std::optional<records::PlanFile> left =
        records::ParsePlan(Pool::Toto, test::ReadBytes(plan));
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->ticketPlan);
    EXPECT_TRUE(left->lines[0].probabilities.empty());
    s.Run("click btn_TotoClear\nsave 第88回.txt\nclick btn_TotoOutput\n");
    EXPECT_FALSE(fs::exists(plan));
}

// The same on the mini toto and GOAL3 sheets: each team line of GOAL3 is
// matched by its own club and its opponent.
TEST(TicketPanel, MiniAndGoalThreePlansComeBackWithTheirRounds) {
    struct Case {
        Pool pool;
        std::string setup, file, load;
    };
    const Case cases[] = {
        {Pool::Mini, MiniClubs() + "check cb_MiniB3_2 1\n", "Data/Data_MiniToto/mini第5回.txt",
         "m2_3"},
        {Pool::Goal3, GoalTeams() + "check cb_Goal4_4 1\n", "Data/Data_TotoGoal/Goal第5回.txt",
         "m2_4"},
    };
    for (const Case& c : cases) {
        Session s;
        ui::TicketPanel& panel = *s.window.tickets;
        const fs::path round = s.dir.Path() / c.file;
        s.Run(c.setup + "text edt_Budget 800\nclick btn_Tickets\nclick btn_Optimise\nsave " +
              round.string() + "\nclick btn_TotoOutput\n");
        const auto boxes = SheetBoxes(s.window, c.pool);
        std::vector<std::vector<Rgb>> colours;
        for (size_t i = 0; i < boxes.size(); ++i) {
            colours.emplace_back();
            for (size_t k = 0; k < boxes[i].size(); ++k)
                colours[i].push_back(
                    MarkColour(s.window, c.pool, static_cast<int>(i), static_cast<int>(k)));
        }
        const std::string rows[] = {panel.SG_Tickets.CellText(1, 1),
                                    panel.SG_Tickets.CellText(1, 2),
                                    panel.SG_Tickets.CellText(2, 1)};
        ASSERT_NE(rows[0], "") << c.file;
        s.Run("click btn_TotoClear\nclick btn_TicketClose\nopen " + round.string() + "\nclick " +
              c.load + "\n");
        EXPECT_TRUE(panel.pnl_Tickets.Visible()) << c.file;
        EXPECT_EQ(panel.SG_Tickets.CellText(1, 1), rows[0]) << c.file;
        EXPECT_EQ(panel.SG_Tickets.CellText(1, 2), rows[1]) << c.file;
        EXPECT_EQ(panel.SG_Tickets.CellText(2, 1), rows[2]) << c.file;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t k = 0; k < boxes[i].size(); ++k)
                EXPECT_EQ(MarkColour(s.window, c.pool, static_cast<int>(i), static_cast<int>(k)),
                          colours[i][k])
                    << c.file << " " << i << " " << k;
    }
}

TEST(PlanFile, ReadsBackWhatItWritesAndRefusesWhatIsNotAPlan) {
    records::PlanFile plan;
    plan.pool = Pool::Goal3;
    plan.round = "120";
    plan.engine = Sj("最良");
    plan.goal = 1;
    plan.budget = 2400;
    for (int t = 0; t < 6; ++t)
        plan.lines.push_back({Sj("鹿島"),
                              Sj("浦和"),
                              {0.1 + t / 100.0, 1.0 / 3, 0.2, 1 - (0.3 + t / 100.0) - 1.0 / 3},
                              {t % 2 == 0, false, true, false},
                              {}});
    const std::string text = records::FormatPlan(plan);
    const std::optional<records::PlanFile> back = records::ParsePlan(Pool::Goal3, text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->round, "120");
    EXPECT_EQ(back->engine, plan.engine);
    EXPECT_EQ(back->goal, 1);
    EXPECT_EQ(back->budget, 2400);
    ASSERT_EQ(back->lines.size(), 6u);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(back->lines[t].probabilities, plan.lines[t].probabilities);  // the same doubles
        EXPECT_EQ(back->lines[t].planTicks, plan.lines[t].planTicks);
        EXPECT_EQ(back->lines[t].home, plan.lines[t].home);
    }
    EXPECT_EQ(text.substr(0, 17), "plan,goal3,120,\r\n");

    auto broken = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const std::string bad[] = {
        broken("plan,goal3", "plan,toto"),  // another pool
        broken("goal,1,", "goal,2,"),
        broken("budget,2400", "budget,x"),
        broken("line,6,", "line,7,"),
        broken(",1010,", ",10,"),  // ticks of another length
        broken(",1010,", ",1x10,"),
        broken(Sj("浦和,0."), Sj("浦和,-0.")),
        broken(Sj("浦和,0."), Sj("浦和,x.")),
        text.substr(0, text.rfind("line,6")),  // a line short
        "toto,第1回, , , , , , ,\r\n",         // a round file
        "",
    };
    for (const std::string& b : bad) EXPECT_FALSE(records::ParsePlan(Pool::Goal3, b)) << b;
    EXPECT_FALSE(records::ParsePlan(Pool::Toto, text));

    EXPECT_EQ(records::PlanPathFor("/d/第512回.txt"), fs::path("/d/第512回.plan"));
    EXPECT_EQ(records::PlanPathFor("/d/footxt"), fs::path("/d/footxt.plan"));
}

}  // namespace
}  // namespace ks
