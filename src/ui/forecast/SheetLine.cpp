/*
 * Builds one match line of the toto or mini toto sheet and links it to the rest of the window. The
 * constructor creates the line's own controls and fills its lists, and Place lays them out on the
 * shared column grid. Wire and WireChanges attach the click and change handlers. Row, SetPicks and
 * MarkFromScore move ticks and colours between the line and a forecast::MatchRow.
 */
#include "ui/forecast/SheetLine.h"

#include "core/Cp932.h"
#include "forecast/HitCount.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/frame/PickPopups.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

std::vector<std::string> CategoryItems() {
    std::vector<std::string> items;
    for (const char* c : {"J1", "J2", "J3", "ナビスコ", "天皇杯", "ワールドカップ", "なし"})
        items.push_back(Sj(c));
    return items;
}

std::vector<std::string> ResultItems() { return {Sj("○"), Sj("×"), ""}; }

SheetLine::SheetLine(const LineNames& n, ComboBox& h, ComboBox& a, EditBox& t)
    : number(n.number, ""),
      cb_Cate(n.cate),
      homeButton(n.homeButton, Sj("…")),
      awayButton(n.awayButton, Sj("…")),
      score(n.score),
      result(n.result),
      resultButton(n.resultButton, Sj("取得")),
      data(n.data, Sj("最近")),
      data2(n.data2, Sj("対戦")),
      home(h),
      away(a),
      temp(t) {
    // Every pick panel starts in the neutral colour; Place later nests box k inside panel k.
    for (int k = 0; k < 3; ++k) {
        panels[k] = std::make_unique<Panel>(n.panels[k]);
        panels[k]->SetColor(forecast::kNeutral);
        boxes[k] = std::make_unique<CheckBox>(n.boxes[k], "");
    }
    cb_Cate.SetItems(CategoryItems());
    cb_Cate.SetIndex(0);
    result.SetItems(ResultItems());
    // Index -1 leaves the hit mark blank until MarkFromScore or the player sets one.
    result.SetIndex(-1);
}

void SheetLine::Place(ControlRegistry& r, const std::string& parent, int top) {
    using namespace columns;
    constexpr int kH = 20;
    const std::string_view p = parent;
    // The home and away lists and the temperature box belong to the sheet,
    // which registers them; the tick boxes sit inside their panels, which
    // show who picked them.
    ui::Place(r, {{number, p, {2, top + 2, 18, kH}},
                  {cb_Cate, p, {kCate, top, 62, kH}},
                  {home, p, {kHome, top, 82, kH}, Join::None},
                  {homeButton, p, {kHome + 82, top, 16, kH}},
                  {away, p, {kAway, top, 82, kH}, Join::None},
                  {awayButton, p, {kAway + 82, top, 16, kH}},
                  {temp, p, {kTemp, top, 40, kH}, Join::None},
                  {score, p, {kTemp, top, 40, kH}},
                  {result, p, {kResult, top, 44, kH}},
                  {resultButton, p, {kResultButton, top, 36, kH}},
                  {data, p, {kData, top, 36, kH}},
                  {data2, p, {kData2, top, 36, kH}}});
    // Panel k sits at x = kPicks + kPickStep * k, so at 290, 318 and 346; each box is placed at
    // (6, 2) relative to its own panel, found by the panel's name.
    for (int k = 0; k < 3; ++k)
        ui::Place(r, {{*panels[k], p, {kPicks + kPickStep * k, top, 26, kH}},
                      {*boxes[k], panels[k]->Name(), {6, 2, 16, 16}}});
}

void SheetLine::Wire(WindowModel& w, int row, int raise) {
    // The handlers keep references to `w` and to this line, so both must outlive them; the pop-up
    // is offset by -raise vertically.
    homeButton.OnClick = [&w, this, raise] {
        w.pickPopups->OpenTeamPopup(home, homeButton, 0, -raise);
    };
    awayButton.OnClick = [&w, this, raise] {
        w.pickPopups->OpenTeamPopup(away, awayButton, 0, -raise);
    };
    data.OnClick = [&w, row] { w.clubViews->LatestTenClick(row); };
    data2.OnClick = [&w, row] { w.clubViews->RowHeadToHeadClick(row); };
    resultButton.OnClick = [&w, row] { w.clubViews->ResultFetchClick(row); };
}

void SheetLine::WireChanges(const std::function<void()>& clubsChanged,
                            const std::function<void()>& ticked) {
    // The category list and both club lists share one handler, so a category change is reported
    // like a club change.
    for (ItemList* list : std::initializer_list<ItemList*>{&cb_Cate, &home, &away})
        list->OnChange = clubsChanged;
    for (auto& b : boxes) b->OnClick = ticked;
}

forecast::MatchRow SheetLine::Row() const {
    forecast::MatchRow row;
    // An index of 0 or -1 leaves the club empty.
    if (home.Index() > 0) row.home = home.Text();
    if (away.Index() > 0) row.away = away.Text();
    row.temperature = temp.Text();
    // Each pick keeps its panel colour beside the tick, so callers such as
    // forecast::UndoEngineMarks can tell marks apart by colour.
    for (int k = 0; k < 3; ++k) row.picks[k] = {boxes[k]->Checked(), panels[k]->Color()};
    return row;
}

void SheetLine::MarkFromScore() {
    const std::optional<int> outcome = forecast::OutcomeOfScore(score.Text());
    // The outcome picks box k: ticked gives index 0, unticked 1, no outcome -1. For example,
    // outcome 2 with boxes[2] unticked sets index 1.
    result.SetIndex(!outcome ? -1 : boxes[*outcome]->Checked() ? 0 : 1);
}

void SheetLine::SetPicks(const forecast::MatchRow& row) {
    for (int k = 0; k < 3; ++k) {
        boxes[k]->SetChecked(row.picks[k].ticked);
        panels[k]->SetColor(row.picks[k].colour);
    }
}

}  // namespace ks::ui
