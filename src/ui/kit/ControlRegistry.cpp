#include "ui/kit/ControlRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ks::ui {

void ControlRegistry::Add(Control& c) {
    if (!byName_.emplace(c.Name(), &c).second)
        throw std::logic_error("control registered twice: " + c.Name());
    order_.push_back(&c);
    places_[&c] = {++stamps_, 0};
}

const std::vector<Control*>& ControlRegistry::All() const {
    CarryOutMoves();
    return order_;
}

void ControlRegistry::MoveToEnd(Control& c) { moves_.emplace_back(&c, ++stamps_); }

void ControlRegistry::CarryOutMoves() const {
    if (moves_.empty()) return;
    // The children of each control, from one pass over the order.
    std::unordered_map<std::string_view, std::vector<const Control*>> children;
    children.reserve(order_.size());
    for (const Control* x : order_)
        if (!x->Parent().empty()) children[x->Parent()].push_back(x);
    // Each move, in the order made, gives the controls it takes its own
    // stamp, keeping their order among themselves: what a move made later
    // takes comes after what an earlier one took or what was registered
    // before it.
    for (const auto& [control, stamp] : moves_) {
        std::vector<const Control*> taken{control};
        std::unordered_set<const Control*> seen{control};
        for (size_t i = 0; i < taken.size(); ++i) {
            auto it = children.find(taken[i]->Name());
            if (it == children.end()) continue;
            for (const Control* child : it->second)
                if (seen.insert(child).second) taken.push_back(child);
        }
        std::sort(taken.begin(), taken.end(),
                  [this](const Control* a, const Control* b) { return places_[a] < places_[b]; });
        for (size_t i = 0; i < taken.size(); ++i) places_[taken[i]] = {stamp, i};
    }
    moves_.clear();
    std::sort(order_.begin(), order_.end(),
              [this](const Control* a, const Control* b) { return places_[a] < places_[b]; });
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
