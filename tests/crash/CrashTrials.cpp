// Crash trials: the driver is killed while it saves each kind of file (a
// match entry, a data-edit save, the settings, the income book, the year
// switch, the registry lists and tables, a forecast round, a season's
// standings, the league records, an open-data import): by strace at each rename and each
// removal of files the run makes (where strace can trace), at every step of
// the save by the driver's own count (each rename of a written file over its
// target, each removal of a journal: KICKSIGHT_CRASH_AT), and at random
// moments (SIGKILL from outside after a random delay). After
// each kill the program starts once more on the same tree (questions
// answered Yes), and then every file must hold its old or its new content,
// a match must stand in both clubs' files or in neither, a season must be
// in its archive or in the current file (never in neither), and the tree
// must hold nothing else (no temporary file, no journal, no session
// marker). The year switch is killed a second time over with the dead
// run's process id given, before the restart, to a live process or a
// zombie: the restart must still see that run as gone.
//
//   kicksight_crash_trials [TRIALS]     (default 1000)
//
// TRIALS kills in all, shared evenly among the scenarios; a scenario's
// strace kills are all made even where they pass its share.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../RunMarkers.h"
#include "core/Cp932.h"
#include "demo/DemoData.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;  // relative path -> bytes

struct Scenario {
    const char* name;
    std::string script;  // UTF-8 driver script
    // Extra check of a recovered tree against the old and the new one.
    bool (*consistent)(const Tree& now, const Tree& old, const Tree& neu, std::string& why);
    // Before the restart, what the killed run left carries the process id
    // of a live process (as after a restart of the machine) or of a zombie.
    bool pidAlive = false;
};

Tree Read(const fs::path& root) {
    Tree t;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        t[e.path().lexically_relative(root).generic_string()] = *ks::ReadWholeFile(e.path());
    }
    return t;
}

bool SameSide(const Tree& now, const Tree& old, const Tree& neu,
              const std::vector<std::string>& files, std::string& why) {
    int newer = 0, older = 0;
    for (const std::string& f : files) {
        auto n = now.find(f), o = old.find(f), w = neu.find(f);
        if (n != now.end() && w != neu.end() && n->second == w->second &&
            (o == old.end() || o->second != w->second))
            ++newer;
        else
            ++older;
    }
    if (newer != 0 && older != 0) {
        why = "written in part";
        return false;
    }
    return true;
}

bool MatchInBothOrNeither(const Tree& now, const Tree& old, const Tree& neu, std::string& why) {
    return SameSide(now, old, neu,
                    {"Data/Data_Team/Games/G大阪.txt", "Data/Data_Team/Games/鹿島.txt"}, why);
}

// Each club of the switch: its new archive there exactly when its current
// file is the shortened one.
bool SeasonInArchiveOrCurrent(const Tree& now, const Tree& old, const Tree& neu, std::string& why) {
    for (const auto& [path, bytes] : neu) {
        if (path.rfind("Data/Data_Team/Games/Old/", 0) != 0 || old.count(path)) continue;
        const std::string file = path.substr(std::string("Data/Data_Team/Games/Old/").size());
        const std::string club = file.substr(0, file.size() - std::string("2010.txt").size());
        if (!SameSide(now, old, neu, {path, "Data/Data_Team/Games/" + club + ".txt"}, why)) {
            why += " (" + club + ")";
            return false;
        }
    }
    return true;
}

bool NothingMore(const Tree&, const Tree&, const Tree&, std::string&) { return true; }

// The club files a run changes, all new or all old (the import writes them
// together; its name table comes before them, its standings after).
bool ClubFilesAllOrNothing(const Tree& now, const Tree& old, const Tree& neu, std::string& why) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : neu) {
        auto o = old.find(path);
        if (path.rfind("Data/Data_Team/Games/", 0) == 0 && (o == old.end() || o->second != bytes))
            changed.push_back(path);
    }
    return SameSide(now, old, neu, changed, why);
}

// A round saved with its ticket plan: the round file and the plan beside it,
// both new or both old.
bool RoundWithItsPlan(const Tree& now, const Tree& old, const Tree& neu, std::string& why) {
    if (!neu.count("Data/Data_Toto/第513回.plan")) {
        why = "the whole run wrote no plan";
        return false;
    }
    return SameSide(now, old, neu, {"Data/Data_Toto/第513回.txt", "Data/Data_Toto/第513回.plan"},
                    why);
}

// Clubs on all thirteen lines of the toto sheet.
std::string ThirteenLines() {
    std::string s;
    for (int i = 1; i <= 13; ++i)
        s += "index cb_TotoHome" + std::to_string(i) + " " + std::to_string(1 + (2 * i) % 12) +
             "\nindex cb_TotoAway" + std::to_string(i) + " " + std::to_string(2 + (2 * i) % 12) +
             "\n";
    return s;
}

// The season file the open-data import reads ({source} in its script).
const char kOpenDataSeason[] =
    "= Japan | J1 League 2009\n"
    "  Sat Nov 7 2009\n    Kashima Antlers v Urawa Red Diamonds 2-1\n    Gamba Osaka v Kawasaki "
    "Frontale 0-0\n"
    "  Sat Mar 13 2010\n    Urawa Red Diamonds v Gamba Osaka 1-3\n";

