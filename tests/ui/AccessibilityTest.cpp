// What assistive technology (a screen reader through the accessibility bus) finds in every
// window: no control that takes input without a name, the entries and choices named by their
// captions in every language, and the charts and 2.1's picture named and described.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "chart/ChartPane.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "support/Window13Driver.h"
#include "support/Window21Driver.h"
#include "support/Window22Driver.h"
#include "uikit/ExperimentWindow.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk2d/TF_21.h"

namespace vyk::test {
namespace {

// The kinds of controls that take input.
bool TakesInput(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
            return true;
        default:
            return false;
    }
}

void Visit(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node || !node->isValid())
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        Visit(node->child(i), visit);
}

// The controls of the window's accessibility tree that take input and have no name.
QStringList Unnamed(QWidget* window) {
    QStringList unnamed;
    Visit(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* node) {
        if (TakesInput(node->role()) && !node->state().invisible &&
            node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString("%1 at %2,%3")
                           .arg(node->object() ? node->object()->metaObject()->className() : "?")
                           .arg(node->rect().x())
                           .arg(node->rect().y());
    });
    return unnamed;
}

QString NameOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString DescriptionOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

class AccessibilityTest : public ProgramFixture {
  protected:
    void SetUp() override {
        AddShippedEnglishFile();
        StartQuietly();
        main->show();
        for (uikit::ExperimentWindow* window : main->ExperimentWindows())
            window->ShowAndRaise();
    }
    // Each entry or choice with the caption that stands before it.
    std::vector<std::pair<QWidget*, QLabel*>> CaptionedControls() {
        return {{Window12().StepsEntry(), Window12().StepsCaption()},
                {Window12().MeansEntry(), Window12().MeansCaption()},
                {Window13().WidthEntry(), Window13().WidthCaption()},
                {Window13().RandomLengthBox(), Window13().MaxLabel()},
                {Window21().PointsEntry(), Window21().PointsCaption()},
                {Window21().DelayEntry(), Window21().DelayCaption()},
                {Window22().WalksPerPointEntry(), Window22().WalksPerPointCaption()},
                {Window22().ModelChoice(), Window22().ModelCaption()}};
    }
};

TEST_F(AccessibilityTest, NoControlThatTakesInputIsWithoutANameInEitherLanguage) {
    for (const QString language : {"Deutsch", "English"}) {
        ChooseLanguage(language);
        std::vector<QWidget*> windows{main.get()};
        for (uikit::ExperimentWindow* window : main->ExperimentWindows())
            windows.push_back(window);
        for (QWidget* window : windows)
            EXPECT_EQ(Unnamed(window), QStringList())
                << window->windowTitle().toStdString() << " in " << language.toStdString();
    }
}

TEST_F(AccessibilityTest, EntriesAndChoicesAreNamedByTheirCaptionsAlsoAfterAChangeOfLanguage) {
    for (const QString language : {"English", "Deutsch"}) {
        ChooseLanguage(language);
        for (const auto& [control, caption] : CaptionedControls()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
            // The caption labels its control; a choice on this desktop names itself by its
            // chosen item, and a screen reader reads its caption through that relation.
            QList<QObject*> labels;
            for (const auto& [label, relation] : node->relations(QAccessible::Label))
                labels << label->object();
            EXPECT_TRUE(labels.contains(caption)) << caption->text().toStdString();
            if (node->role() != QAccessible::ComboBox) {
                EXPECT_EQ(NameOf(control), caption->text().simplified()) << language.toStdString();
            }
        }
    }
    // A caption of two lines is one name.
    EXPECT_EQ(NameOf(Window22().WalksPerPointEntry()), "Irrflüge pro Mittelwert:");
}

TEST_F(AccessibilityTest, ChartsAndThePictureOfTheWalkHaveANameAndADescription) {
    const auto expectNamed = [](QWidget* widget, const char* what) {
        EXPECT_FALSE(NameOf(widget).isEmpty()) << what;
        EXPECT_FALSE(DescriptionOf(widget).isEmpty()) << what;
    };
    for (const QString language : {"Deutsch", "English"}) {
        ChooseLanguage(language);
        expectNamed(Window10().Chart()->Pane()->Plot(), "1.0");
        expectNamed(Window11().Chart()->Pane()->Plot(), "1.1");
        expectNamed(Window12().Chart()->Pane()->Plot(), "1.2");
        expectNamed(Window13().Chart()->Pane()->Plot(), "1.3");
        expectNamed(Window21().DrawingArea(), "2.1");
        expectNamed(Window22().Chart(), "2.2");
    }
    EXPECT_EQ(NameOf(Window21().DrawingArea()), "Picture of the walk");
    EXPECT_EQ(NameOf(Window22().Chart()), "Einstein-Smoluchowski fit");
}

}  // namespace
}  // namespace vyk::test
