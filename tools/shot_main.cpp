// kicksight-shot: draws the program's window offscreen after a driver
// script and saves it as a PNG, so a screen can be looked at without a
// display. With --box-out, the first message or question box the script
// raises is drawn too, as the program shows it.
// Usage: kicksight-shot --root DIR [--today YYYY-MM-DD] --out PNG [--box-out PNG] SCRIPT
#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver/ScriptDriver.h"
#include "gui/MainWindowQt.h"
#include "gui/QtHost.h"
#include "gui/Translations.h"
#include "ui/WindowModel.h"
#include "ui/frame/Shell.h"

namespace {

// The script's host, which also draws the first box into a PNG.
class ShotHost : public ks::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    void ShowMessage(const std::string& text) override {
        Draw(ks::gui::BoxKind::Message, text, {});
        ScriptHost::ShowMessage(text);
    }
    void ShowError(const std::string& text) override {
        Draw(ks::gui::BoxKind::Error, text, {});
        ScriptHost::ShowError(text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        Draw(ks::gui::BoxKind::Question, text, caption);
        return ScriptHost::AskYesNo(caption, text);
    }
    QWidget* window = nullptr;
    QString boxOut;

  private:
    void Draw(ks::gui::BoxKind kind, const std::string& text, const std::string& caption) {
        if (boxOut.isEmpty() || drawn_) return;
        drawn_ = true;
        auto box = ks::gui::MakeBox(window, kind, text, caption);
        box->show();
        QApplication::processEvents();
        box->grab().save(boxOut);
        box->hide();
    }
    bool drawn_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Noto Sans CJK JP", 9));
    ks::gui::InstallJapaneseTranslations(app);
    std::string root, out, script, today, boxOut;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--root" && i + 1 < argc)
            root = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--today" && i + 1 < argc)
            today = argv[++i];
        else if (a == "--box-out" && i + 1 < argc)
            boxOut = argv[++i];
        else
            script = a;
    }
    if (root.empty() || out.empty() || script.empty()) {
        std::cerr << "usage: kicksight-shot --root DIR [--today YYYY-MM-DD] --out PNG [--box-out "
                     "PNG] SCRIPT\n";
        return 2;
    }
    ks::Date day = ks::SystemToday();
    if (!today.empty() && !ks::ParseDate(today, day)) return 2;
    ShotHost host(std::cout, root, day);
    host.boxOut = QString::fromStdString(boxOut);
    ks::ui::WindowModel model(host, root);
    model.Invoke([&] { model.Construct(1366, 768); });
    ks::gui::QtHost qtHost;  // draws only; the boxes go to the script host
    ks::gui::MainWindowQt window(qtHost, model);
    host.window = &window;
    window.show();
    QApplication::processEvents();
    // The picture shows the whole designed screen, whatever the size of the
    // offscreen platform's screen.
    const ks::ui::Rect& form = model.shell->Form1.Geometry();
    window.resize(form.width, form.height);
    QApplication::processEvents();
    model.Invoke([&] { model.Timer1Timer(); });
    ks::ScriptRunner runner(model, host, std::cout, root);
    std::ifstream in(script);
    std::string line, reason;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!runner.RunLine(line, reason)) {
            std::cerr << "line " << n << ": " << reason << "\n";
            return 2;
        }
        window.SyncAll();
        QApplication::processEvents();
    }
    window.SyncAll();
    QApplication::processEvents();
    return window.grab().save(QString::fromStdString(out)) ? 0 : 1;
}