const Scenario kScenarios[] = {
    {"match entry",
     "key F2\ntext edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 17\n"
     "select cb_DataHome G大阪\nselect cb_DataAway 鹿島\nselect cb_DataScore1 2\nselect "
     "cb_DataScore2 1\n"
     "select cb_DataGameCate J1\nselect cb_DataStudiam 選択\ntext edt_DataStudiam 万博\ntext "
     "edt_DataTemp 18\n"
     "click btn_DataSave\n",
     &MatchInBothOrNeither},
    {"data-edit save",
     "select cb_TeamJ1 鹿島\nkey ESC\nclick m4_8\ncell 19 21\nclick btn_DataWrite\n", &NothingMore},
    {"settings", "key F4\nindex rg_LeagueStyle 1\n", &NothingMore},
    {"income book",
     "text edt_IC_year 2010\ntext edt_IC_cnt 5\ntext edt_IC_toto1 500\nclick btn_DataSave3\n",
     &NothingMore},
    {"year switch", "key F4\ntext edt_NewYear 2011\nselect cb_Category J1\nclick btn_Run\n",
     &SeasonInArchiveOrCurrent},
    {"year switch, its process id alive again",
     "key F4\ntext edt_NewYear 2011\nselect cb_Category J1\nclick btn_Run\n",
     &SeasonInArchiveOrCurrent, true},
    // A new club in the J1 list: its match file, then each league's list.
    {"club lists", "click m6_2\ncell 50 柏\nclick btn_TeamEditSave\n", &NothingMore},
    {"club colours", "click m6_4\ncell 21 10\ncell 22 20\ncell 23 30\nclick btn_ClubEditSave\n",
     &NothingMore},
    {"club names", "click N8\ncell 11 住友金属\nclick btn_NameSave\n", &NothingMore},
    {"stadiums", "click m6_3\ncell 12 カシマ2\nclick btn_StudiumEditSave\n", &NothingMore},
    {"import names", "click N4\ncell 44 ガンバ2\nclick btn_Save5\n", &NothingMore},
    // A toto forecast under the proposed name, and the round range in the settings.
    {"forecast round",
     "text edt_TotoCnt 512\nindex cb_TotoHome1 1\nindex cb_TotoAway1 3\ncheck cb_Toto1_2 1\n"
     "index cb_TotoHome2 2\nindex cb_TotoAway2 4\ncheck cb_Toto2_1 1\nclick btn_TotoOutput\n",
     &NothingMore},
    // The same with a ticket plan beside the round.
    {"round with its plan",
     "text edt_TotoCnt 513\n" + ThirteenLines() +
         "text edt_Budget 1600\nclick btn_Tickets\nclick btn_Optimise\n"
         "click btn_TotoOutput\n",
     &RoundWithItsPlan},
    // The season's J1 standings over the demo's file, and the J1 list in their order.
    {"standings", "key F2\ntext edt_DataYear3 2010\nclick btn_ResultMake\nclick btn_ResultSave\n",
     &NothingMore},
    {"league records", "key F1\nclick btn_Read6\n", &NothingMore},
    // Real results into the clubs' current files and archives, then the standings.
    {"open-data import", "open {source}\nclick m4_10\n", &ClubFilesAllOrNothing},
};

fs::path g_driver;

// How the driver is to be killed: at its own save step `crashAt` (the
// driver's count), by strace at the `when`th call of `syscall`, or from
// outside after `after`.
struct Kill {
    int crashAt = 0;
    const char* syscall = nullptr;
    int when = 0;
    std::chrono::microseconds after{0};
};

// Runs the driver on `root` with `script`, killed as `kill` says (nothing:
// runs to its end). Returns whether it was killed.
bool RunDriver(const fs::path& root, const fs::path& script, const Kill& kill = {}) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        if (kill.crashAt > 0)
            ::setenv("KICKSIGHT_CRASH_AT", std::to_string(kill.crashAt).c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout)) ::_exit(4);
        if (kill.syscall) {
            // The leak check of a sanitized build stops the world with
            // ptrace, which a traced process cannot do.
            const char* asan = std::getenv("ASAN_OPTIONS");
            ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(),
                     1);
            const std::string trace = std::string("trace=") + kill.syscall;
            const std::string inject = std::string("inject=") + kill.syscall +
                                       ":signal=KILL:when=" + std::to_string(kill.when);
            ::execlp("strace", "strace", "-f", "-o", "/dev/null", "-e", trace.c_str(), "-e",
                     inject.c_str(), g_driver.c_str(), "--root", root.c_str(), "--today",
                     "2010-04-17", script.c_str(), static_cast<char*>(nullptr));
        } else {
            ::execl(g_driver.c_str(), g_driver.c_str(), "--root", root.c_str(), "--today",
                    "2010-04-17", script.c_str(), static_cast<char*>(nullptr));
        }
        ::_exit(5);
    }
    if (kill.after.count() > 0) {
        std::this_thread::sleep_for(kill.after);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        std::cerr << "the driver failed (exit " << WEXITSTATUS(status) << ")\n";
        std::exit(2);
    }
    return WIFSIGNALED(status);
}

