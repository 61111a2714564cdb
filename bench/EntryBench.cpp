// Entering one match into the files of both clubs, each holding a season's
// 40 matches: read, check the newest date, insert, write atomically.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchHost.h"
#include "core/Cp932.h"
#include "edit/MatchEntry.h"
#include "store/MatchFile.h"

namespace {

namespace fs = std::filesystem;

// A season of `n` matches, newest first, ending before 2010/12/01.
std::string Season(int n) {
    // Dates run newest first, four to a month, from 2010,11,28 (i=0) through 11,07 (i=3) and 10,28
    // (i=4) down to 2010,02,07 (i=39).
    std::string bytes = ks::MatchFileHeader() + "\r\n";
    for (int i = 0; i < n; ++i) {
        char date[32];
        std::snprintf(date, sizeof date, "2010,%02d,%02d,", 11 - i / 4, 28 - (i % 4) * 7);
        bytes += date + ks::Sj("浦和,2,1,○,J1,万博,18,") + "\r\n";
    }
    return bytes;
}

void Put(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps the CRLF endings unchanged, and trunc makes each call replace the whole
    // file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void BM_EnterMatchInto40MatchFiles(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "kicksight-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const fs::path games = fs::path(tmpl) / "Data/Data_Team/Games";
    fs::create_directories(games);
    // The club names are built as Shift-JIS bytes and converted to UTF-8 to form the file names.
    const fs::path home = games / ks::ToUtf8(ks::Sj("G大阪.txt"));
    const fs::path away = games / ks::ToUtf8(ks::Sj("鹿島.txt"));
    const std::string season = Season(40);

    ks::DataRoot root(tmpl);
    ks::bench::BenchHost host(ks::Date{2010, 12, 31});
    // The entry dated 2010/12/1 is newer than every line of the file, and today's date
    // (2010/12/31) is not before it.
    const ks::MatchEntryForm form{"2010", "12", "1",  ks::Sj("G大阪"), ks::Sj("鹿島"),
                                  "2",    "1",  "J1", ks::Sj("万博"),  "18"};
    bool failed = false;
    for (auto _ : state) {
        // Both files are restored outside the timing, so every iteration inserts into 40 matches
        // rather than into a file that grows.
        state.PauseTiming();
        Put(home, season);
        Put(away, season);
        state.ResumeTiming();
        ks::WriteHomeMatch(host, root, failed, form);
        ks::WriteAwayMatch(host, root, failed, form);
    }
    // failed and the message count build up over all iterations, so a single refusal marks the
    // whole run as skipped.
    if (failed || host.messages) state.SkipWithError("the entry was refused");
    fs::remove_all(tmpl);
}
BENCHMARK(BM_EnterMatchInto40MatchFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
