#include "ui/WindowModel.h"

#include <exception>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/FirstError.h"
#include "ui/club/ClubPagesScreen.h"
#include "ui/club/ClubRankings.h"
#include "ui/club/ClubViews.h"
#include "ui/club/RankPanel.h"
#include "ui/club/StandingsScreen.h"
#include "ui/club/StatusPanel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/edit/ImportNamesScreen.h"
#include "ui/edit/MatchEntryScreen.h"
#include "ui/edit/OpenDataImportScreen.h"
#include "ui/edit/RegistryScreens.h"
#include "ui/edit/ResultImportScreen.h"
#include "ui/edit/SeasonScreens.h"
#include "ui/edit/StadiumScreens.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/EngineCheckScreen.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MatchListImportPanel.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetHead.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/HelpPanel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/national/CountryRankings.h"
#include "ui/national/CountryViews.h"
#include "ui/national/NationalEntryScreen.h"
#include "ui/records/HitStatsScreen.h"
#include "ui/records/IncomeScreen.h"
#include "ui/records/PoolHistory.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {

WindowModel::WindowModel(Host& h, std::filesystem::path dataRoot)
    : host(h), root(std::move(dataRoot)), commands(sheet) {
    shell = std::make_unique<Shell>(*this);
    pickPopups = std::make_unique<PickPopups>(*this);
    dataSheetPanel = std::make_unique<DataSheetPanel>(*this);
    dates = std::make_unique<DateBoxes>(*this);
    dataEdit = std::make_unique<DataEditScreen>(*this);
    matchEntry = std::make_unique<MatchEntryScreen>(*this);
    sideBar = std::make_unique<SideBar>(*this);
    totoSheet = std::make_unique<TotoSheet>(*this);
    selectionLists = std::make_unique<SelectionListFiller>(*this);
    overlays = std::make_unique<Overlays>(*this);
    modeSwitch = std::make_unique<ModeSwitch>(*this);
    colourSets = std::make_unique<ColourSets>(*this);
    help = std::make_unique<HelpPanel>(*this);
    registryScreens = std::make_unique<RegistryScreens>(*this);
    stadiumScreens = std::make_unique<StadiumScreens>(*this);
    importNames = std::make_unique<ImportNamesScreen>(*this);
    statusPanel = std::make_unique<StatusPanel>(*this);
    standingsScreen = std::make_unique<StandingsScreen>(*this);
    clubViews = std::make_unique<ClubViews>(*this);
    miniSheet = std::make_unique<MiniSheet>(*this);
    goalSheet = std::make_unique<GoalSheet>(*this);
    classicRun = std::make_unique<ClassicRun>(*this);
    sheetHead = std::make_unique<SheetHead>(*this);
    matchListImport = std::make_unique<MatchListImportPanel>(*this);
    engineRun = std::make_unique<EngineRun>(*this);
    tickets = std::make_unique<TicketPanel>(*this);
    engineCheck = std::make_unique<EngineCheckScreen>(*this);
    openDataImport = std::make_unique<OpenDataImportScreen>(*this);
    roundFiles = std::make_unique<RoundFiles>(*this);
    hitStats = std::make_unique<HitStatsScreen>(*this);
    poolHistory = std::make_unique<PoolHistory>(*this);
    incomeScreen = std::make_unique<IncomeScreen>(*this);
    resultImport = std::make_unique<ResultImportScreen>(*this);
    clubRankings = std::make_unique<ClubRankings>(*this);
    countryRankings = std::make_unique<CountryRankings>(*this);
    clubPages = std::make_unique<ClubPagesScreen>(*this);
    rankPanel = std::make_unique<RankPanel>(*this);
    seasonScreens = std::make_unique<SeasonScreens>(*this);
    countryViews = std::make_unique<CountryViews>(*this);
    nationalEntry = std::make_unique<NationalEntryScreen>(*this);
    // The order above is what the constructors still need: a part is built
    // after the parts whose controls it places itself in or beside (the
    // data-edit panel adopts the sheet screen's file boxes, the chance
    // labels stand beside the sheet lines, the round lists sit in the side
    // bar). Nothing else hangs on it: listeners connect to `events`, and a
    // handler that calls into another part finds that part when it runs.
    commands.Register(Cmd::FillSelectionLists,
                      [this](SheetContext, int) { selectionLists->FillSelectionLists(); });
    // The ordinary buttons sink while pressed (their screens give them no
    // look of their own).
    for (const char* n :
         {"btn_DataSave", "btn_DataRead", "btn_Sort", "btn_DataWrite", "btn_ResultMake",
          "btn_ResultSave", "btn_ResultMake2", "btn_TeamEditSave", "btn_ClubEditTest",
          "btn_ClubEditSave", "btn_NameSave", "btn_StudiumEditSave", "btn_CateEditSave",
          "btn_DataSave3", "btn_DataRead2", "btn_Run", "btn_Run4", "btn_Run2", "btn_Run3"})
        if (Control* c = controls.Find(n)) colourSets->AttachPressedLook(*c);
    for (const char* n :
         {"p_Save", "p_Version", "p_DataMode", "pnl_TopicMenu", "pnl_KeyMenu", "pnl_ColorSetting",
          "rgTeam", "rgTeam2", "rgTeam4", "rgStudium", "pnl_Rank"})
        if (Control* c = controls.Find(n)) {
            // Drawn above the screens built after them.
            c->SetOverlay(true);
            controls.MoveToEnd(*c);
        }
}

