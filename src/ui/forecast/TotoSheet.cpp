/*
 * Builds the toto sheet's 13 match lines from named controls and places them down the sheet's
 * scroll box, with the hit-count foot below them. Each line is wired so that a result or score
 * change recounts the hits, and a club or pick change is announced on the window's events for
 * Pool::Toto. The home and away lists are owned here and handed to each SheetLine together with
 * that line's temperature box, which belongs to the date boxes. UpdateHits sums every line's Hit
 * into the two read-only foot boxes, and ShowScores swaps the temperature and score columns.
 */
#include "ui/forecast/TotoSheet.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/HitCount.h"
#include "ui/WindowModel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// Every name for line r carries its number: for r = 3 the loop below gives panels "p_Toto3_1" to
// "p_Toto3_3" and boxes "cb_Toto3_1" to "cb_Toto3_3".
LineNames TotoNames(int r) {
    const std::string n = IntToStr(r);
    LineNames names{"lb_TotoNo" + n,
                    "cb_TotoCate" + n,
                    "btnHT" + n,
                    "btnAT" + n,
                    {},
                    {},
                    "edt_Score" + n,
                    "cb_TotoResult" + n,
                    "btn_TotoResu" + n,
                    "btn_TotoData" + n,
                    "btn_TotoData" + n + "_2"};
    for (int k = 0; k < 3; ++k) {
        names.panels[k] = "p_Toto" + n + "_" + IntToStr(k + 1);
        names.boxes[k] = "cb_Toto" + n + "_" + IntToStr(k + 1);
    }
    return names;
}

// The pick-list of a lower line opens higher up, so that it stays on the
// window: line 5 by 10 pixels and every later line by 30 more.
int TotoRaise(int r) { return r < 5 ? 0 : 10 + 30 * (r - 5); }

}  // namespace

TotoSheet::TotoSheet(WindowModel& w)
    : lb_TotoHits("lb_TotoHits", Sj("的中数")),
      lb_TotoRate("lb_TotoRate", Sj("的中率")),
      lb_TotoHint("lb_TotoHint", Sj("編集内容を保存する時は保存ボタンを押してください。")),
      btn_TotoSave("btn_TotoSave", Sj("保存")) {
    const std::string sheet = "scb_TotoSheet";
    for (int i = 0; i < 13; ++i) {
        const std::string n = IntToStr(i + 1);
        cb_TotoHome[i] = std::make_unique<ComboBox>("cb_TotoHome" + n);
        cb_TotoAway[i] = std::make_unique<ComboBox>("cb_TotoAway" + n);
        // The date boxes must already exist on w, since each line keeps a reference to its
        // temperature box.
        EditBox& temp = *w.dates->edt_Temp[i];
        lines[i] =
            std::make_unique<SheetLine>(TotoNames(i + 1), *cb_TotoHome[i], *cb_TotoAway[i], temp);
        SheetLine& line = *lines[i];
        line.number.SetCaption(n);
        w.controls.Add(*cb_TotoHome[i]);
        w.controls.Add(*cb_TotoAway[i]);
        line.Place(w.controls, sheet, 2 + kLineHeight * i);
        // The temperature boxes belong to the start-up's digits-only set.
        w.controls.Adopt(temp, sheet);
        line.Wire(w, i, TotoRaise(i + 1));
        line.result.OnChange = [this] { UpdateHits(); };
        // A score typed or fetched marks the line.
        line.score.OnChange = [this, &line] {
            line.MarkFromScore();
            UpdateHits();
        };
        line.WireChanges([&w, i] { w.events.lineClubsChanged(Pool::Toto, i); },
                         [&w] { w.events.pickTicked(Pool::Toto); });
    }
    // The last line ends at 266 + 22 = 288, so the foot row starts two pixels below it at 290, and
    // the scroll content is made 30 pixels taller than that.
    const int foot = 4 + kLineHeight * 13;
    Place(w.controls, {{lb_TotoHits, sheet, {22, foot + 2, 44, 20}},
                       {edt_TotoChg1, sheet, {66, foot, 50, 21}},
                       {lb_TotoRate, sheet, {124, foot + 2, 44, 20}},
                       {edt_TotoChg2, sheet, {168, foot, 50, 21}},
                       {btn_TotoSave, sheet, {226, foot - 1, 60, 24}},
                       {lb_TotoHint, sheet, {294, foot + 2, 340, 20}}});
    btn_TotoSave.SetVisible(false);
    // The save button starts hidden, and its click is handed to the round files, which do the
    // saving.
    btn_TotoSave.OnClick = [&w] { w.roundFiles->btn_TotoSaveClick(); };
    for (EditBox* e : {&edt_TotoChg1, &edt_TotoChg2}) e->SetReadOnly(true);
    w.shell->scb_TotoSheet.SetContentHeight(foot + 30);
    // The sheet starts in forecast view, with temperatures shown and scores hidden.
    ShowScores(false);
}

void TotoSheet::UpdateHits() {
    int hits = 0;
    // Each line adds its Hit value, so 9 hit lines give the "9/13" and "69%" of the header's
    // example.
    for (const auto& l : lines) hits += l->Hit();
    edt_TotoChg1.SetText(forecast::HitCountText(hits, 13));
    edt_TotoChg2.SetText(forecast::HitRateText(hits, 13));
}

void TotoSheet::ShowScores(bool scores) {
    for (const auto& l : lines) {
        l->temp.SetVisible(!scores);
        l->score.SetVisible(scores);
    }
}

}  // namespace ks::ui
