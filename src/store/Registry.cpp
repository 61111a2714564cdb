/*
 * Reads and writes the registry files. These are the league and country lists in the category
 * folder, a new club's header-only match file, and the club tables Color.txt and Name.txt. The
 * loaders fill a table of kClubTableSize rows from the file, or from built-in defaults when the
 * file cannot be read. LinesNotShown and ColorLinesNotShown give the lines of a table file that a
 * save must keep for clubs not on screen. List files are written through GateWrite as Registry
 * records, and club files through WriteLinesFile.
 */
#include "store/Registry.h"

#include <algorithm>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks {
namespace {

// One default Color.txt entry. The name is converted to CP932 with Sj at each use.
struct BuiltInColor {
    const char* name;
    Rgb bg, fg;
};
// LoadClubColors copies entries while its index is below the literal 37, so that literal must
// change together with this array's size.
const BuiltInColor kColors[37] = {
    {"札幌", {238, 34, 34}, {0, 0, 0}},         {"山形", {34, 34, 238}, {255, 255, 0}},
    {"新潟", {238, 102, 0}, {0, 68, 255}},      {"仙台", {238, 204, 34}, {0, 0, 255}},
    {"鹿島", {204, 17, 34}, {0, 0, 0}},         {"FC東京", {34, 34, 221}, {255, 0, 136}},
    {"浦和", {221, 17, 34}, {255, 255, 255}},   {"横浜C", {34, 136, 255}, {255, 255, 255}},
    {"横浜FM", {34, 34, 221}, {255, 255, 255}}, {"湘南", {102, 221, 85}, {0, 0, 255}},
    {"水戸", {34, 34, 238}, {255, 255, 255}},   {"千葉", {238, 255, 0}, {0, 153, 0}},
    {"川崎F", {68, 136, 255}, {0, 0, 0}},       {"大宮", {255, 85, 17}, {255, 255, 255}},
    {"東京V", {34, 136, 51}, {255, 255, 255}},  {"栃木", {255, 255, 51}, {0, 34, 238}},
    {"柏", {238, 238, 68}, {0, 0, 0}},          {"甲府", {68, 85, 238}, {255, 255, 255}},
    {"岐阜", {0, 102, 0}, {255, 255, 255}},     {"清水", {255, 136, 0}, {0, 0, 0}},
    {"富山", {34, 17, 221}, {255, 255, 255}},   {"磐田", {119, 153, 255}, {255, 255, 255}},
    {"名古屋", {255, 9, 8}, {255, 255, 0}},     {"G大阪", {34, 68, 204}, {255, 255, 255}},
    {"C大阪", {255, 85, 136}, {0, 0, 153}},     {"草津", {17, 0, 136}, {255, 255, 0}},
    {"京都", {102, 0, 170}, {255, 255, 255}},   {"神戸", {153, 0, 17}, {0, 0, 0}},
    {"徳島", {34, 68, 238}, {255, 255, 255}},   {"愛媛", {255, 119, 0}, {0, 0, 136}},
    {"岡山", {204, 34, 119}, {255, 255, 255}},  {"広島", {170, 0, 238}, {255, 255, 255}},
    {"鳥栖", {0, 204, 238}, {238, 0, 238}},     {"北九州", {238, 238, 34}, {238, 0, 17}},
    {"福岡", {0, 17, 119}, {187, 238, 238}},    {"大分", {51, 68, 255}, {255, 255, 68}},
    {"熊本", {238, 0, 34}, {0, 0, 0}},
};

// The cast reduces modulo 256, so text "300" becomes 44 and "-1" becomes 255.
uint8_t Component(std::string_view text) { return static_cast<uint8_t>(StrToInt(text)); }

}  // namespace

// Every value other than 0, 1 and 2 gives "JFL.txt", 10 as well as 7.
std::string LeagueListName(int league) {
    switch (league) {
        case 0:
            return "J1.txt";
        case 1:
            return "J2.txt";
        case 2:
            return "J3.txt";
        default:
            return "JFL.txt";
    }
}

std::string CountryListName(int region) {
    static const char* const kNames[] = {"World.txt", "欧州.txt", "中南米オセアニア.txt",
                                         "アジア.txt", "アフリカ.txt"};
    // A region outside 0 to 4, such as 9, falls back to index 0, "World.txt".
    return Sj(kNames[region >= 0 && region < 5 ? region : 0]);
}

ListStatus ReadNameList(const DataRoot& root, const std::string& fileName,
                        std::vector<std::string>& names) {
    names.clear();
    // Both failures leave `names` empty. Only Ok fills it.
    if (!root.FolderExists(kCategoryFolder)) return ListStatus::NoFolder;
    auto file = root.File(kCategoryFolder, fileName);
    std::error_code ec;
    // A missing path, a path that is not a regular file, or a failed read all give NoFile.
    auto data = file && fs::is_regular_file(*file, ec) ? ReadWholeFile(*file) : std::nullopt;
    if (!data) return ListStatus::NoFile;
    for (auto l : SplitLines(*data)) names.emplace_back(l);
    // With this line, Ok never comes with an empty vector.
    if (names.empty()) names.emplace_back();
    return ListStatus::Ok;
}

