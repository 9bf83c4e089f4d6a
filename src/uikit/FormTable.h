#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <variant>

#include "uikit/Controls.h"
#include "uikit/FormLayout.h"

namespace vyk {

// How a control of a form comes to be: made here as a label, an entry or a button, or made
// elsewhere (by the window's base, with behaviour of its own) and only placed here.
enum class ControlMake { Label, Entry, ReadOnlyEntry, Button, MadeElsewhere };

// A control of a window's form, described once: the member that holds it, how it is made, the
// key of its text in the window's language section (none: its text is not the language's), its
// place on the form as designed and the edges it follows.
template <typename Form>
struct FormControl {
    std::variant<QLabel * Form::*, QLineEdit * Form::*, QPushButton * Form::*> member;
    ControlMake make = ControlMake::Label;
    const char* textKey = nullptr;
    QRect place;
    int anchors = kAnchorTopLeft;
    Qt::Alignment alignment = Qt::AlignLeft;  // of a label's text
};

// A text of the window's language section that the window keeps for later (messages, captions
// that change with the state).
template <typename Form>
struct FormText {
    QString Form::*member;
    const char* key;
};

// Makes the controls in the order of the table, in `form`, and places them.
template <typename Form>
void MakeForm(Form& form, FormLayout& layout, std::span<const FormControl<Form>> controls) {
    for (const FormControl<Form>& c : controls) {
        QWidget* made = std::visit(
            [&](auto member) -> QWidget* {
                auto& slot = form.*member;
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
                if constexpr (std::is_same_v<Control, QLabel>) {
                    if (c.make == ControlMake::Label)
                        slot = NewLabel(&form, c.alignment);
                } else if constexpr (std::is_same_v<Control, QLineEdit>) {
                    if (c.make == ControlMake::Entry)
                        slot = NewEntry(&form);
                    else if (c.make == ControlMake::ReadOnlyEntry)
                        slot = NewReadOnlyEntry(&form);
                } else if (c.make == ControlMake::Button) {
                    slot = new QPushButton(&form);
                }
                return slot;
            },
            c.member);
        layout.Place(made, c.place, c.anchors);
    }
}

// Puts the language's texts on the controls that have one and into the kept texts; text(key)
// gives the text of a key of the window's section.
template <typename Form>
void ApplyFormTexts(Form& form, std::span<const FormControl<Form>> controls,
                    std::span<const FormText<Form>> texts, const std::function<QString(const char*)>& text) {
    for (const FormControl<Form>& c : controls)
        if (c.textKey)
            std::visit(
                [&](auto member) {
                    if constexpr (!std::is_same_v<decltype(member), QLineEdit * Form::*>)
                        (form.*member)->setText(text(c.textKey));
                },
                c.member);
    for (const FormText<Form>& t : texts)
        form.*t.member = text(t.key);
}

}  // namespace vyk
