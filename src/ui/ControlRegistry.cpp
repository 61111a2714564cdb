#include "ui/ControlRegistry.h"

#include <stdexcept>

namespace ks::ui {

void ControlRegistry::Add(Control& c) {
    if (!byName_.emplace(c.Name(), &c).second) throw std::logic_error("control registered twice: " + c.Name());
    order_.push_back(&c);
}

Control* ControlRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace ks::ui
