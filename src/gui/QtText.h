#pragma once
// CP932 bytes of the core to and from QString, at the edge only.
#include <QString>
#include <optional>
#include <string>

#include "core/Cp932.h"

namespace ks::gui {

inline QString Q(const std::string& cp932) { return QString::fromStdString(ToUtf8(cp932)); }
inline std::optional<std::string> FromQ(const QString& s) { return FromUtf8(s.toStdString()); }

}  // namespace ks::gui
