/*
 * Loads Qt's Japanese translation of its standard texts once and installs it for the whole
 * application.
 */
#include "gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ks::gui {

bool InstallJapaneseTranslations(QCoreApplication& app) {
    // One translator for the life of the application.
    static QTranslator* translator = nullptr;
    // A second call succeeds without loading again; a failed load is deleted and leaves the
    // pointer null, so a later call tries again.
    if (translator) return true;
    auto* t = new QTranslator(&app);
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

}  // namespace ks::gui
