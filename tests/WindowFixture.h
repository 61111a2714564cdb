#pragma once
// A started window on a temporary data tree: the demo database, or a tree
// the test lays itself before the window starts.
#include <functional>

#include "TestSupport.h"
#include "demo/DemoData.h"
#include "ui/WindowModel.h"

namespace ks::test {

struct StartedWindow {
    // The demo database of `today`.
    explicit StartedWindow(Date today = {2010, 4, 17})
        : StartedWindow(today,
                        [&](const fs::path& root) { demo::MakeDemoTree(root, today, nullptr); }) {}
    // A tree laid by `lay` before the window is built.
    StartedWindow(Date today, const std::function<void(const fs::path&)>& lay)
        : window((lay(dir.Path()), host), dir.Path()) {
        host.today = today;
        window.Construct(1366, 768);
        window.Timer1Timer();
    }
    void Click(const std::string& name) {
        ui::Control* c = window.controls.Find(name);
        ASSERT_NE(c, nullptr) << name;
        window.Invoke(c->OnMouseDown);
        window.Invoke(c->OnMouseUp);
        window.Invoke(c->OnClick);
    }
    void Key(const std::string& key) {
        window.Invoke([&] { window.FormKeyDown(key); });
    }
    template <typename T>
    T& Get(const std::string& name) {
        T* c = window.controls.FindAs<T>(name);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    std::string Utf8Caption(const std::string& name) {
        return ToUtf8(window.controls.Find(name)->Caption());
    }
    fs::path Root() const { return dir.Path(); }

    TempDir dir;
    RecordingHost host;
    ui::WindowModel window;
};

}  // namespace ks::test
