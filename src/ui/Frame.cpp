#include "ui/Frame.h"

#include <cstdio>

#include "core/Cp932.h"
#include "ui/Window.h"

namespace ks::ui {
namespace {

// Design size of the window and of its main boxes, in pixels. The window
// fits a 1366 x 768 screen with room for the desktop's own panels.
constexpr int kFormWidth = 1340;
constexpr int kFormHeight = 700;
constexpr int kLeft = 4;
constexpr int kSheetWidth = 640;

const char* const kModeItems[] = {
    "toto予想", "試合データ追加", "予想結果編集", "データ編集", "収支データ追加", "代表データ追加",
    "試合データの年度切替", "Jチーム登録・入替え", "スタジアム登録", "クラブカラー設定", "試合カテゴリー設定",
    "ミニトト予想", "ミニ予想結果編集", "Goal3予想", "Goal3予想結果編集", "代表データの年度切替",
    "Ｊクラブ情報", "試合データの移動", "toto 組み合わせ取込",
};

// Guide panels: the enlarged data sheet (back01) and, per forecast mode,
// the sheet height, the mode panel top and the data sheet's top and height.
struct GuideRect {
    int n;
    Rect r;
};
constexpr GuideRect kGuides[] = {
    {1, {kLeft, 46, kSheetWidth, 630}},
    // toto forecast
    {2, {kLeft, 26, kSheetWidth, 420}}, {4, {kLeft, 450, kSheetWidth, 24}}, {5, {kLeft, 496, kSheetWidth, 180}},
    // mini toto forecast
    {3, {kLeft, 26, kSheetWidth, 420}}, {6, {kLeft, 450, kSheetWidth, 24}}, {7, {kLeft, 496, kSheetWidth, 180}},
    // toto result editing
    {8, {kLeft, 26, kSheetWidth, 420}}, {9, {kLeft, 450, kSheetWidth, 24}}, {10, {kLeft, 496, kSheetWidth, 180}},
    // mini toto result editing
    {11, {kLeft, 26, kSheetWidth, 420}}, {12, {kLeft, 450, kSheetWidth, 24}}, {13, {kLeft, 496, kSheetWidth, 180}},
    // GOAL3 result editing
    {14, {kLeft, 26, kSheetWidth, 260}}, {15, {kLeft, 290, kSheetWidth, 24}}, {16, {kLeft, 336, kSheetWidth, 340}},
};

}  // namespace

Frame::Frame(Window& w)
    : rg_Mode("rg_Mode", Sj("モード選択")),
      N1("N1", Sj("ファイル"), ""),
      N2("N2", Sj("アプリケーション終了"), "N1"),
      m3("m3", Sj("画面"), ""),
      m3_1("m3_1", Sj("toto全表示"), "m3"),
      m3_2("m3_2", Sj("Data全表示"), "m3"),
      gb_Data1("gb_Data1", "Data_Team_Games"),
      gb_J("gb_J", Sj("Jリーグ")),
      gb_Toto("gb_Toto", Sj("ｔｏｔｏ 実践データ")),
      gb_National("gb_National", Sj("代表チーム")),
      w_(w) {
    Form1.SetCaption(Sj("Kicksight Jリーグ版  Ｊリーグモード"));
    Form1.SetGeometry({0, 0, kFormWidth, kFormHeight});
    Form1.SetColor({51, 136, 102});

    scb_TotoSheetHead.SetGeometry({kLeft, 4, kSheetWidth, 22});
    scb_TotoSheet.SetGeometry({kLeft, 26, kSheetWidth, 300});
    scb_MiniTotoSheet.SetGeometry({kLeft, 26, kSheetWidth, 300});
    scb_GoalTotoSheet.SetGeometry({kLeft, 26, kSheetWidth, 300});
    scb_MiniTotoSheet.SetVisible(false);
    scb_GoalTotoSheet.SetVisible(false);
    for (Panel* p : {&scb_TotoSheetHead, &scb_TotoSheet, &scb_MiniTotoSheet, &scb_GoalTotoSheet})
        p->SetColor({250, 250, 245});

    p_Mode1.SetCaption(Sj("参考データ"));
    p_Mode1.SetGeometry({kLeft, 330, kSheetWidth, 24});
    p_Mode1.SetColor({32, 48, 96});
    p_Mode1.SetFontColor(colors::kWhite);
    p_Mode1.SetBold(true);
    p_Mode1.SetFontSize(11);

    p_Save.SetGeometry({0, 0, 420, 90});
    p_Save.SetVisible(false);
    p_Save.SetColor({0, 0, 64});
    p_Save.SetFontColor(colors::kYellow);
    p_Save.SetBold(true);
    p_Save.SetFontSize(20);

    p_Version.SetGeometry({0, 0, 360, 160});
    p_Version.SetVisible(false);
    Label51.SetParent("p_Version");
    Label51.SetGeometry({20, 60, 320, 30});
    p_DataMode.SetGeometry({0, 0, 420, 200});
    p_DataMode.SetVisible(false);
    pnl_TopicMenu.SetGeometry({0, 0, 560, 420});
    pnl_TopicMenu.SetVisible(false);
    pnl_KeyMenu.SetGeometry({0, 0, 420, 300});
    pnl_KeyMenu.SetVisible(false);

    // The mode list is never shown: the menu and keys choose the mode.
    for (const char* item : kModeItems) rg_Mode.AddItem(Sj(item));
    rg_Mode.SetIndex(0);
    rg_Mode.SetVisible(false);

    for (int n = 1; n <= 16; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "back%02d", n);
        guides.push_back(std::make_unique<Panel>(name));
    }
    for (const GuideRect& g : kGuides) Guide(g.n).SetGeometry(g.r);
    for (auto& g : guides) g->SetVisible(false);
    pnl_Width1.SetGeometry({0, 0, kFormWidth, kFormHeight});
    pnl_Width2.SetGeometry({0, 0, kFormWidth + 220, kFormHeight});
    pnl_Width1.SetVisible(false);
    pnl_Width2.SetVisible(false);

