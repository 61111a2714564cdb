/*
 * Builds the two mini toto sheets, A above B in one scroll box. Each sheet has a title row with
 * its hit count and rate, followed by five SheetLine rows. MiniNames builds every row's control
 * names from its sheet and row. Each line is placed, wired to forecast rows 13 to 22 and to the
 * shared events, and recounts its own sheet's hits whenever its result or score changes.
 * ShowScores swaps each line's temperature box for its score box while results are edited.
 */
#include "ui/forecast/MiniSheet.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/HitCount.h"
#include "ui/WindowModel.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// Sheet 0 starts at 0, and sheet 1 starts one title, five lines and a 4-pixel gap lower.
// SheetTop(2) is therefore the bottom of sheet B.
constexpr int kTitleHeight = 24;
// Sheet A's title, its five lines, then sheet B's title and lines.
int SheetTop(int sheet) { return sheet * (kTitleHeight + 5 * kLineHeight + 4); }

// For example, sheet 1 row 3 gets "lb_MiniBNo3" and "btnMBHT3"; s.back() supplies the 'A' or 'B'
// inside the button names.
LineNames MiniNames(int sheet, int r) {
    const std::string s = sheet == 0 ? "MiniA" : "MiniB";
    const std::string n = IntToStr(r);
    LineNames names{"lb_" + s + "No" + n,
                    "cb_" + s + "Cate" + n,
                    std::string("btnM") + s.back() + "HT" + n,
                    std::string("btnM") + s.back() + "AT" + n,
                    {},
                    {},
                    "edt_" + s + "Score" + n,
                    "cb_" + s + "Result" + n,
                    // "取得" is numbered across both sheets: 1-5 for A, 6-10 for B.
                    "btn_MiniResu" + IntToStr(r + 5 * sheet),
                    "btn_" + s + "Data" + n,
                    "btn_" + s + "Data" + n + "_2"};
    // Each line has three pick panels and three pick boxes, numbered 1 to 3 in their names.
    for (int k = 0; k < 3; ++k) {
        names.panels[k] = "p_" + s + n + "_" + IntToStr(k + 1);
        names.boxes[k] = "cb_" + s + n + "_" + IntToStr(k + 1);
    }
    return names;
}

// The pick-lists of the lower lines open higher up: A3 by 20 pixels and
// every later line by 30 more (230 for B5).
int MiniRaise(int sheet, int r) {
    // n counts lines across both sheets, so B1 is 6. A1 and A2 get no raise, A3 gets 20, and B5 (n
    // = 10) gets 20 + 30 × 7 = 230.
    int n = r + 5 * sheet;
    return n < 3 ? 0 : 20 + 30 * (n - 3);
}

}  // namespace

// The content covers both sheets plus 30 pixels for the footer row.
int MiniSheet::ContentHeight() { return SheetTop(2) + 30; }