Rect WindowModel::AbsoluteGeometry(const Control& c) const {
    Rect r = c.Geometry();
    for (const Control* p = controls.Find(c.Parent()); p; p = controls.Find(p->Parent())) {
        r.left += p->Geometry().left;
        r.top += p->Geometry().top;
    }
    return r;
}

void WindowModel::ShowControl(const std::string& name, bool visible) {
    if (Control* c = controls.Find(name)) c->SetVisible(visible);
}

void WindowModel::EnableControl(const std::string& name, bool enabled) {
    if (Control* c = controls.Find(name)) c->SetEnabled(enabled);
}

void WindowModel::ApplySettings(const SettingsValues& v) {
    state.TotoRoundNewest = v.totoNewest;
    state.MiniRoundNewest = v.miniNewest;
    state.Goal3RoundNewest = v.goal3Newest;
    state.TotoRoundOldest = v.totoOldest;
    state.MiniRoundOldest = v.miniOldest;
    state.Goal3RoundOldest = v.goal3Oldest;
    state.ColorSetIndex = v.colorSet - 1;
    auto select = [this](const char* name, const std::optional<int>& item) {
        if (!item) return;
        if (auto* list = controls.FindAs<ItemList>(name)) list->SetIndex(*item);
    };
    select("rg_DataMode", v.displayForm);
    select("rg_Browser", v.browser);
    select("rg_Browser2", v.browser2);
    select("rg_WEB", v.web);
    if (v.leagueStyle) {
        select("rg_LeagueStyle", v.leagueStyle);
        select("rg_LeagueStyle2", v.leagueStyle);
        seasonScreens->NoteStoredLeagueStyle(*v.leagueStyle);
        if (Control* c = controls.Find("rg_LeagueStyle"); c && c->OnClick) c->OnClick();
    }
    overlays->RelabelDataColumn();
    colourSets->ApplyColorSet(state.ColorSetIndex);
}

WindowModel::~WindowModel() = default;

void WindowModel::UseCellStyle(int style) { dataSheetPanel->UseCellStyle(style); }
void WindowModel::SetSheetTitle(std::string cp932) { shell->p_Mode1.SetCaption(std::move(cp932)); }
void WindowModel::SayDone(const std::vector<std::string>& written) {
    std::string names;
    for (const std::string& name : written) {
        if (name.empty()) continue;
        if (!names.empty()) names += Sj("、");
        names += name;
    }
    if (!names.empty()) shell->p_Status.SetCaption(Sj("保存しました（") + names + Sj("）"));
}
EditBox& WindowModel::ClubStatusBox() { return dataSheetPanel->edt_Info01; }
EditBox& WindowModel::NationalStatusBox() { return dataSheetPanel->edt_Info02; }
int WindowModel::DisplayForm() const { return overlays->rg_DataMode.Index(); }
void WindowModel::EnterMode(Mode mode) { modeSwitch->EnterMode(mode); }
void WindowModel::HideEditPanels() { modeSwitch->HideEditPanels(); }
void WindowModel::HidePopups() { pickPopups->HideAll(); }

