/*
 * Turns a region number into the names of its stadium files, reads those files from the stadium
 * folder below the data root, and supplies built-in data when a region's file is absent. The
 * built-in club homes and cities are converted through Sj once, on first use, and kept for later
 * calls. Both loaders follow one order. A missing folder shows a message and leaves the caller's
 * output alone, a missing file yields a copy of the built-in data, and otherwise each line becomes
 * one row or one name.
 */
#include "store/Venues.h"

#include "core/Cp932.h"
#include "core/Host.h"
#include "core/Messages.h"
#include "store/Registry.h"
#include "store/TextFile.h"

namespace ks {
namespace {

// Indexed by region 1 to 4 only; callers return early for other regions, so entry 0 is never read.
const char* const kRegionNames[] = {"", "欧州", "中南米オセアニア", "アジア", "アフリカ"};

struct BuiltInHome {
    const char* club;
    const char* homes[3];
};
// Row i fills row i of the built-in table, with the club in column 0 and its homes in columns 1 to
// 3. Homes left out of an initializer are null and keep the placeholder, so a two-home club leaves
// column 3 unregistered.
const BuiltInHome kHomes[37] = {
    {"札幌", {"札幌ド", "札幌厚別", nullptr}},
    {"山形", {"ＮＤスタ"}},
    {"新潟", {"東北電"}},
    {"仙台", {"ベアスタ", "宮城"}},
    {"鹿島", {"カシマ"}},
    {"FC東京", {"味スタ", "国立"}},
    {"浦和", {"埼玉", "駒場"}},
    {"横浜C", {"ニッパ球", "国立", "日産"}},
    {"横浜FM", {"日産", "ニッパ球"}},
    {"湘南", {"平塚"}},
    {"水戸", {"Ksスタ", "笠松"}},
    {"千葉", {"フクアリ"}},
    {"川崎F", {"等々力"}},
    {"大宮", {"ＮＡＣＫ", "埼玉"}},
    {"東京V", {"味スタ", "国立"}},
    {"栃木", {"栃木グ"}},
    {"柏", {"柏"}},
    {"甲府", {"小瀬"}},
    {"岐阜", {"長良川"}},
    {"清水", {"エコパ", "アウスタ"}},
    {"富山", {"富山"}},
    {"磐田", {"ヤマハ", "エコパ"}},
    {"名古屋", {"瑞穂陸", "豊田"}},
    {"G大阪", {"万博"}},
    {"C大阪", {"長居", "金鳥スタ"}},
    {"草津", {"正田スタ"}},
    {"京都", {"西京極"}},
    {"神戸", {"ホームズ"}},
    {"徳島", {"鳴門大塚"}},
    {"愛媛", {"ニンスタ"}},
    {"岡山", {"カンスタ"}},
    {"広島", {"広島"}},
    {"鳥栖", {"ベアスタ"}},
    {"北九州", {"本城"}},
    {"福岡", {"レベスタ"}},
    {"大分", {"大銀ド", "九石ド"}},
    {"熊本", {"熊本", "水前寺"}},
};

const char* const kCities[] = {
    "ベルファスト",
    "レイキャビク",
    "ダブリン",
    "バクー",
    "エレバン",
    "ティラナ",
    "アンドラ・ラ・ヴェッラ",
    "テルアビブ",
    "ジェノア",
    "トリノ",
    "ナポリ",
    "フィレンツェ",
    "ミラノ",
    "ローマ",
    "サンダーランド",
    "マンチェスター",
    "リバプール",
    "ロンドン",
    "カーディフ",
    "キエフ",
    "タリン",
    "ウィーン",
    "クラーゲンフルト",
    "グラーツ",
    "アムステルダム",
    "ロッテルダム",
    "アルマトイ",
    "ニコシア",
    "アテネ",
    "テッサロニキ",
    "ラリッサ",
    "トビリシ",
    "ザグレブ",
    "セッラヴァッレ",
    "ジュネーブ",
    "チューリッヒ",
    "バーゼル",
    "ローザンヌ",
    "ストックホルム",
    "ソルナ",
    "グラスゴー",
    "エジンバラ",
    "セビリア",
    "バルセロナ",
    "バレンシア",
    "マラガ",
    "マドリード",
    "リュブリャナ",
    "ジリナ",
    "ベオグラード",
    "プラハ",
    "ブラスチスラハ",
    "コペンハーゲン",
    "イスタンブール",
    "アンカラ",
    "カイザースラウテルン",
    "ゲルゼンキルヒェン",
    "シュツットガルト",
    "デュッセルドルフ",
    "ドルトムント",
    "ハンブルグ",
    "ベルリン",
    "ミュンヘン",
    "ライプツィヒ",
    "イスタンブール",
    "オスロ",
    "ブタペスト",
    "ヘルシンキ",
    "トフティル",
    "パリ",
    "マルセイユ",
    "リヨン",
    "ソフィア",
    "ミンスク",
    "ブリュッセル",
    "ゼニツァ",
    "サラエボ",
    "ワルシャワ",
    "リスボン",
    "ポルト",
    "スコピエ",
    "タ・アーリ",
    "チシナウ",
    "ポドゴリツァ",
    "リガ",
    "カウナス",
    "ファドーツ",
    "ブカレスト",
    "ルクセンブルク",
    "モスクワ",
    "ザルツブルク",
    "ブエノスアイレス",
    "コルドバ",
    "ラプラタ",
    "モンテビデオ",
    "キト",
    "ボゴタ",
    "サンチアゴ・デ・チリ",
    "メンドーサ",
    "アスンシオン",
    "リオデジャネイロ",
    "サンパウロ",
    "サルタ",
    "リマ",
    "ラパス",
    "ソウル",
    "スウォン",
    "テグ",
    "北京",
    "上海",
    "広州",
    "深セン",
    "大連",
    "昆明",
    "ピョンヤン",
    "台北",
    "高雄",
    "香港",
    "アル・アイン・シティ",
    "アブダビ",
    "テヘラン",
    "バグダット",
    "ニューデリー",
    "ペタリン・ジャヤ",
    "コルカタ",
    "ジャカルタ",
    "タシケント",
    "メルボルン",
    "シドニー",
    "ブリスベン",
    "マスカット",
    "ドーハ",
    "クウェート・シティ",
    "ダンマン",
    "ジェダ",
    "リヤド",
    "サイダ",
    "ダマスカス",
    "シンガポール",
    "スリ・ジャヤワルダナプラ・コッテ",
    "バンコク",
    "トゥルスンゾダ",
    "ドゥシャンベ",
    "ペタリン・ジャヤ",
    "カトマンズ",
    "マナマ",
    "ラホール",
    "クアラルンプール",
    "ヤンゴン",
    "マニラ",
    "ホーチミン",
    "マカオ",
    "マーレ",
    "ウランバートル",
    "アンマン",
    "ヴィエンチャン",
    "ベイルート",
    "ロサンゼルス",
    "デトロイト",
    "トロント",
    "メキシコシティ",
    "サンホセ",
    "カイロ",
    "アクラ",
    "チュニス",
    "ラゴス",
    "カサブランカ",
};
// Adding or removing a city without updating this count stops the build.
static_assert(std::size(kCities) == 167);

// A path that can't be formed, is missing, is not a regular file, or whose status can't be read
// counts as absent. In that last case the error lands in ec rather than being thrown.
std::optional<std::string> ReadIn(const DataRoot& root, const char* folder,
                                  const std::string& name) {
    auto file = root.File(folder, name);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    return ReadWholeFile(*file);
}

}  // namespace

std::string VenueTableName(int region) {
    // Region 0 and anything past 4 get the J-League table name; region 1 yields the Europe region
    // name followed by 開催地2.txt.
    if (region <= 0 || region > 4) return "Studium2.txt";
    return Sj(std::string(kRegionNames[region]) + "開催地2.txt");
}

std::string VenueListName(int region) {
    if (region <= 0 || region > 4) return "WorldStudium.txt";
    return Sj(std::string(kRegionNames[region]) + "開催地.txt");
}

// Region 0 gets Studium.txt here, not VenueListName's WorldStudium.txt; regions past 4 still fall
// through to WorldStudium.txt.
std::string StadiumScreenListName(int region) {
    return region <= 0 ? "Studium.txt" : VenueListName(region);
}

std::string NoStadiumFolderMessage() { return Sj("Data_Studium ディレクトリが存在しません。"); }

const VenueTable& BuiltInVenueTable() {
    static const VenueTable table = [] {
        VenueTable t;
        // Every cell starts as the placeholder, so rows past 37 and columns past 3 stay
        // unregistered.
        const std::string none = Sj("未登録");
        for (auto& row : t) row.fill(none);
        for (int i = 0; i < 37; ++i) {
            t[i][0] = Sj(kHomes[i].club);
            for (int h = 0; h < 3; ++h)
                if (kHomes[i].homes[h]) t[i][h + 1] = Sj(kHomes[i].homes[h]);
        }
        return t;
    }();
    return table;
}

const std::vector<std::string>& BuiltInVenueNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* c : kCities) n.push_back(Sj(c));
        return n;
    }();
    return names;
}

