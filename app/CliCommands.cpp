// The commands of kicksight-cli.
#include "CliCommands.h"

#include "import/OpenDataImport.h"
#include "store/DataRoot.h"

namespace ks::cli {

int ImportOpenFootball(Host& host, const std::filesystem::path& root, const Date& today,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "import-openfootball: no file given\n";
        return 2;
    }
    std::vector<std::filesystem::path> files(args.begin(), args.end());
    const import::OpenImportReport report = import::ImportOpenFootball(host, DataRoot(root), files, today);
    for (const std::string& line : import::ReportLines(report)) out << line << "\n";
    for (const std::string& e : report.errors) err << "import-openfootball: " << e << "\n";
    return report.ok() ? 0 : 1;
}

int Backtest(Host&, const std::filesystem::path&, const Date&, const std::vector<std::string>&, std::ostream&,
             std::ostream& err) {
    err << "backtest: not built yet\n";
    return 1;
}

}  // namespace ks::cli
