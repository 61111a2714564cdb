#include "ui/Window.h"

#include <exception>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "ui/DataEditScreen.h"
#include "ui/DateBoxes.h"
#include "ui/Frame.h"
#include "ui/MatchEntryScreen.h"
#include "ui/SheetScreen.h"

namespace ks::ui {

Window::Window(Host& h, std::filesystem::path dataRoot) : host(h), root(std::move(dataRoot)), commands(sheet) {
    frame = std::make_unique<Frame>(*this);
    sheetScreen = std::make_unique<SheetScreen>(*this);
    dates = std::make_unique<DateBoxes>(*this);
    dataEdit = std::make_unique<DataEditScreen>(*this);
    matchEntry = std::make_unique<MatchEntryScreen>(*this);
    // The overlays stay drawn above the screens built after the frame.
    for (Control* c : std::initializer_list<Control*>{&frame->p_DataMode, &frame->pnl_TopicMenu,
                                                       &frame->pnl_KeyMenu, &frame->p_Version,
                                                       &frame->p_Save})
        controls.MoveToEnd(*c);
    commands.Register(0, [this](SheetContext, int) { FillSelectionLists(); });
}

Window::~Window() = default;

const std::string& Window::Caption() const { return frame->Form1.Caption(); }
void Window::SetCaption(std::string cp932) { frame->Form1.SetCaption(std::move(cp932)); }

void Window::Invoke(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const ConversionError& e) {
        host.ShowError(e.Message());
    } catch (const std::exception& e) {
        host.ShowError(e.what());
    }
}

void Window::FormKeyDown(const std::string& key) {
    // The keys open screens that are not built yet; until then they do
    // nothing, as every other key does.
    (void)key;
}

void Window::SheetCommand(int cmd, int arg) { commands.Run(cmd, arg); }

void Window::EnableMainControls(bool on) {
    Frame& f = *frame;
    for (Control* c : std::initializer_list<Control*>{&sheetScreen->btn_TotoSheet, &sheetScreen->btn_DataSheet,
                                                       &f.scb_TotoSheetHead, &f.scb_TotoSheet, &f.rg_Mode,
                                                       &f.gb_Data1, &f.gb_J, &f.gb_Toto, &f.gb_National})
        c->SetEnabled(on);
}

void Window::ShowBusy(const char* utf8Text) {
    frame->p_Save.SetCaption(Sj(utf8Text));
    frame->p_Save.SetVisible(true);
    host.Repaint();
}

void Window::BlinkBusy() {
    Panel& p = frame->p_Save;
    p.SetFontColor(p.FontColor() == colors::kYellow ? colors::kBlack : colors::kYellow);
    host.Repaint();
}

void Window::HideBusy() {
    frame->p_Save.SetCaption("");
    frame->p_Save.SetVisible(false);
    host.Repaint();
}

void Window::Construct(int screenWidth, int screenHeight) {
    if (constructed_) return;
    constructed_ = true;
    // 1. The controls exist from the window model's own construction.
    // 2. Digits-only input for the temperature and data boxes.
    dates->SetDigitsOnly();
    // 5. The version text.
    frame->p_Version.SetCaption(": 3.51");
    frame->Label51.SetCaption(": 3.51");
    // 6. Centred on the screen; the overlays centred on the window.
    frame->Centre(screenWidth, screenHeight);
    state.ScreenScale = ScreenScaleFor(screenHeight);
    // 7, 8. Repaint, then lay out the sheet.
    host.Repaint();
    SheetCommand(45, 0);
    // 9, 10. Today's date into the date boxes while the main controls are
    // off; then on again and the deferred start-up armed.
    EnableMainControls(false);
    Date today = host.Today();
    state.CurrentYear = today.year;
    dates->SetToday(today);
    EnableMainControls(true);
    frame->Timer1.SetEnabled(true);
    // 11. The geometry that the display toggles return to.
    SavedLayoutValues& s = state.SavedLayout;
    s.totoSheetHeight = frame->scb_TotoSheet.Geometry().height;
    s.dataSheetHeight = sheetScreen->scb_DataSheet.Geometry().height;
    s.modePanelTop = frame->p_Mode1.Geometry().top;
    s.dataSheetTop = sheetScreen->scb_DataSheet.Geometry().top;
    s.dataSheetHeadTop = sheetScreen->scb_DataSheet_Head.Geometry().top;
    // 12.
    state.SilentSave = false;
    state.WorldCupMode = false;
    state.StadiumCount = 0;
    state.VenueCount = 0;
    // 14. The sheet starts cleared.
    SheetCommand(1, 0);
}

void Window::Timer1Timer() {
    // One shot: the first run stops the timer for good.
    if (!frame->Timer1.Enabled()) return;
    frame->Timer1.SetEnabled(false);
    ShowBusy("起動初期化中");
    dates->SetDigitsOnly();
    SheetCommand(0, 0);
    ShowBusy("ステータス計算中");
    SheetCommand(99, 0);
    SheetCommand(1, 0);
    HideBusy();
}

void Window::FillSelectionLists() {
    for (ClubStatus& s : state.ClubStatus) s = ClubStatus{};
    sheetScreen->SG_2.ClearCells();
}

}  // namespace ks::ui