bool WriteNameList(const DataRoot& root, const std::string& fileName,
                   const std::vector<std::string>& names) {
    auto file = root.File(kCategoryFolder, fileName);
    if (!file) return false;
    std::error_code ec;
    // Errors here are ignored. The result comes from GateWrite alone.
    fs::create_directories(file->parent_path(), ec);
    Records records(FileKind::Registry);
    records.Lines(names);
    return GateWrite(GatedWrite(*file, records));
}

std::optional<fs::path> MissingClubFile(const DataRoot& root, const std::string& club) {
    std::optional<fs::path> file = root.File(kGamesFolder, club, ".txt");
    std::error_code ec;
    if (!file || fs::exists(*file, ec)) return std::nullopt;
    return file;
}

bool CreateClubFile(const fs::path& file, std::string* error) {
    return WriteLinesFile(FileKind::ClubMatches, file, {MatchFileHeader()}, error);
}

fs::path ColorFile(const DataRoot& root) {
    return root.Resolve("Data\\Data_Team\\Color\\Color.txt");
}
fs::path NameFile(const DataRoot& root) { return root.Resolve("Data\\Data_Team\\Name\\Name.txt"); }

std::optional<std::vector<std::string>> LinesNotShown(const fs::path& file,
                                                      const std::vector<std::string>& shown) {
    std::vector<std::string> kept;
    std::error_code ec;
    if (!fs::exists(file, ec)) return kept;
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    if (!data || data->find('\0') != std::string::npos) return std::nullopt;
    for (std::string_view line : SplitLines(*data)) {
        if (line.empty()) continue;
        // The first field runs up to the first comma, or is the whole line when there is none. It
        // is compared byte for byte with the CP932 names in `shown`.
        const std::string_view name = line.substr(0, line.find(','));
        if (std::find(shown.begin(), shown.end(), name) == shown.end()) kept.emplace_back(line);
    }
    return kept;
}

std::optional<std::vector<std::string>> ColorLinesNotShown(const DataRoot& root,
                                                           const std::vector<std::string>& shown) {
    const fs::path file = ColorFile(root);
    std::error_code ec;
    // An existing file is used even when it cannot be read, and then nullopt is returned. Only an
    // absent file falls back to the built-in colours.
    if (fs::exists(file, ec)) return LinesNotShown(file, shown);
    std::vector<std::string> kept;
    for (const BuiltInColor& c : kColors) {
        const std::string name = Sj(c.name);
        if (std::find(shown.begin(), shown.end(), name) != shown.end()) continue;
        std::vector<std::string> fields{name};
        // Components are written in the order B, G, R, b, g, r, which LoadClubColors reverses when
        // it reads them. A background {238, 34, 34} is written as 34, 34, 238.
        for (int v : {c.bg.b, c.bg.g, c.bg.r, c.fg.b, c.fg.g, c.fg.r})
            fields.push_back(IntToStr(v));
        kept.push_back(JoinFields(fields));
    }
    return kept;
}

void LoadClubColors(const DataRoot& root, ClubColorTable& table) {
    fs::path file = ColorFile(root);
    std::error_code ec;
    // Errors are ignored. A failure to create the folder shows up as the file being missing.
    fs::create_directories(file.parent_path(), ec);
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    if (!data) {
        for (int i = 0; i < kClubTableSize; ++i) {
            // Rows past the 37 built-in entries are marked "未登録" in white on black.
            if (i < 37)
                table[i] = {Sj(kColors[i].name), kColors[i].bg, kColors[i].fg};
            else
                table[i] = {Sj("未登録"), colors::kWhite, colors::kBlack};
        }
        return;
    }
    // Rows past the file's last line keep a default ClubColor.
    for (ClubColor& c : table) c = ClubColor{};
    int i = 0;
    for (std::string_view line : SplitLines(*data)) {
        if (i >= kClubTableSize) break;
        auto f = SplitFields(line);
        // Pads a short line with empty fields and drops any field past the seventh.
        f.resize(7);
        ClubColor c;
        c.name = std::string(f[0]);
        // Fields 1 to 3 hold B, G and R. Reversing them puts R first, as the Rgb braces expect.
        c.background = {Component(f[3]), Component(f[2]), Component(f[1])};
        c.text = {Component(f[6]), Component(f[5]), Component(f[4])};
        table[i++] = std::move(c);
    }
}

void LoadClubNames(const DataRoot& root, ClubNameTable& table) {
    fs::path file = NameFile(root);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::string unregistered = Sj("未登録");
    auto data = fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::nullopt;
    // With a file, every row starts with ten empty cells. Without one, every cell reads "未登録" and
    // nothing more is done.
    for (ClubNameRow& row : table) row.fill(data ? std::string() : unregistered);
    if (!data) return;
    int i = 0;
    for (std::string_view line : SplitLines(*data)) {
        if (i >= kClubTableSize) break;
        auto f = SplitFields(line);
        for (int k = 0; k < 10; ++k)
            table[i][k] = k < static_cast<int>(f.size()) ? std::string(f[k]) : "";
        ++i;
    }
    // Only the row right after the file's last line is marked "未登録". A file with kClubTableSize or
    // more lines leaves no row marked.
    if (i < kClubTableSize) table[i].fill(unregistered);
}

}  // namespace ks
