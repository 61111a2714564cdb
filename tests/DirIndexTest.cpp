// The kept folder listings: a listing is used again only while the folder
// is unchanged and has settled, and every file created, removed or renamed
// in it is seen at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include "TestSupport.h"
#include "store/DataRoot.h"
#include "store/DirIndex.h"

namespace ks {
namespace {

using test::TempDir;
using test::WriteBytes;

TEST(DirIndex, AKeptListingSeesEveryChangeOfTheFolder) {
    TempDir t;
    const fs::path dir = t.Path() / "Old";
    WriteBytes(dir / "Kashima2009.txt", "x");
    // Changed just now: listed afresh each time, never kept.
    const auto fresh1 = ListFolder(dir), fresh2 = ListFolder(dir);
    EXPECT_NE(fresh1.get(), fresh2.get());
    ::sleep(3);
    const auto settled = ListFolder(dir);
    EXPECT_EQ(ListFolder(dir).get(), settled.get());
    ASSERT_NE(settled->Find("KASHIMA2009.TXT"), nullptr);  // any letter case
    EXPECT_EQ(settled->Find("KASHIMA2009.TXT")->path, dir / "Kashima2009.txt");

    // A file added, then one removed, then one renamed: each is seen by the
    // next look.
    WriteBytes(dir / "Kashima2010.txt", "y");
    EXPECT_NE(ListFolder(dir)->Find("kashima2010.txt"), nullptr);
    fs::remove(dir / "Kashima2009.txt");
    EXPECT_EQ(ListFolder(dir)->Find("kashima2009.txt"), nullptr);
    fs::rename(dir / "Kashima2010.txt", dir / "Urawa2010.txt");
    const auto renamed = ListFolder(dir);
    EXPECT_EQ(renamed->Find("kashima2010.txt"), nullptr);
    EXPECT_NE(renamed->Find("urawa2010.txt"), nullptr);
    // A missing folder lists as missing.
    EXPECT_FALSE(ListFolder(t.Path() / "none")->exists);
}

TEST(DirIndex, AResolvedPathThatHasGoneIsResolvedAgain) {
    TempDir t;
    fs::create_directories(t.Path() / "Data/Data_Team/Games");
    const DataRoot root(t.Path());
    EXPECT_EQ(root.Resolve("Data\\Data_Team\\Games\\"), t.Path() / "Data/Data_Team/Games");
    // Renamed outside the program: the kept path is gone, the new one found.
    fs::rename(t.Path() / "Data/Data_Team/Games", t.Path() / "Data/Data_Team/games");
    EXPECT_EQ(root.Resolve("Data\\Data_Team\\Games\\"), t.Path() / "Data/Data_Team/games");
    EXPECT_TRUE(root.FolderExists("Data\\Data_Team\\Games\\"));
}

}  // namespace
}  // namespace ks
