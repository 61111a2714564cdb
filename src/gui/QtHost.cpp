#include "gui/QtHost.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QMessageBox>

#include "gui/QtText.h"

namespace ks::gui {

namespace {
const char* const kTitle = "Kicksight";
}

void QtHost::ShowMessage(const std::string& text) {
    if (sync_) sync_();
    QMessageBox::information(window_, kTitle, Q(text));
}

void QtHost::ShowError(const std::string& text) {
    if (sync_) sync_();
    QMessageBox::critical(window_, kTitle, Q(text));
}

bool QtHost::AskYesNo(const std::string& caption, const std::string& text) {
    if (sync_) sync_();
    return QMessageBox::question(window_, Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtHost::SaveDialog(const std::filesystem::path& folder,
                                                        const std::string& proposedName) {
    if (sync_) sync_();
    QString start = QString::fromStdString((folder / ToUtf8(proposedName)).string());
    // The program asks about overwriting itself, with its own wording.
    QString file = QFileDialog::getSaveFileName(window_, QString::fromUtf8("名前を付けて保存"), start,
                                                QString::fromUtf8("テキスト (*.txt);;すべて (*)"), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> QtHost::OpenDialog(const std::filesystem::path& folder) {
    if (sync_) sync_();
    QString file = QFileDialog::getOpenFileName(window_, QString::fromUtf8("開く"),
                                                QString::fromStdString(folder.string()),
                                                QString::fromUtf8("テキスト (*.txt);;すべて (*)"));
    if (file.isEmpty()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

void QtHost::Repaint() {
    if (sync_) sync_();
    if (window_) window_->repaint();
}

Date QtHost::Today() {
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void QtHost::Quit() {
    if (window_) window_->close();
    QApplication::quit();
}

}  // namespace ks::gui
