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

std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, BoxKind kind, const std::string& text,
                                     const std::string& caption) {
    const QMessageBox::Icon icon = kind == BoxKind::Question ? QMessageBox::Question
                                   : kind == BoxKind::Error  ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    const QMessageBox::StandardButtons buttons =
        kind == BoxKind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(icon, caption.empty() ? QString(kTitle) : Q(caption), Q(text),
                                             buttons, parent);
    if (kind == BoxKind::Question) box->setDefaultButton(QMessageBox::Yes);
    return box;
}

void QtHost::ShowMessage(const std::string& text) {
    if (sync_) sync_();
    MakeBox(window_, BoxKind::Message, text)->exec();
}

void QtHost::ShowError(const std::string& text) {
    if (sync_) sync_();
    MakeBox(window_, BoxKind::Error, text)->exec();
}

bool QtHost::AskYesNo(const std::string& caption, const std::string& text) {
    if (sync_) sync_();
    return MakeBox(window_, BoxKind::Question, text, caption)->exec() == QMessageBox::Yes;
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
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRepaint_ < kRepaintInterval) return;
    lastRepaint_ = now;
    if (sync_) sync_();
    // The widgets that changed have asked for an update (a widget just
    // shown asks through a posted event); paint just those now, as the event
    // loop would once the handler returns.
    if (window_ && window_->isVisible()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_, &paint);
    }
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
