// Window 2.2 keeps a student's data whatever the language, the click or the other copy of the
// program: data files of every known language, questions before unsaved points go, bounded
// loading, one owner of the temp file, and nothing appended to a file that does not read back.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <string>

#include "chart/ChartCustomization.h"
#include "chart/ChartExportDialog.h"
#include "chart/ChartInteraction.h"
#include "scaling/TF_22.h"
#include "scalingcore/TempFile.h"
#include "shell/TF_Main.h"
#include "support/FileSizeLimit.h"
#include "support/ModalDialogs.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"
#include "uikit/CopyButton.h"

namespace vyk::test {
namespace {

// The two languages share the first heading and differ in the others, so a file's language shows
// in its second line.
const scalingcore::FileTexts kGerman{"Dimension:", "Schritte", "rms-Verschiebung"};
const scalingcore::FileTexts kEnglish{"Dimension:", "Steps", "rms-displacement"};
const QString kMsg03 = "Das Datenfile ist beschädigt.";
const QString kMsg05 =
    "Es sind nicht gespeicherte Daten vorhanden?\n\rSollen sie angezeigt werden ([Nein] löscht die Daten)?";
const QString kMsg06 = "Letzte Daten sind noch nicht gespeichert.\n\rSollen sie jetzt gespeichert werden?";
const QString kInUse =
    "Ein anderes VYK in diesem Ordner verwendet die Datei der Datenpunkte (~VYKtmp.dat).\n"
    "Dieses Fenster lässt sie unberührt: Start und Reset sind gesperrt; Laden und Speichern "
    "anderer Dateien gehen.";

// Builds the exact bytes of a data file: point i has 10 * i steps and an rms of 3 * i, so two
// points give 10 with 3 and 20 with 6. Zero points give the headings alone. The tests use it both
// as input and as the expected content of the temp file.
QByteArray DataFile(const scalingcore::FileTexts& texts, int32_t dimension, int points,
                    const char* lineEnd = "\r\n") {
    std::string text = texts.outfileTxt0 + "\t" + std::to_string(dimension) + lineEnd + texts.outfileTxt1 +
                       "\t" + texts.outfileTxt2 + lineEnd;
    for (int i = 1; i <= points; ++i) {
        std::string line = scalingcore::DataLineText(10 * i, 3.0L * i);
        // DataLineText ends its line with two characters, CR and LF; they are cut off to make room
        // for the wanted line end.
        line.resize(line.size() - 2);
        text += line + lineEnd;
    }
    return QByteArray::fromStdString(text);
}

class Window22DataTest : public ProgramFixture {
  protected:
    void StartAndShow() {
        StartQuietly();
        Show();
    }
    void Show() {
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        // A fixed generator state makes the random walks repeatable. It is set after the showing,
        // together with the inputs, so the showing itself still works with the inputs from before.
        shell::F_Main->Generator().SetState(314159);
        Window22().SetWalksPerPoint("5");
        Window22().SetMaxSteps("100");
    }
    void RunPoints(int points) { Window22().RunPoints(points); }
    void Load(const QString& name) {
        platform->fileAnswers = {folder.File(name)};
        Window22().Load();
    }
    QByteArray TempFile() const { return folder.Read("~VYKtmp.dat"); }
};

TEST_F(Window22DataTest, DataFilesOfEveryKnownLanguageLoadAndOthersAreRefused) {
    AddShippedEnglishFile();
    // A translation beside the program, with headings of its own that hold blanks.
    const scalingcore::FileTexts french{"Dimension :", "Nombre de pas", "deplacement-rms"};
    folder.Write("2_Fr-fr.lng",
                 "[F_Main]\r\nLanguage=Francais\r\n[F22]\r\nOutfileTxt[0]=Dimension :\r\n"
                 "OutfileTxt[1]=Nombre de pas\r\nOutfileTxt[2]=deplacement-rms\r\n");
    struct Case {
        const char* language;         // of the interface
        scalingcore::FileTexts file;  // of the file's headings
        bool loads;
    };
    // Files in the interface's language, in another known one, and in none. The last two match a
    // known language in one heading, "Dimension:" or "Steps", which is not enough.
    const Case cases[] = {
        {"Deutsch", kEnglish, true},
        {"English", kGerman, true},
        {"English", french, true},
        {"Francais", french, true},
        {"Francais", kEnglish, true},
        {"Deutsch", {"Dimension:", "Pasos", "rms"}, false},
        {"English", {"Dimensión:", "Steps", "rms"}, false},
    };
    StartAndShow();
    for (const Case& c : cases) {
        ChooseLanguage(c.language);
        folder.Write("in.dat", DataFile(c.file, 2, 3));
        // A German temp file of dimension 3 without points is laid down before each load, so a
        // load shows as dimension 2 with three points and a refusal as the file unchanged.
        scalingcore::WriteTempHeader(folder.File("~VYKtmp.dat").toStdString(), 3, kGerman);
        platform->informations.clear();
        Load("in.dat");
        if (c.loads) {
            EXPECT_TRUE(platform->informations.isEmpty()) << c.language << " " << c.file.outfileTxt1;
            EXPECT_EQ(Window22().PointsText(), "3");
            // New headings are written in the active language.
            const std::string language = c.language;
            const scalingcore::FileTexts active = language == "English"    ? kEnglish
                                                  : language == "Francais" ? french
                                                                           : kGerman;
            EXPECT_EQ(TempFile(), DataFile(active, 2, 3));
        } else {
            EXPECT_EQ(platform->informations.size(), 1) << c.file.outfileTxt1;
            EXPECT_EQ(TempFile(), DataFile(kGerman, 3, 0));
        }
    }
}

TEST_F(Window22DataTest, CopyAndSaveAfterAChangeOfLanguage) {
    AddShippedEnglishFile();
    StartAndShow();
    RunPoints(2);
    const QByteArray german = TempFile();
    ASSERT_TRUE(german.startsWith("Dimension:\t3\r\nSchritte\t"));
    ChooseLanguage("English");
    Window22().Copy();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_TRUE(platform->clipboard.startsWith("lambda\t")) << platform->clipboard.toStdString();
    // The copy keeps the German headings the temp file was begun with, though the interface is now
    // English.
    EXPECT_TRUE(platform->clipboard.contains("Schritte\trms-Verschiebung\n"));
    EXPECT_EQ(platform->clipboard.count('\n'), 2 + 2 + 2 + 3);
    // Saved, the data take the headings of the active language; loaded again, the same points.
    platform->fileAnswers = {folder.File("saved.dat")};
    Window22().Save();
    QByteArray english = german;
    english.replace("Schritte\trms-Verschiebung", "Steps\trms-displacement");
    EXPECT_EQ(folder.Read("saved.dat"), english);
    ChooseLanguage("Deutsch");
    Load("saved.dat");
    EXPECT_EQ(TempFile(), german);
}

TEST_F(Window22DataTest, LoadOverUnsavedPointsAsksSaveGoOnOrCancel) {
    struct Case {
        uikit::Platform::Answer answer;
        QString saveAs;  // the save dialog's answer; empty cancels it
        bool loaded;
    };
    // Yes loads if the save goes through; a cancelled save cancels the load too, so the unsaved
    // points stay. No drops them without saving, Cancel keeps them.
    const Case cases[] = {{uikit::Platform::Answer::Yes, "first.dat", true},
                          {uikit::Platform::Answer::Yes, "", false},
                          {uikit::Platform::Answer::No, "", true},
                          {uikit::Platform::Answer::Cancel, "", false}};
    StartAndShow();
    folder.Write("in.dat", DataFile(kGerman, 2, 4));
    for (const Case& c : cases) {
        // The unsaved points of the case before may go.
        platform->yesNoAnswers = {true};
        Window22().Reset();
        platform->yesNoAnswers.clear();
        RunPoints(2);
        const QByteArray unsaved = TempFile();
        platform->questions.clear();
        platform->yesNoCancelAnswers = {c.answer};
        // The answers are used in order: the file to load is chosen first, and the name to save
        // under is asked for after the Yes.
        platform->fileAnswers = {folder.File("in.dat")};
        if (!c.saveAs.isEmpty())
            platform->fileAnswers.push_back(folder.File(c.saveAs));
        Window22().Load();
        EXPECT_EQ(platform->questions, QStringList{kMsg06});
        EXPECT_EQ(TempFile(), c.loaded ? DataFile(kGerman, 2, 4) : unsaved);
        EXPECT_EQ(Window22().PointsText(), c.loaded ? "4" : "2");
        if (!c.saveAs.isEmpty()) {
            EXPECT_EQ(folder.Read(c.saveAs), unsaved);
        }
    }
    // A damaged file costs no question.
    RunPoints(1);
    platform->questions.clear();
    // The point just made is unsaved, so a sound file would raise the question. The file is read
    // before the user is asked, and the x in its third line ends the load.
    folder.Write("bad.dat", "Dimension:\t2\r\nSchritte\trms\r\nx\t1\r\n");
    Load("bad.dat");
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(platform->informations.back(), kMsg03 + "\nDatei \"" + folder.File("bad.dat") +
                                                 "\", Zeile 3: die Schrittzahl ist keine ganze Zahl");
}

TEST_F(Window22DataTest, AMillionLinesLoadTheFirstFullDataSetAndSaySo) {
    StartAndShow();
    folder.Write("large.dat", DataFile(kGerman, 2, 1000000));
    Load("large.dat");
    // The data set takes 49 999 points; the other 950 001 lines are left out. The file of exactly
    // 49 999 points below tests the limit from the other side.
    EXPECT_EQ(Window22().PointsText(), "49999");
    EXPECT_EQ(platform->informations,
              QStringList{"Nur die ersten 49 999 Datenpunkte wurden geladen.\nDatei \"" +
                          folder.File("large.dat") + "\""});
    // The temp file holds exactly the points of the data set.
    EXPECT_EQ(TempFile(), DataFile(kGerman, 2, 49999));
    // A full data set says nothing.
    folder.Write("full.dat", DataFile(kGerman, 2, 49999));
    platform->informations.clear();
    Load("full.dat");
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(Window22DataTest, LineEndsOfCarriageReturnsAloneAreLineEnds) {
    StartAndShow();
    folder.Write("mac.dat", DataFile(kGerman, 4, 3, "\r"));
    Load("mac.dat");
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_EQ(TempFile(), DataFile(kGerman, 4, 3));
    // The temp file is read with the same tolerance: hidden and shown again, the window finds it,
    // and the Yes takes its five points over.
    folder.Write("~VYKtmp.dat", DataFile(kGerman, 4, 5, "\r"));
    scaling::F_22->hide();
    platform->yesNoAnswers = {true};
    Show();
    EXPECT_EQ(Window22().PointsText(), "5");
}

TEST_F(Window22DataTest, NothingIsAppendedToATempFileThatDoesNotReadBackWhole) {
    folder.Write("~VYKtmp.dat", DataFile(kGerman, 3, 1) + "x\r\n");
    platform->yesNoAnswers = {true};
    StartAndShow();
    platform->errors.clear();
    Window22().Go();
    EXPECT_TRUE(Window22().Stopped());
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].contains(folder.File("~VYKtmp.dat")))
        << platform->errors[0].toStdString();
    EXPECT_TRUE(platform->errors[0].contains("Zeile 4")) << platform->errors[0].toStdString();
    EXPECT_EQ(TempFile(), DataFile(kGerman, 3, 1) + "x\r\n");
}

// A crash while a point was appended left its line cut short: no point, and the next point takes
// its place on a line of its own.
TEST_F(Window22DataTest, ALastLineCutShortIsNoPointAndTheNextPointReplacesIt) {
    // Both tails lack the line end, and that marks them as incomplete: the first would otherwise
    // read as 20 steps and 2.0000, though some of its digits may be missing.
    for (const QByteArray tail : {"20\t 2.0000", "2"}) {
        folder.Write("~VYKtmp.dat", DataFile(kGerman, 3, 1) + tail);
        platform->yesNoAnswers = {true};
        StartAndShow();
        EXPECT_EQ(Window22().PointsText(), "1");
        platform->errors.clear();
        RunPoints(1);
        EXPECT_TRUE(platform->errors.isEmpty()) << tail.toStdString();
        ASSERT_EQ(Window22().PointsText(), "2");
        // The expected line is made from the point in memory, as its rms comes from a random walk;
        // the file must hold it directly after the first point, with nothing of the tail left.
        const std::string made = scalingcore::DataLineText(
            static_cast<int32_t>(Window22().Session().Data().Steps[2]), Window22().Session().Data().Rms[2]);
        EXPECT_EQ(TempFile(), DataFile(kGerman, 3, 1) + QByteArray::fromStdString(made));
        // Ends this program so that the next round starts afresh, with its temp file laid down
        // before the start.
        main.reset();
    }
}

TEST_F(Window22DataTest, ASecondCopyInTheFolderLeavesTheTempFileAlone) {
    const QByteArray others = DataFile(kGerman, 3, 7);
    folder.Write("~VYKtmp.dat", others);
    // The other copy holds the lock beside the temp file.
    QLockFile otherCopy(folder.File("~VYKtmp.dat.lock"));
    // The lock must be held before the window is shown, since that is when it settles who owns the
    // temp file.
    ASSERT_TRUE(otherCopy.tryLock(0));
    StartAndShow();
    EXPECT_EQ(platform->informations, QStringList{kInUse});
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(Window22().PointsText(), "0");
    EXPECT_FALSE(Window22().Session().OwnsTempFile());
    Window22().Go();
    Window22().Reset();
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(platform->informations.size(), 3);
    // Loading and saving other files work, in a data set of this copy's own.
    folder.Write("in.dat", DataFile(kGerman, 2, 4));
    Load("in.dat");
    EXPECT_EQ(Window22().PointsText(), "4");
    platform->fileAnswers = {folder.File("out.dat")};
    Window22().Save();
    EXPECT_EQ(folder.Read("out.dat"), DataFile(kGerman, 2, 4));
    // Not even a declined offer at the next showing or the end of the program deletes it.
    scaling::F_22->hide();
    Show();
    EXPECT_TRUE(platform->questions.isEmpty());
    main.reset();
    // The other copy's seven points are there byte for byte after loading, saving, a second
    // showing and the end of the program.
    EXPECT_EQ(TempFile(), others);
}

TEST_F(Window22DataTest, TheLockOfACopyThatIsGoneIsTakenOver) {
    // A lock file naming a process that no longer runs.
    folder.Write("~VYKtmp.dat.lock", "2147483000\nvyk\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // The lock file carries this machine's host name because QLockFile checks whether the process
    // still runs only for locks of its own host.
    StartAndShow();
    EXPECT_TRUE(Window22().Session().OwnsTempFile());
    EXPECT_TRUE(platform->informations.isEmpty());
    // A second lock object fails to take it, so the window really holds the lock and has not
    // merely ignored the old file.
    QLockFile other(folder.File("~VYKtmp.dat.lock"));
    EXPECT_FALSE(other.tryLock(0));
    RunPoints(1);
    EXPECT_EQ(Window22().PointsText(), "1");
}

TEST_F(Window22DataTest, TheYAxisHoldsEveryPointOfTheStepWidth) {
    StartAndShow();
    for (const int width : {1, 2, 25}) {
        // Points of another width begin a data set of their own.
        platform->yesNoAnswers = {true};
        Window22().SetStepWidth(QString::number(width));
        RunPoints(1);
        // The first look is the one of the showing, made for the maximum of 10^6 then; the reset
        // that a new width brings makes it for the maximum of 100 typed since.
        const double halfLogMax = width == 1 ? 3 : 1;
        // A walk of N steps of width w has an expected rms of w * sqrt(N), so the top is log(max)
        // / 2 + log(w). Width 1 with a maximum of 10^6 gives 3; width 25 with 100 gives 1 + 1.398
        // = 2.398, the logarithm of 250.
        EXPECT_DOUBLE_EQ(Window22().Chart()->yAxis->range().upper, halfLogMax + std::log10(width)) << width;
        for (int32_t i = 1; i <= Window22().Session().Data().PointCount; ++i)
            EXPECT_LE(Window22().Session().Data().LogRms[i], Window22().Chart()->yAxis->range().upper);
    }
}

TEST_F(Window22DataTest, AfterAMaximumBelowOneTheNextRunTakesItsOwnRange) {
    StartQuietly();
    // Written before the window is shown, which takes its inputs from there. A maximum of 0 has no
    // logarithm, and the y axis then ends at 1.
    shell::F_Main->IniFile->WriteInteger("F22", "n_schritte_max", 0);
    scaling::F_22->ShowAndRaise();
    EXPECT_EQ(Window22().Chart()->yAxis->range().upper, 1);
    Window22().SetMaxSteps("100");
    Window22().SetWalksPerPoint("5");
    RunPoints(1);
    // The logarithm of 100 is 2 for the steps and half of that for the rms. The y axis ended at 1
    // before the run too, so its limit alone would not show that the range was made anew.
    EXPECT_DOUBLE_EQ(Window22().Chart()->xAxis->range().upper, 2);
    EXPECT_DOUBLE_EQ(Window22().Chart()->yAxis->range().upper, 1);
}

TEST_F(Window22DataTest, TheResultLabelsShowTheirWholeNumbers) {
    // A hundred times the steps gives ten times the rms, so the exponent is 0.5 and the prefactor
    // 250.11326 / sqrt(100) = 25.011326, a number long enough to try the label's width.
    std::string text = scalingcore::TempHeaderText(3, kGerman) + scalingcore::DataLineText(100, 250.11326L) +
                       scalingcore::DataLineText(10000, 2501.1326L);
    folder.Write("~VYKtmp.dat", QByteArray::fromStdString(text));
    platform->yesNoAnswers = {true};
    StartAndShow();
    const QString prefactor = QString("25.011326").replace('.', QLocale::system().decimalPoint());
    ASSERT_EQ(Window22().PrefactorText(), prefactor);
    for (QLabel* label : {Window22().PrefactorLabel(), Window22().ExponentLabel()}) {
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        EXPECT_LE(label->geometry().right(), Window22().FitPanel()->contentsRect().right())
            << label->text().toStdString();
        EXPECT_GT(label->geometry().left(), Window22().FitStepLengthCaption()->geometry().right());
    }
}

TEST_F(Window22DataTest, ExportProposesAPrintableChartInAFolderThatExistsAndFoldersAreKept) {
    // A home folder without "Documents".
    QTemporaryDir home;
    // Both variables are changed before the program starts, as Qt finds the documents folder
    // through them on Linux.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    StartAndShow();
    chart::ChartInteraction& chart = *Window22().Customization()->Interaction();
    chart::ChartExportOptions proposed;
    AnswerNextDialog<chart::ChartExportDialog>([&](chart::ChartExportDialog& dialog) {
        proposed = dialog.Options();
        dialog.accept();
    });
    platform->fileAnswers = {folder.File("chart.png")};
    chart.Export();
    // Restored before the ASSERT below, which on failure would leave the test with the changed
    // environment in place for those that follow.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    ASSERT_EQ(platform->fileDialogs.size(), 1u);
    EXPECT_EQ(QDir(platform->fileDialogs[0].directory), QDir(home.path()));
    EXPECT_EQ(proposed.format, core::ChartFileFormat::Png);
    EXPECT_EQ(proposed.dotsPerInch, 150);
    EXPECT_GE(proposed.size.width(), 1600);
    const QSize own = Window22().Chart()->size();
    EXPECT_NEAR(proposed.size.height(), 1.0 * proposed.size.width() * own.height() / own.width(), 1);
    const QImage image(folder.File("chart.png"));
    EXPECT_EQ(image.size(), proposed.size);
    // QImage keeps whole dots per metre: 150 per inch are 5905.5 per metre, so the way back is not
    // exact.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 150, 0.5);
    // The chart's look is kept: its title grows with the picture instead of staying small.
    const double scale = 1.0 * image.width() / own.width();
    const QImage screen = Window22().Chart()->toPixmap(own.width(), own.height()).toImage();
    // Counts dark pixels in the top rows, where the title stands, as a measure of its size.
    const auto inkRows = [](const QImage& picture, int rows) {
        int ink = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += qGray(picture.pixel(x, y)) < 128;
        return ink;
    };
    // A title that grows with the picture covers about scale * scale times as many pixels. At a
    // scale of 2 that is four times the ink, and the test asks for more than twice; a title of
    // unchanged size would stay near once.
    EXPECT_GT(inkRows(image, static_cast<int>(40 * scale)), inkRows(screen, 40) * scale * scale / 2);

    // Load, Save and the next export open in the folder last used.
    Window22().Load();
    EXPECT_EQ(QDir(platform->fileDialogs.back().directory), QDir(folder.Path()));
    QDir(folder.Path()).mkdir("sets");
    folder.Write("sets/in.dat", DataFile(kGerman, 2, 3));
    Load("sets/in.dat");
    platform->fileAnswers = {};
    Window22().Save();
    EXPECT_EQ(QDir(platform->fileDialogs.back().directory), QDir(folder.File("sets")));
    // Neither an export rejected in its options nor one without a file name may change the kept
    // folder.
    AnswerNextDialog<chart::ChartExportDialog>([](chart::ChartExportDialog& dialog) { dialog.reject(); });
    chart.Export();
    platform->fileAnswers = {};
    AnswerNextDialog<chart::ChartExportDialog>([](chart::ChartExportDialog& dialog) { dialog.accept(); });
    chart.Export();
    EXPECT_EQ(QDir(platform->fileDialogs.back().directory), QDir(folder.File("sets")));
    // A kept folder that is gone gives way to the program folder.
    QDir(folder.File("sets")).removeRecursively();
    Window22().Load();
    EXPECT_EQ(QDir(platform->fileDialogs.back().directory), QDir(folder.Path()));
}

TEST_F(Window22DataTest, ASettingsWriteThatFailsOnShowingIsReportedAndTheDataAreOffered) {
    StartQuietly();
    // Shown once before, the window holds the temp file's lock.
    scaling::F_22->ShowAndRaise();
    scaling::F_22->hide();
    folder.Write("~VYKtmp.dat", DataFile(kGerman, 3, 6));
    platform->yesNoAnswers = {true};
    {
        // The block ends the limit's lifetime right after this showing, before the checks.
        const FileSizeLimit fullDisk(16);
        scaling::F_22->ShowAndRaise();
    }
    ASSERT_FALSE(platform->errors.isEmpty());
    EXPECT_TRUE(platform->errors[0].contains("VYK.ini")) << platform->errors[0].toStdString();
    EXPECT_EQ(platform->questions, QStringList{kMsg05});
    // All six points are there, so the failed settings write did not break off the showing.
    EXPECT_EQ(Window22().PointsText(), "6");
}

}  // namespace
}  // namespace vyk::test
