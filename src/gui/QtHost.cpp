/*
 * Implements the host's boxes, file dialogs and repaint on Qt widgets. Every dialog call first
 * runs the sync callback set by SetWindow, so the window shows the model's current state behind
 * the modal box, then opens a box or dialog parented to that window. MakeBox builds each message
 * box from its kind, and RunFileDialog sizes and runs both file dialogs and turns the chosen file
 * into a path. Repaint throttles itself by lastRepaint_ and paints pending widget updates while a
 * handler still holds the event loop.
 */
#include "gui/QtHost.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include "gui/QtText.h"

namespace ks::gui {

namespace {
const char* const kTitle = "Kicksight";
const char* const kFileFilter = "テキスト (*.txt);;すべて (*)";

// Runs a file dialog wide enough that its name, size and date columns show
// whole (the toolkit's own default cuts them), within the screen.
std::optional<std::filesystem::path> RunFileDialog(QFileDialog& dialog, QWidget* parent) {
    // The wanted size is cut down to the screen's free area when the parent has a screen;
    // boundedTo limits width and height separately.
    QSize size(880, 520);
    if (parent && parent->screen()) size = size.boundedTo(parent->screen()->availableSize());
    dialog.resize(size);
    // The detail view: the name takes the room left after the size, type
    // and date, which are as wide as what they show.
    dialog.setViewMode(QFileDialog::Detail);
    // When the dialog holds no tree view, its columns keep the toolkit's own layout.
    if (auto* view = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Cancel, or an accept with no file chosen, gives nullopt; an empty first name below does the
    // same.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString file = dialog.selectedFiles().front();
    if (file.isEmpty()) return std::nullopt;
    // toStdString yields UTF-8, so the path is built from UTF-8 bytes.
    return std::filesystem::path(file.toStdString());
}
}  // namespace

std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, BoxKind kind, const std::string& text,
                                     const std::string& caption) {
    // Any kind other than Question and Error takes the information icon.
    const QMessageBox::Icon icon = kind == BoxKind::Question ? QMessageBox::Question
                                   : kind == BoxKind::Error  ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    // Only a question gets Yes and No; a message or an error gets a single OK.
    const QMessageBox::StandardButtons buttons =
        kind == BoxKind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    // An empty caption falls back to the program title.
    auto box = std::make_unique<QMessageBox>(icon, caption.empty() ? QString(kTitle) : Q(caption),
                                             Q(text), buttons, parent);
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

Host::Answer QtHost::AskYesNoCancel(const std::string& caption, const std::string& text) {
    if (sync_) sync_();
    std::unique_ptr<QMessageBox> box = MakeBox(window_, BoxKind::Question, text, caption);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Yes);
    // With Cancel as the escape button, Escape and the close box answer Cancel.
    box->setEscapeButton(QMessageBox::Cancel);
    // Any result other than Yes or No is taken as Cancel.
    switch (box->exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

std::optional<std::filesystem::path> QtHost::SaveDialog(const std::filesystem::path& folder,
                                                        const std::string& proposedName) {
    if (sync_) sync_();
    QFileDialog dialog(window_, QString::fromUtf8("名前を付けて保存"),
                       QString::fromStdString(folder.string()), QString::fromUtf8(kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks about overwriting itself, with its own wording.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The proposed name arrives in CP932 and is converted to UTF-8 to fill the name box.
    dialog.selectFile(QString::fromStdString(ToUtf8(proposedName)));
    return RunFileDialog(dialog, window_);
}

std::optional<std::filesystem::path> QtHost::OpenDialog(const std::filesystem::path& folder) {
    if (sync_) sync_();
    QFileDialog dialog(window_, QString::fromUtf8("開く"), QString::fromStdString(folder.string()),
                       QString::fromUtf8(kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, window_);
}

void QtHost::Repaint() {
    const auto now = std::chrono::steady_clock::now();
    // lastRepaint_ starts at the clock's epoch, so the first call always passes; a call within
    // kRepaintInterval of the last repaint does nothing at all, not even the sync.
    if (now - lastRepaint_ < kRepaintInterval) return;
    lastRepaint_ = now;
    if (sync_) sync_();
    // The widgets that changed have asked for an update (a widget just
    // shown asks through a posted event); paint just those now, as the event
    // loop would once the handler returns.
    if (window_ && window_->isVisible()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        QEvent paint(QEvent::UpdateRequest);
        // The event is sent directly rather than posted, so painting is done before this call
        // returns.
        QCoreApplication::sendEvent(window_, &paint);
    }
}

Date QtHost::Today() {
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void QtHost::Quit() {
    // The flag is set before close() so the window's close handling, which reads Quitting, asks
    // nothing more.
    quitting_ = true;
    if (window_) window_->close();
    QApplication::quit();
}

}  // namespace ks::gui