const std::string& WindowModel::Caption() const { return shell->Form1.Caption(); }
void WindowModel::SetCaption(std::string cp932) { shell->Form1.SetCaption(std::move(cp932)); }

void WindowModel::Invoke(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const ConversionError& e) {
        host.ShowError(e.Message());
    } catch (const std::exception& e) {
        host.ShowError(e.what());
    }
}

bool WindowModel::CloseQuery() {
    static const char* const kPoolNames[] = {"toto", "mini toto", "toto Goal3"};
    auto offer = [this](const std::string& what, const std::function<bool()>& save) {
        switch (host.AskYesNoCancel(Sj("終了"),
                                    what + Sj("に保存していない変更があります。保存しますか？"))) {
            case Host::Answer::Yes:
                // A save cancelled or refused keeps the window open.
                return save();
            case Host::Answer::No:
                return true;
            case Host::Answer::Cancel:
                break;
        }
        return false;
    };
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        if (!roundFiles->Unsaved(pool)) continue;
        const std::string what = Sj(kPoolNames[static_cast<int>(pool)]) + Sj(" の予想シート");
        if (!offer(what, [&] { return roundFiles->SaveShown(pool); })) return false;
    }
    if (dataEdit->Unsaved()) {
        const std::string what =
            Sj("データシート（") + dataSheetPanel->edt_FileName.Text() + Sj("）");
        if (!offer(what, [&] { return dataEdit->SaveShown(); })) return false;
    }
    return true;
}

void WindowModel::RequestClose() {
    if (CloseQuery()) host.Quit();
}

void WindowModel::FormKeyDown(const std::string& key) { modeSwitch->FormKeyDown(key); }

void WindowModel::SheetCommand(Cmd cmd, int arg) {
    // Whatever fills the sheet ends its mirror of the file shown before;
    // the views that show one whole file arm the save again themselves.
    if (!Traits(cmd).keepsShownFile) {
        dataEdit->DisarmSave();
        importNames->ForgetTable();
    }
    commands.Run(cmd, arg);
}

void WindowModel::EnableMainControls(bool on) {
    Shell& f = *shell;
    for (Control* c : std::initializer_list<Control*>{
             &dataSheetPanel->btn_TotoSheet, &dataSheetPanel->btn_DataSheet, &f.scb_TotoSheetHead,
             &f.scb_TotoSheet, &f.rg_Mode, &f.gb_Data1, &sideBar->gb_J, &sideBar->gb_Toto,
             &sideBar->gb_National})
        c->SetEnabled(on);
    // While the result import runs its panel holds the sheet's place: the
    // display toggles stay off until it ends.
    if (on && resultImport && resultImport->Running()) {
        dataSheetPanel->btn_TotoSheet.SetEnabled(false);
        dataSheetPanel->btn_DataSheet.SetEnabled(false);
    }
}

void WindowModel::ShowBusy(const char* utf8Text) {
    shell->p_Save.SetCaption(Sj(utf8Text));
    shell->p_Save.SetVisible(true);
    host.Repaint();
}

void WindowModel::BlinkBusy() {
    Panel& p = shell->p_Save;
    p.SetFontColor(p.FontColor() == colors::kYellow ? colors::kBlack : colors::kYellow);
    host.Repaint();
}

void WindowModel::HideBusy() {
    shell->p_Save.SetCaption("");
    shell->p_Save.SetVisible(false);
    host.Repaint();
}

