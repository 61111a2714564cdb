/*
 * Renders a band of data sheet rows in a scroll area and edits one cell at a time with a single
 * line edit laid over it. Positions come from the sheet (each cell's left and width, RowTop and
 * CellHeight), shifted by the scroll value. drawn_ caches how each cell looked when it was last
 * drawn, so SyncFromModel can repaint only the differences, and TextOf converts CP932 text lazily.
 * OpenEditor, CommitEditor and CancelEditor move the editor between cells, with editing_ holding
 * the open cell or -1, while current_ is the keyboard's cell; the editor's keys come back through
 * eventFilter to move it.
 */
#include "gui/SheetGrid.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/QtText.h"

namespace ks::gui {
namespace {

QColor C(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

// current_ starts at the first cell of firstRow, and drawn_ holds one entry per shown cell;
// DrawnOf subtracts firstRow * kColumns to index it.
SheetGrid::SheetGrid(DataSheet& sheet, int firstRow, int lastRow, QWidget* parent)
    : QAbstractScrollArea(parent),
      sheet_(sheet),
      firstRow_(firstRow),
      lastRow_(lastRow),
      current_(firstRow * DataSheet::kColumns),
      drawn_(static_cast<size_t>(lastRow - firstRow + 1) * DataSheet::kColumns) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A single-row grid never scrolls, and UpdateScrollRange and ScrollTo return early for it as
    // well.
    setVerticalScrollBarPolicy(firstRow == lastRow ? Qt::ScrollBarAlwaysOff
                                                   : Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(sheet.CellHeight() - 1);
    // The editor is a hidden child of the viewport. OpenEditor places it over a cell, and
    // scrollContentsBy moves it as the rows scroll.
    editor_ = new QLineEdit(viewport());
    editor_->hide();
    editor_->setFrame(false);
    // The filter lets eventFilter take Escape, arrows, Enter and Tab before the line edit sees
    // them.
    editor_->installEventFilter(this);
    // Return and Enter are taken by the filter, so this commit comes mainly from the editor losing
    // focus.
    connect(editor_, &QLineEdit::editingFinished, this, [this] { CommitEditor(); });
    QFont f = font();
    f.setPointSize(sheet.FontSize());
    setFont(f);
    editor_->setFont(f);
    UpdateScrollRange();
}

int SheetGrid::RowY(int row) const {
    if (firstRow_ == 0) return 0;  // the header box holds row 0 alone
    // The row's top in sheet coordinates minus the scroll offset: a row at RowTop 300 with the bar
    // at 120 is drawn at y 180.
    return sheet_.RowTop(row) - verticalScrollBar()->value();
}

QRect SheetGrid::CellRect(int k) const {
    const Cell& c = sheet_[k];
    // Integer division by kColumns gives the row of cell index k; the horizontal place comes from
    // the cell's own left and width.
    int row = k / DataSheet::kColumns;
    return QRect(c.left, RowY(row), c.width, sheet_.CellHeight());
}

int SheetGrid::CellAt(const QPoint& p) const {
    for (int row = firstRow_; row <= lastRow_; ++row) {
        int y = RowY(row);
        if (p.y() < y || p.y() >= y + sheet_.CellHeight()) continue;
        // Later columns are drawn over earlier ones where they overlap.
        for (int col = DataSheet::kColumns - 1; col >= 0; --col) {
            int k = row * DataSheet::kColumns + col;
            if (CellRect(k).contains(p)) return k;
        }
    }
    // The result is -1 when the point lies in no cell, for example below the last row.
    return -1;
}

void SheetGrid::UpdateScrollRange() {
    if (firstRow_ == lastRow_) return;
    // Example: if the last row ends at 1000 and the viewport is 300 high, the bar runs from 0 to
    // 700; content shorter than the viewport gives a range of 0 to 0.
    int content = sheet_.RowTop(lastRow_) + sheet_.CellHeight();
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void SheetGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollRange();
}

void SheetGrid::scrollContentsBy(int, int) {
    // The open editor follows its cell as the rows scroll, inset one pixel inside the border.
    if (editing_ >= 0) editor_->setGeometry(CellRect(editing_).adjusted(1, 1, -1, -1));
    viewport()->update();
}

void SheetGrid::SyncFromModel() {
    // The version check lets an unchanged sheet return at once without walking every cell.
    if (sheet_.Version() == seenVersion_) return;
    seenVersion_ = sheet_.Version();
    UpdateScrollRange();
    // An open editor takes the new text only while the user has not typed into it, so work in
    // progress is kept.
    if (editing_ >= 0 && !editor_->isModified()) editor_->setText(Q(sheet_[editing_].text));
    // Only the cells that changed since they were last drawn are drawn
    // again; a sheet filled afresh is drawn whole.
    constexpr int kFewCells = 64;
    QRegion changed;
    int count = 0;
    const int h = sheet_.CellHeight();
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const int y = RowY(row);
        for (int col = 0; col < DataSheet::kColumns; ++col) {
            const int k = row * DataSheet::kColumns + col;
            const Cell& c = sheet_[k];
            Drawn& d = DrawnOf(k);
            if (d.known && d.bytes == c.text && d.background == c.background &&
                d.textColor == c.textColor && d.bold == c.bold && d.left == c.left &&
                d.width == c.width)
                continue;
            // Each changed cell adds both its old and its new rectangle, so a cell that moved or
            // narrowed leaves no stale pixels. From the 65th change on, the region stops growing
            // and the whole viewport is repainted instead.
            if (++count <= kFewCells) {
                if (d.known) changed += QRect(d.left, y, d.width, h);
                changed += QRect(c.left, y, c.width, h);
            }
            if (d.bytes != c.text) {
                d.bytes = c.text;
                d.converted = false;  // converted when it is drawn
            }
            d.background = c.background;
            d.textColor = c.textColor;
            d.bold = c.bold;
            d.left = c.left;
            d.width = c.width;
            d.known = true;
        }
    }
    if (count > kFewCells)
        viewport()->update();
    else if (!changed.isEmpty())
        viewport()->update(changed);
}

const QString& SheetGrid::TextOf(int k) {
    Drawn& d = DrawnOf(k);
    const std::string& bytes = sheet_[k].text;
    // Conversion runs again only when the bytes differ from those last converted, so each text is
    // converted once however often it is painted.
    if (!d.converted || d.bytes != bytes) {
        d.bytes = bytes;
        d.text = Q(bytes);
        d.converted = true;
    }
    return d.text;
}

void SheetGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect area = e->rect();
    // The exposed area is filled with the empty-cell colour first, so space outside every cell is
    // painted too.
    p.fillRect(area, C(colors::kEmptyCell));
    const int h = sheet_.CellHeight();
    QFont normal = font(), bold = font();
    bold.setBold(true);
    bool boldSet = false;
    p.setFont(normal);
    const QColor border(150, 150, 150);
    for (int row = firstRow_; row <= lastRow_; ++row) {
        int y = RowY(row);
        // Rows wholly above the exposed area are skipped; the loop stops at the first row starting
        // below the area or the viewport, taking later rows to lie lower still.
        if (y + h < 0 || y + h <= area.top()) continue;
        if (y > viewport()->height() || y > area.bottom()) break;
        for (int col = 0; col < DataSheet::kColumns; ++col) {
            int k = row * DataSheet::kColumns + col;
            const Cell& c = sheet_[k];
            QRect r(c.left, y, c.width, h);
            if (!r.intersects(area)) continue;
            p.fillRect(r, C(c.background));
            p.setPen(border);
            // The border is drawn one pixel inside the right and bottom edges so it stays within
            // the cell's rectangle.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // An empty cell gets its background and border only.
            if (c.text.empty()) continue;
            p.setPen(C(c.textColor));
            // The font is switched only when boldness differs from the last cell drawn.
            if (c.bold != boldSet) {
                p.setFont(c.bold ? bold : normal);
                boldSet = c.bold;
            }
            p.drawText(r.adjusted(3, 0, -2, 0),
                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, TextOf(k));
        }
    }
    // The current cell, while the keyboard is on the sheet.
    if (hasFocus() && editing_ < 0) {
        // The frame shows only while the grid itself has focus and no cell is open, because an
        // open editor stands in for it.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(CellRect(current_).adjusted(1, 1, -1, -1));
    }
}

void SheetGrid::mousePressEvent(QMouseEvent* e) {
    int k = CellAt(e->pos());
    // A click outside every cell does nothing.
    if (k >= 0) OpenEditor(k);
}

void SheetGrid::OpenEditor(int k) {
    // A cell that is already open is committed first, so one editor serves every cell.
    if (editing_ >= 0) CommitEditor();
    editing_ = current_ = k;
    // original_ keeps the text as it was when opened, for Escape and for CommitEditor to tell
    // whether anything changed.
    original_ = Q(sheet_[k].text);
    editor_->setText(original_);
    editor_->setModified(false);
    // Read-only cells still open, for selecting and copying, on their own background instead of
    // white.
    editor_->setReadOnly(sheet_[k].readOnly);
    const Cell& c = sheet_[k];
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, C(c.readOnly ? c.background : colors::kWhite));
    pal.setColor(QPalette::Text, C(c.textColor));
    editor_->setPalette(pal);
    QFont f = font();
    f.setBold(c.bold);
    editor_->setFont(f);
    // The grid scrolls before the editor is placed, so the rectangle is taken at the new scroll
    // position.
    ScrollTo(k);
    editor_->setGeometry(CellRect(k).adjusted(1, 1, -1, -1));
    editor_->show();
    editor_->setFocus();
    // end(false) puts the cursor after the last character without selecting anything.
    editor_->end(false);
}

