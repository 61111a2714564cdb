#pragma once
// The arithmetic of the club status: the values of one match, the weight
// of its competition, and the scaled total that turns a weighted sum into
// a status value. The exact floating-point steps are part of the result.
#include <span>
#include <string>
#include <string_view>

#include "matches/SheetImage.h"

namespace ks::stats {

// The six values of a ClubStatus entry, by position.
enum StatusField { kAttack = 0, kDefence, kMomentum, kStability, kOrganisation, kLosingRun };

// Weights of a competition for the status values.
struct CategoryWeight {
    double attackDefence = 1.0;
    double momentumStability = 1.0;
};
// The weight of a competition: its text is compared with positions 1 to 7
// of the domestic competition table (GameCate.txt order; positions past
// the end of `domestic` hold the empty text), the first equal position
// deciding; position 0, positions 8 on and other texts weigh 1.0.
CategoryWeight WeightOf(std::string_view category, std::span<const std::string> domestic);

// value times the double nearest the weight, formed exactly and cut
// toward zero: 5 x 0.6 gives 2 and 10 x 0.7 gives 6, because those
// doubles lie just below the decimals.
int Weighted(int value, double weight);

// A weighted sum N (0 .. 65,535) as a status value: 0 stays 0; otherwise
// N / 100 rounded to single precision, plus 0.3 in double precision, cut
// toward zero. (N + 30) div 100 except for 70 and, in steps of 100,
// 470 .. 1,570 and 6,470 .. 25,570, which give one less.
int ScaledTotal(int n);

// The unweighted values of sheet row `row` (1 .. 10) of a club's match
// window; rows row + 1 and row + 2 are its "before" and "before2".
struct MatchValues {
    int attack = 0, defence = 0, momentum = 0, stability = 0;
};
MatchValues MatchValuesOf(const SheetImage& matches, int row);

// The first four status values and losingRun of a club's match window
// (the club file as loaded on the sheet). A goals cell that is not an
// integer throws ConversionError.
struct MatchWindowStatus {
    int attack = 0, defence = 0, momentum = 0, stability = 0, losingRun = 0;
};
MatchWindowStatus MatchWindowStatusOf(const SheetImage& matches,
                                      std::span<const std::string> domestic);

// Points of one season row for the organisation value: category "J1" or
// "J2" and the position; any other non-empty category gives 0.
int SeasonPoints(std::string_view category, int position);
// The organisation value from the points of the five newest seasons
// (newest first; missing seasons are 0).
int OrganisationOf(std::span<const int> seasonPoints);

}  // namespace ks::stats
