#pragma once
// The window's modes, one screen at a time, and what each of them does to
// the frame. The values are the items of the (hidden) mode list rg_Mode.
#include <cstdint>
#include <optional>

#include "core/Cmd.h"

namespace ks::ui {

enum class Mode : uint8_t {
    TotoForecast = 0,
    MatchEntry = 1,
    TotoResultEdit = 2,
    DataEdit = 3,
    IncomeEntry = 4,
    NationalEntry = 5,
    SeasonSwitch = 6,
    TeamRegistry = 7,
    StadiumRegistry = 8,
    ClubColours = 9,
    Categories = 10,
    MiniForecast = 11,
    MiniResultEdit = 12,
    GoalForecast = 13,
    GoalResultEdit = 14,
    NationalSeasonSwitch = 15,
    ClubInfo = 16,
    DataMove = 17,
    ClubNames = 18,
};
inline constexpr int kModeCount = 19;

constexpr int Index(Mode m) { return static_cast<int>(m); }
// The mode of a mode-list index; nothing outside the list.
constexpr std::optional<Mode> ModeAt(int index) {
    if (index < 0 || index >= kModeCount) return std::nullopt;
    return static_cast<Mode>(index);
}

// What the data sheet becomes on entry: read-only or editable, emptied
// first or kept.
enum class SheetUse : uint8_t { ReadOnly, ReadOnlyCleared, EditableKept, EditableCleared };
// The forecast sheet shown above the data sheet.
enum class SheetArea : uint8_t { None, Toto, Mini, Goal, Unchanged };
// What a mode does with its forecast sheet: forecasts a round, edits a
// saved round's results, or neither.
enum class PoolRole : uint8_t { None, Forecast, ResultEdit };

struct ModeTraits {
    Mode mode;
    const char* caption;    // the window caption (UTF-8); nullptr: it stays
    const char* panelText;  // the mode panel's caption (UTF-8)
    SheetUse sheet;
    SheetArea area;
    PoolRole role;
    const char* screen;  // the data screen or edit panel shown, if any
    // The copy panel ("取込") closes on entry.
    bool closesCopyPanel;
    // The display toggles (menu "toto全表示"/"Data全表示") work.
    bool sheetToggles;
    // A registry screen: the data-edit screen (ESC, its menu item) waits
    // while it is open.
    bool registry;
    std::optional<Cmd> command;  // the sheet command run on entry
};

// One row a mode, in mode order.
inline constexpr ModeTraits kModeTraits[kModeCount] = {
    // mode, caption, panel, sheet, area, role, screen, copy panel closed, toggles, registry,
    // command
    {Mode::TotoForecast, "Kicksight Jリーグ版 toto予想", "参考データ", SheetUse::ReadOnly,
     SheetArea::Toto, PoolRole::Forecast, nullptr, false, true, false, std::nullopt},
    {Mode::MatchEntry, "Kicksight Jリーグ版 試合データ追加", "参考データ", SheetUse::ReadOnly,
     SheetArea::None, PoolRole::None, "sb_Data1", false, false, false, std::nullopt},
    {Mode::TotoResultEdit, "Kicksight Jリーグ版 toto予想データの編集", "参考データ",
     SheetUse::ReadOnly, SheetArea::Toto, PoolRole::ResultEdit, nullptr, true, true, false,
     std::nullopt},
    {Mode::DataEdit, "Kicksight Jリーグ版 データ編集", "データ編集", SheetUse::EditableKept,
     SheetArea::Unchanged, PoolRole::None, "pnl_DataWriteMode", true, true, false, std::nullopt},
    {Mode::IncomeEntry, "Kicksight Jリーグ版 収支データ更新", "参考データ", SheetUse::ReadOnly,
     SheetArea::None, PoolRole::None, "sb_Data2", false, false, false, std::nullopt},
    {Mode::NationalEntry, "Kicksight Jリーグ版 代表データの追加", "参考データ", SheetUse::ReadOnly,
     SheetArea::None, PoolRole::None, "sb_Data3", false, false, false, std::nullopt},
    {Mode::SeasonSwitch, "Kicksight Jリーグ版 試合データの年度切替", "参考データ",
     SheetUse::ReadOnlyCleared, SheetArea::None, PoolRole::None, "sb_Data4", false, false, false,
     std::nullopt},
    {Mode::TeamRegistry, nullptr, "チーム登録", SheetUse::EditableCleared, SheetArea::Toto,
     PoolRole::None, "pnl_TeamEditMode", true, true, true, Cmd::TeamList},
    {Mode::StadiumRegistry, "Kicksight Jリーグ版 toto予想", "スタジアム登録",
     SheetUse::EditableCleared, SheetArea::Toto, PoolRole::None, "pnl_StudiumEditMode", true, true,
     true, Cmd::Stadiums},
    {Mode::ClubColours, nullptr, "クラブカラー設定", SheetUse::EditableCleared, SheetArea::Toto,
     PoolRole::None, "pnl_ClubEditMode", true, true, true, Cmd::ClubColours},
    {Mode::Categories, nullptr, "試合カテゴリー設定", SheetUse::EditableCleared, SheetArea::Toto,
     PoolRole::None, "pnl_CateEditMode", true, true, true, Cmd::Categories},
    {Mode::MiniForecast, "Kicksight Jリーグ版 mini toto 予想", "参考データ", SheetUse::ReadOnly,
     SheetArea::Mini, PoolRole::Forecast, nullptr, false, true, false, std::nullopt},
    {Mode::MiniResultEdit, "Kicksight Jリーグ版 mini toto予想結果編集", "参考データ",
     SheetUse::ReadOnly, SheetArea::Mini, PoolRole::ResultEdit, nullptr, true, true, false,
     std::nullopt},
    {Mode::GoalForecast, "Kicksight Jリーグ版 toto Gaol3 予想", "参考データ", SheetUse::ReadOnly,
     SheetArea::Goal, PoolRole::Forecast, nullptr, false, true, false, std::nullopt},
    {Mode::GoalResultEdit, "Kicksight Jリーグ版 toto Gaol3 予想結果編集", "参考データ",
     SheetUse::ReadOnly, SheetArea::Goal, PoolRole::ResultEdit, nullptr, true, true, false,
     std::nullopt},
    {Mode::NationalSeasonSwitch, "Kicksight Jリーグ版 代表データの年度切替", "参考データ",
     SheetUse::ReadOnlyCleared, SheetArea::None, PoolRole::None, "sb_Data5", false, false, false,
     std::nullopt},
    {Mode::ClubInfo, "Kicksight Jリーグ版 Ｊクラブ情報閲覧", "参考データ",
     SheetUse::ReadOnlyCleared, SheetArea::Toto, PoolRole::None, "pnl_DataPageMode", true, true,
     false, std::nullopt},
    {Mode::DataMove, "Kicksight Jリーグ版 試合データの移動", "参考データ",
     SheetUse::ReadOnlyCleared, SheetArea::None, PoolRole::None, "sb_Data6", false, false, false,
     std::nullopt},
    {Mode::ClubNames, nullptr, "クラブネーム登録", SheetUse::EditableCleared, SheetArea::Toto,
     PoolRole::None, "pnl_ClubNameMode", false, false, false, Cmd::ClubNames},
};

// The forecast buttons: they work in the forecast modes only.
inline constexpr const char* kForecastButtons[] = {"btn_TotoOutput", "btn_TotoClear", "btn_TotoGo",
                                                   "btn_TotoAndGo",  "btn_ProbGo",    "btn_Tickets",
                                                   "btn_Optimise",   "lst_Plans"};

constexpr bool RowsInModeOrder() {
    for (int i = 0; i < kModeCount; ++i)
        if (Index(kModeTraits[i].mode) != i) return false;
    return true;
}
static_assert(RowsInModeOrder(), "one row a mode, in mode order");

constexpr const ModeTraits& Traits(Mode m) { return kModeTraits[Index(m)]; }

// The mode showing `area`'s sheet in `role` (a pool's forecast or its
// result editing).
constexpr Mode ModeFor(SheetArea area, PoolRole role) {
    for (const ModeTraits& t : kModeTraits)
        if (t.area == area && t.role == role) return t.mode;
    return Mode::TotoForecast;
}

}  // namespace ks::ui
