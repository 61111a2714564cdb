// The result import of a whole matchday (ten matches pasted as a J's GOAL
// page copied from Chrome) into a tree of sixty clubs with thirty seasons
// each, through the window's import panel and the match-entry writer;
// beside it the bare whole-file read of the files the import touches (the
// two name tables, the home-stadium table and the twenty clubs' current
// seasons), which is the least any import must do, and that read with the
// writes a crash-safe import makes; the ratios come from the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Baselines.h"
#include "BenchHost.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "demo/DemoData.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/edit/MatchEntryScreen.h"
#include "ui/edit/ResultImportScreen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClubs = 60, kSeasons = 30, kMatches = 34;

struct ImportTree {
    ImportTree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-import-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        ks::demo::MakeDemoTree(dir, {2010, 12, 4}, nullptr);
        for (int c = 0; c < kClubs; ++c) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(c + 1));
        // Twenty clubs in each league list.
        const char* const lists[] = {"J1.txt", "J2.txt", "J3.txt"};
        for (int l = 0; l < 3; ++l) {
            std::vector<std::string> names(clubs.begin() + 20 * l, clubs.begin() + 20 * (l + 1));
            ks::WriteFileAtomic(dir / "Data/Data_Category" / lists[l], ks::JoinLines(names));
        }
        std::vector<std::string> teams, page;
        for (int c = 0; c < kClubs; ++c)
            teams.push_back(clubs[c] + "," + ks::Sj("サイトの") + clubs[c]);
        ks::WriteFileAtomic(dir / "Data/Data_Search/J_League.txt", ks::JoinLines(teams));
        ks::WriteFileAtomic(dir / "Data/Data_Search/J_Studium.txt",
                            ks::JoinLines({ks::Sj("国立,国立競技場")}));
        const fs::path games = dir / "Data/Data_Team/Games";
        for (int c = 0; c < kClubs; ++c)
            for (int year = 2010; year > 2010 - kSeasons; --year) {
                std::vector<std::string> lines{ks::MatchFileHeader()};
                for (int m = 0; m < kMatches; ++m) {
                    const int gf = (c + m) % 4, ga = (c * 3 + m) % 3;
                    lines.push_back(ks::IntToStr(year) + "," + (m < 17 ? "11" : "05") + ",01," +
                                    clubs[(c + 1 + m) % kClubs] + "," + ks::IntToStr(gf) + "," +
                                    ks::IntToStr(ga) + "," + ks::ResultMark(gf, ga) + ",J1," +
                                    ks::Sj("国立") + ",20,");
                }
                const fs::path file =
                    year == 2010
                        ? games / (ks::ToUtf8(clubs[c]) + ".txt")
                        : games / "Old" / (ks::ToUtf8(clubs[c]) + ks::IntToStr(year) + ".txt");
                ks::WriteFileAtomic(file, ks::JoinLines(lines));
            }
        // The matchday: clubs 1 to 20 of J1, at home against the next one.
        page.push_back(ks::Sj("試合結果"));
        for (int m = 0; m < 10; ++m) {
            page.push_back(ks::Sj("12月4日\tサイトの") + clubs[2 * m] + "\t2-1\t" +
                           ks::Sj("サイトの") + clubs[2 * m + 1] + "\t" + ks::Sj("国立競技場"));
            page.push_back("-");
            for (int side = 0; side < 2; ++side) {
                const fs::path file = games / (ks::ToUtf8(clubs[2 * m + side]) + ".txt");
                touched.push_back(file);
                before.push_back(*ks::ReadWholeFile(file));
            }
        }
        touched.push_back(dir / "Data/Data_Search/J_League.txt");
        touched.push_back(dir / "Data/Data_Search/J_Studium.txt");
        touched.push_back(dir / "Data/Data_Studium/Studium2.txt");
        lines = page;
    }
    ~ImportTree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    // The club files back as they were before the import.
    void Restore() const {
        for (size_t i = 0; i < before.size(); ++i) ks::WriteFileAtomic(touched[i], before[i]);
    }
    fs::path dir;
    std::vector<std::string> clubs, lines, before;
    std::vector<fs::path> touched;
};

ImportTree& Tree() {
    static ImportTree tree;
    return tree;
}

// Each iteration times the import, then (untimed for the benchmark, timed
// for the counters) the bare read of the files it touches and that read
// with the writes no crash-safe import can avoid: per match a journal and
// the two clubs' files, each atomic, and the journal's removal.
void BM_ImportMatchday(benchmark::State& state) {
    ImportTree& t = Tree();
    ks::bench::BenchHost host({2010, 12, 4});
    ks::ui::WindowModel w(host, t.dir);
    w.Construct(1366, 768);
    w.Invoke([&] { w.Timer1Timer(); });
    w.Invoke(w.controls.Find("m4_2")->OnClick);
    ks::ui::ResultImportScreen& import = *w.resultImport;
    import.btn_ImportClick();
    import.rg_WEB.SetIndex(3);
    import.rg_WEBClick();
    import.m_Data2.SetLines(t.lines);
    ks::bench::WriterBaselines baselines;
    for (auto _ : state) {
        state.PauseTiming();
        t.Restore();
        import.m_CopyEnd.ClearLines();
        state.ResumeTiming();
        baselines.Iteration(
            state, [&] { w.Invoke([&] { import.btn_Copy2Click(); }); },
            [&] {
                for (const fs::path& f : t.touched) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
            },
            [&] {
                for (size_t i = 0; i < t.touched.size(); ++i) {
                    auto data = ks::ReadWholeFile(t.touched[i]);
                    if (i >= t.before.size()) continue;
                    // Each match: its journal, then both clubs' files, then
                    // the journal's removal.
                    const fs::path journal = t.dir / ".journal";
                    if (i % 2 == 0) ks::WriteFileAtomic(journal, *data);
                    ks::WriteFileAtomic(t.touched[i], *data);
                    std::error_code ec;
                    if (i % 2 == 1) fs::remove(journal, ec);
                }
            });
    }
    const auto& log = import.m_CopyEnd.Lines();
    if (log.empty() || log.back() != ks::Sj("10試合書込") || host.messages)
        state.SkipWithError("the matchday was not imported whole");
    baselines.Report(state, t.touched.size());
}
BENCHMARK(BM_ImportMatchday)->Unit(benchmark::kMillisecond);

}  // namespace
