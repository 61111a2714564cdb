// The status line: a write that succeeded says so there, without a dialog
// to click; a write that did not happen leaves the line as it was. Each
// runs the window on the demo database through the driver's verbs.
#include "DriverSession.h"
#include "core/Convert.h"

namespace ks {
namespace {

using test::Session;
using test::TotoScript;

// The status line's text, as `dump p_Status` prints it.
std::string Status(Session& s) {
    const std::string out = s.Run("dump p_Status\n");
    const size_t from = out.find("caption=");
    const size_t to = out.find(" color=");
    if (from == std::string::npos || to == std::string::npos) return "?" + out;
    return out.substr(from + 8, to - from - 8);
}

const char* const kEntry =
    "click m4_2\ntext edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 30\n"
    "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nclick btn_DataSave\n";

TEST(StatusLine, EveryWriteThatSucceededSaysWhatItWrote) {
    struct Case {
        const char* name;
        std::string script;
        const char* status;
    } cases[] = {
        {"match entry", kEntry, "保存しました（鹿島.txt、浦和.txt）"},
        {"round save", TotoScript("512") + "click btn_TotoOutput\n", "保存しました（第512回.txt）"},
        {"league records", "key F1\nclick btn_Read6\n", "保存しました（J1のリーグ記録）"},
        {"data-edit save", "select cb_TeamJ1 鹿島\nkey ESC\nclick m4_8\nclick btn_DataWrite\n",
         "保存しました（鹿島.txt）"},
        {"income entry",
         "text edt_IC_year 2010\ntext edt_IC_cnt 5\ntext edt_IC_toto1 500\nclick btn_DataSave3\n",
         "保存しました（2010年度収支.txt）"},
    };
    for (const Case& c : cases) {
        Session s;
        EXPECT_EQ(Status(s), "") << c.name;
        const std::string out = s.Run(c.script);
        EXPECT_EQ(out.find("error:"), std::string::npos) << c.name << "\n" << out;
        EXPECT_EQ(Status(s), c.status) << c.name << "\n" << out;
    }
}

TEST(StatusLine, AWriteThatDidNotHappenLeavesTheLineAsItWas) {
    Session s;
    s.Run(kEntry);
    const std::string done = Status(s);
    ASSERT_EQ(done, "保存しました（鹿島.txt、浦和.txt）");
    // The same match again is refused; the book's question answered No;
    // the round's save dialog cancelled.
    EXPECT_NE(s.Run("click btn_DataSave\n").find("message:"), std::string::npos);
    s.Run(
        "text edt_IC_year 2010\ntext edt_IC_cnt 5\ntext edt_IC_toto1 500\nanswer no\n"
        "click btn_DataSave3\n");
    s.Run(TotoScript("512") + "save cancel\nclick btn_TotoOutput\n");
    EXPECT_EQ(Status(s), done);
}

}  // namespace
}  // namespace ks
