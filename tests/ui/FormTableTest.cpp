#include "uikit/FormTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vyk::test {
namespace {

// A form with a panel, a caption, a button and a check box inside it, and texts it keeps.
struct Form : QWidget {
    QFrame* Panel = nullptr;
    QLabel* Caption = nullptr;
    QPushButton* Button = nullptr;
    QCheckBox* Box = nullptr;
    QLabel* Outside = nullptr;
    QString kept;
    std::string keptBytes;
};

const uikit::FormControl<Form> kControls[] = {
    {&Form::Panel, uikit::ControlMake::Panel, nullptr, {10, 20, 200, 100}},
    {&Form::Caption,
     uikit::ControlMake::Label,
     "Caption",
     {5, 6, 60, 16},
     uikit::kAnchorTopLeft,
     Qt::AlignRight,
     &Form::Panel},
    {&Form::Button,
     uikit::ControlMake::Button,
     "Button",
     {70, 6, 65, 32},
     uikit::kAnchorTopLeft,
     Qt::AlignLeft,
     &Form::Panel},
    {&Form::Box,
     uikit::ControlMake::CheckBox,
     "Box",
     {140, 6, 16, 17},
     uikit::kAnchorTopLeft,
     Qt::AlignLeft,
     &Form::Panel},
    {&Form::Outside, uikit::ControlMake::Value, nullptr, {10, 130, 50, 16}},
};
const uikit::FormText<Form> kTexts[] = {{&Form::kept, "Kept"}, {&Form::keptBytes, "KeptBytes"}};

TEST(FormTableTest, ARowWithAParentIsMadeAndPlacedInThatParentInTheTablesOrder) {
    Form form;
    uikit::FormLayout layout(&form, {300, 200});
    MakeForm<Form>(form, layout, kControls);
    EXPECT_EQ(form.Panel->parentWidget(), &form);
    EXPECT_EQ(form.Outside->parentWidget(), &form);
    EXPECT_EQ(form.Caption->parentWidget(), form.Panel);
    EXPECT_EQ(form.Panel->children().indexOf(form.Caption), 0);
    EXPECT_EQ(form.Panel->children().indexOf(form.Button), 1);
    EXPECT_EQ(form.Panel->children().indexOf(form.Box), 2);
    // A check box's caption is one of the few in the window's small font.
    EXPECT_EQ(form.Box->font(), uikit::WindowFont());
    EXPECT_NE(form.Box->font(), form.Button->font());
    // The place is the panel's own: unmoved by the panel's place on the form.
    EXPECT_EQ(form.Button->geometry(), QRect(70, 6, 65, 32));
    EXPECT_EQ(form.Outside->palette().color(QPalette::WindowText), uikit::kValueColour);
}

TEST(FormTableTest, TextsGoToTheControlsWithAKeyAndToTheKeptTextsOfBothKinds) {
    Form form;
    uikit::FormLayout layout(&form, {300, 200});
    MakeForm<Form>(form, layout, kControls);
    form.Outside->setText("--");
    ApplyFormTexts<Form>(form, kControls, kTexts, [](const char* key) { return QString("%1 ä").arg(key); });
    EXPECT_EQ(form.Caption->text(), "Caption ä");
    EXPECT_EQ(form.Button->text(), "Button ä");
    EXPECT_EQ(form.Box->text(), "Box ä");
    EXPECT_EQ(form.Outside->text(), "--");
    EXPECT_EQ(form.kept, "Kept ä");
    EXPECT_EQ(form.keptBytes, "KeptBytes \xC3\xA4");
}

}  // namespace
}  // namespace vyk::test
