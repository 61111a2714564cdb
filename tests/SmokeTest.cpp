// Every control of the window, used once on the demo database: the
// program shows its messages but never dies, and every handler leaves the
// window usable for the next one.
#include "WindowFixture.h"

namespace ks {
namespace {

using test::StartedWindow;

TEST(Smoke, EveryControlCanBeUsedOnTheDemoDatabase) {
    StartedWindow st({2010, 12, 1});
    // Copy the list: handlers may not add controls, but be safe.
    std::vector<ui::Control*> all = st.window.controls.All();
    int used = 0;
    for (ui::Control* c : all) {
        if (c->Name() == "N2") continue;  // ends the program
        SCOPED_TRACE(c->Name());
        if (auto* list = dynamic_cast<ui::ItemList*>(c); list && list->Count() > 1)
            list->SetIndex(1);
        for (auto* handler :
             {&c->OnMouseDown, &c->OnMouseUp, &c->OnClick, &c->OnChange, &c->OnMouseMove})
            if (*handler) {
                EXPECT_NO_THROW(st.window.Invoke(*handler));
                ++used;
            }
    }
    EXPECT_GT(used, 100);
    // Errors the program reports are fine; an escaped exception is not.
    for (const std::string& e : st.host.errors) EXPECT_EQ(e.find("std::"), std::string::npos) << e;
}

}  // namespace
}  // namespace ks
