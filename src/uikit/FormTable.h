#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "uikit/Controls.h"
#include "uikit/CopyButton.h"
#include "uikit/FormLayout.h"

namespace vyk::uikit {

// How a control of a form comes to be: made here as one of the kinds of Controls.h (Value: a
// label that shows a result, Choice: a combo box, Copy: the copy button, CheckBox: a check box in
// the window's small font), or made elsewhere (by
// the window's base, with behaviour of its own) and only placed here.
enum class ControlMake {
    Label,
    Entry,
    ReadOnlyEntry,
    Button,
    MadeElsewhere,
    Value,
    Panel,
    Choice,
    Radio,
    Copy,
    CheckBox
};

// The widget a control is made in: the form itself (none given) or a panel or column that a
// member holds, made before it.
template <typename Form>
using FormParent = std::variant<std::nullptr_t, QWidget * Form::*, QFrame * Form::*>;

// A control of a window's form, described once: the member that holds it, how it is made, the
// key of its text in the window's language section (none: its text is not the language's), its
// place on its parent as designed and the edges it follows.
template <typename Form>
struct FormControl {
    std::variant<QLabel * Form::*, QLineEdit * Form::*, QPushButton * Form::*, QFrame * Form::*,
                 QComboBox * Form::*, QRadioButton * Form::*, CopyButton * Form::*, QCheckBox * Form::*>
        member;
    ControlMake make = ControlMake::Label;
    const char* textKey = nullptr;
    QRect place;
    int anchors = kAnchorTopLeft;
    Qt::Alignment alignment = Qt::AlignLeft;  // of a label's text
    FormParent<Form> parent = nullptr;
};

// A text of the window's language section that the window keeps for later (messages, captions
// that change with the state, headings of its files).
template <typename Form>
struct FormText {
    std::variant<QString Form::*, std::string Form::*> member;
    const char* key;
};

// Whether a control made as `make` takes its name from a caption beside it in the table.
inline bool NamedByCaption(ControlMake make) {
    return make == ControlMake::Entry || make == ControlMake::ReadOnlyEntry || make == ControlMake::Choice;
}

// Makes the controls in the order of the table, which is their order on top of each other and
// the default order of the tab key, and places them. A caption names the control it stands
// beside in the table, for assistive technology (a screen reader says the caption, not "edit"):
// a label before an entry or a choice, or after a check box that has no text of its own.
template <typename Form>
void MakeForm(Form& form, FormLayout& layout, std::span<const FormControl<Form>> controls) {
    QWidget* before = nullptr;
    ControlMake beforeMake = ControlMake::MadeElsewhere;
    for (const FormControl<Form>& c : controls) {
        QWidget* parent = std::visit(
            [&](auto member) -> QWidget* {
                if constexpr (std::is_same_v<decltype(member), std::nullptr_t>)
                    return &form;
                else
                    return form.*member;
            },
            c.parent);
        QWidget* made = std::visit(
            [&](auto member) -> QWidget* {
                auto& slot = form.*member;
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
                if constexpr (std::is_same_v<Control, QLabel>) {
                    if (c.make == ControlMake::Label)
                        slot = NewLabel(parent, c.alignment);
                    else if (c.make == ControlMake::Value)
                        slot = NewValueLabel(parent);
                } else if constexpr (std::is_same_v<Control, QLineEdit>) {
                    if (c.make == ControlMake::Entry)
                        slot = NewEntry(parent);
                    else if (c.make == ControlMake::ReadOnlyEntry)
                        slot = NewReadOnlyEntry(parent);
                } else if constexpr (std::is_same_v<Control, QFrame>) {
                    if (c.make == ControlMake::Panel)
                        slot = NewPanel(parent);
                } else if constexpr (std::is_same_v<Control, QComboBox>) {
                    if (c.make == ControlMake::Choice)
                        slot = NewChoice(parent);
                } else if constexpr (std::is_same_v<Control, QRadioButton>) {
                    if (c.make == ControlMake::Radio)
                        slot = NewRadioButton(parent);
                } else if constexpr (std::is_same_v<Control, CopyButton>) {
                    if (c.make == ControlMake::Copy)
                        slot = new CopyButton(parent);
                } else if constexpr (std::is_same_v<Control, QCheckBox>) {
                    if (c.make == ControlMake::CheckBox) {
                        slot = new QCheckBox(parent);
                        slot->setFont(WindowFont());
                    }
                } else if (c.make == ControlMake::Button) {
                    slot = NewButton(parent);
                }
                // A control made elsewhere joins the panel or column the table puts it in, at its
                // turn in the order.
                if (c.make == ControlMake::MadeElsewhere && slot->parentWidget() != parent)
                    slot->setParent(parent);
                return slot;
            },
            c.member);
        layout.Place(made, c.place, c.anchors);
        if (beforeMake == ControlMake::Label && NamedByCaption(c.make))
            static_cast<QLabel*>(before)->setBuddy(made);
        else if (beforeMake == ControlMake::CheckBox && c.make == ControlMake::Label)
            static_cast<QLabel*>(made)->setBuddy(before);
        before = made;
        beforeMake = c.make;
    }
}

// Puts the language's texts into the kept texts of `form` (a window, or a struct of texts that
// it hands on); text(key) gives the text of a key of the window's section.
template <typename Form>
void ApplyKeptTexts(Form& form, std::span<const FormText<Form>> texts,
                    const std::function<QString(const char*)>& text) {
    for (const FormText<Form>& t : texts)
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), std::string Form::*>)
                    form.*member = text(t.key).toStdString();
                else
                    form.*member = text(t.key);
            },
            t.member);
}

// Puts the language's texts on the controls that have one and into the kept texts.
template <typename Form>
void ApplyFormTexts(Form& form, std::span<const FormControl<Form>> controls,
                    std::span<const FormText<Form>> texts, const std::function<QString(const char*)>& text) {
    for (const FormControl<Form>& c : controls)
        if (c.textKey)
            std::visit(
                [&](auto member) {
                    using Member = decltype(member);
                    if constexpr (!std::is_same_v<Member, QLineEdit * Form::*> &&
                                  !std::is_same_v<Member, QFrame * Form::*> &&
                                  !std::is_same_v<Member, QComboBox * Form::*>)
                        (form.*member)->setText(text(c.textKey));
                },
                c.member);
    ApplyKeptTexts(form, texts, text);
}

}  // namespace vyk::uikit
