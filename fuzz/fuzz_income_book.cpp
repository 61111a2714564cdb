// The income book, Data\Data_Toto\Income\<year>年度収支.txt: shown on the
// sheet, its totals, its sort, the year list, and an entry added to it.
#include <memory>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "records/IncomeBook.h"

using namespace ks;
using namespace ks::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The host and the sheet live for the whole process; the recorded messages and questions are
    // cleared below so they do not pile up over inputs.
    static test::RecordingHost host;
    static auto sheet = std::make_unique<DataSheet>();
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const DataRoot& root = fuzz::Data();
    const std::string name = IncomeBookName("2010");
    fuzz::PutCp932(std::string(kIncomeFolder) + name + ".txt", file);
    host.messages.clear();
    host.questions.clear();

    sheet->ClearCells();
    // Totals are taken before and after the sort, and a ConversionError from any one step ends
    // only that step.
    fuzz::Guarded([&] { (void)ShowIncomeBook(host, root, name, *sheet); });
    fuzz::Guarded([&] { (void)IncomeTotals(*sheet); });
    fuzz::Guarded([&] { SortIncomeSheet(*sheet); });
    fuzz::Guarded([&] { (void)IncomeTotals(*sheet); });
    (void)IncomeYearList(root);

    // A fixed entry is added to the same year's book, which is then shown again as it now stands
    // on disk.
    const IncomeEntry entry{"513", {"1000", "0", "200", "0", "200", "1500", "300", "0"}};
    fuzz::Guarded([&] { (void)AddIncomeEntry(host, root, "2010", entry); });
    sheet->ClearCells();
    fuzz::Guarded([&] { (void)ShowIncomeBook(host, root, name, *sheet); });
    return 0;
}
