// Qt's own buttons and dialogs speak Japanese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "gui/Translations.h"

namespace ks {
namespace {

// The install must report success before any box is built, because the button texts are chosen
// when the QMessageBox is made.
TEST(Translations, QuestionButtonsAreJapanese) {
    ASSERT_TRUE(gui::InstallJapaneseTranslations(*qApp));
    QMessageBox box(QMessageBox::Question, "警告", "上書き保存しますか？",
                    QMessageBox::Yes | QMessageBox::No);
    // contains() rather than equality lets the translated label carry extra marks, and the
    // streamed text shows the actual label when the check fails.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QString::fromUtf8("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QString::fromUtf8("いいえ")))
        << box.button(QMessageBox::No)->text().toStdString();
}

}  // namespace
}  // namespace ks
