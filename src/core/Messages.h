#pragma once
// Fixed texts shown to the user, as UTF-8; convert with Sj() where they
// are shown or stored.
namespace ks::msg {

inline constexpr const char* kNoFolder = "ディレクトリが存在しません。";
inline constexpr const char* kNoFile = "ファイルが存在しません。";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kOverwrite = "同じ名前のファイルが存在します。上書き保存しますか？";
inline constexpr const char* kNotEncodable =
    "Shift-JIS で表せない文字が含まれています。入力を取り消しました。";
inline constexpr const char* kWriteFailed = "ファイルを書き込めませんでした。";

}  // namespace ks::msg