// Keeps the cell in view when it is reached from the keyboard.
void SheetGrid::ScrollTo(int k) {
    if (firstRow_ == lastRow_) return;
    QRect r = CellRect(k);
    // Example: a cell whose rectangle starts at y -20 moves the bar back by 20; one ending at 310
    // in a 300-high viewport moves it forward by 11.
    if (r.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.top());
    else if (r.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() -
                                      viewport()->height() + 1);
}

void SheetGrid::CommitEditor() {
    if (editing_ < 0) return;
    int k = editing_;
    // editing_ is cleared before the editor hides, so if hiding emits editingFinished, the nested
    // CommitEditor returns at once.
    editing_ = -1;
    QString text = editor_->text();
    editor_->hide();
    // Write back only what the user changed: bytes that were not edited
    // never make a round trip through Unicode.
    if (sheet_[k].readOnly || text == original_) return;
    auto cp = FromQ(text);
    // Text that CP932 cannot hold is dropped, the cell keeps its old text, and onRefused is told
    // why.
    if (!cp) {
        if (onRefused)
            onRefused(QString::fromUtf8(
                "Shift-JIS で表せない文字が含まれています。入力を取り消しました。"));
        return;
    }
    sheet_[k].text = *cp;
    // The text is written and touched before onCellEdited runs, so the callback sees it already in
    // the sheet.
    sheet_.Touch();
    if (onCellEdited) onCellEdited(k);
    viewport()->update();
}

