/*
 * Builds the GOAL3 sheet's controls inside the scrolling sheet box and keeps its hit count up to
 * date. The constructor lays out three match blocks of two team lines each. It wires every list,
 * goal box and score box either to the shared events or to the club views for forecast rows 23 to
 * 25, and it hides the result columns until results are edited. A typed or fetched score goes
 * through MarkFromScore to set the line's result mark, and every result change goes through
 * UpdateHits to recount the hits. Ticks made by an engine or a plan are handled by MarkBox and
 * UndoMarks, which tell them from the player's own ticks by colour alone.
 */
#include "ui/forecast/GoalSheet.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/HitCount.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/forecast/SheetLine.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// A match block holds two team lines plus a 10-pixel gap, so it is 58 pixels tall. MatchTop(m) is
// 4 + 58m, which puts the matches at 4, 62 and 120. Team t belongs to match t/2 and sits on that
// match's first or second line; for example TeamTop(3) is 62 + 24 = 86.
constexpr int kTeamHeight = 24;
constexpr int kMatchHeight = 2 * kTeamHeight + 10;
int MatchTop(int m) { return 4 + kMatchHeight * m; }
int TeamTop(int t) { return MatchTop(t / 2) + kTeamHeight * (t % 2); }

// These are the left edges of the score and result columns. The row-button panel also starts at
// kScoreLeft, so it shares its place with the score column.
constexpr int kScoreLeft = 360, kResultLeft = 474;

}  // namespace

// MatchTop(3) is 178, just below the third match, and 30 more pixels leave room for the footer
// row, giving 208.
int GoalSheet::ContentHeight() { return MatchTop(3) + 30; }

GoalSheet::GoalSheet(WindowModel& w)
    : lb_GoalHits("lb_GoalHits", Sj("的中数")),
      lb_GoalRate("lb_GoalRate", Sj("的中率")),
      lb_GoalHint("lb_GoalHint", Sj("編集内容を保存する時は保存ボタンを押してください。")),
      btn_GoalSave("btn_GoalSave", Sj("保存")) {
    const std::string box = "scb_GoalTotoSheet";
    ControlRegistry& reg = w.controls;
    // The three column panels run from the top of the sheet down to the footer.
    const int columnHeight = MatchTop(3);
    Place(reg, {{pnl_GoalScore, box, {kScoreLeft, 0, 110, columnHeight}},
                {pnl_GoalResult, box, {kResultLeft, 0, 56, columnHeight}},
                {pnl_GoalBtn, box, {kScoreLeft, 0, 260, columnHeight}}});
    for (Panel* p : {&pnl_GoalScore, &pnl_GoalResult, &pnl_GoalBtn}) p->SetColor({250, 250, 245});
    // The result columns are shown while results are edited.
    pnl_GoalScore.SetVisible(false);
    pnl_GoalResult.SetVisible(false);

    for (int m = 0; m < 3; ++m) {
        const std::string n = IntToStr(m + 1);
        matchNumbers[m] = std::make_unique<Label>("lb_GoalMatch" + n, n);
        matchNumbers[m]->SetBold(true);
        btn_GoalData1[m] = std::make_unique<Button>("btn_GoalData" + n + "_1", Sj("最近10試合"));
        btn_GoalData2[m] = std::make_unique<Button>("btn_GoalData" + n + "_2", Sj("過去対戦"));
        btn_GoalResu[m] = std::make_unique<Button>("btn_GoalResu" + n, Sj("取得"));
        // The row buttons sit halfway between a match's two team lines; for match 0 that is y =
        // 16.
        const int mid = MatchTop(m) + 12;
        Place(reg, {{*matchNumbers[m], box, {4, MatchTop(m) + 14, 16, 20}},
                    {*btn_GoalData1[m], "pnl_GoalBtn", {4, mid, 100, 24}},
                    {*btn_GoalData2[m], "pnl_GoalBtn", {108, mid, 90, 24}},
                    {*btn_GoalResu[m], "pnl_GoalScore", {50, mid, 50, 24}}});
        // Forecast rows 23 to 25.
        const int row = 23 + m;
        // Each lambda captures row by value, so every button keeps its own forecast row.
        // WindowModel is captured by reference and has to outlive the sheet.
        btn_GoalData1[m]->OnClick = [&w, row] { w.clubViews->LatestTenClick(row); };
        btn_GoalData2[m]->OnClick = [&w, row] { w.clubViews->RowHeadToHeadClick(row); };
        btn_GoalResu[m]->OnClick = [&w, row] { w.clubViews->ResultFetchClick(row); };
    }

    for (int t = 0; t < 6; ++t) {
        const std::string n = IntToStr(t + 1);
        TeamLine& l = teams[t];
        const int top = TeamTop(t);
        l.cate = std::make_unique<ComboBox>("cb_GoalCate" + n);
        l.cate->SetItems(CategoryItems());
        l.cate->SetIndex(0);
        l.team = std::make_unique<ComboBox>("cb_GoalTeam" + n);
        // Until the GOAL3 screen is first opened the lists hold only this.
        l.team->SetItems({Sj("チーム選択")});
        l.team->SetIndex(0);
        l.button = std::make_unique<Button>("btnGT" + n, Sj("…"));
        // This captures the TeamLine by reference. That is stable because teams is a member
        // std::array, so the element never moves. The popup is given this line's team list and
        // this line's button.
        l.button->OnClick = [&w, &l] { w.pickPopups->OpenTeamPopup(*l.team, *l.button); };
        for (ComboBox* list : {l.cate.get(), l.team.get()})
            list->OnChange = [&w, t] { w.events.lineClubsChanged(Pool::Goal3, t); };
        for (int k = 0; k < 4; ++k) {
            l.goals[k] = std::make_unique<CheckBox>("cb_Goal" + n + "_" + IntToStr(k + 1), "");
            // A tick on any of the 24 goal boxes raises the same pickTicked event; the line is not
            // passed along.
            l.goals[k]->OnClick = [&w] { w.events.pickTicked(Pool::Goal3); };
        }
        l.score = std::make_unique<EditBox>("edt_GoalScore" + n);
        l.result = std::make_unique<ComboBox>("cb_GoalResult" + n);
        l.result->SetItems(ResultItems());
        // Index -1 leaves the result column blank until a score or a choice sets it.
        l.result->SetIndex(-1);
        l.result->OnChange = [this] { UpdateHits(); };
        // A goal count typed or fetched marks the line.
        l.score->OnChange = [this, t] {
            MarkFromScore(t);
            UpdateHits();
        };
        // The goal marks run across at 34-pixel steps.
        Place(reg, {{*l.cate, box, {22, top, 62, 20}},
                    {*l.team, box, {86, top, 110, 20}},
                    {*l.button, box, {196, top, 16, 20}},
                    {*l.goals[0], box, {228, top + 2, 18, 16}},
                    {*l.goals[1], box, {262, top + 2, 18, 16}},
                    {*l.goals[2], box, {296, top + 2, 18, 16}},
                    {*l.goals[3], box, {330, top + 2, 18, 16}},
                    {*l.score, "pnl_GoalScore", {4, top, 40, 20}},
                    {*l.result, "pnl_GoalResult", {4, top, 48, 20}}});
    }

    // The footer row sits two pixels below the last match block.
    const int foot = MatchTop(3) + 2;
    Place(reg, {{lb_GoalHits, box, {22, foot + 2, 44, 20}},
                {edt_GoalChg1, box, {66, foot, 50, 21}},
                {lb_GoalRate, box, {124, foot + 2, 44, 20}},
                {edt_GoalChg2, box, {168, foot, 50, 21}},
                {btn_GoalSave, box, {226, foot - 1, 60, 24}},
                {lb_GoalHint, box, {294, foot + 2, 340, 20}}});
    btn_GoalSave.SetVisible(false);
    btn_GoalSave.OnClick = [&w] { w.roundFiles->btn_GoalSaveClick(); };
    // The count and rate boxes are display-only; UpdateHits fills them.
    for (EditBox* e : {&edt_GoalChg1, &edt_GoalChg2}) e->SetReadOnly(true);
    // The scroll box is told the 208-pixel height so it can scroll to the footer.
    w.shell->scb_GoalTotoSheet.SetContentHeight(ContentHeight());
}