bool ReadStadiumNames(Host& host, const DataRoot& root, std::vector<std::string>& names) {
    // Cleared before the folder check, so both failures hand back an empty list rather than stale
    // names.
    names.clear();
    if (!root.FolderExists(kStadiumFolder)) return false;
    auto data = ReadIn(root, kStadiumFolder, "Studium.txt");
    if (!data) {
        host.ShowMessage(Sj(msg::kNoFile));
        return false;
    }
    for (auto l : SplitLines(*data)) names.emplace_back(l);
    return true;
}

void LoadVenueTable(Host& host, const DataRoot& root, int region, VenueTable& table) {
    if (!root.FolderExists(kStadiumFolder)) {
        host.ShowMessage(NoStadiumFolderMessage());
        return;
    }
    // Regions outside 1 to 4 read Studium2.txt; when the file is absent the caller's table is
    // replaced by a copy of the built-in one.
    auto data = ReadIn(root, kStadiumFolder, VenueTableName(region));
    if (!data) {
        table = BuiltInVenueTable();
        return;
    }
    // Cleared first, so rows past the file's last line and cells past a short line's last field
    // end up empty.
    for (auto& row : table) row.fill("");
    int i = 0;
    for (std::string_view line : SplitLines(*data)) {
        if (i >= kClubTableSize) break;
        auto f = SplitFields(line);
        // Six columns per row. A line of two fields fills columns 0 and 1 and empties 2 to 5,
        // extra fields are dropped, and lines beyond kClubTableSize rows are ignored.
        for (int k = 0; k < 6; ++k)
            table[i][k] = k < static_cast<int>(f.size()) ? std::string(f[k]) : "";
        ++i;
    }
}

bool LoadVenueNames(Host& host, const DataRoot& root, int region, std::vector<std::string>& names) {
    if (!root.FolderExists(kStadiumFolder)) {
        host.ShowMessage(NoStadiumFolderMessage());
        return false;
    }
    auto data = ReadIn(root, kStadiumFolder, VenueListName(region));
    // Cleared only after the folder check, so a missing folder leaves the caller's names
    // untouched.
    names.clear();
    if (!data) {
        names = BuiltInVenueNames();
        return true;
    }
    for (auto l : SplitLines(*data)) names.emplace_back(l);
    return true;
}

std::optional<std::vector<std::string>> ReadCompetitionNames(const DataRoot& root,
                                                             bool international) {
    // Unlike the loaders, there is no folder check and no message here: absence shows only as
    // nullopt.
    auto data = ReadIn(root, kCategoryFolder, international ? "WorldCate.txt" : "GameCate.txt");
    if (!data) return std::nullopt;
    std::vector<std::string> names;
    for (auto l : SplitLines(*data)) names.emplace_back(l);
    return names;
}

}  // namespace ks