void SheetGrid::CancelEditor() {
    const bool hadFocus = editor_->hasFocus();
    // Clearing editing_ before hiding keeps an editingFinished emitted on the way from committing
    // the text.
    editing_ = -1;
    editor_->hide();
    // The keyboard stays on the sheet, at the cell just left.
    if (hadFocus) setFocus();
    viewport()->update();
}

int SheetGrid::Step(int k, int dRow, int dCol) const {
    // Example: from column 0, a step of -1 column lands on the last column of the previous row;
    // from the last column, +1 lands on column 0 of the next row.
    int row = k / DataSheet::kColumns + dRow, col = k % DataSheet::kColumns + dCol;
    if (col < 0) {
        col = DataSheet::kColumns - 1;
        --row;
    } else if (col >= DataSheet::kColumns) {
        col = 0;
        ++row;
    }
    // A row outside this grid's band gives -1, even when the sheet has that row.
    if (row < firstRow_ || row > lastRow_) return -1;
    return row * DataSheet::kColumns + col;
}

void SheetGrid::MoveEditor(int dRow, int dCol) {
    int k = editing_;
    if (k < 0) return;
    // Focus is read before CommitEditor hides the editor and takes the focus away.
    const bool hadFocus = editor_->hasFocus();
    CommitEditor();
    int next = Step(k, dRow, dCol);
    if (next >= 0) {
        OpenEditor(next);
    } else if (hadFocus) {
        setFocus();
        viewport()->update();
    }
}

