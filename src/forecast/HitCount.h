#pragma once
// The hit boxes of a forecast sheet: how many of its result lists show a
// hit, as "9/13" and as a whole percentage "69%".
#include <optional>
#include <string>
#include <string_view>

namespace ks::forecast {

// "n/total".
std::string HitCountText(int hits, int total);
// hits x 100 / total rounded to the nearest whole number, halves upward,
// and "%"; "0%" when total is 0.
std::string HitRateText(int hits, int total);

// The outcome a match score gives, as the pick boxes of a line are
// ordered: 0 a home win ("1"), 1 a draw ("0"), 2 an away win ("2"). The
// score is two goal counts apart, "2-1" (full-width digits and "－" too,
// blanks around them ignored); nullopt for any other text.
std::optional<int> OutcomeOfScore(std::string_view score);
// The GOAL3 box a team's goal count falls in: 0, 1, 2, or 3 for three and
// more; nullopt for a text that is no goal count.
std::optional<int> GoalBoxOfScore(std::string_view goals);

}  // namespace ks::forecast