    Timer1.OnTimer = [&w] { w.Timer1Timer(); };
    N2.OnClick = [&w] { w.host.Quit(); };

    ControlRegistry& r = w.controls;
    for (Control* c : std::initializer_list<Control*>{
             &Form1, &Timer1, &N1, &N2, &m3, &m3_1, &m3_2, &scb_TotoSheetHead, &scb_TotoSheet, &scb_MiniTotoSheet,
             &scb_GoalTotoSheet, &p_Mode1, &rg_Mode, &gb_Data1, &gb_J, &gb_Toto, &gb_National, &pnl_Width1,
             &pnl_Width2})
        r.Add(*c);
    for (auto& g : guides) r.Add(*g);
    // Overlays last, so they are drawn above everything else.
    for (Control* c : std::initializer_list<Control*>{&p_DataMode, &pnl_TopicMenu, &pnl_KeyMenu, &p_Version, &Label51,
                                                       &p_Save})
        r.Add(*c);
}

void Frame::Centre(int screenWidth, int screenHeight) {
    Rect f = Form1.Geometry();
    f.left = screenWidth / 2 - f.width / 2;
    f.top = screenHeight / 2 - f.height / 2;
    Form1.SetGeometry(f);
    for (Panel* p : {&p_Save, &p_Version, &p_DataMode}) {
        Rect r = p->Geometry();
        r.left = f.width / 2 - r.width / 2;
        r.top = f.height / 2 - r.height / 2;
        p->SetGeometry(r);
    }
    for (Panel* p : {&pnl_TopicMenu, &pnl_KeyMenu}) {
        Rect r = p->Geometry();
        r.left = f.width / 2 - r.width / 2;
        r.top = f.height / 2 - r.height / 2 - 10;
        p->SetGeometry(r);
    }
}

}  // namespace ks::ui
