/*
 * Turns a pasted results page into written matches. btn_Copy2Click loads the two name tables and
 * reads the paste step by step with import::ReadImportStep, keeping the last date line it saw. For
 * each accepted match, WriteMatch fills the match-entry screen's lists as if by hand, reads the
 * result back through Form() and hands it to the match writers. Each outcome is logged in
 * m_CopyEnd, and the run stops on a refused write or a repeated match. The entry screen's controls
 * and w_.state.EntryFailed are shared state for all of this.
 */
#include "ui/edit/ResultImportScreen.h"

#include <algorithm>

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
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// The panel's instructions; each line passes through Sj when the constructor fills Memo8.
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
    m_Data2.SetTakesPages(true);
    pnl_Import.SetColor({221, 221, 221});
    pnl_Import.SetVisible(false);
    std::vector<std::string> help;
    for (const char* line : kHelp) help.push_back(Sj(line));
    Memo8.SetLines(std::move(help));
    Memo8.SetColor({255, 255, 225});
    // btn_Copy2Click casts rg_WEB's index straight to import::Site, so this item order picks the
    // reader; only indices 0 to 3 are accepted there.
    for (const char* item : {"Jリーグ公式", "スポーツナビ", "YahooJapan", "J's GOAL"})
        rg_WEB.AddItem(Sj(item));
    rg_WEB.SetColumns(2);
    rg_WEB.SetIndex(0);
    // The browser index is likewise cast to import::Browser, with no selection treated as 0.
    for (const char* item : {"Chrome", "IE", "Fire Fox"}) rg_Browser2.AddItem(item);
    rg_Browser2.SetColumns(2);
    rg_Browser2.SetIndex(0);
    for (const char* item : {"J1", "J2", "J3"}) rg_CopyMode.AddItem(item);
    rg_CopyMode.SetColumns(3);
    rg_CopyMode.SetIndex(0);
    // The button beside the entry screen's write buttons: registered here,
    // then moved into the group box, which the entry screen moved behind its
    // scroll box. The panel takes the place of the screen panels.
    const std::string_view p = pnl_Import.Name();
    w.controls.Add(btn_Import);
    Place(w.controls, {{btn_Import, w.shell->gb_Data1.Name(), {268, 152, 120, 32}, Join::Adopt},
                       {pnl_Import, "", {652, 152, 424, 444}},
                       {Memo8, p, {8, 8, 408, 66}},
                       {rg_WEB, p, {8, 78, 226, 62}},
                       {rg_Browser2, p, {238, 78, 178, 62}},
                       {rg_CopyMode, p, {8, 144, 226, 44}},
                       {btn_Copy2, p, {238, 154, 84, 28}},
                       {btn_MemoClear2, p, {328, 154, 88, 28}},
                       {m_Data2, p, {8, 194, 408, 160}},
                       {lb_CopyEnd, p, {8, 358, 200, 18}},
                       {m_CopyEnd, p, {8, 376, 408, 60}}});
    for (Button* b : {&btn_Import, &btn_Copy2, &btn_MemoClear2})
        w.colourSets->AttachPressedLook(*b);

    btn_Import.OnClick = [this] { btn_ImportClick(); };
    rg_WEB.OnClick = [this] { rg_WEBClick(); };
    rg_Browser2.OnClick = [this] { rg_Browser2Click(); };
    rg_CopyMode.OnClick = [this] { rg_CopyModeClick(); };
    btn_Copy2.OnClick = [this] { btn_Copy2Click(); };
    btn_MemoClear2.OnClick = [this] { btn_MemoClear2Click(); };
}

// The caption is the only record of whether the panel is open, so it must stay in step with the
// texts btn_ImportClick sets.
bool ResultImportScreen::Running() const { return btn_Import.Caption() == Sj("終了"); }

void ResultImportScreen::btn_ImportClick() {
    // Toggles the panel; while it is open the data-sheet and toto-sheet buttons are disabled, and
    // closing it enables them again.
    const bool open = !Running();
    pnl_Import.SetVisible(open);
    btn_Import.SetCaption(Sj(open ? "終了" : "インポート"));
    w_.dataSheetPanel->btn_DataSheet.SetEnabled(!open);
    w_.dataSheetPanel->btn_TotoSheet.SetEnabled(!open);
}

void ResultImportScreen::SaveChoices() {
    // Stores the forecast panel's browser choice together with this screen's browser and site, so
    // each call rewrites all three.
    if (!WriteImportChoices(w_.root, w_.matchListImport->rg_Browser.Index(), rg_Browser2.Index(),
                            rg_WEB.Index()))
        w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
}

