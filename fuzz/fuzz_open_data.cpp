// The openfootball season files: read alone (first byte even), or imported
// into a small data tree of two clubs (odd): every match the reader gives
// has a real date and two names, lines come in order, and the import
// writes whole files without throwing.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/Convert.h"
#include "import/OpenDataImport.h"
#include "import/OpenFootball.h"
#include "store/MatchFile.h"

using namespace ks;
using namespace ks::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const bool import = in.Pick(2) == 1;
    const std::string_view text = in.Rest();
    const OpenSeason season = ParseOpenFootball(text);
    int last = 0;
    for (const OpenMatch& m : season.matches) {
        if (m.home.empty() || m.away.empty() || m.line <= last) std::abort();
        if (m.date.month < 1 || m.date.month > 12 || m.date.day < 1 ||
            m.date.day > DaysInMonth(m.date.year, m.date.month))
            std::abort();
        if (m.home.find_first_of("\r\n") != std::string::npos ||
            m.away.find_first_of("\r\n") != std::string::npos)
            std::abort();
        last = m.line;
    }
    for (size_t i = 1; i < season.malformedLines.size(); ++i)
        if (season.malformedLines[i] <= season.malformedLines[i - 1]) std::abort();
    if (!import) return 0;

    // A fresh tree each time: two clubs and the name table.
    std::error_code ec;
    fs::remove_all(fuzz::Root() / "Data", ec);
    fuzz::PutCp932("Data\\Data_Team\\Games\\" + Sj("鹿島") + ".txt", MatchFileHeader() + "\r\n");
    fuzz::PutCp932("Data\\Data_Team\\Games\\" + Sj("浦和") + ".txt", MatchFileHeader() + "\r\n");
    fuzz::PutLines("Data\\Data_Search\\J_OpenData.txt",
                   {"鹿島,Kashima Antlers,A", "浦和,Urawa Red Diamonds,B"});
    const fs::path source = fuzz::Put("season_jp1.txt", text);
    test::RecordingHost host;
    (void)ImportOpenFootball(host, fuzz::Data(), {source}, {2010, 6, 1});
    return 0;
}
