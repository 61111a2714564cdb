#pragma once
// The program's icon, the same drawing the desktop's menus show, built
// into the executable.
#include <QIcon>
#include <QString>

namespace ks::gui {

// The desktop id: the .desktop file's name, the icon's name and the
// Wayland application id.
inline QString AppId() { return QStringLiteral(KICKSIGHT_APP_ID); }

// The icon's resource path (":/icons/<id>.svg").
QString AppIconPath();
QIcon AppIcon();

}  // namespace ks::gui
