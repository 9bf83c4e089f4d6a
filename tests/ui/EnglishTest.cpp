#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <optional>

#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "support/FontChoice.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "uikit/ExperimentWindow.h"
#include "walk1d/TF_10.h"

namespace vyk::test {
namespace {

// The controls of a window itself, not of the windows it owns.
template <typename Control>
QList<Control*> ControlsOf(QWidget* window) {
    QList<Control*> controls;
    for (Control* control : window->findChildren<Control*>())
        if (control->window() == window)
            controls << control;
    return controls;
}

// Every text a window shows: its caption, the captions of its labels and buttons, its hints;
// for the main window its menu captions.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : ControlsOf<QLabel>(window))
        texts << label->text();
    for (const QAbstractButton* button : ControlsOf<QAbstractButton>(window))
        texts << button->text();
    for (const QWidget* widget : ControlsOf<QWidget>(window))
        texts << widget->toolTip();
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (const QAction* item : main->menuBar()->actions())
            texts << item->text();
    texts.removeAll(QString());
    return texts;
}

class EnglishTest : public ProgramFixture {
  protected:
    void SetUp() override {
        AddShippedEnglishFile();
        StartQuietly();
    }
    // The main window, then the experiment windows that exist.
    std::vector<QWidget*> Windows() const {
        std::vector<QWidget*> windows{main.get()};
        for (uikit::ExperimentWindow* window : main->ExperimentWindows())
            if (window)
                windows.push_back(window);
        return windows;
    }
    // The German texts that English replaces (all but "Start", "R", "1.0" and the like).
    QStringList GermanOnly() const {
        const core::IniFile german(folder.File("0_De-de.lng").toStdString());
        const core::IniFile english(folder.File("1_En-gb.lng").toStdString());
        QStringList germanOnly;
        for (const core::LangSection& section : core::GermanSections())
            for (const core::LangText& text : section.texts) {
                const std::string value = german.ReadString(section.name, text.key, "");
                if (value != english.ReadString(section.name, text.key, ""))
                    germanOnly << QString::fromStdString(core::DecodeLangEscapes(value));
            }
        return germanOnly;
    }
};

TEST_F(EnglishTest, SwitchingToEnglishChangesEveryWindowsTexts) {
    const std::vector<QWidget*> windows = Windows();
    std::vector<QStringList> german;
    for (QWidget* window : windows)
        german.push_back(ShownTexts(window));
    ChooseLanguage("English");
    const QStringList germanOnly = GermanOnly();
    for (size_t i = 0; i < windows.size(); ++i) {
        const QStringList english = ShownTexts(windows[i]);
        int replaced = 0;
        for (const QString& text : german[i]) {
            if (!germanOnly.contains(text))
                continue;  // not a language text, or the same in English
            ++replaced;
            EXPECT_FALSE(english.contains(text)) << "still German: " << text.toStdString();
        }
        EXPECT_GE(replaced, 3) << windows[i]->windowTitle().toStdString();
    }
    EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
    EXPECT_EQ(walk1d::F_10->windowTitle(), "1.0: 1D random walk");
    // Texts kept for later use change too.
    walk1d::F_10->ShowAndRaise();
    Window10().Go();
    EXPECT_EQ(platform->informations, QStringList{"Please enter a number of steps."});
}

// Entries, buttons and lists, which a caption must not run into.
bool IsInputOrList(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

// Labels lie inside their window and do not run into the entries, buttons and lists of their
// row; a button's caption, wrapped where the button wraps it, fits its width in at most two lines.
void ExpectCaptionsFit(QWidget* window) {
    const std::string name = window->windowTitle().toStdString();
    const QList<QWidget*> controls = ControlsOf<QWidget>(window);
    for (const QLabel* label : ControlsOf<QLabel>(window)) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect place(label->mapTo(window, QPoint()), label->size());
        EXPECT_TRUE(window->rect().contains(place)) << name << ": " << label->text().toStdString();
        const int row = label->geometry().center().y();
        for (const QWidget* other : controls)
            if (other->isVisible() && other->parent() == label->parent() && IsInputOrList(other) &&
                other->y() <= row && row <= other->geometry().bottom()) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << name << ": " << label->text().toStdString() << " runs into "
                    << other->metaObject()->className();
            }
    }
    for (const QAbstractButton* button : ControlsOf<QAbstractButton>(window)) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const QRect room = button->rect().adjusted(3, 1, -3, -1);
        const QFontMetrics metrics = button->fontMetrics();
        const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        EXPECT_LE(needed.width(), room.width()) << name << ": " << button->text().toStdString();
        // Lines follow at the font's line spacing, which the whole pixels of its height round.
        const qreal lines = needed.height() / QFontMetricsF(button->font()).lineSpacing();
        EXPECT_LE(qRound(lines), 2) << name << ": " << button->text().toStdString();
    }
}

// With each family the program may pick, chosen before the windows are made.
class EnglishCaptionTest : public EnglishTest, public testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        if (!FontInstalled(GetParam()))
            GTEST_SKIP() << GetParam() << " is not installed";
        font_.emplace(GetParam());
        EnglishTest::SetUp();
    }
    void TearDown() override {
        main.reset();
        font_.reset();
    }

  private:
    std::optional<ScopedProgramFont> font_;
};

TEST_P(EnglishCaptionTest, EveryCaptionFitsItsControlInBothLanguages) {
    main->show();
    for (uikit::ExperimentWindow* window : main->ExperimentWindows())
        if (window)
            window->ShowAndRaise();
    for (const QString language : {"Deutsch", "English"}) {
        ChooseLanguage(language);
        for (QWidget* window : Windows())
            ExpectCaptionsFit(window);
        // The menu bar's last item ends inside the window.
        const QMenuBar* bar = main->menuBar();
        EXPECT_LE(bar->actionGeometry(bar->actions().last()).right(), bar->width()) << language.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, EnglishCaptionTest, testing::ValuesIn(FontChoices()),
                         [](const auto& info) { return FontChoiceName(info.param); });

}  // namespace
}  // namespace vyk::test
