#include "gui/AppIcon.h"

namespace ks::gui {

QString AppIconPath() { return QStringLiteral(":/icons/") + AppId() + QStringLiteral(".svg"); }

// Drawing the SVG needs Qt's svg image-format and icon-engine plugins.
QIcon AppIcon() { return QIcon(AppIconPath()); }

}  // namespace ks::gui
