#pragma once
// The registry: league lists (one club a line), national-team lists, the
// club colours (Color.txt) and the current and former club names
// (Name.txt).
#include <optional>
#include <string>
#include <vector>

#include "core/ClubTables.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"

namespace ks {

class Host;

constexpr const char* kCategoryFolder = "Data\\Data_Category\\";

// League 0 J1, 1 J2, 2 J3, 10 JFL: "J1.txt" ...
std::string LeagueListName(int league);
// Region 0 all, 1 Europe, 2 Central/South America and Oceania, 3 Asia,
// 4 Africa: "World.txt", "欧州.txt" ... (CP932)
std::string CountryListName(int region);

enum class ListStatus { Ok, NoFolder, NoFile };
// The lines of a list file in the category folder. An empty file is one
// empty line, as the list readers have always taken it.
ListStatus ReadNameList(const DataRoot& root, const std::string& fileName,
                        std::vector<std::string>& names);
bool WriteNameList(const DataRoot& root, const std::string& fileName,
                   const std::vector<std::string>& names);

// Color.txt: "name,B,G,R,b,g,r," a line. When the file is missing, the 37
// built-in colours and "未登録" after them. Creates the folder when it is
// missing. A component that is not an integer throws ConversionError.
void LoadClubColors(const DataRoot& root, ClubColorTable& table);
// Name.txt: ten names a line, the current one first.
void LoadClubNames(const DataRoot& root, ClubNameTable& table);

// What a save of the clubs on screen keeps of a club table file
// (Color.txt, Name.txt): the lines whose first field names none of
// `shown`, in their order; empty lines carry nothing and are left out. A
// missing file keeps nothing. nullopt when the file is there but cannot be
// read whole (it holds a NUL byte, where every reader stops).
std::optional<std::vector<std::string>> LinesNotShown(const fs::path& file,
                                                      const std::vector<std::string>& shown);
// The same for Color.txt, whose absence stands for the built-in colours:
// then the built-in entries of the clubs not shown are kept.
std::optional<std::vector<std::string>> ColorLinesNotShown(const DataRoot& root,
                                                           const std::vector<std::string>& shown);

// The match file a club named in a league list still lacks: nullopt when
// the club has one, or when the name cannot be a file name.
std::optional<fs::path> MissingClubFile(const DataRoot& root, const std::string& club);
// A new club's match file, holding the header alone (its folder is made
// when missing). False (and `error`) when it could not be written.
bool CreateClubFile(const fs::path& file, std::string* error = nullptr);

fs::path ColorFile(const DataRoot& root);
fs::path NameFile(const DataRoot& root);

}  // namespace ks
