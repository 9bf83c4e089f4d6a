#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QSize>

class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;

#include "uikit/LineList.h"

namespace vyk::uikit {

// The colour of the labels that show results.
inline constexpr QColor kValueColour{0, 0, 128};

// The controls of the experiment windows, dressed as the forms have them.
QLabel* NewLabel(QWidget* parent, Qt::Alignment alignment);
// A left-aligned label in the colour of results, also on the face colour of buttons.
QLabel* NewValueLabel(QWidget* parent);
// A raised panel that groups controls.
QFrame* NewPanel(QWidget* parent);
QPushButton* NewButton(QWidget* parent);
QRadioButton* NewRadioButton(QWidget* parent);
// A list to choose from, its items added by the window.
QComboBox* NewChoice(QWidget* parent);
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

}  // namespace vyk::uikit
