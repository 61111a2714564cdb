#pragma once
// The import name tables: which spellings of the web sites belong to which
// registered club (J_League.txt, up to 80 rows of up to six names) and
// which registered stadium (J_Studium.txt, up to 100 rows of up to four).
// One line is one row, its names separated by commas; an empty position
// holds no name and never matches, not even an empty text.
#include <string>
#include <string_view>
#include <vector>

namespace ks::import {

struct NameTableShape {
    int rows;   // rows read from the top; lines below are not used
    int width;  // names per row
};
constexpr NameTableShape kTeamTable{80, 6};
constexpr NameTableShape kStadiumTable{100, 4};

// CP932 names; each row has exactly `width` positions.
using NameRow = std::vector<std::string>;

struct NameTable {
    std::vector<NameRow> rows;
    // The first row holding `name` at any position (exact, whole-text
    // comparison); nullptr when none does or the name is empty.
    const NameRow* Find(std::string_view name) const;
};

// The rows of a file's bytes, at most shape.rows of them.
NameTable ParseNameTable(std::string_view bytes, NameTableShape shape);

// A row as written: the first name, then ",name" for each further one,
// stopping at the first empty name (so no empty names in the middle and no
// trailing comma); at most `width` names.
std::string FormatNameRow(const std::vector<std::string>& names, int width);

}  // namespace ks::import
