/*
 * Counts a match list into wins, draws, losses, goals, clean sheets and the longest runs, either
 * row by row from the sheet or match by match through Add, then turns the tally into the labelled
 * rows of a summary grid. The per-match rates and the win rate are integer divisions written as
 * text, in the season form or the head-to-head form that the caller picks.
 */
#include "stats/MatchTally.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/MatchFile.h"

namespace ks::stats {

void MatchTally::Add(std::string_view mark, std::string_view scored, std::string_view conceded) {
    // Converted once by Sj, so every call compares the mark cells against the same text.
    static const std::string win = Sj("○"), draw = Sj("△");
    if (mark == win) {
        ++wins;
        ++winRun_;
        ++unbeatenRun_;
    } else if (mark == draw) {
        ++draws;
        winRun_ = 0;
        ++unbeatenRun_;
    } else {
        ++losses;
        winRun_ = 0;
        unbeatenRun_ = 0;
    }
    longestWinRun = std::max(longestWinRun, winRun_);
    longestUnbeatenRun = std::max(longestUnbeatenRun, unbeatenRun_);
    goalsFor += StrToInt(scored);
    goalsAgainst += StrToInt(conceded);
    // Only the exact text "0" counts, so "00" adds no goals and still gives no clean sheet.
    if (conceded == "0") ++cleanSheets;
}

MatchTally TallyOfSheet(const DataSheet& sheet) {
    MatchTally tally;
    // Row 0 is the header, so counting starts at row 1.
    for (int r = 1; r < DataSheet::kRows; ++r) {
        if (sheet.At(r, MatchCol::Year).text.empty() || sheet.At(r, MatchCol::Month).text.empty())
            break;
        tally.Add(sheet.At(r, MatchCol::Mark).text, sheet.At(r, MatchCol::GoalsFor).text,
                  sheet.At(r, MatchCol::GoalsAgainst).text);
    }
    return tally;
}

std::string PerMatchRate(long long total, int matches, RateForm form) {
    if (matches == 0) return "0";
    // Cut to hundredths in integers, so that 29 / 20 is 1.45 and never a
    // binary fraction just below it.
    std::string s = FormatRatio(total, matches, 2);
    if (form == RateForm::Season) {
        // Written as a real number is written: no trailing zeros.
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // The cut to four characters comes after trimming: 247 goals over 20 matches give "12.35",
    // shown as "12.3". In the head-to-head form, 210 over 20 give "10.50", shown as "10.5".
    return s.substr(0, 4);
}

std::string WinRate(const MatchTally& tally, RateForm form) {
    if (tally.Matches() == 0 && form == RateForm::HeadToHead) return "0";
    return IntToStr(PercentTrunc(tally.wins, tally.Matches())) + "%";
}

SummaryGrid TallyGrid(const MatchTally& t, RateForm form) {
    SummaryGrid g;
    g[1] = {Sj("勝ち"), Sj("分け"), Sj("負け"), Sj("得点"), Sj("失点"), Sj("無失点")};
    g[2] = {IntToStr(t.wins),     IntToStr(t.draws),        IntToStr(t.losses),
            IntToStr(t.goalsFor), IntToStr(t.goalsAgainst), IntToStr(t.cleanSheets)};
    g[4] = {Sj("試合数"), IntToStr(t.Matches()), "", Sj("勝率"), WinRate(t, form), ""};
    g[5] = {Sj("得点率"), PerMatchRate(t.goalsFor, t.Matches(), form),     "",
            Sj("防御率"), PerMatchRate(t.goalsAgainst, t.Matches(), form), ""};
    g[6] = {Sj("連勝記録"), IntToStr(t.longestWinRun),      "",
            Sj("無敗記録"), IntToStr(t.longestUnbeatenRun), ""};
    return g;
}

}  // namespace ks::stats
