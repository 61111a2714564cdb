// kicksight: the desktop program.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>

#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "gui/Translations.h"
#include "store/DataRoot.h"
#include "ui/Window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kicksight");
    // はい/いいえ and Japanese file dialogs.
    ks::gui::InstallJapaneseTranslations(app);
    // A Japanese face for every text of the window.
    QFont font("Noto Sans CJK JP", 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    ks::gui::QtHost host;
    ks::ui::Window model(host, ks::ExecutableFolder());
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    model.Invoke([&] { model.Construct(screen.width(), screen.height()); });

    ks::gui::MainWindowQt window(host, model);
    window.show();
    return app.exec();
}
