// The placement table: each row's place and parent, and how its control
// joins the registry (the registry's order is the tab and drawing order).
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

std::vector<std::string> Order(const ControlRegistry& r) {
    std::vector<std::string> names;
    for (const Control* c : r.All()) names.push_back(c->Name());
    return names;
}

TEST(Layout, RowsArePlacedAndJoinTheRegistryInTheTablesOrder) {
    ControlRegistry r;
    Panel box("box"), outside("outside");
    Label title("title", ""), free("free", "");
    Button ok("ok", "");
    outside.SetParent("kept");
    Place(r, {{box, "", {10, 20, 300, 200}},
              {ok, box.Name(), {8, 170, 80, 24}},
              {outside, "", {1, 2, 3, 4}, Join::None},
              {title, "box", {8, 8, 200, 18}},
              {free, "", {5, 6, 7, 8}}});
    EXPECT_EQ(Order(r), (std::vector<std::string>{"box", "ok", "title", "free"}));
    EXPECT_EQ(ok.Parent(), "box");
    EXPECT_EQ(title.Parent(), "box");
    EXPECT_EQ(box.Parent(), "");
    EXPECT_EQ(free.Parent(), "");
    EXPECT_EQ(ok.Geometry(), (Rect{8, 170, 80, 24}));
    // Only placed: not registered, its parent left as it was.
    EXPECT_EQ(r.Find("outside"), nullptr);
    EXPECT_EQ(outside.Parent(), "kept");
    EXPECT_EQ(outside.Geometry(), (Rect{1, 2, 3, 4}));
}

TEST(Layout, AnAdoptedControlMovesBehindItsNewParentWithItsChildren) {
    ControlRegistry r;
    Panel borrowed("borrowed"), host("host");
    Label inner("inner", ""), own("own", "");
    Place(r, {{borrowed, "", {}}, {inner, "borrowed", {1, 1, 10, 10}}});
    Place(r, {{host, "", {0, 0, 100, 100}},
              {borrowed, "host", {4, 4, 50, 50}, Join::Adopt},
              {own, "host", {60, 4, 30, 20}}});
    EXPECT_EQ(Order(r), (std::vector<std::string>{"host", "borrowed", "inner", "own"}));
    EXPECT_EQ(borrowed.Parent(), "host");
    EXPECT_EQ(borrowed.Geometry(), (Rect{4, 4, 50, 50}));
    // The parent must be registered before anything is adopted into it.
    Label stray("stray", "");
    EXPECT_THROW(Place(r, {{stray, "nowhere", {}, Join::Adopt}}), std::logic_error);
}

TEST(Layout, WithoutARegistryOnlyPlacesAndSetsNamedParents) {
    Label a("a", ""), b("b", "");
    b.SetParent("old");
    Place({{a, "box", {1, 2, 3, 4}}, {b, "", {5, 6, 7, 8}, Join::Add}});
    EXPECT_EQ(a.Parent(), "box");
    EXPECT_EQ(b.Parent(), "old");
    EXPECT_EQ(b.Geometry(), (Rect{5, 6, 7, 8}));
}

}  // namespace
}  // namespace ks::ui
