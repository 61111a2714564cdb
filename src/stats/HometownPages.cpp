#include "stats/HometownPages.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/Cp932.h"

namespace ks::stats {
namespace {

// Populations: the national census of 2010 and that of 2000 counted within
// the towns' 2010 borders (so the two years compare like with like), except
// 札幌's second figure, which is not the census count. A town whose figures
// are not known here, and 町田's later year (no census in 2012), stay empty.
// clang-format off
const HometownClub kClubs[] = {
    // 北海道・東北・上越
    {1, "札幌", "コンサ|ドーレ|札幌", "1998年", "1935年", {{{"札幌市", 1822368, 1896207}}},
     "日本海|側気候", "8.3℃"},
    {1, "山形", "モンテ|ディオ|山形", "1999年", "1984年", {{{"山形市"}, {"天童市"}, {"鶴岡市"}}},
     "日本海|側気候", "11.1℃"},
    {1, "新潟", "アルビ|レックス|新潟", "1999年", "1955年",
     {{{"新潟市", 808969, 811901}, {"聖籠町"}}}, "日本海|側気候", "14.1℃"},
    {1, "仙台", "ベガルタ|仙台", "1999年", "1988年", {{{"仙台市", 1008157, 1045986}}},
     "三陸型|気候", "12.1℃"},
    // 関東Ａ
    {2, "鹿島", "鹿島|アント|ラーズ", "1991年", "1947年",
     {{{"鹿嶋市"}, {"神栖市"}, {"潮来市"}, {"鉾田市"}, {"行方市"}}}, "太平洋|側気候", "14.7℃"},
    {2, "FC東京", "FC東京", "1999年", "1935年", {{{"東京都", 12064101, 13159388}}},
     "太平洋|側気候", "14.6℃"},
    {2, "浦和", "浦和|レッド|ダイヤ|モンズ", "1991年", "1950年",
     {{{"さいたま市", 1133300, 1222434}}}, "太平洋|側気候", "14.8℃"},
    {2, "横浜C", "横浜FC", "2001年", "1999年", {{{"横浜市", 3426651, 3688773}}},
     "太平洋|側気候", "15.5℃"},
    {2, "横浜FM", "横浜F|マリノス", "1991年", "1972年",
     {{{"横浜市", 3426651, 3688773}, {"横須賀市", 428645, 418325}}}, "太平洋|側気候", "15.5℃"},
    {2, "湘南", "湘南|ベル|マーレ", "1994年", "1968年",
     {{{"厚木市"}, {"伊勢原市"}, {"小田原市"}, {"茅ヶ崎市"}, {"秦野市"}}}, "太平洋|側気候", "15.6℃"},
    {2, "水戸", "水戸|ホーリー|ホック", "2000年", "1990年", {{{"水戸市"}}},
     "太平洋|側気候", "13.4℃"},
    {2, "町田", "町田|ゼルビア", "2012年", "1989年", {{{"東京都", 12064101}, {"町田市", 377546}}},
     "太平洋|側気候", "14.6℃", "2012年"},
    // 関東Ｂ
    {3, "千葉", "ジェフ|ユナイ|テッド|市原・|千葉", "1991年", "1946年",
     {{{"市原市"}, {"千葉市", 887164, 961749}}}, "太平洋|側気候", "14.9℃"},
    {3, "川崎F", "川崎|フロン|ターレ", "1999年", "1955年", {{{"川崎市", 1249905, 1425512}}},
     "太平洋|側気候", "16.0℃"},
    {3, "大宮", "大宮|アル|ティー|ジャ", "1999年", "1969年", {{{"さいたま市", 1133300, 1222434}}},
     "太平洋|側気候", "14.8℃"},
    {3, "東京V", "東京|ヴェル|ディ|1969", "1991年", "1969年", {{{"東京都", 12064101, 13159388}}},
     "太平洋|側気候", "14.6℃"},
    {3, "栃木", "栃木SC", "", "1953年", {{{"宇都宮市"}}}, "太平洋|側気候", "13.7℃"},
    {3, "柏", "柏|レイソル", "1995年", "1940年", {{{"柏市"}}}, "太平洋|側気候", "8.9℃"},
    {3, "草津", "ザスパ|草津", "2005年", "1995年", {{{"前橋市", 0, 340291}}}, "内陸性|気候", "14.4℃"},
    // 信越・中部
    {4, "甲府", "ヴァン|フォーレ|甲府", "1999年", "1995年",
     {{{"甲府市", 202073, 198992}, {"韮崎市"}}}, "中央高地|式気候", "14.3℃"},
    {4, "岐阜", "FC岐阜", "2008年", "2001年", {{{"岐阜市", 0, 413136}}}, "日本海|側気候", "15.5℃"},
    {4, "清水", "清水|エスパ|ルス", "1991年", "1991年", {{{"静岡市", 729980, 716197}}},
     "太平洋|側気候", "15.8℃"},
    {4, "富山", "カターレ|富山", "", "2008年", {{{"富山市"}}}, "日本海|側気候", "14.6℃"},
    {4, "磐田", "ジュビロ|磐田", "1994年", "1972年", {{{"磐田市"}}}, "太平洋|側気候", "16.5℃"},
    {4, "名古屋", "名古屋|グラン|パス|エイト", "1991年", "1991年",
     {{{"名古屋市", 2171557, 2263894}}}, "太平洋|側気候", "16.3℃"},
    {4, "松本山", "松本|山雅FC", "2012年", "1965年", {{{"松本市"}}}, "温暖湿潤|気候", "17.2℃"},
    // 関西
    {5, "G大阪", "ガンバ|大阪", "1991年", "1980年", {{{"吹田市"}}}, "瀬戸内|気候", "16.2℃"},
    {5, "C大阪", "セレッソ|大阪", "1995年", "1957年", {{{"大阪市", 2598774, 2665314}}},
     "太平洋|側気候", "17.2℃"},
    {5, "神戸", "ヴィッ|セル|神戸", "1997年", "1966年", {{{"神戸市", 1493398, 1544200}}},
     "瀬戸内海|式気候", "16.6℃"},
    {5, "京都", "京都|サンガ|F.C", "1996年", "1922年", {{{"京都市", 1474471, 1474015}}},
     "瀬戸内海|式気候", "16.2℃"},
    // 中国・四国
    {6, "徳島", "徳島|ヴォル|ティス", "2005年", "1955年",
     {{{"徳島市"}, {"鳴門市"}, {"美馬市"}, {"板野町"}, {"松茂町"}}}, "瀬戸内海|式気候", "15.9℃"},
    {6, "愛媛", "愛媛FC", "2006年", "1970年", {{{"松山市"}}}, "瀬戸内海|式気候", "16.1℃"},
    {6, "岡山", "ファジ|アーノ|岡山", "", "1975年", {{{"岡山市"}, {"倉敷市"}, {"津山市"}}},
     "瀬戸内海|式気候", "16.6℃"},
    {6, "広島", "サン|フレッ|チェ|広島", "1991年", "1938年", {{{"広島市", 1134134, 1173843}}},
     "瀬戸内海|式気候", "16.2℃"},
    {6, "鳥取", "ガイ|ナーレ|鳥取", "", "1983年",
     {{{"鳥取市", 200744, 197449}, {"倉吉市"}, {"米子市"}, {"境港市"}}}, "日本海|側気候", "14.6℃"},
    // 九州
    {7, "鳥栖", "サガン|鳥栖", "1999年", "1997年", {{{"鳥栖市"}}}, "太平洋|側気候", "15.7℃"},
    {7, "北九州", "ギラ|ヴァンツ|北九州", "2010年", "1947年", {{{"北九州市", 1011471, 976846}}},
     "日本海|側気候", "16.0℃"},
    {7, "福岡", "アビスパ|福岡", "1996年", "1982年", {{{"福岡市", 1341470, 1463743}}},
     "日本海|側気候", "18.0℃"},
    {7, "大分", "大分|トリ|ニータ", "1999年", "1997年", {{{"大分市"}, {"別府市"}, {"佐伯市"}}},
     "瀬戸内海|式気候", "17.4℃"},
    {7, "熊本", "ロアッソ|熊本", "2008年", "1969年", {{{"熊本市"}}}, "太平洋|側気候", "16.5℃"},
};
// clang-format on

constexpr Rgb kTitleBackground{187, 187, 187};

std::vector<std::string> Pieces(std::string_view utf8) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t bar = utf8.find('|', start);
        out.push_back(Sj(utf8.substr(start, bar - start)));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

std::string Figure(long n) { return n > 0 ? std::to_string(n) : std::string(); }

void DrawTitleRow(DataSheet& sheet) {
    const char* const titles[DataSheet::kColumns] = {
        "チーム", "ホーム", "タウン", "人口", "", "", "", "", "気候", "平均気温"};
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.text = Sj(titles[c]);
        cell.bold = true;
        cell.background = kTitleBackground;
    }
}

void DrawClub(DataSheet& sheet, int top, const HometownClub& club, const ClubColorTable& colors,
              const ClubNameTable& names) {
    // The name row: column 0 is coloured through the club's short name
    // before the full name replaces it, and lends its colours to the row.
    Cell& first = sheet.At(top, 0);
    first.text = Sj(club.club);
    ApplyClubColor(first, colors, names);
    const std::vector<std::string> name = Pieces(club.nameParts);
    for (int c = 0; c < 6 && c < static_cast<int>(name.size()); ++c)
        sheet.At(top, c).text = name[c];
    if (*club.joined) {
        sheet.At(top, 6).text = Sj("加盟");
        sheet.At(top, 7).text = Sj(club.joined);
    }
    sheet.At(top, 8).text = Sj("創設");
    sheet.At(top, 9).text = Sj(club.founded);
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = sheet.At(top, c);
        cell.background = first.background;
        cell.textColor = first.textColor;
        cell.bold = true;
    }