void WindowModel::Construct(int screenWidth, int screenHeight) {
    if (constructed_) return;
    constructed_ = true;
    // This run is marked on the data root before anything is written, so a
    // run stopped at any point is known to the next one.
    session = std::make_unique<Session>(root.Root());
    // 1. The controls exist from the window model's own construction.
    // 2. Digits-only input for the temperature and data boxes.
    dates->SetDigitsOnly();
    // 3, 4. The settings; a value that is not a number stops the reading
    // with what was read before it applied.
    SettingsValues settings;
    try {
        ReadSettings(host, root, settings);
    } catch (const ConversionError& e) {
        host.ShowError(e.Message());
    }
    ApplySettings(settings);
    try {
        ReadSettings2(host, root, state.HitRates);
    } catch (const ConversionError& e) {
        host.ShowError(e.Message());
    }
    // 5. The version text.
    shell->p_Version.SetCaption(": 3.51");
    shell->Label51.SetCaption(": 3.51");
    // 6. Centred on the screen; the overlays centred on the window.
    shell->Centre(screenWidth, screenHeight);
    state.ScreenScale = ScreenScaleFor(screenHeight);
    // 7, 8. Repaint, then lay out the sheet.
    host.Repaint();
    SheetCommand(Cmd::LayoutSheet, 0);
    // 9, 10. Today's date into the date boxes while the main controls are
    // off; then on again and the deferred start-up armed.
    EnableMainControls(false);
    Date today = host.Today();
    state.CurrentYear = today.year;
    dates->SetToday(today);
    standingsScreen->KeepSeasonInStep();
    EnableMainControls(true);
    shell->Timer1.SetEnabled(true);
    // 11. The geometry that the display toggles return to.
    SavedLayoutValues& s = state.SavedLayout;
    s.totoSheetHeight = shell->scb_TotoSheet.Geometry().height;
    s.dataSheetHeight = dataSheetPanel->scb_DataSheet.Geometry().height;
    s.modePanelTop = shell->p_Mode1.Geometry().top;
    s.dataSheetTop = dataSheetPanel->scb_DataSheet.Geometry().top;
    s.dataSheetHeadTop = dataSheetPanel->scb_DataSheet_Head.Geometry().top;
    // 12.
    state.SilentSave = false;
    state.WorldCupMode = false;
    state.StadiumCount = 0;
    state.VenueCount = 0;
    // 13. The hundred-round hit rates of the three pools, stored, with the
    // round lists left on their first item.
    {
        FirstError error;
        error.Run([&] { hitStats->ComputeStartupRates(); });
        if (error.Failed()) Invoke([&] { error.Rethrow(); });
    }
    // 14. The sheet starts cleared.
    SheetCommand(Cmd::ClearSheet, 0);
}

void WindowModel::Timer1Timer() {
    // One shot: the first run stops the timer for good.
    if (!shell->Timer1.Enabled()) return;
    shell->Timer1.SetEnabled(false);
    // What a run that stopped half-way left is put right before the data
    // is read.
    if (!session) session = std::make_unique<Session>(root.Root());
    session->Recover(host);
    // One bad file must not leave the busy panel over the window or keep the
    // later steps from running: each step's error is shown once, when all
    // steps have run and the panel is gone.
    FirstError error;
    ShowBusy("起動初期化中");
    dates->SetDigitsOnly();
    error.Run([&] { SheetCommand(Cmd::FillSelectionLists, 0); });
    ShowBusy("ステータス計算中");
    error.Run([&] { SheetCommand(Cmd::StatusRun, 0); });
    // The five best clubs of each pool, from their total files (the table
    // that writes a missing one uses the sheet, which is cleared after).
    error.Run([&] { poolHistory->LoadTotals(); });
    error.Run([&] { SheetCommand(Cmd::ClearSheet, 0); });
    error.Run([&] { classicRun->BuildSeasonalTable(); });
    // The national leader lists from their files.
    error.Run([&] {
        SheetCommand(Cmd::ShowLeaders, 0);
        SheetCommand(Cmd::ClearSheet, 0);
    });
    HideBusy();
    error.Rethrow();
}

}  // namespace ks::ui
