// The registry files: the club colours (Color.txt), the current and former
// club names (Name.txt), the league and country lists of
// Data\Data_Category\, the stadium names and the home-stadium and venue
// tables of Data\Data_Studium\, and the competition lists (GameCate.txt,
// WorldCate.txt). The first byte chooses the file; each file goes through
// every reader that takes it.
#include <memory>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "stats/ClubStatusRun.h"
#include "store/Registry.h"
#include "store/Venues.h"

using namespace ks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The tables and the host are kept across inputs, and each case overwrites only the one file
    // it chose, so files written by earlier inputs stay in the tree.
    static test::RecordingHost host;
    static auto colors = std::make_unique<ClubColorTable>();
    static auto names = std::make_unique<ClubNameTable>();
    static auto venues = std::make_unique<VenueTable>();
    fuzz::Input in(data, size);
    // There are eight groups, cases 0 to 6 and the default; cases 2, 3, 5, 6 and the default take
    // a second byte, so their file is what remains after it.
    const int which = in.Pick(8);
    const std::string_view file = in.Rest();
    const DataRoot& root = fuzz::Data();
    const std::vector<std::string> shown{Sj("鹿島"), Sj("浦和")};
    host.messages.clear();

    switch (which) {
        case 0:
            fuzz::Put("Data\\Data_Team\\Color\\Color.txt", file);
            fuzz::Guarded([&] { LoadClubColors(root, *colors); });
            (void)ColorLinesNotShown(root, shown);
            break;
        case 1:
            fuzz::Put("Data\\Data_Team\\Name\\Name.txt", file);
            LoadClubNames(root, *names);
            (void)LinesNotShown(NameFile(root), shown);
            break;
        case 2: {
            const int league = in.Pick(4);  // J1, J2, J3, JFL
            // Picks 0, 1 and 2 pass through as they are, while the fourth choice (JFL by the
            // comment) reads list 10; for example a second byte of 7 gives 7 % 4 = 3 and list 10.
            const std::string name = LeagueListName(league == 3 ? 10 : league);
            fuzz::PutCp932(std::string(kCategoryFolder) + name, file);
            std::vector<std::string> list;
            (void)ReadNameList(root, name, list);
            break;
        }
        case 3: {
            // A second byte modulo 5 chooses one of five country lists; with no bytes left the
            // choice is 0 and the file written is empty.
            const std::string name = CountryListName(in.Pick(5));
            fuzz::PutCp932(std::string(kCategoryFolder) + name, file);
            std::vector<std::string> list;
            (void)ReadNameList(root, name, list);
            break;
        }
        case 4: {
            fuzz::Put("Data\\Data_Studium\\Studium.txt", file);
            std::vector<std::string> list;
            (void)ReadStadiumNames(host, root, list);
            break;
        }
        case 5: {
            const int region = in.Pick(5);
            fuzz::PutCp932(std::string(kStadiumFolder) + VenueTableName(region), file);
            LoadVenueTable(host, root, region, *venues);
            break;
        }
        case 6: {
            const int region = in.Pick(5);
            fuzz::PutCp932(std::string(kStadiumFolder) + VenueListName(region), file);
            std::vector<std::string> list;
            (void)LoadVenueNames(host, root, region, list);
            break;
        }
        default: {
            // The second byte's parity chooses the list, and the domestic reader runs either way,
            // so after an international pick it reads whatever GameCate.txt an earlier input left.
            const bool international = in.Pick(2) == 1;
            fuzz::Put(international ? "Data\\Data_Category\\WorldCate.txt"
                                    : "Data\\Data_Category\\GameCate.txt",
                      file);
            (void)ReadCompetitionNames(root, international);
            (void)stats::ReadDomesticCompetitions(root);
            break;
        }
    }
    return 0;
}