void ResultImportScreen::rg_WEBClick() {
    // A new site resets the category items, saves the choices, then selects J1 and passes that on
    // to the entry screen's category list.
    rg_CopyMode.SetItems({"J1", "J2", "J3"});
    SaveChoices();
    rg_CopyMode.SetIndex(0);
    rg_CopyModeClick();
}

void ResultImportScreen::rg_Browser2Click() { SaveChoices(); }

void ResultImportScreen::rg_CopyModeClick() {
    ComboBox& category = w_.matchEntry->cb_DataGameCate;
    const int i = rg_CopyMode.Index();
    // The radio index is used as the category list's index; no selection (-1) or an index past the
    // list's end leaves the category alone.
    if (i >= 0 && i < category.Count()) category.SetIndex(i);
}

void ResultImportScreen::btn_MemoClear2Click() {
    m_Data2.ClearLines();
    m_CopyEnd.ClearLines();
}

void ResultImportScreen::Log(const std::string& line) {
    // Each line rewrites the whole memo, copying every earlier line.
    std::vector<std::string> lines = m_CopyEnd.Lines();
    lines.push_back(line);
    m_CopyEnd.SetLines(std::move(lines));
}

bool ResultImportScreen::LoadTables(Tables& t) {
    // Teams load first. If stadiums then fail, t.teams is already filled, but the caller discards
    // the tables on false.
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

bool ResultImportScreen::SearchDate(ComboBox& list, const std::string& read) {
    // "02" is the month the list calls "2".
    int number;
    // Example: "02" parses to 2 and is searched as "2". "0", or text that does not parse, is
    // searched as read.
    const std::string text = TryStrToInt(read, number) && number > 0 ? IntToStr(number) : read;
    // Steps forward from the current selection, going from the last entry to no selection (-1) and
    // from there to entry 0. Example: with 13 entries, selection 3 and the target at 1, the steps
    // are 4…12, -1, 0, 1, which is 12 steps.
    for (int step = 0; step < 50 && list.Text() != text; ++step)
        list.SetIndex(list.Index() + 1 < list.Count() ? list.Index() + 1
                                                      : (list.Index() < 0 ? 0 : -1));
    return list.Index() >= 0 && list.Text() == text;
}

bool ResultImportScreen::SelectRowName(ComboBox& list, const import::NameRow& row, int limit) {
    // The outer loop runs over list entries, so the earliest list entry matching any of the row's
    // names wins, not the row's first name. Empty names never match.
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
                                                           const Tables& t,
                                                           const std::string& match) {
    // The entry screen's lists are the working area: every selection made below is read back
    // through e.Form().
    MatchEntryScreen& e = *w_.matchEntry;
    auto passOver = [&](const std::string& why) {
        Log(match + Sj("：") + why);
        return Written::No;
    };
    auto unknownClub = [&](const std::string& name) {
        return passOver(Sj("名前の対応表（J_League.txt）にないクラブ（") + name +
                        Sj("）のため書き込みません"));
    };
    auto unlisted = [&](const std::string& name) {
        return passOver(Sj("対応表の") + name + Sj("に当たるクラブが一覧にないため書き込みません"));
    };
    const import::NameRow* home = t.teams.Find(s.home);
    if (!home) return unknownClub(s.home);
    // The home club must be in the table and one of its names must be in cb_DataHome; otherwise
    // the match is logged and passed over.
    if (!SelectRowName(e.cb_DataHome, *home, e.cb_DataHome.Count())) return unlisted(s.home);
    if (site == import::Site::JLeague) e.cb_DataHomeChange();

    // The away club: a registered club from its list; the sports-news site
    // also brings clubs outside the table, written as a "他" opponent.
    e.cb_DataCate2.SetIndex(0);
    // Cleared for every match so that a previous "他" opponent's typed name does not carry over.
    e.edt_DataTextAway.SetText("");
    const import::NameRow* away = t.teams.Find(s.away);
    if (!away) {
        if (site != import::Site::SportsNavi) return unknownClub(s.away);
        // Index 1 of cb_DataCate2 is the free-text opponent; withAway is false for it, so only the
        // home file is written.
        e.cb_DataCate2.SetIndex(1);
        e.edt_DataTextAway.SetText(s.away);
    } else if (!SelectRowName(e.cb_DataAway, *away, e.cb_DataAway.Count())) {
        return unlisted(s.away);
    }

    // Scores 0 to 30: the whole digit run, so "10" is ten.
    for (auto [list, goals] :
         {std::pair{&e.cb_DataScore1, &s.homeGoals}, std::pair{&e.cb_DataScore2, &s.awayGoals}}) {
        // The score text must equal a list entry. Example: "10" finds the entry "10", not "1"; a
        // score the list lacks stops the match with both scores in the log.
        const int i = list->Find(*goals);
        if (i < 0)
            return passOver(Sj("スコア（") + s.homeGoals + "-" + s.awayGoals +
                            Sj("）を読めないため書き込みません"));
        list->SetIndex(i);
    }

    // The stadium as the page names it, else the home club's own.
    const import::NameRow* stadium = t.stadiums.Find(s.stadium);
    // Falls back when the stadium is not in the table, or when none of its names is among the
    // list's first 100 entries.
    if (!stadium || !SelectRowName(e.cb_DataStudiam, *stadium, 100)) e.PreselectHomeStadium();

    // Read only after every selection above, so the form is exactly what the entry screen now
    // shows.
    const MatchEntryForm form = e.Form();
    const bool withAway = e.cb_DataCate2.Index() == 0;
    // A comma in an opponent's name as the page writes it would split the
    // record: the match is passed over, the run goes on.
    if (EntryTextProblem(form))
        return passOver(Sj("名前にカンマなど書き込めない文字があるため書き込みません"));

    // A match already in a club's file (the page run before, or pasted
    // twice) is never written there again.
    const bool homeHas = HoldsMatch(w_.root, form, false);
    // The away file is checked only for a registered opponent.
    const bool awayHas = withAway && HoldsMatch(w_.root, form, true);
    // Example: homeHas with withAway false gives Present. homeHas with away missing goes on to
    // write the away file alone.
    if (homeHas && (awayHas || !withAway)) {
        Log(match + Sj("：既に") + (withAway ? Sj("両チーム") : form.home) +
            Sj("のファイルにあるため書き込みません"));
        return Written::Present;
    }
    Host& host = w_.host;
    bool& failed = w_.state.EntryFailed;
    // Cleared before writing; the writers get it by reference, and a set flag later turns an
    // otherwise full write into Refused.
    failed = false;
    auto onlyOne = [&](const std::string& took, const std::string& other, const char* why) {
        Log(match + Sj("：") + took + Sj("のファイルだけに書き込みました（") + other + Sj(why));
    };
    // Exactly one of the two files holds the match here.
    if (homeHas || awayHas) {
        // Only the file that lacks it takes it.
        const EntryOutcome o = homeHas ? WriteAwayMatch(host, w_.root, failed, form)
                                       : WriteHomeMatch(host, w_.root, failed, form);
        if (o == EntryOutcome::Written) {
            onlyOne(homeHas ? form.away : form.home, homeHas ? form.home : form.away,
                    "のファイルには既にあり）");
            return Written::Partial;
        }
        Log(match + Sj("：書き込めませんでした"));
        return Written::Refused;
    }
    const MatchOutcome o = ks::WriteMatch(host, w_.root, failed, form, withAway);
    const bool homeOk = o.home == EntryOutcome::Written, awayOk = o.away == EntryOutcome::Written;
    // Yes needs both outcomes Written and the failed flag still clear; everything after this
    // returns Refused, even when one file was written.
    if (homeOk && awayOk) return failed ? Written::Refused : Written::Yes;
    if (homeOk || awayOk)
        onlyOne(homeOk ? form.home : form.away, homeOk ? form.away : form.home,
                "のファイルには書き込めませんでした）");
    else
        Log(match + Sj("：書き込めませんでした"));
    return Written::Refused;
}

namespace {

// The bytes the readers leave out of the paste (control bytes, characters
// CP932 lacks).
int LeftOutCount(const std::vector<std::string>& lines) {
    // Counted over the whole paste, not just the lines read before a stop.
    int n = 0;
    for (const std::string& line : lines)
        n += static_cast<int>(std::count_if(line.begin(), line.end(), import::LeftOut));
    return n;
}

// Stadium and year are not compared, so the same pairing, score and date counts as a repeat.
bool SameMatch(const import::ImportStep& a, const import::ImportStep& b) {
    return a.home == b.home && a.away == b.away && a.homeGoals == b.homeGoals &&
           a.awayGoals == b.awayGoals && a.month == b.month && a.day == b.day;
}

}  // namespace

void ResultImportScreen::btn_Copy2Click() {
    const int site = rg_WEB.Index();
    if (site < 0 || site > 3) {
        w_.host.ShowMessage(Sj("WEBサイトを選んでください。"));
        return;
    }
    const auto web = static_cast<import::Site>(site);
    // No browser selected (-1) is read as browser 0.
    const auto browser = static_cast<import::Browser>(std::max(0, rg_Browser2.Index()));
    Tables tables;
    // Returns before any date list or flag is touched when a table is missing.
    if (!LoadTables(tables)) return;

    DateBoxes& d = *w_.dates;
    w_.state.EntryFailed = false;
    // Counts matches WriteMatch reported as Yes, Partial or Refused; No and Present are not
    // counted.
    int written = 0;
    size_t index = 0;
    // The date of the last date line read in this run; a match above the
    // page's first one has no date and is not written. A date whose month
    // or day the lists do not hold leaves the matches under it unwritten
    // rather than written under a wrong date.
    bool dateRead = false, dateKnown = true;
    std::string month, day;
    // The J. League site resets month and day once per run; the other sites reset them at each
    // date line, so SearchDate starts from entry 0.
    if (web == import::Site::JLeague) {
        d.cb_DataMon.SetIndex(0);
        d.cb_DataDay.SetIndex(0);
    }
    const std::vector<std::string>& lines = m_Data2.Lines();
    // Category index 2 (J3) is passed on to the reader as a flag.
    const bool j3 = rg_CopyMode.Index() == 2;
    // Every read, the drain loop's included, goes through here so that month, day and dateRead
    // follow the date lines. The loops rely on the reader moving index forward.
    auto read = [&] {
        import::ImportStep step = import::ReadImportStep(web, browser, lines, index, j3);
        if (step.dateLine) {
            dateRead = true;
            month = step.month;
            day = step.day;
        }
        return step;
    };
    // A home named "ホーム" is a heading row, not a match; all four fields must be present.
    auto accepted = [](const import::ImportStep& s) {
        return !s.home.empty() && s.home != Sj("ホーム") && !s.away.empty() &&
               !s.homeGoals.empty() && !s.awayGoals.empty();
    };
    // A match as the report names it: the date and the clubs as the page
    // gives them.
    auto name = [&](const import::ImportStep& s) {
        // Example: month "3", day "14", clubs A and B give "3/14 A 対 B"; before any date line the
        // date part is "日付なし".
        return (dateRead ? month + "/" + day : Sj("日付なし")) + " " + s.home + Sj(" 対 ") + s.away;
    };
    // Runs on both the normal and the exception path: the dropped-byte count only when nonzero,
    // then a blank line and the total.
    auto finish = [&] {
        if (const int dropped = LeftOutCount(lines))
            Log(Sj("貼り付けた文字のうち") + IntToStr(dropped) +
                Sj("文字（Shift-JIS にない文字や制御文字）を除いて読みました"));
        Log("");
        Log(IntToStr(written) + Sj("試合書込"));
    };
    std::string stop;
    try {
        import::ImportStep previous;
        // The whole paste is read (a short one for the site's number of
        // steps, on empty lines past its end).
        for (int iteration = 0; iteration < import::MaxIterations(web) || index < lines.size();
             ++iteration) {
            const import::ImportStep step = read();
            if (step.dateLine) {
                if (web == import::Site::SportsNavi) d.edt_DataYear.SetText(step.year);
                if (web != import::Site::JLeague) {
                    d.cb_DataMon.SetIndex(0);
                    d.cb_DataDay.SetIndex(0);
                }
                // The day is searched only if the month was found; a failed date blocks writing
                // until the next date line.
                dateKnown =
                    SearchDate(d.cb_DataMon, step.month) && SearchDate(d.cb_DataDay, step.day);
            }
            const bool match = accepted(step);
            // An unreadable step is logged when it names a home club, even if it would otherwise
            // have been accepted.
            if (step.unreadable && !step.home.empty() && step.home != Sj("ホーム")) {
                Log(name(step) + Sj("：読めない文字（制御文字など）があるため書き込みません"));
            } else if (match && !dateRead) {
                Log(name(step) + Sj("：ページに日付がないため書き込みません"));
            } else if (match && !dateKnown) {
                Log(name(step) + Sj("：日付（") + month + Sj("月") + day +
                    Sj("日）を読めないため書き込みません"));
            } else if (match) {
                const Written result = WriteMatch(web, step, tables, name(step));
                if (result == Written::Yes || result == Written::Partial ||
                    result == Written::Refused)
                    ++written;
                // Logs the home list's current text, which WriteMatch has just set.
                if (result == Written::Yes) Log(w_.matchEntry->cb_DataHome.Text() + Sj("書込済"));
                if (result == Written::Refused) {
                    stop = Sj("書き込めない試合があったので、ここで止めました");
                    break;
                }
            }
            // The same match twice in a row: the page repeats itself.
            if (match && !step.unreadable && SameMatch(step, previous)) {
                stop = Sj("同じ試合が続いたので、ここで止めました");
                break;
            }
            if (match) previous = step;
        }
        if (!stop.empty()) {
            Log(stop);
            // What the stop left unread, named so that nothing goes unsaid.
            while (index < lines.size()) {
                const import::ImportStep step = read();
                if (accepted(step)) Log(name(step) + Sj("：止めたため読んでいません"));
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace ks::ui