void SheetGrid::keyPressEvent(QKeyEvent* e) {
    int next = -1;
    switch (e->key()) {
        case Qt::Key_Up:
            next = Step(current_, -1, 0);
            break;
        case Qt::Key_Down:
            next = Step(current_, 1, 0);
            break;
        case Qt::Key_Left:
            next = Step(current_, 0, -1);
            break;
        case Qt::Key_Right:
            next = Step(current_, 0, 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            // Enter and F2 open the current cell with its text kept.
            OpenEditor(current_);
            return;
        default: {
            // Typing starts the cell afresh with what was typed.
            const QString text = e->text();
            const bool command =
                e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Combinations with Control, Alt or Meta, and keys that produce no printable text, go
            // to the base class instead.
            if (!command && !text.isEmpty() && text.at(0).isPrint()) {
                OpenEditor(current_);
                if (!editor_->isReadOnly()) {
                    // The text is marked modified so that a SyncFromModel before the commit does
                    // not overwrite what was typed; a read-only cell only opens.
                    editor_->setText(text);
                    editor_->setModified(true);
                }
                return;
            }
            QAbstractScrollArea::keyPressEvent(e);
            return;
        }
    }
    // Arrows past the band's first or last row leave the current cell where it is.
    if (next >= 0) {
        current_ = next;
        ScrollTo(current_);
        viewport()->update();
    }
}

// Japanese typed through the input method opens the current cell too.
void SheetGrid::inputMethodEvent(QInputMethodEvent* e) {
    if (e->commitString().isEmpty() && e->preeditString().isEmpty()) {
        QAbstractScrollArea::inputMethodEvent(e);
        return;
    }
    OpenEditor(current_);
    // The editor is emptied so the composed text replaces the cell's text, then the same event is
    // sent on to it.
    if (!editor_->isReadOnly()) editor_->clear();
    QCoreApplication::sendEvent(editor_, e);
}

void SheetGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    ScrollTo(current_);
    // The repaint makes the current-cell frame appear.
    viewport()->update();
}

void SheetGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // The repaint removes the frame along with the focus.
    viewport()->update();
}

bool SheetGrid::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == editor_ && ev->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(ev);
        switch (key->key()) {
            case Qt::Key_Escape:
                // original_ is restored first, so the text left in the hidden editor is the
                // unedited one.
                editor_->setText(original_);
                CancelEditor();
                return true;
            case Qt::Key_Up:
                MoveEditor(-1, 0);
                return true;
            case Qt::Key_Down:
            // Enter moves down like the Down arrow, committing on the way.
            case Qt::Key_Return:
            case Qt::Key_Enter:
                MoveEditor(1, 0);
                return true;
            case Qt::Key_Tab:
                // Tab and Backtab move along the row and wrap onto the next or previous row
                // through Step.
                MoveEditor(0, 1);
                return true;
            case Qt::Key_Backtab:
                MoveEditor(0, -1);
                return true;
            default:
                break;
        }
    }
    // Other keys and events pass on, so the line edit handles ordinary typing.
    return QAbstractScrollArea::eventFilter(obj, ev);
}

}  // namespace ks::gui
