#pragma once
// Draws rows of the data sheet and lets the user type into its cells, as
// if every cell were its own edit box: a click opens the cell for typing
// (read-only cells open for selecting and copying only). From the keyboard
// the arrows move the current cell, and Enter, F2 or typing opens it.
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "core/DataSheet.h"

namespace ks::gui {

class SheetGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Rows firstRow..lastRow of `sheet`; the header box shows row 0 alone.
    SheetGrid(DataSheet& sheet, int firstRow, int lastRow, QWidget* parent = nullptr);

    // Called after the user changed a cell's text (already in the sheet).
    std::function<void(int k)> onCellEdited;
    // Called with a message (UTF-8) when typed text cannot be stored.
    std::function<void(const QString&)> onRefused;

    // Redraws when the sheet changed since the last call.
    void SyncFromModel();
    int CellAt(const QPoint& viewportPos) const;
    QRect CellRect(int k) const;
    void OpenEditor(int k);
    void CommitEditor();
    void CancelEditor();
    int EditingCell() const { return editing_; }
    int CurrentCell() const { return current_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void keyPressEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

  private:
    int RowY(int row) const;
    void UpdateScrollRange();
    void MoveEditor(int dRow, int dCol);
    // The cell `dRow` rows and `dCol` columns from `k`, wrapping at the row
    // ends; -1 beyond the first or last row.
    int Step(int k, int dRow, int dCol) const;
    void ScrollTo(int k);
    // The cell's text for drawing, converted once for each text it takes.
    const QString& TextOf(int k);

    // A cell as it was last drawn: a sync redraws only the cells that differ.
    struct Drawn {
        std::string bytes;  // CP932
        QString text;       // `bytes` converted, when `converted`
        bool converted = false;
        Rgb background, textColor;
        bool bold = false;
        int left = 0, width = 0;
        bool known = false;
    };
    Drawn& DrawnOf(int k) { return drawn_[k - firstRow_ * DataSheet::kColumns]; }

    DataSheet& sheet_;
    int firstRow_, lastRow_;
    uint64_t seenVersion_ = 0;
    QLineEdit* editor_;
    int editing_ = -1;
    int current_;
    QString original_;
    std::vector<Drawn> drawn_;
};

}  // namespace ks::gui
