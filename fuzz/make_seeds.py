#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets, fuzz/corpus/<target>/seed-*:
small CP932 files shaped like the real ones. Targets that read several
files or layouts take a first byte that chooses (see each fuzz_*.cpp);
the seeds spell it as a digit. Crash reproducers kept beside the seeds
(crash-*) are not touched."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = "\r\n"
MATCH_HEADER = " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,"
STANDINGS_HEADER = "順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,"


def sj(text):
    return text.encode("cp932")


def lines(*ls):
    return sj(CRLF.join(ls) + CRLF)


def sel(choice, n):
    """A printable first byte whose value modulo n is `choice`."""
    for v in range(0x30, 0x7F):
        if v % n == choice:
            return bytes([v])
    raise ValueError(choice)


CLUB = lines(MATCH_HEADER,
             "2010,04,24,川崎,3,1,○,J1,カシマ,18,",
             "2010,04,17,浦和,1,2,×,J1,埼玉,無,",
             "2010,04,10,大宮,0,0,△,ナビスコ,カシマ,15,",
             "2009,12,05,浦和R,1,0,○,J1,カシマ,8,")
NATIONAL = lines(MATCH_HEADER,
                 "2010,06,24,デンマーク,3,1,○,W杯,ルステンブルク,無,",
                 "2010,06,19,オランダ,0,1,×,W杯,ダーバン,55000,",
                 "2010,05,24,韓国,0,2,×,親善試合,埼玉,20,")
STANDINGS = lines(STANDINGS_HEADER,
                  "1,鹿島,60,34,18,6,10,51,30,21,",
                  "2,浦和,55,34,16,7,11,50,44,6,",
                  "3,川崎,55,34,16,7,11,64,40,24,",
                  "4,G大阪,50,34,14,8,12,40,41,-1,")
TOTO = lines("toto,第512回, , , , , , ,",
             "カテゴリー,ホーム,アウェイ,1,0,2,スコア,結果,",
             *["J1,鹿島,浦和,○, , ,2-1,○," if i % 3 == 0 else "J2,甲府,草津, ,○,○,0-0, ," for i in range(13)],
             " , , , , , , , ,",
             "的中数,9/13, ,的中率,69%, , , ,")
MINI = lines("mini,第60回, , , , , , ,",
             "カテゴリー,ホーム,アウェイ,1,0,2,スコア,結果,",
             *["J1,鹿島,浦和,○, , ,2-1,○,"] * 5,
             "miniA,的中数,3/5, ,miniA,的中率,60%, ,",
             *["J1,川崎,G大阪, ,○, ,1-1, ,"] * 5,
             "miniB,的中数,??/5, ,miniB,的中率,??%, ,")
GOAL = lines("Goal,第120回, , , , , , ,",
             "カテゴリー,対戦チーム,0点,1点,2点,3点,スコア,結果,",
             *["A1,鹿島, ,○, , ,2,○,", "A2,浦和,○, , , ,0, ,"] * 3,
             "的中数,4/6, ,的中率,67%, , , ,")

OPEN_SEASON = ("= Japan | J1 League 2009\n\n\u25aa Matchday 1\n  Sat Mar 7 2009\n"
               "    14:00  Kashima Antlers   v Urawa Red Diamonds   2-1 (1-0)\n"
               "           Urawa Red Diamonds v Kashima Antlers    0-0\n"
               "  Sat Jul 3\n           Kashima Antlers v Urawa Red Diamonds\n")

