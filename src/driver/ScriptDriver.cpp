/*
 * Runs the window model without a screen, driven line by line from a script, and writes everything
 * a user would have seen to an output stream. ScriptHost answers the program's questions and file
 * dialogs from three queues that the script fills with the answer, save and open verbs, and echoes
 * each question and its answer. The Interpreter splits each line into a verb, a control name and
 * an argument. It sets the named control's state and fires its handlers through
 * WindowModel::Invoke, while the dump verbs print state. An answer must therefore be queued before
 * the line whose action asks the question. RunScript builds the host and window, then runs lines
 * until the program asks to quit or a line fails.
 */
#include "driver/ScriptDriver.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Cp932.h"
#include "core/Messages.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/kit/Controls.h"

namespace ks {
namespace fs = std::filesystem;
using namespace ks::ui;

ScriptHost::ScriptHost(std::ostream& out, fs::path root, Date today)
    : out_(out), root_(std::move(root)), today_(today) {}

// Paths under the root print relative with forward slashes, so root /r and /r/Data/a.csv give
// "Data/a.csv". A path outside the root starts with "..", so it prints in full.
std::string ScriptHost::Show(const fs::path& p) const {
    std::error_code ec;
    fs::path rel = p.lexically_relative(root_);
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return p.generic_string();
}

void ScriptHost::ShowMessage(const std::string& text) {
    out_ << "message: " << ToUtf8(text) << "\n";
}
void ScriptHost::ShowError(const std::string& text) { out_ << "error: " << ToUtf8(text) << "\n"; }

// Takes the front of the queue. When the queue is empty the answer is Yes, so questions the script
// never answered go ahead.
Host::Answer ScriptHost::NextAnswer() {
    Answer a = Answer::Yes;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    return a;
}

// A queued Cancel counts as no here, because only Yes returns true.
bool ScriptHost::AskYesNo(const std::string& caption, const std::string& text) {
    const bool yes = NextAnswer() == Answer::Yes;
    out_ << "question: " << ToUtf8(caption) << ": " << ToUtf8(text) << " -> "
         << (yes ? "yes" : "no") << "\n";
    return yes;
}

Host::Answer ScriptHost::AskYesNoCancel(const std::string& caption, const std::string& text) {
    const Answer a = NextAnswer();
    out_ << "question: " << ToUtf8(caption) << ": " << ToUtf8(text) << " -> "
         << (a == Answer::Yes  ? "yes"
             : a == Answer::No ? "no"
                               : "cancel")
         << "\n";
    return a;
}

// With nothing queued, the dialog accepts the proposed name in the proposed folder. A queued
// nullopt cancels, an absolute path replaces the result, and a relative one is joined to the
// folder.
std::optional<fs::path> ScriptHost::SaveDialog(const fs::path& folder,
                                               const std::string& proposedName) {
    std::optional<fs::path> result = folder / ToUtf8(proposedName);
    if (!saveAnswers.empty()) {
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        if (!a)
            result.reset();
        else if (fs::path(*a).is_absolute())
            result = fs::path(*a);
        else
            result = folder / *a;
    }
    out_ << "save-dialog: " << Show(folder) << " | " << ToUtf8(proposedName) << " -> "
         << (result ? Show(*result) : std::string("cancel")) << "\n";
    return result;
}

// Unlike the save dialog, this one cancels when nothing is queued.
std::optional<fs::path> ScriptHost::OpenDialog(const fs::path& folder) {
    std::optional<fs::path> result;
    if (!openAnswers.empty()) {
        auto a = openAnswers.front();
        openAnswers.pop_front();
        if (a) result = fs::path(*a).is_absolute() ? fs::path(*a) : folder / *a;
    }
    out_ << "open-dialog: " << Show(folder) << " -> "
         << (result ? Show(*result) : std::string("cancel")) << "\n";
    return result;
}

namespace {

// Thrown for a malformed or failing script line. RunScript and RunLine catch it and report the
// reason.
struct LineError {
    std::string reason;
};

// Joins items into one bracketed list, so {"a","b"} gives "[a|b]" and no items give "[]".
std::string Join(const std::vector<std::string>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? "|" : "") + ToUtf8(items[i]);
    return s + "]";
}

// std::to_string of a bool prints 1 or 0.
std::string Flags(const Control& c) {
    return " visible=" + std::to_string(c.Visible()) + " enabled=" + std::to_string(c.Enabled());
}

std::string FormatNumber(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// Builds one line per control: its name, the state that matters for its kind, its rectangle, then
// the visibility and enabled flags. Kinds not listed print their caption and colours, while a
// timer prints only the flags.
std::string Describe(const Control& c) {
    std::string s = c.Name() + ":";
    switch (c.GetKind()) {
        case Kind::Edit: {
            auto& e = static_cast<const EditBox&>(c);
            s += " text=" + ToUtf8(e.Text());
            break;
        }
        case Kind::Combo:
        case Kind::ListBox:
        case Kind::Radio: {
            auto& l = static_cast<const ItemList&>(c);
            s += " " + Join(l.Items()) + " index=" + std::to_string(l.Index()) +
                 " text=" + ToUtf8(l.Text());
            if (c.GetKind() == Kind::Radio) s += " caption=" + ToUtf8(c.Caption());
            break;
        }
        case Kind::Check:
            s += " checked=" + std::to_string(static_cast<const CheckBox&>(c).Checked()) +
                 " caption=" + ToUtf8(c.Caption());
            break;
        case Kind::Memo:
            s += " " + Join(static_cast<const Memo&>(c).Lines());
            break;
        case Kind::Grid: {
            auto& g = static_cast<const StringGrid&>(c);
            s += " rows=" + std::to_string(g.RowCount()) + " cols=" + std::to_string(g.ColCount());
            break;
        }
        case Kind::Chart: {
            for (const ChartSeries& series : static_cast<const Chart&>(c).Series()) {
                s += " " + ToUtf8(series.name) + "=[";
                for (size_t i = 0; i < series.points.size(); ++i)
                    s += (i ? "|" : "") + std::string("(") + ToUtf8(series.points[i].label) + "," +
                         FormatNumber(series.points[i].value) + ")";
                s += "]";
            }
            break;
        }
        case Kind::Timer:
            break;
        default:
            s += " caption=" + ToUtf8(c.Caption()) + " color=" + ToHex(c.Color()) +
                 " font=" + ToHex(c.FontColor());
            break;
    }
    const Rect& r = c.Geometry();
    // A rectangle of width zero or less is left out of the line.
    if (r.width > 0)
        s += " rect=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.width) + "," + std::to_string(r.height);
    return s + Flags(c);
}

class Interpreter {
  public:
    Interpreter(WindowModel& w, ScriptHost& host, std::ostream& out, const fs::path& root)
        : w_(w), host_(host), out_(out), root_(root) {}

    void Run(const std::string& line);

  private:
    Control& Need(const std::string& name) {
        Control* c = w_.controls.Find(name);
        if (!c) throw LineError{"unknown control: " + name};
        return *c;
    }
    template <typename T>
    T& NeedAs(const std::string& name, const char* what) {
        // dynamic_cast checks the control's actual type, so a name that exists but has the wrong
        // kind fails the line with a readable reason.
        T* c = dynamic_cast<T*>(&Need(name));
        if (!c) throw LineError{name + " is not " + what};
        return *c;
    }
    // Script text is UTF-8 and controls hold Shift-JIS. Here unencodable text fails the line,
    // whereas text, paste and cell show the program's message and go on.
    static std::string Encode(const std::string& utf8) {
        auto s = FromUtf8(utf8);
        if (!s) throw LineError{"text not encodable in Shift-JIS: " + utf8};
        return *s;
    }
    static int Number(const std::string& text) {
        int v;
        if (!TryStrToInt(text, v)) throw LineError{"not a number: " + text};
        return v;
    }
    // Only one handler fires: OnChange when the list has one, otherwise OnClick.
    void FireSelection(ItemList& l) {
        if (l.OnChange)
            w_.Invoke(l.OnChange);
        else
            w_.Invoke(l.OnClick);
    }
    void Dump(const std::string& what);

    WindowModel& w_;
    ScriptHost& host_;
    std::ostream& out_;
    fs::path root_;
};

// Splits at the first two spaces and keeps further spaces in the argument, so "select Combo1 a b"
// gives name Combo1 and arg "a b". Verbs such as key, answer, save, open and dump read the whole
// of rest instead.
void Interpreter::Run(const std::string& line) {
    std::string verb = line.substr(0, line.find(' '));
    // The line is longer than the verb only when a space follows it. A bare verb leaves rest
    // empty.
    std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
    size_t sp = rest.find(' ');
    std::string name = rest.substr(0, sp);
    std::string arg = sp == std::string::npos ? "" : rest.substr(sp + 1);

    if (verb == "select") {
        auto& l = NeedAs<ItemList>(name, "a list");
        int i = l.Find(Encode(arg));
        if (i < 0) throw LineError{"item not found in " + name + ": " + arg};
        l.SetIndex(i);
        FireSelection(l);
    } else if (verb == "index") {
        auto& l = NeedAs<ItemList>(name, "a list");
        int i = Number(arg);
        // An index of -1 is accepted and clears the selection.
        if (i < -1 || i >= l.Count()) throw LineError{"item not found in " + name + ": " + arg};
        l.SetIndex(i);
        FireSelection(l);
    } else if (verb == "text") {
        auto& e = NeedAs<EditBox>(name, "an edit box");
        auto cp = FromUtf8(arg);
        // Unencodable typing does not fail the script; it shows the same message the program
        // shows, and the edit box keeps its text.
        if (!cp) {
            host_.ShowMessage(Sj(msg::kNotEncodable));
            return;
        }
        // Typed text goes through the box's keyboard filter before it is stored.
        e.SetText(e.Filter(*cp));
        w_.Invoke(e.OnChange);
    } else if (verb == "check") {
        auto& c = NeedAs<CheckBox>(name, "a tick box");
        if (arg != "0" && arg != "1") throw LineError{"check takes 0 or 1"};
        // The argument is checked first, so a bad value fails the line even on a disabled box,
        // while a valid one is ignored there.
        if (!c.Enabled()) return;
        c.SetChecked(arg == "1");
        // A box without OnClick gets OnMouseUp instead.
        w_.Invoke(c.OnClick ? c.OnClick : c.OnMouseUp);
    } else if (verb == "click") {
        Control& c = Need(name);
        if (!c.Enabled()) return;  // a disabled control takes no click
        // Handlers fire in the order of a real click: down, up, then click.
        w_.Invoke(c.OnMouseDown);
        w_.Invoke(c.OnMouseUp);
        w_.Invoke(c.OnClick);
    } else if (verb == "key") {
        static const char* const kKeys[] = {"ESC", "F1", "F2", "F3", "F4", "F5", "F6"};
        if (std::find(std::begin(kKeys), std::end(kKeys), rest) == std::end(kKeys))
            throw LineError{"unknown key: " + rest};
        w_.Invoke([&] { w_.FormKeyDown(rest); });
    } else if (verb == "close") {
        // The window's close box: the same question as アプリケーション終了.
        w_.Invoke([&] { w_.RequestClose(); });
    } else if (verb == "paste") {
        Control& target = Need(name);
        // The file name is used as given, so a relative name resolves against the process's
        // working directory, not against the root.
        std::ifstream in(arg, std::ios::binary);
        if (!in) throw LineError{"cannot read " + arg};
        if (auto* e = dynamic_cast<EditBox*>(&target)) {
            // A paste into an edit box: the file's first line, which is not
            // held to the digits-only filter of the keyboard.
            std::string l;
            std::getline(in, l);
            // Strips the carriage return that CRLF files leave on each line.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            auto cp = FromUtf8(l);
            if (!cp) {
                host_.ShowMessage(Sj(msg::kNotEncodable));
                return;
            }
            e->SetText(e->Pasted(*cp));
            w_.Invoke(e->OnChange);
            return;
        }
        auto& m = NeedAs<Memo>(name, "a memo or an edit box");
        std::vector<std::string> lines;
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            // Memos that take pages use FromUtf8Page, whose result is always wrapped as present,
            // so only FromUtf8 can fail here.
            auto cp = m.TakesPages() ? std::optional<std::string>(FromUtf8Page(l)) : FromUtf8(l);
            // One unencodable line abandons the whole paste and leaves the memo unchanged.
            if (!cp) {
                host_.ShowMessage(Sj(msg::kNotEncodable));
                return;
            }
            lines.push_back(*cp);
        }
        // All lines replace the memo at once, so OnChange fires once however long the file is.
        m.SetLines(std::move(lines));
        w_.Invoke(m.OnChange);
    } else if (verb == "cell") {
        int k = Number(name);
        // The name field holds the cell's index, which must lie in 0 to kCells-1.
        if (k < 0 || k >= DataSheet::kCells) throw LineError{"no cell " + name};
        if (w_.sheet[k].readOnly) return;  // a read-only cell takes no typing
        auto cp = FromUtf8(arg);
        if (!cp) {
            host_.ShowMessage(Sj(msg::kNotEncodable));
            return;
        }
        w_.sheet[k].text = *cp;
        w_.sheet.Touch();
    } else if (verb == "command") {
        int n = Number(name);
        // A command without an argument gets 0.
        int a = arg.empty() ? 0 : Number(arg);
        // The script names a command by its number; a number that names
        // none does nothing.
        if (const std::optional<Cmd> cmd = CmdFromNumber(n))
            w_.Invoke([&] { w_.SheetCommand(*cmd, a); });
    } else if (verb == "answer") {
        if (rest != "yes" && rest != "no" && rest != "cancel")
            throw LineError{"answer takes yes, no or cancel"};
        // The answer waits in the queue until the next question, possibly several lines later.
        host_.answers.push_back(rest == "yes"  ? Host::Answer::Yes
                                : rest == "no" ? Host::Answer::No
                                               : Host::Answer::Cancel);
    } else if (verb == "save") {
        if (rest.empty()) throw LineError{"save takes a name or cancel"};
        // "save cancel" queues a cancel, and any other text is a file name.
        host_.saveAnswers.push_back(rest == "cancel" ? std::nullopt
                                                     : std::optional<std::string>(rest));
    } else if (verb == "open") {
        if (rest.empty()) throw LineError{"open takes a path or cancel"};
        host_.openAnswers.push_back(rest == "cancel" ? std::nullopt
                                                     : std::optional<std::string>(rest));
    } else if (verb == "dump") {
        Dump(rest);
    } else {
        throw LineError{"unknown verb: " + verb};
    }
}

// The sheet and sg2 dumps print only rows with some text, with columns joined by "|". "cell k"
// prints one cell's text, colours and flags, and any other word is read as a control name.
void Interpreter::Dump(const std::string& what) {
    if (what == "sheet") {
        for (int r = 0; r < DataSheet::kRows; ++r) {
            bool any = false;
            for (int c = 0; c < DataSheet::kColumns; ++c)
                any = any || !w_.sheet.At(r, c).text.empty();
            if (!any) continue;
            out_ << "row " << r << ": ";
            for (int c = 0; c < DataSheet::kColumns; ++c)
                out_ << (c ? "|" : "") << ToUtf8(w_.sheet.At(r, c).text);
            out_ << "\n";
        }
    } else if (what.rfind("cell ", 0) == 0) {
        int k = Number(what.substr(5));
        if (k < 0 || k >= DataSheet::kCells) throw LineError{"no cell " + what.substr(5)};
        const Cell& c = w_.sheet[k];
        out_ << "cell " << k << ": " << ToUtf8(c.text) << " | bg " << ToHex(c.background)
             << " | fg " << ToHex(c.textColor) << " | bold " << c.bold << " | readonly "
             << c.readOnly << "\n";
    } else if (what == "sg2") {
        const StringGrid& g = w_.dataSheetPanel->SG_2;
        for (int r = 0; r < g.RowCount(); ++r) {
            bool any = false;
            // CellText takes the column first, then the row.
            for (int c = 0; c < g.ColCount(); ++c) any = any || !g.CellText(c, r).empty();
            if (!any) continue;
            out_ << "sg2 " << r << ": ";
            for (int c = 0; c < g.ColCount(); ++c)
                out_ << (c ? "|" : "") << ToUtf8(g.CellText(c, r));
            out_ << "\n";
        }
    } else if (what == "caption") {
        out_ << "caption: " << ToUtf8(w_.Caption()) << "\n";
    } else if (what == "files") {
        std::vector<std::pair<std::string, uintmax_t>> files;
        std::error_code ec;
        // The error_code overloads end the walk at the first error instead of throwing.
        for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string rel = it->path().lexically_relative(root_).generic_string();
            // The program's own files beside the data are not data.
            if (rel.find('/') == std::string::npos) continue;
            files.emplace_back(rel, it->file_size(ec));
        }
        // Sorted by path, so the listing does not depend on directory order.
        std::sort(files.begin(), files.end());
        for (auto& [path, size] : files) out_ << "file: " << path << " " << size << "\n";
    } else {
        out_ << Describe(Need(what)) << "\n";
    }
}

}  // namespace

