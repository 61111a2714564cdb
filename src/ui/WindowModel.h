#pragma once
// The headless main window: the program-wide state, the data sheet, the
// sheet commands and every control, split into one part per screen. The
// Qt front end and the driver both build exactly this object.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AppState.h"
#include "core/DataSheet.h"
#include "core/Host.h"
#include "core/SheetCommands.h"
#include "store/DataRoot.h"
#include "store/Settings.h"
#include "ui/ScreenEvents.h"
#include "ui/Shown.h"
#include "ui/kit/ControlRegistry.h"

namespace ks::ui {

class Shell;
class DataSheetPanel;
class DateBoxes;
class PickPopups;
class SideBar;
class TotoSheet;
class SelectionListFiller;
class ModeSwitch;
class Overlays;
class ColourSets;
class HelpPanel;
class RegistryScreens;
class StadiumScreens;
class ImportNamesScreen;
class StatusPanel;
class StandingsScreen;
class DataEditScreen;
class MatchEntryScreen;
class ClubViews;
class MiniSheet;
class GoalSheet;
class ClassicRun;
class SheetHead;
class EngineRun;
class EngineCheckScreen;
class OpenDataImportScreen;
class TicketPanel;
class MatchListImportPanel;
class RoundFiles;
class HitStatsScreen;
class PoolHistory;
class IncomeScreen;
class ResultImportScreen;
class ClubRankings;
class CountryRankings;
class ClubPagesScreen;
class RankPanel;
class SeasonScreens;
class CountryViews;
class NationalEntryScreen;

class WindowModel {
  public:
    WindowModel(Host& host, std::filesystem::path dataRoot);
    ~WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    // The window's construction, in the program's order: settings, centring
    // on a screen of the given size, the sheet layout, today's date.
    void Construct(int screenWidth, int screenHeight);
    // The deferred start-up, run once after the window is on screen.
    void Timer1Timer();

    // The window is asked to close (アプリケーション終了, the window's close
    // box): each sheet holding work no file holds is offered for saving
    // first (はい saves, いいえ drops it, キャンセル keeps the window open).
    // True when the window may close.
    bool CloseQuery();
    // アプリケーション終了: the program ends when CloseQuery allows it.
    void RequestClose();

    // Runs an event handler as the event loop does: an error that escapes
    // it is shown in an error box and the program goes on.
    void Invoke(const std::function<void()>& handler);
    void SheetCommand(Cmd cmd, int arg);

    // A key pressed on the window ("ESC", "F1" ... "F6"); other keys do
    // nothing.
    void FormKeyDown(const std::string& key);

    // Enables or disables the main controls together.
    void EnableMainControls(bool on);
    // The busy caption over the window.
    void ShowBusy(const char* utf8Text);
    void BlinkBusy();
    void HideBusy();

    // Services the screens share, so that none reaches into the part that
    // provides them.
    // The data sheet's cell style (0 the plain one, 1 a club's matches ...).
    void UseCellStyle(int style);
    // The title bar over the data sheet: what the sheet shows (CP932).
    void SetSheetTitle(std::string cp932);
    // The status boxes that blink while a club-side or a national view is
    // reckoned.
    EditBox& ClubStatusBox();
    EditBox& NationalStatusBox();
    // The data column's form: 0 temperature, 1 rank, 2 attendance.
    int DisplayForm() const;
    // The mode switch: `mode` shown, as the mode menu shows it.
    void EnterMode(Mode mode);
    // The edit panels and side displays hidden; the pick-lists closed.
    void HideEditPanels();
    void HidePopups();

    // The status line: a write that succeeded says so there, without a
    // dialog to click: "保存しました（鹿島.txt、浦和.txt）" for `written`
    // {"鹿島.txt", "浦和.txt"} (CP932; empty ones are passed over, and when
    // all are empty nothing is said). The line keeps its text until the
    // next write says so.
    void SayDone(const std::vector<std::string>& written);

    // The window caption (CP932).
    const std::string& Caption() const;
    void SetCaption(std::string cp932);