// Whether strace can trace here (installed, and ptrace allowed).
bool StraceWorks() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) ::_exit(4);
        ::execlp("strace", "strace", "-o", "/dev/null", "true", static_cast<char*>(nullptr));
        ::_exit(5);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void Copy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 1000;
    g_driver = KICKSIGHT_DRIVER_PATH;
    char tmpl[] = "/tmp/kicksight-crash-XXXXXX";
    if (!::mkdtemp(tmpl)) return 2;
    const fs::path work = tmpl;
    const fs::path pristine = work / "pristine", done = work / "done", trial = work / "trial";
    if (!ks::demo::MakeDemoTree(pristine, {2010, 4, 17}, nullptr)) return 2;
    std::ofstream(work / "season.txt") << kOpenDataSeason;
    const fs::path restart = work / "restart.txt";
    std::ofstream(restart) << "\n";
    const Tree old = Read(pristine);

    // A process that has ended and is not reaped: its id stays taken.
    const pid_t zombie = ::fork();
    if (zombie == 0) ::_exit(0);
    std::mt19937 random(20261214);
    int run = 0, failures = 0, syscallKills = 0, stepKills = 0, timedKills = 0;
    const bool strace = StraceWorks();
    if (!strace) std::cout << "strace cannot trace here: no kills at system calls\n";
    const int scenarios = static_cast<int>(std::size(kScenarios));
    const int perScenario = std::max(1, (trials + scenarios - 1) / scenarios);
    for (const Scenario& s : kScenarios) {
        const fs::path script = work / "script.txt";
        std::string text = s.script;
        if (const size_t at = text.find("{source}"); at != std::string::npos)
            text.replace(at, std::string("{source}").size(), (work / "season.txt").string());
        std::ofstream(script) << text;
        // The save run whole: the new tree, and how long a run takes.
        Copy(pristine, done);
        const auto t0 = std::chrono::steady_clock::now();
        RunDriver(done, script);
        const auto runTime = std::chrono::steady_clock::now() - t0;
        const Tree neu = Read(done);
        if (neu == old) {
            std::cerr << s.name << ": the script changed nothing\n";
            return 2;
        }
        // The restart after a kill; every other one with the dead run's
        // process id held by this program, the rest by the zombie.
        int restarts = 0;
        auto restartAfterKill = [&] {
            if (s.pidAlive) ks::test::GiveNamesPid(trial, ++restarts % 2 ? ::getpid() : zombie);
            RunDriver(trial, restart);
        };
        auto check = [&](const std::string& how, long long at) {
            std::string why;
            const Tree now = Read(trial);
            for (const auto& [path, bytes] : now) {
                auto o = old.find(path), n = neu.find(path);
                if ((o == old.end() || o->second != bytes) &&
                    (n == neu.end() || n->second != bytes))
                    why = path + (o == old.end() && n == neu.end() ? " should not be there"
                                                                   : " is neither old nor new");
            }
            for (const auto& [path, bytes] : old)
                if (!now.count(path) && neu.count(path)) why = path + " is gone";
            if (why.empty()) s.consistent(now, old, neu, why);
            if (!why.empty()) {
                ++failures;
                std::cerr << s.name << ", killed " << how << " " << at << ": " << why << "\n";
            }
        };
        // Every rename and every removal of the run killed by strace (from
        // outside, before the call is carried out), every step of the save
        // by the driver's own count, then random moments up to the run's length.
        int made = 0;
        if (strace) {
            for (const char* syscall : {"rename", "unlink"}) {
                for (int when = 1;; ++when) {
                    Copy(pristine, trial);
                    if (!RunDriver(trial, script, {0, syscall, when})) break;  // past the last call
                    ++syscallKills;
                    restartAfterKill();
                    check(std::string("at ") + syscall, when);
                    ++made;
                }
            }
        }
        for (int step = 1; made < perScenario; ++step) {
            Copy(pristine, trial);
            if (!RunDriver(trial, script, {step})) break;  // past the last step
            ++stepKills;
            restartAfterKill();
            check("at step", step);
            ++made;
        }
        const long long span =
            std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
        for (; made < perScenario; ++made) {
            Copy(pristine, trial);
            const long long after =
                1 + static_cast<long long>(random() % static_cast<unsigned>(std::max(1LL, span)));
            if (RunDriver(trial, script, {0, nullptr, 0, std::chrono::microseconds(after)}))
                ++timedKills;
            restartAfterKill();
            check("after (µs)", after);
        }
        run += made;
    }
    ::waitpid(zombie, nullptr, 0);
    fs::remove_all(work);
    std::cout << run << " trials (" << syscallKills
              << " killed by strace at a rename or a removal, " << stepKills
              << " at a step of a save, " << timedKills << " at a random moment), " << failures
              << " failures\n";
    return failures == 0 ? 0 : 1;
}
