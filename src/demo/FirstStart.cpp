/*
 * Decides at startup whether the program has a usable data folder. It creates the folder when
 * needed and offers to fill a new one with the rich demo, showing every message through Host in
 * CP932.
 */
#include "demo/FirstStart.h"

#include <unistd.h>

#include <system_error>

#include "core/Cp932.h"
#include "demo/RichDemo.h"
#include "store/DataRoot.h"

namespace ks {
namespace {

// UTF-8 text (a path, a system's reason) inside a message; characters
// CP932 cannot show become "?".
std::string Shown(const std::string& utf8) {
    // Converts fully when every character maps. Otherwise ASCII bytes are kept, each UTF-8 lead
    // byte becomes one '?' and continuation bytes are dropped, so "café" shows as "caf?".
    if (auto text = FromUtf8(utf8)) return *text;
    std::string ascii;
    for (unsigned char c : utf8)
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80)
            ascii += '?';
    return ascii;
}

}  // namespace

bool PrepareDataFolder(const DataLocation& location, Host& host) {
    if (location.root.empty()) {
        host.ShowError(
            Sj("データを保存するフォルダが決められません。\n"
               "環境変数 HOME か XDG_DATA_HOME に絶対パスを設定してください。"));
        return false;
    }
    // A folder that already holds Data is taken as the user's and left untouched.
    if (location.portable || DataRoot(location.root).FolderExists("Data")) return true;

    std::error_code ec;
    const bool created = fs::create_directories(location.root, ec);
    // create_directories reports false for a folder that already exists, so existence and
    // writability are checked separately, the latter with access.
    if (ec || !fs::is_directory(location.root) ||
        ::access(location.root.c_str(), W_OK | X_OK) != 0) {
        std::string reason = ec ? ec.message() : "not a writable folder";
        host.ShowError(Sj("データフォルダ「") + Shown(location.root.string()) +
                       Sj("」を作成できません。\n") + Shown(reason) +
                       Sj("\n保存先がないため終了します。"));
        return false;
    }

    std::string text = Sj("データフォルダ「") + Shown(location.root.string()) +
                       Sj(created ? "」を作成しました。\n" : "」にはまだデータがありません。\n") +
                       Sj("デモデータベース（サンプルのクラブと試合）を入れますか？");
    if (!host.AskYesNo("Kicksight", text)) return true;
    std::string error;
    // A failed demo is only reported: the folder exists, so startup goes on.
    if (!demo::MakeRichDemo(location.root, host.Today(), &error))
        host.ShowError(Sj("デモデータベースを作成できませんでした。\n") + Shown(error));
    return true;
}

}  // namespace ks
