/*
 * Builds the widgets of the experiment windows and works out where those windows open. Each
 * factory creates a child of the given parent, which deletes it under Qt's ownership rules; the
 * read-only entry and the value label start from the plain ones and change their look.
 * SetUpWindowFrame sizes a window and places it through OnScreen, which shares InArea with its
 * margin variant.
 */
#include "uikit/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "uikit/FormLayout.h"
#include "uikit/WindowPlacement.h"

namespace vyk::uikit {

namespace {

// Changes a copy of the palette, and in it only Base, the role behind the text of entries and
// lists, so the text colour stays as it was.
void UseFaceColour(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    control->setPalette(palette);
}

}  // namespace

QLabel* NewLabel(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setFont(ControlFont());
    // The top alignment is added here, so callers pass only a horizontal flag.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QLabel* NewValueLabel(QWidget* parent) {
    QLabel* label = NewLabel(parent, Qt::AlignLeft);
    // On the face colour of buttons a label would take the buttons' text colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kValueColour);
    label->setPalette(palette);
    return label;
}

QFrame* NewPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QPushButton* NewButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFont(ControlFont());
    return button;
}

QRadioButton* NewRadioButton(QWidget* parent) {
    auto* button = new QRadioButton(parent);
    button->setFont(ControlFont());
    return button;
}

QComboBox* NewChoice(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setFont(ControlFont());
    return choice;
}

QLineEdit* NewEntry(QWidget* parent) {
    auto* entry = new QLineEdit(parent);
    entry->setFont(ControlFont());
    return entry;
}

QLineEdit* NewReadOnlyEntry(QWidget* parent) {
    QLineEdit* entry = NewEntry(parent);
    entry->setReadOnly(true);
    // Tab skips the field, but a click still focuses it, so its text can be selected and copied.
    entry->setFocusPolicy(Qt::ClickFocus);
    UseFaceColour(entry);
    return entry;
}

LineList* NewList(QWidget* parent, LineListModel::LineText lineText) {
    auto* list = new LineList(parent, std::move(lineText));
    list->setFont(ControlFont());
    UseFaceColour(list);
    return list;
}

void FocusAndSelect(QLineEdit* entry) {
    entry->setFocus();
    entry->selectAll();
}

namespace {

// The size serves as both size and minimum, and only the resulting corner is used: this moves a
// window but doesn't shrink it.
QPoint InArea(QPoint place, QSize size, QRect (*area)(QRect available)) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is nothing to fit into, so the place comes back unchanged.
    if (!screen)
        return place;
    return PlaceInSight(QRect(place, size), size, area(screen->availableGeometry())).topLeft();
}

}  // namespace

QPoint OnScreen(QPoint place, QSize size) {
    return InArea(place, size, [](QRect available) { return available; });
}

QPoint OnScreenWithMargin(QPoint place, QSize size) {
    return InArea(place, size, InsideScreenMargin);
}

void SetUpWindowFrame(QWidget* window, QSize outerSize, QPoint screenPlace) {
    window->setAutoFillBackground(true);
    window->setBackgroundRole(QPalette::Button);
    // Qt's resize and minimum size exclude the frame, so the allowance comes off first; the
    // placement below uses the outer size to keep the frame in view too.
    const QSize client = outerSize - kFrameAllowance;
    window->setMinimumSize(client);
    window->resize(client);
    window->move(OnScreen(screenPlace, outerSize));
}

}  // namespace vyk::uikit
