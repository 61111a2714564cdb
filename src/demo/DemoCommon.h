#pragma once
// What the small test tree and the rich demonstration database share: the
// data folders, the match files' header line and the kick-off temperatures.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "store/WriteGate.h"

namespace ks::demo {

inline constexpr const char* kDemoMatchHeader =
    " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,";

inline constexpr const char* kDemoFolders[] = {
    "Setting",
    "Data/Data_Team/Games/Old",
    "Data/Data_Team/Name",
    "Data/Data_Team/Color",
    "Data/Data_Team/Rank",
    "Data/Data_Category",
    "Data/Data_Studium",
    "Data/Data_World/Old",
    "Data/Data_Result/J1",
    "Data/Data_Result/J2",
    "Data/Data_Result/J3",
    "Data/Data_Rank/J1",
    "Data/Data_Rank/J2",
    "Data/Data_Rank/J3",
    "Data/Data_Toto/Income",
    "Data/Data_MiniToto",
    "Data/Data_TotoGoal",
    "Data/Data_Search",
};

// Lays the data folders in `root`, which must not hold a data tree yet.
// False (and `error`) otherwise.
inline bool LayDemoFolders(const std::filesystem::path& root, std::string* error) {
    std::error_code ec;
    if (std::filesystem::exists(root / "Data", ec)) {
        if (error) *error = "a Data folder is already there";
        return false;
    }
    for (const char* f : kDemoFolders) {
        std::filesystem::create_directories(root / f, ec);
        if (ec) {
            if (error) *error = ec.message();
            return false;
        }
    }
    return true;
}

// A kick-off temperature for the month, from a simple generator's `seed`.
inline int DemoTemperature(int month, unsigned& seed) {
    static const int kBase[] = {5, 6, 10, 15, 20, 24, 28, 29, 25, 19, 13, 8};
    seed = seed * 1103515245u + 12345u;
    return kBase[month - 1] + static_cast<int>((seed >> 16) % 5) - 2;
}

// Writes a demo file through the gate, as the kind its place below the
// tree makes it: the part of `file` from its last "Data" or "Setting"
// folder on. A file in no such place is refused.
inline bool WriteDemoFile(const std::filesystem::path& file, std::string data, std::string* error) {
    std::filesystem::path relative;
    std::vector<std::filesystem::path> parts(file.begin(), file.end());
    for (size_t i = parts.size(); i-- > 0;) {
        const std::string s = parts[i].string();
        if (s != "Data" && s != "Setting") continue;
        for (size_t j = i; j < parts.size(); ++j) relative /= parts[j];
        break;
    }
    const std::optional<FileKind> kind = KindOfPath(relative);
    if (!kind) {
        if (error) *error = "no place for a demo file: " + file.string();
        return false;
    }
    return GateWrite(GatedWrite(*kind, file, std::move(data)), error);
}

}  // namespace ks::demo
