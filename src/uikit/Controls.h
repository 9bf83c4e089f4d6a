#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QSize>

#include "uikit/LineList.h"

namespace vyk {

// The controls of the experiment windows, dressed as the forms have them.
QLabel* NewLabel(QWidget* parent, Qt::Alignment alignment);
QLineEdit* NewEntry(QWidget* parent);
// Read-only, not a tab stop, in the face colour of buttons.
QLineEdit* NewReadOnlyEntry(QWidget* parent);
// A read-only list of lines with a vertical scroll bar, in the face colour of buttons; lineText
// makes the text of a line from the window's stored numbers.
LineList* NewList(QWidget* parent, LineListModel::LineText lineText);

// Gives an entry that was reported invalid the input focus with its text selected, so that
// typing replaces the text.
void FocusAndSelect(QLineEdit* entry);

// The designed place of a window, moved inside the screen where the screen is smaller.
QPoint OnScreen(QPoint place, QSize size);
// The same, a margin away from the screen's edges.
QPoint OnScreenWithMargin(QPoint place, QSize size);

// Gives an experiment window its designed outer size (also its minimum) and screen place.
void SetUpWindowFrame(QWidget* window, QSize outerSize, QPoint screenPlace);

}  // namespace vyk
