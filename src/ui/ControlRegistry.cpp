#include "ui/ControlRegistry.h"

#include <stdexcept>

namespace ks::ui {

void ControlRegistry::Add(Control& c) {
    if (!byName_.emplace(c.Name(), &c).second) throw std::logic_error("control registered twice: " + c.Name());
    order_.push_back(&c);
}

void ControlRegistry::MoveToEnd(Control& c) {
    auto inside = [this, &c](const Control* x) {
        for (int depth = 0; x && depth < 64; ++depth) {
            if (x == &c) return true;
            x = x->Parent().empty() ? nullptr : Find(x->Parent());
        }
        return false;
    };
    std::vector<Control*> moved, kept;
    for (Control* x : order_) (inside(x) ? moved : kept).push_back(x);
    kept.insert(kept.end(), moved.begin(), moved.end());
    order_ = std::move(kept);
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
