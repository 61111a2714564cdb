#pragma once
// The club ratings of the toto forecast: Data\Data_Team\Rank\Rank.txt,
// one club a line as "name,rating" with CR LF.
#include <string>
#include <string_view>

#include "store/DataRoot.h"

namespace ks::forecast {

class Ratings {
  public:
    Ratings() = default;
    // The file's whole text (CP932).
    explicit Ratings(std::string text) : text_(std::move(text)) {}

    // Reads the file whole. A missing folder or file is no error: every
    // rating is then 0. The original program read at most 999 bytes of
    // it; the file is read whole here, so a long list keeps all its clubs.
    static Ratings Load(const DataRoot& root);

    // The rating of `club`: the text after the first comma of the line
    // whose text before that comma is the club's name (empty text = 0);
    // when the club has several lines the last one counts. 0 for a club
    // without a line. A rating that is not an integer throws
    // ConversionError; lines of other clubs are never converted.
    int Of(std::string_view club) const;

  private:
    std::string text_;
};

}  // namespace ks::forecast
