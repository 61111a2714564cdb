#pragma once
// Qt's own texts in Japanese: the buttons of the message boxes (はい /
// いいえ) and the file dialogs, from the translations Debian ships.
class QCoreApplication;

namespace ks::gui {

// Loads qtbase_ja into the application; false when the translation files
// are not installed (the standard texts then stay English).
bool InstallJapaneseTranslations(QCoreApplication& app);

}  // namespace ks::gui
