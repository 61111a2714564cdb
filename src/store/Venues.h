#pragma once
// Stadiums and venues: the stadium names offered for club matches, the
// home-stadium tables of the clubs and of the national-team regions, the
// venue lists of the regions, and the competition names.
#include <optional>
#include <string>
#include <vector>

#include "core/ClubTables.h"
#include "store/DataRoot.h"

namespace ks {

class Host;

constexpr const char* kStadiumFolder = "Data\\Data_Studium\\";

// Region 0 J-League, 1 Europe, 2 Central/South America and Oceania,
// 3 Asia, 4 Africa.
// "Studium2.txt", "欧州開催地2.txt" ... (CP932)
std::string VenueTableName(int region);
// "WorldStudium.txt" for region 0 of the national lists, "欧州開催地.txt" ...
std::string VenueListName(int region);
// The name list shown and saved by the stadium screen: "Studium.txt" for
// the J-League, else the region's venue list.
std::string StadiumScreenListName(int region);
// "Data_Studium ディレクトリが存在しません。"
std::string NoStadiumFolderMessage();

// Studium.txt. false (names empty) when the folder or the file is missing;
// a missing file also shows "ファイルが存在しません。".
bool ReadStadiumNames(Host& host, const DataRoot& root, std::vector<std::string>& names);
// A region's home-stadium table; the built-in table when its file is
// missing; unchanged (with the message) when the folder is missing.
void LoadVenueTable(Host& host, const DataRoot& root, int region, VenueTable& table);
// A region's venue names; the built-in list when its file is missing;
// false (with the message) when the folder is missing.
bool LoadVenueNames(Host& host, const DataRoot& root, int region, std::vector<std::string>& names);
const VenueTable& BuiltInVenueTable();
const std::vector<std::string>& BuiltInVenueNames();

// GameCate.txt and WorldCate.txt; nullopt when the file is missing.
std::optional<std::vector<std::string>> ReadCompetitionNames(const DataRoot& root,
                                                             bool international);

}  // namespace ks