void GoalSheet::UpdateHits() {
    int hits = 0;
    // Only result index 0 counts as a hit, while index 1 and an empty result (-1) do not. Four
    // lines at 0 give HitCountText(4, 6) and HitRateText(4, 6).
    for (const TeamLine& l : teams) hits += l.result->Index() == 0;
    edt_GoalChg1.SetText(forecast::HitCountText(hits, 6));
    edt_GoalChg2.SetText(forecast::HitRateText(hits, 6));
}

void GoalSheet::MarkFromScore(int t) {
    TeamLine& l = teams[t];
    const std::optional<int> box = forecast::GoalBoxOfScore(l.score->Text());
    // Without a goal box for the score, the mark is cleared to -1. When the box of the count is
    // ticked the result becomes index 0, which counts as a hit; otherwise it becomes 1.
    l.result->SetIndex(!box ? -1 : l.goals[*box]->Checked() ? 0 : 1);
}

void GoalSheet::Clear() {
    for (TeamLine& l : teams)
        for (auto& g : l.goals) {
            g->SetChecked(false);
            // Resetting the colour as well as the tick means no box is left looking like an
            // engine's or a plan's mark.
            g->SetColor(colors::kButtonFace);
        }
}

void GoalSheet::MarkBox(CheckBox& box, Rgb colour) {
    // A box that is already ticked, whether by the player or by an earlier mark, keeps its look.
    // This way a player's tick is never recoloured, and UndoMarks will leave it alone.
    if (box.Checked()) return;
    box.SetChecked(true);
    box.SetColor(colour);
}

void GoalSheet::UndoMarks(int t) {
    for (auto& g : teams[t].goals) {
        // Boxes still in kButtonFace are the player's ticks and stay checked, while coloured boxes
        // lose their tick. Every box ends up plain either way.
        if (!(g->Color() == colors::kButtonFace)) g->SetChecked(false);
        g->SetColor(colors::kButtonFace);
    }
}

}  // namespace ks::ui
