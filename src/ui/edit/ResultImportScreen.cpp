#include "ui/edit/ResultImportScreen.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "import/NameTableFiles.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/edit/MatchEntryScreen.h"
#include "ui/forecast/MatchListImportPanel.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/Shell.h"

namespace ks::ui {
namespace {

const char* const kHelp[] = {
    "最初にWEBサイトを選び、次にカテゴリーを選んでください。",
    "サイトの試合結果のページをコピーして下のメモに貼り付け、",
    "実行ボタンを押すと結果が自動で書き込まれます。",
};

}  // namespace

ResultImportScreen::ResultImportScreen(WindowModel& w)
    : btn_Import("btn_Import", Sj("インポート")),
      rg_WEB("rg_WEB", Sj("WEBサイト")),
      rg_Browser2("rg_Browser2", Sj("ブラウザ")),
      rg_CopyMode("rg_CopyMode", Sj("カテゴリー")),
      btn_Copy2("btn_Copy2", Sj("実行")),
      btn_MemoClear2("btn_MemoClear2", Sj("メモクリア")),
      lb_CopyEnd("lb_CopyEnd", Sj("インポート結果")),
      w_(w) {
    ControlRegistry& r = w.controls;
    // Beside the entry screen's write buttons.
    btn_Import.SetGeometry({268, 152, 120, 32});
    r.Add(btn_Import);
    r.Adopt(btn_Import, w.shell->gb_Data1.Name());

    // The panel takes the place of the screen panels.
    pnl_Import.SetGeometry({652, 152, 424, 444});
    pnl_Import.SetColor({221, 221, 221});
    pnl_Import.SetVisible(false);
    r.Add(pnl_Import);
    std::vector<std::string> help;
    for (const char* line : kHelp) help.push_back(Sj(line));
    Memo8.SetLines(std::move(help));
    Memo8.SetColor({255, 255, 225});
    for (const char* item : {"Jリーグ公式", "スポーツナビ", "YahooJapan", "J's GOAL"})
        rg_WEB.AddItem(Sj(item));
    rg_WEB.SetColumns(2);
    rg_WEB.SetIndex(0);
    for (const char* item : {"Chrome", "IE", "Fire Fox"}) rg_Browser2.AddItem(item);
    rg_Browser2.SetColumns(2);
    rg_Browser2.SetIndex(0);
    for (const char* item : {"J1", "J2", "J3"}) rg_CopyMode.AddItem(item);
    rg_CopyMode.SetColumns(3);
    rg_CopyMode.SetIndex(0);
    const struct {
        Control& c;
        Rect r;
    } placed[] = {
        {Memo8, {8, 8, 408, 66}},          {rg_WEB, {8, 78, 226, 62}},
        {rg_Browser2, {238, 78, 178, 62}}, {rg_CopyMode, {8, 144, 226, 44}},
        {btn_Copy2, {238, 154, 84, 28}},   {btn_MemoClear2, {328, 154, 88, 28}},
        {m_Data2, {8, 194, 408, 160}},     {lb_CopyEnd, {8, 358, 200, 18}},
        {m_CopyEnd, {8, 376, 408, 60}},
    };
    for (const auto& p : placed) {
        p.c.SetGeometry(p.r);
        p.c.SetParent(pnl_Import.Name());
        r.Add(p.c);
    }
    for (Button* b : {&btn_Import, &btn_Copy2, &btn_MemoClear2})
        w.colourSets->AttachPressedLook(*b);

    btn_Import.OnClick = [this] { btn_ImportClick(); };
    rg_WEB.OnClick = [this] { rg_WEBClick(); };
    rg_Browser2.OnClick = [this] { rg_Browser2Click(); };
    rg_CopyMode.OnClick = [this] { rg_CopyModeClick(); };
    btn_Copy2.OnClick = [this] { btn_Copy2Click(); };
    btn_MemoClear2.OnClick = [this] { btn_MemoClear2Click(); };
}

bool ResultImportScreen::Running() const { return btn_Import.Caption() == Sj("終了"); }

void ResultImportScreen::btn_ImportClick() {
    const bool open = !Running();
    pnl_Import.SetVisible(open);
    btn_Import.SetCaption(Sj(open ? "終了" : "インポート"));
    w_.dataSheetPanel->btn_DataSheet.SetEnabled(!open);
    w_.dataSheetPanel->btn_TotoSheet.SetEnabled(!open);
}

void ResultImportScreen::SaveChoices() {
    if (!WriteImportChoices(w_.root, w_.matchListImport->rg_Browser.Index(), rg_Browser2.Index(),
                            rg_WEB.Index()))
        w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
}

void ResultImportScreen::rg_WEBClick() {
    rg_CopyMode.SetItems({"J1", "J2", "J3"});
    SaveChoices();
    rg_CopyMode.SetIndex(0);
    rg_CopyModeClick();
}

void ResultImportScreen::rg_Browser2Click() { SaveChoices(); }

void ResultImportScreen::rg_CopyModeClick() {
    ComboBox& category = w_.matchEntry->cb_DataGameCate;
    const int i = rg_CopyMode.Index();
    if (i >= 0 && i < category.Count()) category.SetIndex(i);
}

void ResultImportScreen::btn_MemoClear2Click() {
    m_Data2.ClearLines();
    m_CopyEnd.ClearLines();
}

void ResultImportScreen::Log(const std::string& line) {
    std::vector<std::string> lines = m_CopyEnd.Lines();
    lines.push_back(line);
    m_CopyEnd.SetLines(std::move(lines));
}

bool ResultImportScreen::LoadTables(Tables& t) {
    std::optional<import::NameTable> teams =
        import::LoadNameTable(w_.host, w_.root, import::NameTableKind::Teams);
    if (!teams) {
        w_.host.ShowMessage(Sj("J_League.txt ファイルがありません。"));
        return false;
    }
    t.teams = std::move(*teams);
    std::optional<import::NameTable> stadiums =
        import::LoadNameTable(w_.host, w_.root, import::NameTableKind::Stadiums);
    if (!stadiums) {
        w_.host.ShowMessage(Sj("J_Studium.txt ファイルがありません。"));
        return false;
    }
    t.stadiums = std::move(*stadiums);
    return true;
}

bool ResultImportScreen::SearchDate(ComboBox& list, const std::string& text) {
    for (int step = 0; step < 50 && list.Text() != text; ++step)
        list.SetIndex(list.Index() + 1 < list.Count() ? list.Index() + 1
                                                      : (list.Index() < 0 ? 0 : -1));
    return list.Index() >= 0 && list.Text() == text;
}

bool ResultImportScreen::SelectRowName(ComboBox& list, const import::NameRow& row, int limit) {
    for (int i = 0; i < list.Count() && i < limit; ++i)
        for (const std::string& name : row)
            if (!name.empty() && list.Items()[i] == name) {
                list.SetIndex(i);
                return true;
            }
    return false;
}

ResultImportScreen::Written ResultImportScreen::WriteMatch(import::Site site,
                                                           const import::ImportStep& s,
                                                           const Tables& t) {
    MatchEntryScreen& e = *w_.matchEntry;
    const import::NameRow* home = t.teams.Find(s.home);
    if (!home || !SelectRowName(e.cb_DataHome, *home, e.cb_DataHome.Count())) return Written::No;
    if (site == import::Site::JLeague) e.cb_DataHomeChange();

    // The away club: a registered club from its list; the sports-news site
    // also brings clubs outside the table, written as a "他" opponent.
    e.cb_DataCate2.SetIndex(0);
    e.edt_DataTextAway.SetText("");
    const import::NameRow* away = t.teams.Find(s.away);
    if (!away) {
        if (site != import::Site::SportsNavi) return Written::No;
        e.cb_DataCate2.SetIndex(1);
        e.edt_DataTextAway.SetText(s.away);
    } else if (!SelectRowName(e.cb_DataAway, *away, e.cb_DataAway.Count())) {
        return Written::No;
    }

    // Scores 0 to 30: the whole digit run, so "10" is ten.
    for (auto [list, goals] :
         {std::pair{&e.cb_DataScore1, &s.homeGoals}, std::pair{&e.cb_DataScore2, &s.awayGoals}}) {
        const int i = list->Find(*goals);
        if (i < 0) return Written::No;
        list->SetIndex(i);
    }

    // The stadium as the page names it, else the home club's own.
    const import::NameRow* stadium = t.stadiums.Find(s.stadium);
    if (!stadium || !SelectRowName(e.cb_DataStudiam, *stadium, 100)) e.PreselectHomeStadium();

    w_.state.EntryFailed = false;
    e.btn_DataSaveClick();
    return w_.state.EntryFailed ? Written::Refused : Written::Yes;
}

void ResultImportScreen::btn_Copy2Click() {
    const int site = rg_WEB.Index();
    if (site < 0 || site > 3) {
        w_.host.ShowMessage(Sj("WEBサイトを選んでください。"));
        return;
    }
    const auto web = static_cast<import::Site>(site);
    const auto browser = static_cast<import::Browser>(std::max(0, rg_Browser2.Index()));
    Tables tables;
    if (!LoadTables(tables)) return;

    DateBoxes& d = *w_.dates;
    w_.state.EntryFailed = false;
    int written = 0;
    std::string previousHome;
    size_t index = 0;
    // A date whose month or day the lists do not hold leaves the matches
    // under it unwritten rather than written under a wrong date.
    bool dateKnown = true;
    if (web == import::Site::JLeague) {
        d.cb_DataMon.SetIndex(0);
        d.cb_DataDay.SetIndex(0);
    }
    auto finish = [&] {
        Log("");
        Log(IntToStr(written) + Sj("試合書込"));
    };
    try {
        const std::vector<std::string>& lines = m_Data2.Lines();
        const bool j3 = rg_CopyMode.Index() == 2;
        for (int iteration = 0; iteration < import::MaxIterations(web); ++iteration) {
            const import::ImportStep step = import::ReadImportStep(web, browser, lines, index, j3);
            if (step.dateLine) {
                if (web == import::Site::SportsNavi) d.edt_DataYear.SetText(step.year);
                if (web != import::Site::JLeague) {
                    d.cb_DataMon.SetIndex(0);
                    d.cb_DataDay.SetIndex(0);
                }
                dateKnown =
                    SearchDate(d.cb_DataMon, step.month) && SearchDate(d.cb_DataDay, step.day);
            }
            const bool accepted = !step.home.empty() && step.home != Sj("ホーム") &&
                                  !step.away.empty() && !step.homeGoals.empty() &&
                                  !step.awayGoals.empty();
            if (accepted && dateKnown) {
                const Written result = WriteMatch(web, step, tables);
                if (result != Written::No) ++written;
                if (result == Written::Refused) break;
                if (result == Written::Yes) Log(w_.matchEntry->cb_DataHome.Text() + Sj("書込済"));
            }
            // The same home club twice in a row: the page has been read
            // through (or repeats itself).
            if (!step.home.empty()) {
                if (step.home == previousHome) break;
                previousHome = step.home;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace ks::ui
