/*
 * Draws a scrollable list of lines whose texts are asked for by row number at the moment of
 * painting or copying. ShowLines raises the model's count, the model's row signals let the view
 * renew its scroll range and follow the end, and the next paint asks for the rows in sight. The
 * scroll bar counts in lines, so its value is the row of the first line in sight. Mouse presses,
 * drags and the movement keys go through MoveCurrent, which keeps the selection inside the list
 * and the current line in view.
 */
#include "uikit/LineList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"

namespace vyk::uikit {

LineListModel::LineListModel(LineText lineText, QObject* parent)
    : QAbstractListModel(parent), lineText_(std::move(lineText)) {}

int LineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_)
        return {};
    return lineText_(index.row());
}

// The count can only grow here; an equal or smaller one is ignored, and Clear is the way back to
// zero. Going from 5 to 8 announces rows 5 to 7, since the last row is given inclusively.
void LineListModel::ShowLines(int count) {
    if (count <= count_)
        return;
    beginInsertRows(QModelIndex(), count_, count - 1);
    count_ = count;
    endInsertRows();
}

void LineListModel::Clear() {
    beginResetModel();
    count_ = 0;
    endResetModel();
}

namespace {

// The text begins this far from the list's left and top edges, as in a text box.
constexpr int kMargin = 4;

}  // namespace

LineList::LineList(QWidget* parent, LineListModel::LineText lineText)
    : QAbstractScrollArea(parent), model_(new LineListModel(std::move(lineText), this)) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    // Whether the end was in sight must be noted before the insertion: afterwards the maximum may
    // have grown, and the old value would no longer reach it.
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { showedEnd_ = verticalScrollBar()->value() >= verticalScrollBar()->maximum(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] {
        // The range comes first because setValue clamps to the maximum; with the old range the
        // list would stop short of the new end.
        UpdateScrollRange();
        if (showedEnd_)
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        viewport()->update();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        anchor_ = current_ = -1;
        UpdateScrollRange();
        verticalScrollBar()->setValue(0);
        viewport()->update();
    });
    UpdateScrollRange();
}

int LineList::LineHeight() const {
    return fontMetrics().height();
}

int LineList::LinesInSight() const {
    return std::max(1, (viewport()->height() - kMargin) / LineHeight());
}

int LineList::FirstLineInSight() const {
    return verticalScrollBar()->value();
}

// At the end of the list, rows are counted up from the bottom edge. With a view 110 pixels high
// and 10 lines of 16, 6 lines fit and the maximum is 4; at that value row 9 begins at 90 and row 4
// at 10 instead of 4, so part of row 3 shows above it.
int LineList::LineTop(int row) const {
    const QScrollBar* bar = verticalScrollBar();
    // Scrolled to the end, the last line sits at the bottom, as in a text box.
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return viewport()->height() - kMargin - (LineCount() - row) * LineHeight();
    return kMargin + (row - FirstLineInSight()) * LineHeight();
}

int LineList::LineAt(int y) const {
    const int offset = y - LineTop(FirstLineInSight());
    // Integer division rounds toward zero, so offsets above the first line are rounded away from
    // it by hand: with lines of 16, offset -1 gives -1 and offset -17 gives -2, rather than 0 and
    // -1.
    const int lines = offset >= 0 ? offset / LineHeight() : -((LineHeight() - 1 - offset) / LineHeight());
    return FirstLineInSight() + lines;
}

void LineList::UpdateScrollRange() {
    const int inSight = LinesInSight();
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - inSight));
    verticalScrollBar()->setPageStep(inSight);
}

void LineList::MakeVisible(int row) {
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + LinesInSight())
        bar->setValue(row - LinesInSight() + 1);
}

// Takes both rows as given: they must lie in the list, since CopySelection asks for each text
// without a check. The anchor may be above or below the current line.
void LineList::SelectLines(int anchor, int current) {
    anchor_ = anchor;
    current_ = current;
    viewport()->update();
}

bool LineList::IsSelected(int row) const {
    return current_ >= 0 && row >= std::min(anchor_, current_) && row <= std::max(anchor_, current_);
}

void LineList::CopySelection() const {
    if (current_ < 0)
        return;
    QString text;
    for (int row = std::min(anchor_, current_); row <= std::max(anchor_, current_); ++row) {
        text += model_->Line(row);
        text += u'\n';
    }
    ThePlatform().SetClipboardText(text);
}

bool LineList::event(QEvent* event) {
    // Paint events of the viewport go to paintEvent; this one concerns the widget's own frame, and
    // returning without the base class keeps the style from drawing its frame as well.
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    // The style draws the frame on the list's edge, where a scale such as 150 % loses it in the
    // rounding to whole pixels; drawn half a pixel inside, smoothed, it shows at every scale.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Window).darker(140).lighter(108), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return true;
}

void LineList::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = LineHeight();
    const int ascent = fontMetrics().ascent();
    const int width = viewport()->width();
    // The lines in sight and the parts of the lines next to them.
    const int last = std::min(LineCount() - 1, FirstLineInSight() + LinesInSight());
    for (int row = std::max(0, FirstLineInSight() - 1); row <= last; ++row) {
        const int top = LineTop(row);
        const bool selected = IsSelected(row);
        if (selected)
            painter.fillRect(0, top, width, height, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(kMargin, top + ascent, model_->Line(row));
        if (row == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(0, top, width, height);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void LineList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Read before the range is renewed: a lower view holds fewer lines and raises the maximum, so
    // a list at its end would then seem scrolled away from it.
    const bool showedEnd = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    UpdateScrollRange();
    if (showedEnd)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// The row may lie outside the list, as page steps and drags run past both ends; it is clamped.
// Extending without a selection starts one at the row itself.
void LineList::MoveCurrent(int row, bool extend) {
    if (LineCount() == 0)
        return;
    row = std::clamp(row, 0, LineCount() - 1);
    SelectLines(extend && current_ >= 0 ? anchor_ : row, row);
    MakeVisible(row);
}

void LineList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const int row = LineAt(event->position().toPoint().y());
    if (row >= 0 && row < LineCount())
        MoveCurrent(row, event->modifiers() & Qt::ShiftModifier);
}

void LineList::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || current_ < 0)
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Dragging beyond the top or bottom edge scrolls on line by line.
    MoveCurrent(LineAt(event->position().toPoint().y()), true);
}

void LineList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // A very long selection may not fit the memory: the copy fails alone.
        GuardHandler(this, [this] { CopySelection(); });
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        if (LineCount() > 0)
            SelectLines(0, LineCount() - 1);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Without a current line, movement begins at the first line in sight, and Up or Down selects
    // that line itself instead of stepping off it.
    const int row = current_ < 0 ? FirstLineInSight() : current_;
    switch (event->key()) {
        case Qt::Key_Up:
            return MoveCurrent(current_ < 0 ? row : row - 1, extend);
        case Qt::Key_Down:
            return MoveCurrent(current_ < 0 ? row : row + 1, extend);
        case Qt::Key_PageUp:
            return MoveCurrent(row - LinesInSight(), extend);
        case Qt::Key_PageDown:
            return MoveCurrent(row + LinesInSight(), extend);
        case Qt::Key_Home:
            return MoveCurrent(0, extend);
        case Qt::Key_End:
            return MoveCurrent(LineCount() - 1, extend);
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace vyk::uikit
