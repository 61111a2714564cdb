#pragma once
// The data-edit screen: the panel beside the data sheet from which the
// file the sheet shows is sorted and saved back. The file-box texts
// (edt_FilePath, edt_FileName, edt_FileCnt) belong to the sheet screen,
// which the views fill; this panel shows them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ClubColorIndex.h"
#include "core/DataSheet.h"
#include "edit/SheetSaves.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class DataEditScreen {
  public:
    explicit DataEditScreen(WindowModel& w);

    Panel pnl_DataWriteMode{"pnl_DataWriteMode"};
    RadioGroup rg_FileType;
    Label l_FilePath, l_FileName, l_FileCnt;
    Button btn_Sort, btn_DataWrite;
    Memo Memo1{"Memo1"};

    // What entering the data-edit mode does for this panel: the panel is
    // shown and every sheet cell becomes editable.
    void Enter();
    // Sort and save are offered only while the sheet mirrors one file.
    void EnableEditButtons(bool on);

    // rg_FileType items: what kind of file the sheet shows.
    enum FileType { kMatchFile = 0, kStandingsFile = 1, kIncomeFile = 2 };
    // The one rule of the data-edit save: it is armed only while the sheet
    // mirrors one whole file, and only for that file. A view that has just
    // filled the sheet with the whole of `source` (read as `asRead`) arms
    // it: the boxes name the file, the file type is chosen, sort and save
    // are offered. Every command that fills the sheet with anything else
    // disarms it first (WindowModel::SheetCommand, by the command's
    // keepsShownFile): the file name is cleared and sort and save are
    // withdrawn.
    void ArmSave(FileType type, std::string folderText, std::string name, std::string byteCount,
                 const std::filesystem::path& source, std::string_view asRead);
    void DisarmSave();
    bool Armed() const;
    // Whether the last save command wrote its file (not cancelled, not
    // refused).
    bool LastSaveWrote() const { return lastSaveWrote_; }
    // Whether the sheet's texts changed (typed, sorted) since the file it
    // mirrors was shown or saved.
    bool Unsaved() const;
    // Saves the sheet to the file it mirrors, as 保存 does with the file's
    // own type; true when written.
    bool SaveShown();

    // Sort and save by file type: match data, standings, income.
    void btn_SortClick();
    void btn_DataWriteClick();

    // The file the sheet shows, as the data-edit boxes name it.
    ShownFile Shown() const;

    // World Cup mode paints opponents in national colours; the national
    // part sets this. Unset, or outside World Cup mode, club colours apply.
    std::function<void(Cell&)> paintNationalName;

  private:
    void PaintOpponent(Cell& cell, const ClubColorIndex& colors) const;
    // Whether rg_FileType item `item` is the kind of file shown; says why
    // not.
    bool FileTypeFits(int item) const;
    // Runs a save command with the shown file; what a save of the shown
    // file wrote becomes what the sheet mirrors.
    void RunSave(bool (*save)(DataEditScreen&, ShownFile&));
    WindowModel& w_;
    // The kind of the file the armed save may write back (the file and its
    // stamp are the data sheet's in WindowModel::shown).
    FileType type_ = kMatchFile;
    bool lastSaveWrote_ = false;
    // The sheet's texts as the armed file was shown or last saved.
    std::vector<std::string> kept_;
};

}  // namespace ks::ui
