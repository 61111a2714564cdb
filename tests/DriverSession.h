#pragma once
// A window on the demo database driven by script lines, as the driver runs
// them, with the window model at hand for what a script cannot dump.
#include <functional>
#include <sstream>
#include <stdexcept>

#include "StatsFixtures.h"
#include "TestSupport.h"
#include "core/Convert.h"
#include "demo/DemoData.h"
#include "driver/ScriptDriver.h"
#include "ui/WindowModel.h"

namespace ks::test {

// Whether `out` holds `part`.
inline bool Has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

// A whole driver run on `root`: its exit status and what it printed.
struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome RunLines(const fs::path& root, const std::string& script,
                        Date today = {2010, 4, 17}) {
    DriverOptions o;
    o.root = root;
    o.today = today;
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = RunScript(o, in, out, err);
    return {status, out.str(), err.str()};
}

// Runs the script lines on a window's runner (each must be understood);
// what they printed on `out`.
inline std::string RunOn(ScriptRunner& runner, std::ostringstream& out, const std::string& script) {
    out.str("");
    std::istringstream in(script);
    std::string line, reason;
    while (std::getline(in, line))
        if (!line.empty()) {
            EXPECT_TRUE(runner.RunLine(line, reason)) << line << ": " << reason;
        }
    return out.str();
}

// A toto round on the sheet: clubs on all 13 lines, one pick on each.
inline std::string TotoScript(const std::string& round) {
    std::string s = "text edt_TotoCnt " + round + "\n";
    for (int r = 1; r <= 13; ++r) {
        s += "index cb_TotoHome" + IntToStr(r) + " " + IntToStr(r % 6 + 1) + "\n";
        s += "index cb_TotoAway" + IntToStr(r) + " " + IntToStr((r + 2) % 6 + 1) + "\n";
        s += "check cb_Toto" + IntToStr(r) + "_" + IntToStr(r % 3 + 1) + " 1\n";
    }
    return s;
}

// A window on the demo database (changed by `lay` before it starts), or on
// the tree `lay` alone makes when `demo` is false, driven by script lines;
// what the person saw is returned as the driver prints it.
struct Session {
    explicit Session(const std::function<void(const fs::path&)>& lay = {},
                     Date today = {2010, 4, 17}, bool demo = true)
        : laid(Lay(dir.Path(), today, lay, demo)),
          host(out, dir.Path(), today),
          window(host, dir.Path()),
          runner(window, host, out, dir.Path()) {
        window.Construct(1366, 768);
        window.Invoke([&] { window.Timer1Timer(); });
        startup = out.str();
    }
    static bool Lay(const fs::path& root, Date today,
                    const std::function<void(const fs::path&)>& lay, bool demo) {
        if (demo) demo::MakeDemoTree(root, today, nullptr);
        if (lay) lay(root);
        return true;
    }
    std::string Run(const std::string& script) { return RunOn(runner, out, script); }
    fs::path Games(const std::string& club) const {
        return dir.Path() / "Data/Data_Team/Games" / (club + ".txt");
    }
    ui::Control& C(const std::string& name) {
        ui::Control* c = window.controls.Find(name);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    std::string Text(const std::string& name) {
        return ToUtf8(window.controls.FindAs<ui::EditBox>(name)->Text());
    }

    TempDir dir;
    bool laid;
    std::ostringstream out;
    ScriptHost host;
    ui::WindowModel window;
    ScriptRunner runner;
    std::string startup;
};

}  // namespace ks::test
