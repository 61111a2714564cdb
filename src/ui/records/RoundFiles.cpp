#include "ui/records/RoundFiles.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "records/RoundStore.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetHead.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"
#include "ui/records/HitStatsScreen.h"

namespace ks::ui {
namespace {

// The sheet of each pool.
constexpr SheetArea kPoolSheet[] = {SheetArea::Toto, SheetArea::Mini, SheetArea::Goal};
constexpr int kTitleCount = 2;
constexpr int kDefaultNewest = 5000;

const char* const kWrongTag[] = {"toto の予想データではありません！",
                                 "mini toto の予想データではありません！",
                                 "toto Goal3 の予想データではありません！"};
const char* const kWrongTagEdited = "toto Goal3の予想データではありません！";
const char* const kSheetNames[] = {"toto", "mini toto", "toto Goal3"};

// What one sheet line is made of, whichever sheet it belongs to.
struct LineControls {
    ComboBox* category;
    ComboBox* home;
    ComboBox* away;  // null on the GOAL3 sheet
    std::vector<CheckBox*> picks;
    EditBox* score;
    ComboBox* result;
};

std::vector<LineControls> SheetLines(WindowModel& w, Pool pool) {
    std::vector<LineControls> out;
    auto add = [&](SheetLine& l) {
        out.push_back({&l.cb_Cate,
                       &l.home,
                       &l.away,
                       {l.boxes[0].get(), l.boxes[1].get(), l.boxes[2].get()},
                       &l.score,
                       &l.result});
    };
    switch (pool) {
        case Pool::Toto:
            for (auto& l : w.totoSheet->lines) add(*l);
            break;
        case Pool::Mini:
            for (auto& sheet : w.miniSheet->lines)
                for (auto& l : sheet) add(*l);
            break;
        case Pool::Goal3:
            for (auto& t : w.goalSheet->teams) {
                LineControls c{t.cate.get(), t.team.get(),  nullptr,
                               {},           t.score.get(), t.result.get()};
                for (auto& g : t.goals) c.picks.push_back(g.get());
                out.push_back(c);
            }
            break;
    }
    return out;
}

// The hit boxes of each sheet of a pool: count and rate.
std::vector<std::pair<EditBox*, EditBox*>> HitBoxes(WindowModel& w, Pool pool) {
    switch (pool) {
        case Pool::Toto:
            return {{&w.totoSheet->edt_TotoChg1, &w.totoSheet->edt_TotoChg2}};
        case Pool::Mini:
            return {{&w.miniSheet->edt_MiniAChg1, &w.miniSheet->edt_MiniAChg2},
                    {&w.miniSheet->edt_MiniBChg1, &w.miniSheet->edt_MiniBChg2}};
        case Pool::Goal3:
            break;
    }
    return {{&w.goalSheet->edt_GoalChg1, &w.goalSheet->edt_GoalChg2}};
}

// The selected item's text; "選択" when a club list has no selection.
std::string ChosenText(const ComboBox& list) {
    if (list.Index() < 0) return list.Count() > 0 ? list.Items()[0] : Sj("選択");
    return list.Text();
}

int ItemOf(const ComboBox& list, const std::string& text, int count) {
    for (int i = 0; i < count && i < list.Count(); ++i)
        if (list.Items()[i] == text) return i;
    return -1;
}

}  // namespace

RoundFiles::RoundFiles(WindowModel& w) : w_(w) {
    // The saved rounds of the three pools at the top of the pool box.
    Place(w.controls, {{cb_Info_03, "gb_Toto", {8, 22, 232, 24}},
                       {cb_Info_05, "gb_Toto", {8, 52, 232, 24}},
                       {cb_Info_06, "gb_Toto", {8, 82, 232, 24}}});
    cb_Info_03.OnChange = [&w] { w.hitStats->cb_Info_03Change(); };
    cb_Info_05.OnChange = [&w] { w.hitStats->cb_Info_05Change(); };
    cb_Info_06.OnChange = [&w] { w.hitStats->cb_Info_06Change(); };
    struct Load {
        const char* item;
        Pool pool;
        bool edited;
    };
    for (Load l : {Load{"m2_2", Pool::Toto, false}, Load{"m2_3", Pool::Mini, false},
                   Load{"m2_4", Pool::Goal3, false}, Load{"m2_5", Pool::Toto, true},
                   Load{"m2_6", Pool::Mini, true}, Load{"m2_7", Pool::Goal3, true}})
        w.shell->Menu(l.item).OnClick = [this, l] { LoadRound(l.pool, l.edited); };
    // A sheet shown for result editing is saved as one on the way out.
    modeChanged_ = w.events.modeChanged.Connect([this](Mode mode) {
        const ModeTraits& t = Traits(mode);
        if (t.role == PoolRole::None) return;
        for (int p = 0; p < 3; ++p)
            if (kPoolSheet[p] == t.area) resultEditing_[p] = t.role == PoolRole::ResultEdit;
    });
}

ComboBox& RoundFiles::RoundList(Pool pool) {
    return pool == Pool::Toto ? cb_Info_03 : pool == Pool::Mini ? cb_Info_05 : cb_Info_06;
}

int& RoundFiles::NewestBound(Pool pool) {
    AppState& s = w_.state;
    return pool == Pool::Toto   ? s.TotoRoundNewest
           : pool == Pool::Mini ? s.MiniRoundNewest
                                : s.Goal3RoundNewest;
}

int& RoundFiles::OldestBound(Pool pool) {
    AppState& s = w_.state;
    return pool == Pool::Toto   ? s.TotoRoundOldest
           : pool == Pool::Mini ? s.MiniRoundOldest
                                : s.Goal3RoundOldest;
}

void RoundFiles::FillRoundList(Pool pool) {
    records::MakePoolFolder(w_.root, pool);
    const records::RoundScan scan =
        records::ScanRounds(w_.root, pool, NewestBound(pool), OldestBound(pool));
    static const char* const kTitles[] = {"toto予想", "mini予想", "Goal3予想"};
    std::vector<std::string> items{Sj(kTitles[static_cast<int>(pool)]), Sj("100回分")};
    items.insert(items.end(), scan.names.begin(), scan.names.end());
    ComboBox& list = RoundList(pool);
    list.SetItems(std::move(items));
    list.SetIndex(0);
    lowest_[static_cast<int>(pool)] = scan.lowest;
    if (pool == Pool::Toto) totoHighest_ = scan.highest;
}

void RoundFiles::btn_TotoOutputClick() { SaveRound(w_.shown.PoolInView(), false); }

records::PoolRound RoundFiles::FromSheet(Pool pool, bool edited) const {
    records::PoolRound r;
    r.pool = pool;
    r.round = w_.sheetHead->edt_TotoCnt.Text();
    for (const LineControls& c : SheetLines(w_, pool)) {
        records::PickLine l;
        l.category = c.category->Text();
        l.home = ChosenText(*c.home);
        if (c.away) l.away = ChosenText(*c.away);
        for (CheckBox* p : c.picks) l.picks.push_back(p->Checked());
        if (edited) {
            l.score = c.score->Text();
            l.mark = c.result->Index() >= 0 ? c.result->Text() : std::string();
        }
        r.lines.push_back(std::move(l));
    }
    if (edited) {
        for (auto [count, rate] : HitBoxes(w_, pool))
            r.summaries.push_back({count->Text(), rate->Text()});
    } else if (pool == Pool::Mini) {
        r.summaries = {records::ForecastSummary(r.lines, 0, 5),
                       records::ForecastSummary(r.lines, 5, 5)};
    } else {
        r.summaries = {records::ForecastSummary(r.lines, 0, r.lines.size())};
    }
    return r;
}

std::string RoundFiles::Content(Pool pool) const {
    const records::PoolRound r = FromSheet(pool, true);
    // Fields apart by a unit separator, lines by a record separator: no
    // sheet text holds either.
    std::string out;
    for (const records::PickLine& l : r.lines) {
        out += l.category + '\x1f' + l.home + '\x1f' + l.away + '\x1f';
        for (bool p : l.picks) out += p ? '1' : '0';
        out += '\x1f' + l.score + '\x1f' + l.mark + '\x1e';
    }
    for (const records::HitSummary& sum : r.summaries)
        out += sum.count + '\x1f' + sum.rate + '\x1e';
    return out;
}

bool RoundFiles::HoldsWork(Pool pool) const {
    for (const LineControls& c : SheetLines(w_, pool)) {
        if (c.home->Index() > 0 || (c.away && c.away->Index() > 0)) return true;
        for (const CheckBox* p : c.picks)
            if (p->Checked()) return true;
    }
    return false;
}

bool RoundFiles::Unsaved(Pool pool) const {
    if (!HoldsWork(pool)) return false;
    const std::optional<std::string>& kept = kept_[static_cast<int>(pool)];
    return !kept || *kept != Content(pool);
}

bool RoundFiles::SaveShown(Pool pool) {
    return SaveRound(pool, resultEditing_[static_cast<int>(pool)]);
}

bool RoundFiles::SaveRound(Pool pool, bool edited) {
    const records::PoolInfo& info = records::InfoOf(pool);
    // A missing pool folder is made rather than leaving the press without
    // an effect.
    const fs::path folder = records::MakePoolFolder(w_.root, pool);
    const std::string proposed =
        std::string(info.prefix) + Sj("第") + w_.sheetHead->edt_TotoCnt.Text() + Sj("回");
    const std::optional<fs::path> file = records::ChooseRoundSaveFile(w_.host, folder, proposed);
    if (!file) return false;
    // A finished round loaded as a forecast and saved over itself would lose
    // its results: the player is asked once more, in so many words.
    if (!edited && records::RoundHoldsResults(pool, *file) &&
        !w_.host.AskYesNo(Sj("警告"), Sj("このファイルには結果（スコア・的中）が入っています。予想"
                                         "として保存すると結果は消えます。保存しますか？")))
        return false;
    // Saved over the file the sheet shows, what the sheet no longer holds
    // of it would be lost too: the player is asked in the same words.
    if (const std::optional<std::string> loss = LossOverShownFile(pool, *file);
        loss && !w_.host.AskYesNo(Sj("警告"), *loss))
        return false;
    const std::string round = w_.sheetHead->edt_TotoCnt.Text();
    // The ticket plan, and the engine's chances and marks, go beside the
    // round, so that a load shows them again.
    const records::RoundSave saved =
        records::SaveRound(w_.root, *file, FromSheet(pool, edited),
                           w_.engineRun->WithChances(pool, round, w_.tickets->PlanOf(pool, round)));
    if (!saved.written) {
        // A refusal of the gate (a comma typed into a box) says where.
        w_.host.ShowMessage(saved.error.empty() ? Sj(msg::kWriteFailed) : saved.error);
        return false;
    }
    // The sheet now shows the file just written.
    w_.shown.RoundSaved(pool, *file, saved.stamp);
    kept_[static_cast<int>(pool)] = Content(pool);
    w_.SayDone({FromUtf8(file->filename().string()).value_or("")});
    if (!saved.error.empty()) w_.host.ShowMessage(saved.error);
    if (edited) return true;
    // The range is the one of the pool's round files there, for the list
    // scanned again now and for the next start: a forecast saved for an
    // old round, or under a name that is no round, hides no round.
    NewestBound(pool) = kDefaultNewest;
    const std::vector<std::pair<int, fs::path>> onDisk =
        records::RoundFilesBetween(w_.root, pool, kDefaultNewest, 1, SIZE_MAX);
    if (!onDisk.empty()) {
        OldestBound(pool) = onDisk.back().first;
        if (!WriteRoundRange(w_.root, static_cast<int>(pool) + 1, onDisk.front().first,
                             onDisk.back().first))
            w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
    }
    FillRoundList(pool);
    return true;
}

std::optional<std::string> RoundFiles::LossOverShownFile(Pool pool, const fs::path& file) const {
    const Shown::File* shown = w_.shown.FileOf(pool);
    if (!shown) return std::nullopt;
    std::error_code ec;
    const bool same = fs::equivalent(shown->path, file, ec) ||
                      shown->path.lexically_normal() == file.lexically_normal();
    if (!same) return std::nullopt;
    const std::optional<FileStamp> now = records::StampOfFile(file);
    if (shown->reset) {
        if (shown->lost.empty())
            return Sj(
                "シートのクラブの一覧が読み直され、読み込んだファイルのクラブは選択に戻ってい"
                "ます。このファイルに上書きすると、ファイルのクラブは消えます。保存しますか？");
        std::string names;
        for (const std::string& n : shown->lost) names += Sj("「") + n + Sj("」");
        return names + Sj("はチームの一覧になかったため、シートでは選択に戻っています。このファイ"
                          "ルに上書きすると、これらのクラブは消えます。保存しますか？");
    }
    if (now && *now != shown->stamp)
        return Sj(
            "このファイルは読み込んだ後で書き換えられています。上書きすると、その変更は消え"
            "ます。保存しますか？");
    return std::nullopt;
}

void RoundFiles::LoadRound(Pool pool, bool edited) {
    // The file is chosen and checked first: a cancelled dialog or a file of
    // another pool leaves the sheet and the screen as they were.
    const std::optional<fs::path> file =
        w_.host.OpenDialog(w_.root.Resolve(records::InfoOf(pool).folder));
    if (!file) return;
    const records::LoadedRound loaded = records::LoadRound(pool, *file);
    if (loaded.status == records::LoadedRound::Status::NoFile) {
        w_.host.ShowMessage(Sj(msg::kNoFile));
        return;
    }
    if (loaded.status == records::LoadedRound::Status::WrongPool) {
        w_.host.ShowMessage(Sj(edited && pool == Pool::Goal3 ? kWrongTagEdited
                                                             : kWrongTag[static_cast<int>(pool)]));
        return;
    }
    // Picks not saved are not replaced by the round without a question.
    if (Unsaved(pool) &&
        !w_.host.AskYesNo(Sj("警告"), Sj(kSheetNames[static_cast<int>(pool)]) +
                                          Sj(" の予想シートに保存していない予想があります。読み"
                                             "込むと、シートの予想は消えます。読み込みますか？")))
        return;
    ClassicRun& runner = *w_.classicRun;
    if (pool == Pool::Toto)
        runner.ClearPicks();
    else if (pool == Pool::Mini)
        runner.MiniClearPicks();
    else
        runner.Goal3Clear();
    w_.HideEditPanels();
    w_.EnterMode(ModeFor(kPoolSheet[static_cast<int>(pool)],
                         edited ? PoolRole::ResultEdit : PoolRole::Forecast));
    std::vector<std::string> lost = ToSheet(loaded.round, edited);
    // The sheet shows this file, all of it unless a club was put back on
    // "選択".
    w_.shown.RoundLoaded(pool, *file, loaded.stamp, lost);
    if (!lost.empty()) {
        std::string names;
        for (const std::string& n : lost) names += Sj("「") + n + Sj("」");
        w_.host.ShowMessage(names + Sj("はチームの一覧にないため、選択に戻しました。"));
    }
    // The plan saved beside the round, when it still fits the sheet, and
    // the engine's chances and marks where the sheet holds their clubs.
    if (loaded.plan) {
        if (loaded.plan->ticketPlan) w_.tickets->Restore(*loaded.plan);
        w_.engineRun->Restore(*loaded.plan);
    }
    // What the sheet holds now is what the file holds.
    kept_[static_cast<int>(pool)] = Content(pool);
    w_.events.roundLoaded(pool);
}

std::vector<std::string> RoundFiles::ToSheet(const records::PoolRound& r, bool edited) {
    w_.sheetHead->edt_TotoCnt.SetText(r.round);
    // The chances shown belonged to the clubs the sheet held before.
    w_.engineRun->ClearShown();
    const std::vector<LineControls> controls = SheetLines(w_, r.pool);
    const std::string hit = Sj("○"), miss = Sj("×"), none = Sj("なし");
    std::vector<std::string> unknown, unknownCategories;
    // A saved club is looked for among every item of its list. One that the
    // list no longer holds leaves the line on "選択" rather than on the
    // club of the round shown before, and is named afterwards.
    auto choose = [&](ComboBox& list, const std::string& name) {
        const int item = ItemOf(list, name, list.Count());
        list.SetIndex(item >= 0 ? item : 0);
        if (item < 0 && !name.empty()) unknown.push_back(name);
    };
    for (size_t i = 0; i < controls.size() && i < r.lines.size(); ++i) {
        const LineControls& c = controls[i];
        const records::PickLine& l = r.lines[i];
        // Every category the list offers comes back, "なし" too; one the
        // list does not offer (or none) is "なし", which no statistic
        // counts, never the category of the round shown before.
        if (int item = ItemOf(*c.category, l.category, c.category->Count()); item >= 0) {
            c.category->SetIndex(item);
        } else {
            c.category->SetIndex(ItemOf(*c.category, none, c.category->Count()));
            if (!l.category.empty()) unknownCategories.push_back(l.category);
        }
        choose(*c.home, l.home);
        if (c.away) choose(*c.away, l.away);
        for (size_t k = 0; k < c.picks.size() && k < l.picks.size(); ++k)
            if (l.picks[k]) c.picks[k]->SetChecked(true);
        if (!edited) continue;
        c.score->SetText(l.score);
        // A line without a mark (a forecast not yet edited) stays without.
        c.result->SetIndex(l.mark == hit ? 0 : l.mark == miss ? 1 : -1);
    }
    if (edited) {
        const auto boxes = HitBoxes(w_, r.pool);
        for (size_t s = 0; s < boxes.size() && s < r.summaries.size(); ++s) {
            boxes[s].first->SetText(r.summaries[s].count);
            boxes[s].second->SetText(r.summaries[s].rate);
        }
    }
    if (!unknownCategories.empty()) {
        std::string names;
        for (const std::string& n : unknownCategories) names += Sj("「") + n + Sj("」");
        w_.host.ShowMessage(names + Sj("はカテゴリーの一覧にないため、なしにしました。"));
    }
    return unknown;
}

}  // namespace ks::ui
