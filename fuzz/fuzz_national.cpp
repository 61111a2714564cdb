// The national leader files Data\Data_World\TotalData1.txt (winning runs),
// TotalData2.txt and TotalData3.txt (average goals for and against): read
// for the lists, and updated with a country's values, which sorts every
// line of them. The first byte chooses the file.
#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "stats/NationalLeaders.h"

using namespace ks;
using namespace ks::stats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool tree = [] {
        fuzz::PutLines("Data\\Data_World\\日本.txt",
                       {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,",
                        "2010,06,24,デンマーク,3,1,○,W杯,ルステンブルク,無,",
                        "2010,06,19,オランダ,0,1,×,W杯,ダーバン,無,",
                        "2010,06,14,カメルーン,1,0,○,W杯,ブルームフォンテーン,無,"});
        for (const char* f : {"TotalData1.txt", "TotalData2.txt", "TotalData3.txt"})
            fuzz::Put(std::string("Data\\Data_World\\") + f, "");
        return true;
    }();
    (void)tree;
    fuzz::Input in(data, size);
    const int list = in.Pick(3);
    const std::string_view file = in.Rest();
    const char* const names[] = {"Data\\Data_World\\TotalData1.txt",
                                 "Data\\Data_World\\TotalData2.txt",
                                 "Data\\Data_World\\TotalData3.txt"};
    // The chosen file gets the input, the others are emptied.
    for (int i = 0; i < 3; ++i) fuzz::Put(names[i], i == list ? file : std::string_view());

    fuzz::Guarded([] { (void)ReadNationalLeaders(fuzz::Data()); });
    fuzz::Guarded([] { (void)UpdateNationalLeaders(fuzz::Data(), Sj("日本")); });
    fuzz::Guarded([] { (void)ReadNationalLeaders(fuzz::Data()); });
    return 0;
}
