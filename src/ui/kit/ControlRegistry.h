#pragma once
// Finds any control of the window by its name; the driver and the Qt
// front end use it, so neither needs glue per control.
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/kit/Controls.h"

namespace ks::ui {

class ControlRegistry {
  public:
    // Registers `c` under its name; a name used twice is a programming error.
    void Add(Control& c);
    Control* Find(const std::string& name) const;
    template <typename T>
    T* FindAs(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    // In the order of registration: parents before their children.
    const std::vector<Control*>& All() const;

    // Moves `c`, with every control registered under it, to the end of the
    // order: among its siblings it is then drawn last, above the others.
    // The moves are noted and carried out together when the order is next
    // asked for, so that building a window of thousands of controls stays
    // linear.
    void MoveToEnd(Control& c);
    // Places `c` inside the registered control `parent` and moves it behind
    // it, so that a screen built later can hold a control an earlier part
    // owns.
    void Adopt(Control& c, std::string parent);

  private:
    // A control's place: the stamp of its registration or of the last move
    // that took it, then its rank among the controls that move took.
    struct Place {
        unsigned long long stamp = 0, rank = 0;
        bool operator<(const Place& o) const {
            return stamp != o.stamp ? stamp < o.stamp : rank < o.rank;
        }
    };
    void CarryOutMoves() const;

    std::unordered_map<std::string, Control*> byName_;
    mutable std::vector<Control*> order_;
    mutable std::unordered_map<const Control*, Place> places_;
    mutable std::vector<std::pair<Control*, unsigned long long>> moves_;
    unsigned long long stamps_ = 0;
};

}  // namespace ks::ui
