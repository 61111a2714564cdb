#include "ui/edit/OpenDataImportScreen.h"

#include "core/Cp932.h"
#include "import/OpenDataImport.h"
#include "ui/WindowModel.h"
#include "ui/club/StandingsScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"
#include "ui/kit/BusyBox.h"

namespace ks::ui {
namespace {

// Text from outside (a file's team names) for a message: each character
// that has no CP932 form, or bytes that are not UTF-8, become "?".
std::string ToCp932Lossy(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t len = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 1;
        const std::optional<std::string> one =
            i + len <= utf8.size() ? FromUtf8(utf8.substr(i, len)) : std::nullopt;
        out += one ? *one : "?";
        i += i + len <= utf8.size() ? len : 1;
    }
    return out;
}

}  // namespace

OpenDataImportScreen::OpenDataImportScreen(WindowModel& w) : w_(w) {
    w.shell->Menu("m4_10").OnClick = [this] { m4_10Click(); };
}

void OpenDataImportScreen::m4_10Click() {
    const std::optional<fs::path> file = w_.host.OpenDialog(w_.root.Root());
    if (!file) return;
    import::OpenImportReport report;
    {
        BusyBox busy(w_.dataSheetPanel->edt_Info01, w_.host);
        report = import::ImportOpenFootball(w_.host, w_.root, {*file}, w_.host.Today());
    }
    for (int league = 0; league < 3; ++league) w_.standingsScreen->StandingsYearList(league);
    std::string text;
    // The report names the file's own spellings, which CP932 may lack.
    for (const std::string& line : import::ReportLines(report))
        text += (text.empty() ? "" : "\r\n") + ToCp932Lossy(line);
    w_.host.ShowMessage(text);
}

}  // namespace ks::ui
