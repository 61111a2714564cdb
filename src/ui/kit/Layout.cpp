/*
 * Both overloads set each row's geometry; with a registry, Adopt rows let Adopt set the parent and
 * move the control, while other rows get their parent before Add registers them.
 */
#include "ui/kit/Layout.h"

#include <string>

namespace ks::ui {

void Place(std::span<const Placed> rows) {
    for (const Placed& row : rows) {
        row.control.SetGeometry(row.rect);
        if (!row.parent.empty()) row.control.SetParent(std::string(row.parent));
    }
}

void Place(ControlRegistry& registry, std::span<const Placed> rows) {
    for (const Placed& row : rows) {
        row.control.SetGeometry(row.rect);
        if (row.join == Join::Adopt) {
            registry.Adopt(row.control, std::string(row.parent));
            continue;
        }
        if (!row.parent.empty()) row.control.SetParent(std::string(row.parent));
        if (row.join == Join::Add) registry.Add(row.control);
    }
}

}  // namespace ks::ui