    // The towns and the climate, then the populations by year.
    const std::vector<std::string> climate = Pieces(club.climateParts);
    for (int i = 0; i < 2 && i < static_cast<int>(climate.size()); ++i)
        sheet.At(top + 1, 8 + i).text = climate[i];
    sheet.At(top + 2, 0).text = Sj("2000年");
    sheet.At(top + 3, 0).text = Sj(club.secondYear);
    for (int t = 0; t < 5 && club.towns[t].name; ++t) {
        sheet.At(top + 1, 1 + t).text = Sj(club.towns[t].name);
        sheet.At(top + 2, 1 + t).text = Figure(club.towns[t].first);
        sheet.At(top + 3, 1 + t).text = Figure(club.towns[t].second);
    }
    sheet.At(top + 3, 9).text = Sj(club.temperature);
    sheet.At(top + 4, 0).text = Sj("2020年");
    sheet.At(top + 5, 0).text = Sj("2030年");
}

}  // namespace

void DrawHometownPage(DataSheet& sheet, int page, const ClubColorTable& colors,
                      const ClubNameTable& names) {
    DrawTitleRow(sheet);
    int k = 0;
    for (const HometownClub& club : kClubs)
        if (club.page == page && k < kHometownClubsPerPage)
            DrawClub(sheet, 6 * k++ + 1, club, colors, names);
    sheet.Touch();
}

}  // namespace ks::stats
