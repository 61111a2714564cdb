#include "ui/ControlRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ks::ui {

void ControlRegistry::Add(Control& c) {
    if (!byName_.emplace(c.Name(), &c).second) throw std::logic_error("control registered twice: " + c.Name());
    order_.push_back(&c);
}

void ControlRegistry::MoveToEnd(Control& c) {
    // The controls under `c`, found down from it through an index of the
    // children by parent: one pass over the order, not a walk up from
    // every control.
    std::unordered_map<std::string_view, std::vector<const Control*>> children;
    children.reserve(order_.size());
    for (const Control* x : order_)
        if (!x->Parent().empty()) children[x->Parent()].push_back(x);
    std::unordered_set<const Control*> inside{&c};
    std::vector<const Control*> stack{&c};
    while (!stack.empty()) {
        const Control* x = stack.back();
        stack.pop_back();
        auto it = children.find(x->Name());
        if (it == children.end()) continue;
        for (const Control* child : it->second)
            if (inside.insert(child).second) stack.push_back(child);
    }
    std::stable_partition(order_.begin(), order_.end(), [&](const Control* x) { return !inside.count(x); });
}

void ControlRegistry::Adopt(Control& c, std::string parent) {
    if (!Find(parent)) throw std::logic_error("adopting into an unregistered control: " + parent);
    c.SetParent(std::move(parent));
    MoveToEnd(c);
}

Control* ControlRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace ks::ui
