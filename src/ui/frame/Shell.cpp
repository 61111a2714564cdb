#include "ui/frame/Shell.h"

#include <cstdio>
#include <stdexcept>

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/frame/ColourSets.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Design size of the window and of its main boxes, in pixels. The window
// fits a 1366 x 768 screen with room for the desktop's own panels.
constexpr int kFormWidth = 1340;
constexpr int kFormHeight = 700;
constexpr int kLeft = 4;
constexpr int kSheetWidth = 640;

const char* const kModeItems[] = {
    "toto予想",         "試合データ追加",   "予想結果編集",         "データ編集",
    "収支データ追加",   "代表データ追加",   "試合データの年度切替", "Jチーム登録・入替え",
    "スタジアム登録",   "クラブカラー設定", "試合カテゴリー設定",   "ミニトト予想",
    "ミニ予想結果編集", "Goal3予想",        "Goal3予想結果編集",    "代表データの年度切替",
    "Ｊクラブ情報",     "試合データの移動", "toto 組み合わせ取込",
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
    {2, {kLeft, 60, kSheetWidth, 386}},
    {4, {kLeft, 450, kSheetWidth, 24}},
    {5, {kLeft, 496, kSheetWidth, 180}},
    // mini toto forecast
    {3, {kLeft, 60, kSheetWidth, 386}},
    {6, {kLeft, 450, kSheetWidth, 24}},
    {7, {kLeft, 496, kSheetWidth, 180}},
    // toto result editing
    {8, {kLeft, 60, kSheetWidth, 386}},
    {9, {kLeft, 450, kSheetWidth, 24}},
    {10, {kLeft, 496, kSheetWidth, 180}},
    // mini toto result editing
    {11, {kLeft, 60, kSheetWidth, 386}},
    {12, {kLeft, 450, kSheetWidth, 24}},
    {13, {kLeft, 496, kSheetWidth, 180}},
    // GOAL3 result editing
    {14, {kLeft, 60, kSheetWidth, 228}},
    {15, {kLeft, 290, kSheetWidth, 24}},
    {16, {kLeft, 336, kSheetWidth, 340}},
};

struct MenuEntry {
    const char* name;
    const char* caption;
    const char* parent;
};
const MenuEntry kMenu[] = {
    {"N1", "ファイル", ""},
    {"N2", "アプリケーション終了", "N1"},
    {"m2", "totoデータ編集", ""},
    {"m2_2", "toto予想データ読込( .txt )", "m2"},
    {"m2_3", "mini toto予想データ読込( .txt )", "m2"},
    {"m2_4", "toto Goal3予想データ読込( .txt )", "m2"},
    {"m2_5", "toto予想結果編集( .txt )", "m2"},
    {"m2_6", "mini toto予想結果編集( .txt )", "m2"},
    {"m2_7", "toto Goal3予想結果編集( .txt )", "m2"},
    {"m3", "画面", ""},
    {"m3_3", "ランク表示", "m3"},
    {"m3_1", "toto全表示", "m3"},
    {"m3_2", "Data全表示", "m3"},
    {"m4", "データ", ""},
    {"m4_1", "クラブタウン情報", "m4"},
    {"m4_2", "試合データ追加", "m4"},
    {"m4_3", "代表データ追加", "m4"},
    {"m4_4", "収支データ追加", "m4"},
    {"m4_5", "試合データの年度切替", "m4"},
    {"m4_6", "試合データの移動", "m4"},
    {"m4_7", "代表データの年度切替", "m4"},
    {"m4_8", "データ編集", "m4"},
    {"m4_10", "オープンデータの取り込み", "m4"},
    {"m4_9", "予想エンジンの検証", "m4"},
    {"m5", "モード", ""},
    {"m5_1", "toto予想", "m5"},
    {"m5_2", "mini toto予想", "m5"},
    {"m5_3", "Goal3の予想", "m5"},
    {"m5_4", "Ｊリーグモード", "m5"},
    {"m5_5", "ワールドカップモード", "m5"},
    {"m6", "設定", ""},
    {"m6_1", "画面背景色", "m6"},
    {"m6_2", "Jチーム登録・入替", "m6"},
    {"m6_3", "スタジアム設定", "m6"},
    {"m6_4", "クラブカラー設定", "m6"},
    {"N8", "クラブネーム登録", "m6"},
    {"m6_5", "大会名称の設定", "m6"},
    {"N4", "インポート用チーム設定", "m6"},
    {"N6", "インポート用スタジアム設定", "m6"},
    {"N9", "オープンデータ用チーム設定", "m6"},
    {"m6_6", "表示データ切替", "m6"},
    {"m7", "ヘルプ", ""},
    {"m7_1", "バージョン", "m7"},
    {"m7_2", "トピック", "m7"},
    {"m7_3", "キー操作", "m7"},
};

}  // namespace

