#pragma once
// The fixed pages of the topic menu (UTF-8 lines).
#include <vector>

namespace ks::ui::help {

struct Page {
    const char* title;
    std::vector<const char*> lines;
    const char* link;
};

// Entry 1 has two pages; entries 2 to 5 one each.
const Page& JLeague1();
const Page& JLeague2();
const Page& Updates();
const Page& Procedure();
const Page& Entry();
const Page& Algorithm();

}  // namespace ks::ui::help
