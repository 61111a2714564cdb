// The league record files below Data\Data_Rank\<league>\ (winning,
// unbeaten and clean-sheet runs, points, titles), read for the record
// panel's lists. The first byte chooses the league and the list.
#include <cstdlib>

#include "FuzzSupport.h"
#include "stats/LeagueRecords.h"

using namespace ks;
using namespace ks::stats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int choice = in.Pick(3 * kRecordLists);
    const int league = choice / kRecordLists;
    const RecordList list = static_cast<RecordList>(choice % kRecordLists);
    const std::string_view file = in.Rest();
    fuzz::PutPath(RecordFile(fuzz::Data(), league, list), file);
    const std::vector<std::string> lines = ReadRecordFile(fuzz::Data(), league, list);
    // What the panel shows is what a save writes back.
    if (!WriteRecordFile(fuzz::Data(), league, list, lines)) std::abort();
    if (ReadRecordFile(fuzz::Data(), league, list) != lines) std::abort();
    return 0;
}