MenuItem& Shell::Menu(const std::string& name) {
    for (auto& m : menu)
        if (m->Name() == name) return *m;
    throw std::logic_error("no menu item " + name);
}

Shell::Shell(WindowModel& w)
    : rg_Mode("rg_Mode", Sj("モード選択")), gb_Data1("gb_Data1", "Data_Team_Games") {
    Form1.SetCaption(Sj("Kicksight Jリーグ版  Ｊリーグモード"));
    Form1.SetColor({51, 136, 102});

    scb_MiniTotoSheet.SetVisible(false);
    scb_GoalTotoSheet.SetVisible(false);
    for (Panel* p : {&scb_TotoSheetHead, &scb_TotoSheet, &scb_MiniTotoSheet, &scb_GoalTotoSheet})
        p->SetColor({250, 250, 245});

    p_Mode1.SetCaption(Sj("参考データ"));
    p_Mode1.SetColor({32, 48, 96});
    p_Mode1.SetFontColor(colors::kWhite);
    p_Mode1.SetBold(true);
    p_Mode1.SetFontSize(11);

    p_Save.SetVisible(false);
    p_Save.SetColor({0, 0, 64});
    p_Save.SetFontColor(colors::kYellow);
    p_Save.SetBold(true);
    p_Save.SetFontSize(20);

    p_Version.SetVisible(false);
    p_DataMode.SetVisible(false);
    pnl_TopicMenu.SetVisible(false);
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
    pnl_Width1.SetVisible(false);
    pnl_Width2.SetVisible(false);

    Timer1.OnTimer = [&w] { w.Timer1Timer(); };
    for (const MenuEntry& e : kMenu)
        menu.push_back(std::make_unique<MenuItem>(e.name, Sj(e.caption), e.parent));
    Menu("N2").OnClick = [&w] { w.RequestClose(); };
    // Moving over the window takes the hover looks off the buttons.
    Form1.OnMouseMove = [&w] { w.colourSets->FormMouseMove(); };

    // The head holds the pool and forecast buttons above the column titles;
    // a sheet taller than its box scrolls, or is shown whole by "toto全表示".
    // The timer and the mode list are never shown; the entry screen places
    // its group box.
    ControlRegistry& r = w.controls;
    Place(r, {{Form1, "", {0, 0, kFormWidth, kFormHeight}},
              {Timer1, "", {}},
              {p_Status, "", {}},
              {scb_TotoSheetHead, "", {kLeft, 4, kSheetWidth, 56}},
              {scb_TotoSheet, "", {kLeft, 60, kSheetWidth, 266}},
              {scb_MiniTotoSheet, "", {kLeft, 60, kSheetWidth, 266}},
              {scb_GoalTotoSheet, "", {kLeft, 60, kSheetWidth, 266}},
              {p_Mode1, "", {kLeft, 330, kSheetWidth, 24}},
              {rg_Mode, "", {}},
              {gb_Data1, "", {}},
              {pnl_Width1, "", {0, 0, kFormWidth, kFormHeight}},
              {pnl_Width2, "", {0, 0, kFormWidth + 220, kFormHeight}}});
    for (auto& g : guides) r.Add(*g);
    for (auto& m : menu) r.Add(*m);
    // Overlays last, so they are drawn above everything else; Centre puts
    // them in the middle of the window.
    Place(r, {{p_DataMode, "", {0, 0, 420, 200}},
              {pnl_TopicMenu, "", {0, 0, 560, 420}},
              {pnl_KeyMenu, "", {0, 0, 420, 300}},
              {p_Version, "", {0, 0, 360, 160}},
              {Label51, "p_Version", {20, 60, 320, 30}},
              {p_Save, "", {0, 0, 420, 90}}});
}

void Shell::Centre(int screenWidth, int screenHeight) {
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
