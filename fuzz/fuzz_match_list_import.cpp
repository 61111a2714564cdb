// The match-list import: a pool round's fixture list pasted from the
// operator's page (any bytes, one memo line per pasted line) read in each
// browser's layout into a toto, a mini toto and a GOAL3 sheet.
// The first byte chooses the browser.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "import/MatchListImport.h"
#include "store/TextFile.h"

using namespace ks;
using namespace ks::import;

namespace {

// The team list of every sheet line: "選択" then the registered clubs.
const std::vector<std::string>& Teams() {
    static const std::vector<std::string> teams = [] {
        std::vector<std::string> t;
        for (const char* n :
             {"選択",   "鹿島", "浦和", "大宮",   "千葉", "柏",   "FC東京", "東京V",  "川崎",
              "横浜FM", "湘南", "甲府", "松本山", "新潟", "清水", "磐田",   "名古屋", "G大阪",
              "C大阪",  "神戸", "広島", "草津",   "福岡", "鳥栖", "大分"})
            t.push_back(Sj(n));
        return t;
    }();
    return teams;
}

void CheckSelections(std::span<const TeamPair> pairs) {
    const int count = static_cast<int>(Teams().size());
    for (const TeamPair& p : pairs)
        for (const TeamList* l : {&p.home, &p.away})
            if (l->index < -1 || l->index >= count) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const Browser browser = static_cast<Browser>(in.Pick(3));
    std::vector<std::string> memo;
    for (std::string_view line : SplitLines(in.Rest())) memo.emplace_back(line);

    for (const std::string& line : memo) {
        (void)ParseTotoLine(line, browser);
        (void)NormaliseTotoName(line);
        (void)NormaliseGoalName(line);
    }
    for (int lines : {13, 5}) {
        std::vector<TeamPair> pairs(lines, TeamPair{{&Teams(), 0}, {&Teams(), 0}});
        ImportMatchList(memo, browser, pairs, lines == 13 ? 200 : 100);
        CheckSelections(pairs);
    }
    std::array<TeamPair, 3> goal;
    goal.fill(TeamPair{{&Teams(), 0}, {&Teams(), 0}});
    ImportGoal3(memo, browser, goal);
    CheckSelections(goal);
    return 0;
}
