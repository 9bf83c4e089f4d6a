#pragma once

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QString>
#include <algorithm>
#include <functional>

namespace vyk::uikit {

// The lines of a list that a run fills: the window keeps the numbers, and a line's text is made
// from them only when it is drawn or copied, so that a list of any length costs no more than its
// numbers. The list shows as many lines as the window has handed over so far.
class LineListModel : public QAbstractListModel {
  public:
    using LineText = std::function<QString(int row)>;
    LineListModel(LineText lineText, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QString Line(int row) const { return lineText_(row); }
    // Shows the lines up to `count`; the stored numbers must reach that far.
    void ShowLines(int count);
    void Clear();

  private:
    LineText lineText_;
    int count_ = 0;
};

// A read-only list with a vertical scroll bar that draws only the lines in sight. It follows the
// end of a growing list while its last line is in sight. Lines are selected with the mouse (Shift
// extends) or the keys, Ctrl+A selects all, and Ctrl+C copies the selected lines.
class LineList : public QAbstractScrollArea {
  public:
    LineList(QWidget* parent, LineListModel::LineText lineText);

    LineListModel* Model() const { return model_; }
    int LineCount() const { return model_->rowCount(); }
    void ShowLines(int count) { model_->ShowLines(count); }
    void Clear() { model_->Clear(); }

    // The selected lines run from the anchor to the current line, both included; -1: none.
    void SelectLines(int anchor, int current);
    bool IsSelected(int row) const;
    // Puts the selected lines on the clipboard, each ended by a line feed.
    void CopySelection() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int LineHeight() const;
    // Lines that fit the view whole; at least one.
    int LinesInSight() const;
    int FirstLineInSight() const;
    int LineTop(int row) const;
    int LineAt(int y) const;
    void UpdateScrollRange();
    void MakeVisible(int row);
    void MoveCurrent(int row, bool extend);

    LineListModel* model_;
    int anchor_ = -1;
    int current_ = -1;
    bool showedEnd_ = true;
};

}  // namespace vyk::uikit