SEEDS = {
    "text": [sj("鹿島アントラーズ"), sj("ソニー仙台"), b"..", b"J1\\2010", b"\x95\x2f", "〜～−－¢£¬—‖".encode(),
             "é€😀".encode(), b" -2147483648", b"2147483648", b"+2026"],
    "sheet": [CLUB, STANDINGS, sj("a,b,\r\nc,d,\r\n,\r\n") + b"\0tail,", TOTO],
    "match_file": [sel(0, 4) + CLUB, sel(1, 4) + CLUB, sel(2, 4) + CLUB, sel(3, 4) + NATIONAL,
                   sel(0, 4) + lines(MATCH_HEADER, "2010,4,x,川崎,a,1,○,J1,カシマ,-5,")],
    "settings": [sel(0, 2) + lines("0x0100:0x0103", "0x0200:5000", "0x0300:5000", "0x0400:5000", "0x0500:0",
                                   "0x0600:0", "0x0700:0", "0x1000:1", "0x1500:0", "0x1600:2", "0x1700:3",
                                   "0x2000:1", "F9"),
                 sel(0, 2) + lines("0x1000:9", "0x0200", "F9", "0x0300:12"),
                 sel(1, 2) + lines("0x0100:55", "0x0200:0", "0x0300:61", "0x0400:48", "F9")],
    "registry": [sel(0, 8) + lines("鹿島,48,0,176,255,255,255,", "浦和,0,0,224,255,255,255,", "未登録,255,255,255,0,0,0,"),
                 sel(1, 8) + lines("東京V,ヴェルディ川崎,V川崎,", "草津,ザスパ草津,", "浦和,浦和R,"),
                 sel(2, 8) + sel(0, 4) + lines("鹿島", "浦和", "川崎", "G大阪"),
                 sel(3, 8) + sel(1, 5) + lines("イングランド", "スペイン", "ドイツ"),
                 sel(4, 8) + lines("カシマ", "埼玉", "等々力", "万博"),
                 sel(5, 8) + sel(0, 5) + lines("鹿島,カシマ,国立,", "浦和,埼玉,駒場,"),
                 sel(6, 8) + sel(3, 5) + lines("ドーハ", "テヘラン", "ソウル"),
                 sel(7, 8) + sel(0, 2) + lines("J1", "J2", "ナビスコ", "天皇杯", "ACL")],
    "rank": [lines("鹿島,80", "浦和,75", "川崎,", "G大阪,70,古い"), lines("鹿島,x"), sj("鹿島,2147483647")],
    "import_names": [lines("鹿島,鹿島アントラーズ,アントラーズ,ホーム", "浦和,浦和レッズ", "G大阪,ガンバ大阪,,ガンバ"),
                     lines("カシマ,県立カシマサッカースタジアム,カシマスタジアム", "万博,万博記念競技場")],
    "match_list_import": [
        sel(0, 3) + lines(*[f"{i}\t浦和\t\tvs\t\t鹿島 アントラーズ\t15:00" for i in range(1, 14)]),
        sel(1, 3) + lines("10/23\t\t浦和\tvs\t鹿島", *["-"] * 20, "10/23 13 Ｇ大阪 vs 川崎Ｆ カシマ"),
        sel(2, 3) + lines("1\t浦和 レッズ\tvs\t鹿島", "2\tＦ東京\tvs\t横浜Ｍ", "3\t松本\tvs\t群馬"),
        sel(0, 3) + lines("x" * 91 + "\t浦和\t鹿島", "ホームとアウェイ")],
    "result_import": [
        sel(0, 24) + lines("試合結果", "第10節\t\t2010/5/01\t土\t鹿島アントラーズ鹿島アントラーズ", "3?1",
                           "浦和レッズ浦和レッズ\t＠（カシマ）"),
        sel(5, 24) + lines("2010年5月1日（土）", "-", "-", "13:00", *["-"] * 7, "鹿島アントラーズ", "-", "-", "3 - 1",
                           *["-"] * 5, "浦和レッズ", "-", "カシマ"),
        sel(2, 24) + lines("5/1（土）", "13:00\t鹿島アントラーズ\t3-1", "\t浦和レッズ\tカシマ"),
        sel(11, 24) + lines("5月1日\t鹿島 3-1  浦和 カシマ", "-"),
        sel(13, 24) + lines("2010年5月1日（土）", "13:00", "-", "鹿島 ホーム", "3 - 1", "-", "浦和", "カシマ")],
    "forecast_file": [sel(0, 3) + TOTO, sel(1, 3) + MINI, sel(2, 3) + GOAL, sel(0, 3) + sj("toto,第")],
    "income_book": [lines("回,toto購入金額,toto当選金額,miniA購入金額,miniA当選金額,miniB購入金額,miniB当選金額,GOAL3購入金額,GOAL3当選金額,収支,",
                          "第512回,1000,0,200,0,200,1500,300,0,0,",
                          "第510回,1000,3000,0,0,0,0,0,0,2000,",
                          "511,500,0,0,0,0,0,0,0,-500,")],
    "standings": [sel(0, 3) + STANDINGS, sel(1, 3) + STANDINGS, sel(2, 3) + STANDINGS,
                  sel(0, 3) + lines(STANDINGS_HEADER, "1,鹿島,x,34,", ",,,")],
    "league_records": [sel(0, 15) + lines("鹿島,9,2009,04,11,2009,06,20,", "浦和,8,2007,05,03,2007,07,14,"),
                       sel(3, 15) + lines("鹿島,72,2007,"), sel(14, 15) + lines("鹿島,7,", "浦和,1,")],
    "national": [sel(0, 3) + lines("日本,2,", "韓国,5,", "中国,1,"),
                 sel(1, 3) + lines("日本,1.333,", "ブラジル,2.0,", "韓国,1.5,"),
                 sel(2, 3) + lines("日本,0.667,", "北朝鮮,x,")],
    "open_data": [sel(0, 2) + OPEN_SEASON.encode(), sel(1, 2) + OPEN_SEASON.encode(),
                  sel(1, 2) + b"= J1 2009\n  Sat Nov 7 2009\n  A v B 2-1 (1-0)\n  B  1-1 a.e.t. (0-0, 0-0), 4-3 pen.  A @ Park, Town\n"
                  b"  Dec 31\n  A v B\n  [Sun Jan 3]\n  B v A 0-4\n"],
    "season_split": [sel(0, 2) + CLUB, sel(1, 2) + CLUB,
                     sel(1, 2) + lines(MATCH_HEADER, "2010,01,04,甲府,1,0,○,J2,小瀬,無,", "", "2009,08,01,草津,2,2,△,J2,正田醤油,無,")],
}

for target, seeds in SEEDS.items():
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("seed-"):
            os.remove(os.path.join(folder, name))
    for i, data in enumerate(seeds, 1):
        with open(os.path.join(folder, f"seed-{i:02d}"), "wb") as f:
            f.write(data)