    Host& host;
    DataRoot root;
    // This run on the data root: what an earlier run left half-done is
    // found at start-up.
    std::unique_ptr<Session> session;
    AppState state;
    DataSheet sheet;
    SheetCommands commands;
    ControlRegistry controls;
    // What is shown: the mode, the sheet in view and the file each sheet
    // shows. The mode switch and the loaders change it; the rest read it.
    Shown shown;
    // The events several parts follow (declared before the parts, so that
    // every part's listeners go before the events they listen to).
    ScreenEvents events;

    std::unique_ptr<Shell> shell;
    std::unique_ptr<PickPopups> pickPopups;
    std::unique_ptr<DataSheetPanel> dataSheetPanel;
    std::unique_ptr<DateBoxes> dates;
    std::unique_ptr<SideBar> sideBar;
    std::unique_ptr<TotoSheet> totoSheet;
    std::unique_ptr<SelectionListFiller> selectionLists;
    // The menu, the function keys and the mode switch.
    std::unique_ptr<ModeSwitch> modeSwitch;
    // The version, key help and display-data overlays.
    std::unique_ptr<Overlays> overlays;
    std::unique_ptr<ColourSets> colourSets;
    std::unique_ptr<HelpPanel> help;
    std::unique_ptr<RegistryScreens> registryScreens;
    std::unique_ptr<StadiumScreens> stadiumScreens;
    // The import name tables: the site spellings of clubs and stadiums.
    std::unique_ptr<ImportNamesScreen> importNames;
    std::unique_ptr<StatusPanel> statusPanel;
    std::unique_ptr<StandingsScreen> standingsScreen;

    // A control's place in the window's client area (its parents' offsets
    // added).
    Rect AbsoluteGeometry(const Control& c) const;
    // Shows or hides a control by name; screens that are not built yet are
    // passed over.
    void ShowControl(const std::string& name, bool visible);
    void EnableControl(const std::string& name, bool enabled);
    std::unique_ptr<DataEditScreen> dataEdit;
    std::unique_ptr<MatchEntryScreen> matchEntry;
    std::unique_ptr<ClubViews> clubViews;
    // The mini toto and GOAL3 sheets (the toto sheet is totoSheet),
    // their shared head, the forecast runs and the match-list import.
    std::unique_ptr<MiniSheet> miniSheet;
    std::unique_ptr<GoalSheet> goalSheet;
    std::unique_ptr<ClassicRun> classicRun;
    std::unique_ptr<SheetHead> sheetHead;
    std::unique_ptr<EngineRun> engineRun;
    // The engines' walk-forward check and the open-data import.
    std::unique_ptr<EngineCheckScreen> engineCheck;
    std::unique_ptr<OpenDataImportScreen> openDataImport;
    std::unique_ptr<TicketPanel> tickets;
    std::unique_ptr<MatchListImportPanel> matchListImport;
    // The saved rounds of the pools: saves, loads and round lists.
    std::unique_ptr<RoundFiles> roundFiles;
    // A saved round, a hundred rounds' summary and the rate chart.
    std::unique_ptr<HitStatsScreen> hitStats;
    // The club lists of the pool side bar and the five best of each pool.
    std::unique_ptr<PoolHistory> poolHistory;
    // The income book: its entry panel, year list and view.
    std::unique_ptr<IncomeScreen> incomeScreen;
    // The result import from pasted results pages.
    std::unique_ptr<ResultImportScreen> resultImport;
    // The J-League panel's rankings: the all-time record, the rate
    // rankings and the record against all.
    std::unique_ptr<ClubRankings> clubRankings;
    // The national panel's rankings and the leader lists.
    std::unique_ptr<CountryRankings> countryRankings;
    // The hometown pages of the club information mode.
    std::unique_ptr<ClubPagesScreen> clubPages;
    // The league records on the rank side panel.
    std::unique_ptr<RankPanel> rankPanel;
    // The season maintenance: the year switch and the data move.
    std::unique_ptr<SeasonScreens> seasonScreens;
    // The national panel's country views and the World Cup mode switch.
    std::unique_ptr<CountryViews> countryViews;
    // The national match entry.
    std::unique_ptr<NationalEntryScreen> nationalEntry;

  private:
    void ApplySettings(const SettingsValues& v);
    bool constructed_ = false;
};

}  // namespace ks::ui