MiniSheet::MiniSheet(WindowModel& w)
    : lb_MiniA("lb_MiniA", "mini A"),
      lb_MiniB("lb_MiniB", "mini B"),
      lb_MiniAHits("lb_MiniAHits", Sj("miniA的中数")),
      lb_MiniARate("lb_MiniARate", Sj("miniA的中率")),
      lb_MiniBHits("lb_MiniBHits", Sj("miniB的中数")),
      lb_MiniBRate("lb_MiniBRate", Sj("miniB的中率")),
      lb_MiniHint("lb_MiniHint", Sj("編集内容を保存する時は保存ボタンを押してください。")),
      btn_MiniSave("btn_MiniSave", Sj("保存")) {
    const std::string box = "scb_MiniTotoSheet";
    ControlRegistry& reg = w.controls;
    struct Title {
        Label& name;
        Label& hits;
        EditBox& count;
        Label& rate;
        EditBox& percent;
    };
    // Grouping each sheet's title controls lets the loop below place A and B in the same way.
    Title titles[2] = {{lb_MiniA, lb_MiniAHits, edt_MiniAChg1, lb_MiniARate, edt_MiniAChg2},
                       {lb_MiniB, lb_MiniBHits, edt_MiniBChg1, lb_MiniBRate, edt_MiniBChg2}};
    for (int s = 0; s < 2; ++s) {
        const int top = SheetTop(s);
        Title& t = titles[s];
        t.name.SetBold(true);
        t.count.SetReadOnly(true);
        t.percent.SetReadOnly(true);
        Place(reg, {{t.name, box, {4, top + 3, 70, 20}},
                    {t.hits, box, {200, top + 3, 84, 20}},
                    {t.count, box, {286, top + 1, 50, 21}},
                    {t.rate, box, {346, top + 3, 84, 20}},
                    {t.percent, box, {432, top + 1, 50, 21}}});
        const std::string side = s == 0 ? "A" : "B";
        for (int i = 0; i < 5; ++i) {
            const std::string n = IntToStr(i + 1);
            // The sheet owns the home, away and temperature controls and passes them by reference
            // into the SheetLine. That is why they are made before the line. Because lines is
            // declared after them, the lines are destroyed first.
            home[s][i] = std::make_unique<ComboBox>("cb_Mini" + side + "Home" + n);
            away[s][i] = std::make_unique<ComboBox>("cb_Mini" + side + "Away" + n);
            temp[s][i] = std::make_unique<EditBox>("edt_Mini" + side + "Temp" + n);
            lines[s][i] = std::make_unique<SheetLine>(MiniNames(s, i + 1), *home[s][i], *away[s][i],
                                                      *temp[s][i]);
            SheetLine& line = *lines[s][i];
            // The line number shows as, for example, "B3".
            line.number.SetCaption(side + n);
            // These three controls are registered here, apart from line.Place.
            for (Control* c : std::initializer_list<Control*>{home[s][i].get(), away[s][i].get(),
                                                              temp[s][i].get()})
                reg.Add(*c);
            line.Place(reg, box, top + kTitleHeight + kLineHeight * i);
            // Forecast rows 13 to 17 for A, 18 to 22 for B.
            line.Wire(w, 13 + 5 * s + i, MiniRaise(s, i + 1));
            // A result change recounts only its own sheet s.
            line.result.OnChange = [this, s] { UpdateHits(s); };
            // A score typed or fetched marks the line.
            line.score.OnChange = [this, s, &line] {
                line.MarkFromScore();
                UpdateHits(s);
            };
            // The line index sent with lineClubsChanged spans both sheets: 0 to 4 for A and 5 to 9
            // for B.
            line.WireChanges([&w, n = 5 * s + i] { w.events.lineClubsChanged(Pool::Mini, n); },
                             [&w] { w.events.pickTicked(Pool::Mini); });
        }
    }
    // The footer sits two pixels below sheet B.
    const int foot = SheetTop(2) + 2;
    Place(reg, {{btn_MiniSave, box, {22, foot - 1, 60, 24}},
                {lb_MiniHint, box, {90, foot + 2, 340, 20}}});
    btn_MiniSave.SetVisible(false);
    btn_MiniSave.OnClick = [&w] { w.roundFiles->btn_MiniSaveClick(); };
    w.shell->scb_MiniTotoSheet.SetContentHeight(ContentHeight());
    // The sheet starts in forecast view, with temperatures shown and scores hidden.
    ShowScores(false);
}

void MiniSheet::UpdateHits(int sheet) {
    int hits = 0;
    // Each line's Hit() adds one; for example three hits give HitCountText(3, 5).
    for (const auto& l : lines[sheet]) hits += l->Hit();
    EditBox& count = sheet == 0 ? edt_MiniAChg1 : edt_MiniBChg1;
    EditBox& rate = sheet == 0 ? edt_MiniAChg2 : edt_MiniBChg2;
    count.SetText(forecast::HitCountText(hits, 5));
    rate.SetText(forecast::HitRateText(hits, 5));
}

void MiniSheet::ShowScores(bool scores) {
    for (const auto& sheet : lines)
        for (const auto& l : sheet) {
            // Each line shows exactly one of its temperature and score boxes at any time.
            l->temp.SetVisible(!scores);
            l->score.SetVisible(scores);
        }
}

}  // namespace ks::ui
