// kicksight: the desktop program.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>

#include "demo/FirstStart.h"
#include "gui/AppIcon.h"
#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "gui/Translations.h"
#include "store/DataLocation.h"
#include "ui/WindowModel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kicksight");
    // The desktop file names the window (Wayland's application id); the
    // icon is drawn from the same SVG as the menus'.
    QGuiApplication::setDesktopFileName(ks::gui::AppId());
    QApplication::setWindowIcon(ks::gui::AppIcon());
    // はい/いいえ and Japanese file dialogs.
    ks::gui::InstallJapaneseTranslations(app);
    // A Japanese face for every text of the window.
    QFont font("Noto Sans CJK JP", 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    ks::gui::QtHost host;
    // Beside the executable for a portable copy, the user's data folder for
    // an installed one (created, and the demo offered, on the first start).
    ks::DataLocation data = ks::LocateDataRoot(KICKSIGHT_INSTALL_BINDIR);
    if (!ks::PrepareDataFolder(data, host)) return 1;
    ks::ui::WindowModel model(host, data.root);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    model.Invoke([&] { model.Construct(screen.width(), screen.height()); });

    ks::gui::MainWindowQt window(host, model);
    window.show();
    return app.exec();
}
