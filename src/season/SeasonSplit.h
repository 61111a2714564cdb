#pragma once
// The season split of a match file (a club's or a national team's): the
// header line, then match lines newest first, each beginning "YYYY,MM,".
// A finished season's lines go to a yearly archive, the rest stay; no line
// is changed, and each side keeps the file's order.
#include <string>
#include <string_view>
#include <vector>

namespace ks::season {

enum class SeasonRule {
    // The matches of one calendar year.
    CalendarYear,
    // An autumn-to-spring season ending in June of the year: July of the
    // year before up to June of the year.
    AutumnSpring,
};

// Whether a match line belongs to the season. The year is the line's
// bytes 0-3, the month its bytes 5-6 (read only when it decides);
// ConversionError when one that is read is not a number.
bool InSeason(std::string_view line, SeasonRule rule, int year);

struct SplitFile {
    std::string header;              // the first line, without its line end
    std::vector<std::string> moved;  // the season's lines
    std::vector<std::string> kept;   // every other match line
    bool HasMatches() const { return !moved.empty() || !kept.empty(); }
};

// The whole file split by the rule; empty lines are dropped. Nothing is
// split when a line's date cannot be read (ConversionError), so a caller
// that splits before it writes leaves every file as it was.
SplitFile Split(std::string_view data, SeasonRule rule, int year);

// The texts to write, every line ending in CR LF: the archive (header and
// the season), the current file (header and the rest), and an existing
// archive extended: the header, the season (but a line the old archive
// already holds), then the old archive's match lines without its header.
std::string ArchiveText(const SplitFile& s);
std::string RemainingText(const SplitFile& s);
std::string MergedArchiveText(const SplitFile& s, std::string_view oldArchive);

}  // namespace ks::season