// Keeps the Interpreter, which lives in an anonymous namespace, out of the header.
struct ScriptRunner::Impl {
    Impl(ui::WindowModel& w, ScriptHost& host, std::ostream& out, const fs::path& root)
        : interp(w, host, out, root) {}
    Interpreter interp;
};

ScriptRunner::ScriptRunner(ui::WindowModel& w, ScriptHost& host, std::ostream& out,
                           const fs::path& root)
    : impl_(std::make_unique<Impl>(w, host, out, root)) {}
ScriptRunner::~ScriptRunner() = default;

// Unlike RunScript, this neither strips a trailing carriage return nor checks whether the program
// asked to quit.
bool ScriptRunner::RunLine(const std::string& line, std::string& reason) {
    if (line.empty() || line[0] == '#') return true;
    try {
        impl_->interp.Run(line);
    } catch (const LineError& e) {
        reason = e.reason;
        return false;
    }
    return true;
}

int RunScript(const DriverOptions& options, std::istream& script, std::ostream& out,
              std::ostream& err) {
    ScriptHost host(out, options.root, options.today);
    WindowModel w(host, options.root);
    // The window is constructed and its timer handler runs once before the first script line.
    w.Invoke([&] { w.Construct(options.screenWidth, options.screenHeight); });
    w.Invoke([&] { w.Timer1Timer(); });
    Interpreter interp(w, host, out, options.root);
    std::string line;
    int number = 0;
    // Stops as soon as the program asks to quit, even if lines remain.
    while (!host.QuitRequested() && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        try {
            interp.Run(line);
        } catch (const LineError& e) {
            // Output is flushed before the error so that the two streams stay in order when they
            // share a terminal.
            out.flush();
            err << "line " << number << ": " << e.reason << "\n";
            // The first failing line ends the run with 2, and the later lines never run. A script
            // that reaches its end or a quit returns 0.
            return 2;
        }
        out.flush();
    }
    return 0;
}

}  // namespace ks
