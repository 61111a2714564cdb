#pragma once
// A window over a small club database for the match-view tests: three
// leagues, club colours, former names, home stadiums, and helpers that
// write match files and read the sheet and SG_2 back as UTF-8.
#include <string>
#include <vector>

#include "StatsFixtures.h"
#include "TestSupport.h"
#include "core/Convert.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks::test {

// One match line (UTF-8) with its stadium and data value.
inline std::string Match(const std::string& date, const std::string& opponent, int scored,
                         int conceded, const std::string& category = "J1",
                         const std::string& stadium = "カシマ", const std::string& data = "20") {
    const char* mark = scored > conceded ? "○" : scored == conceded ? "△" : "×";
    return date + "," + opponent + "," + IntToStr(scored) + "," + IntToStr(conceded) + "," + mark +
           "," + category + "," + stadium + "," + data + ",";
}

struct ViewsTree {
    ViewsTree() {
        const fs::path& r = dir.Path();
        WriteLines(r / "Data/Data_Category/J1.txt", {"鹿島", "G大阪"});
        WriteLines(r / "Data/Data_Category/J2.txt", {"札幌"});
        WriteLines(r / "Data/Data_Category/J3.txt", {"岐阜"});
        WriteLines(r / "Data/Data_Category/JFL.txt", {"HondaFC"});
        // Colour lines hold blue, green, red: 鹿島 is red 204, green 17, blue 34.
        WriteLines(
            r / "Data/Data_Team/Color/Color.txt",
            {"鹿島,34,17,204,0,0,0,", "G大阪,204,68,34,255,255,255,", "札幌,34,34,238,0,0,0,"});
        WriteLines(r / "Data/Data_Team/Name/Name.txt",
                   {"鹿島,住友金属,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,",
                    "G大阪,松下電器,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,"});
        // 鹿島 plays at home at カシマ; its row is short, so its other slots
        // are empty. G大阪 and 札幌 have no home stadiums.
        WriteLines(r / "Data/Data_Studium/Studium.txt", {"カシマ", "万博"});
        WriteLines(r / "Data/Data_Studium/Studium2.txt", {"鹿島,カシマ,"});
        fs::create_directories(r / "Data/Data_Team/Games/Old");
        // The seasons the club's season history looks back on, so that
        // choosing a club reports nothing about them.
        for (int year = 2003; year <= 2009; ++year)
            for (const char* league : {"J1", "J2"}) WriteStandingsFile(r, league, year, {});
    }
    void Club(const std::string& club, const std::vector<std::string>& lines) {
        WriteClubFile(dir.Path(), club, lines);
    }
    void Archive(const std::string& fileName, const std::vector<std::string>& lines) {
        std::vector<std::string> all{kMatchHeader};
        all.insert(all.end(), lines.begin(), lines.end());
        WriteLines(dir.Path() / "Data/Data_Team/Games/Old" / (fileName + ".txt"), all);
    }
    // 鹿島's 120 archived wins over 札幌: sixty in each of two seasons.
    void ArchiveSixtyWinsTwice() {
        const std::vector<std::string> wins(60, Match("2008,01,01", "札幌", 1, 0));
        Archive("鹿島2008", wins);
        Archive("鹿島2005", wins);
    }
    TempDir dir;
};

// The window started on the tree, as the program starts.
struct ViewsWindow {
    explicit ViewsWindow(const ViewsTree& tree) : window(host, tree.dir.Path()) {
        window.Construct(1366, 768);
        window.Timer1Timer();
        host.messages.clear();
    }
    // Selects `text` in a combo box and fires its change event, as a person
    // does.
    void Select(ui::ComboBox& list, const std::string& utf8) {
        int i = list.Find(Sj(utf8));
        ASSERT_GE(i, 0) << utf8;
        list.SetIndex(i);
        window.Invoke(list.OnChange);
    }
    std::string Text(int row, int col) const { return ToUtf8(window.sheet.At(row, col).text); }
    const Cell& At(int row, int col) const { return window.sheet.At(row, col); }
    // A row of the sheet, its cells joined by "|".
    std::string Row(int row) const {
        std::string s;
        for (int c = 0; c < DataSheet::kColumns; ++c) s += (c ? "|" : "") + Text(row, c);
        return s;
    }
    // A row of SG_2 joined by "|".
    std::string Summary(int row) const {
        const ui::StringGrid& g = s().SG_2;
        std::string out;
        for (int c = 0; c < g.ColCount(); ++c) out += (c ? "|" : "") + ToUtf8(g.CellText(c, row));
        return out;
    }
    ui::DataSheetPanel& s() const { return *window.dataSheetPanel; }
    ui::SideBar& bar() const { return *window.sideBar; }
    std::string Title() const { return ToUtf8(window.shell->p_Mode1.Caption()); }

    RecordingHost host;
    ui::WindowModel window;
};

}  // namespace ks::test
