// The settings files Setting.dat and Setting2.dat: read at start-up, and
// read again by every writer, which rewrites its own keys and keeps every
// other line. The first byte chooses the file.
#include "FuzzSupport.h"
#include "store/Settings.h"

using namespace ks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static test::RecordingHost host;
    fuzz::Input in(data, size);
    const bool second = in.Pick(2) == 1;
    const std::string_view file = in.Rest();
    const DataRoot& root = fuzz::Data();

    if (!second) {
        fuzz::Put("Setting\\Setting.dat", file);
        SettingsValues v;
        fuzz::Guarded([&] { ReadSettings(host, root, v); });
        (void)WriteColorSet(root, 7);
        (void)WriteRoundRange(root, 2, 900, 800);
        (void)WriteDisplayForm(root, 1);
        (void)WriteImportChoices(root, 2, 1, 3);
        (void)WriteLeagueStyle(root, 1);
        // What was written reads back.
        SettingsValues after;
        fuzz::Guarded([&] { ReadSettings(host, root, after); });
    } else {
        fuzz::Put("Setting\\Setting2.dat", file);
        std::array<int, 4> rates{};
        fuzz::Guarded([&] { ReadSettings2(host, root, rates); });
        (void)WriteHitRates(root, {10, 20, 30, 40});
        fuzz::Guarded([&] { ReadSettings2(host, root, rates); });
    }
    host.messages.clear();
    return 0;
}
