/*
 * Runs the built program as a child process and judges it as a calling script would: by exit
 * status, standard output, standard error and the files it leaves. Vyk() runs a copy of the
 * program in the fixture's folder to its end and returns what it said; tests that send signals or
 * need a shell start the process member themselves. Some results are compared with the same
 * simulation code called inside the test. The language files and VYK.ini in the folder decide the
 * language of the messages, so they have to be written before the run.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

#include "batch/BatchCommand.h"
#include "core/Numbers.h"
#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/TempFile.h"
#include "support/ChartTextBoxes.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"

namespace vyk::test {
namespace {

// These have to equal the texts the program writes without a language file: the file check accepts
// headings by them, and the full-disk test computes its byte limit from their length.
const scalingcore::FileTexts kGermanTexts{"Dimension:", "Schritte", "rms-Verschiebung"};
const scalingcore::KnownHeadings kBothLanguages{kGermanTexts, scalingcore::ShippedEnglishHeadings()};

// Vyk() leaves the status at -1 for a run that crashed or was killed by a signal, so such a run
// cannot pass for one that exited with a status of its own.
struct Outcome {
    int status = -1;
    QByteArray out, err;
};

// The built program, copied into the test's folder as into a folder of its own, and run there
// without a display: the folder is its program folder, whose language it speaks (German when
// the folder holds no language file).
class BatchTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(QFile::copy(VYK_EXECUTABLE, program));
        // The copy can be started only with the execute permission of the original.
        ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(VYK_EXECUTABLE)));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed so that a run does not depend on the desktop the tests are started from; a test
        // that wants a platform puts QT_QPA_PLATFORM back itself.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        // Relative names after --output and --chart therefore lead into the test's folder.
        process.setWorkingDirectory(folder.File("."));
    }
    // The program folder of a user who chose English in the language menu.
    void UseEnglish() {
        // Both parts are needed: the ini file chooses language 1, and the language file supplies
        // its texts. The program reads them at its start, so a test can call this between two runs
        // to switch from German to English.
        AddShippedEnglishFile();
        folder.Write("VYK.ini", "[F_Main]\r\nLanguage=1\r\n");
    }
    // Waits for the end of the run and splits what it wrote into the two streams. A timeout fails
    // the test but neither stops the process nor returns early, so a caller that goes on to
    // another run has to end the old one first.
    Outcome Vyk(const QStringList& arguments, int waitMs = 120000) {
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(waitMs)) << arguments.join(' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }
    // Only the output and the thread count vary, which makes the files of different calls
    // comparable. Tests that repeat these walks in their own process pass the same numbers by hand
    // (dimension 1, width 50, 30 walks, maximum 1000000, seed 4711), so a change here has to be
    // made there too.
    static QStringList Scaling(const QString& output, int threads) {
        return {"--batch",  "scaling", "--dimension", "1",
                "--width",  "50",      "--walks",     "30",
                "--max",    "1000000", "--points",    "6",
                "--seed",   "4711",    "--threads",   QString::number(threads),
                "--output", output};
    }
    QProcess process;
    // The folder belongs to the base class and so exists before this member is initialised.
    const QString program = folder.File("vyk");
};

TEST_F(BatchTest, OneSeedGivesTheSameBytesForAnyThreadCount) {
    std::vector<Outcome> runs;
    std::vector<QByteArray> files;
    // Three threads do not divide the six points as one or two do, so a result that depended on
    // which thread took which point would show up as a difference from the first file.
    for (int threads : {1, 2, 3}) {
        const QString name = QString("t%1.dat").arg(threads);
        runs.push_back(Vyk(Scaling(name, threads)));
        ASSERT_EQ(runs.back().status, 0) << runs.back().err.toStdString();
        files.push_back(folder.Read(name));
    }
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(files[i], files[0]);
        EXPECT_EQ(runs[i].out, runs[0].out);
    }
    // Two heading lines and one line for each of the six points.
    EXPECT_EQ(files[0].count('\n'), 2 + 6);
    const QList<QByteArray> lines = runs[0].out.split('\n');
    // Five lines that each end in a newline give six parts, the last of them empty.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("prefactor\t"));
    EXPECT_EQ(lines[0].split('\t').size(), 3);
    EXPECT_TRUE(lines[1].startsWith("exponent\t"));
    EXPECT_EQ(lines[2], "points\t6");
    EXPECT_EQ(lines[3], "seed\t4711");
    // Walks of 10^6 steps of width 50 on a line reach 65536 and are discarded: said after the fit,
    // and on standard error before the run.
    const QByteArray farWalks = "Weite Irrflüge werden verworfen (Koordinate ab 65536): Werte unzuverlässig";
    EXPECT_EQ(lines[4], "warning\t" + farWalks);
    EXPECT_TRUE(runs[0].err.contains(farWalks));
}

// A fit of one point has no line: the design's values, as the window shows them. --fit-from
// takes another least N and says so; it is checked as every number is.
TEST_F(BatchTest, OnePointGivesTheDesignsValuesAndFitFromNamesItself) {
    // Different seeds give different walks, yet the same three lines are expected each time: they
    // are fixed values and not computed from the one point.
    for (const char* seed : {"3", "5", "8"}) {
        // From the second seed on one.dat is already there, and without --force the run would be
        // refused.
        const Outcome one =
            Vyk({"--batch", "scaling", "--dimension", "3", "--width", "1", "--walks", "4", "--max", "1000",
                 "--points", "1", "--seed", seed, "--output", "one.dat", "--force"});
        ASSERT_EQ(one.status, 0) << one.err.toStdString();
        EXPECT_TRUE(one.out.startsWith("prefactor\t1.000000\t-\nexponent\t0.000000\t-\npoints\t1\n")) << seed;
    }
    const Outcome from =
        Vyk({"--batch", "scaling", "--dimension", "3", "--width", "1", "--walks", "4", "--max", "1000",
             "--points", "20", "--seed", "3", "--fit-from", "10", "--output", "from.dat"});
    ASSERT_EQ(from.status, 0) << from.err.toStdString();
    // The two extra lines follow the seed directly, so a report without --fit-from keeps its
    // shorter form.
    EXPECT_TRUE(from.out.contains("seed\t3\nfit-from\t10\nfitted\t")) << from.out.toStdString();
    // The least N starts at 1, and 0 counts as a bad argument, hence status 2.
    EXPECT_EQ(Vyk({"--batch", "scaling", "--dimension", "3", "--width", "1", "--walks", "4", "--max", "1000",
                   "--points", "2", "--fit-from", "0", "--output", "zero.dat"})
                  .status,
              2);
}

// Another model names itself in the file's first line and in a last line of the fit; its bytes,
// too, do not depend on the number of threads.
TEST_F(BatchTest, AModelNamesItselfAndGivesTheSameBytesForAnyThreadCount) {
    for (const char* model : {"non-reversing", "self-avoiding"}) {
        std::vector<Outcome> runs;
        std::vector<QByteArray> files;
        for (int threads : {1, 2}) {
            // Every run gets a file of its own, as an existing output is refused without --force.
            const QString name = QString("%1-%2.dat").arg(model).arg(threads);
            runs.push_back(Vyk({"--batch", "scaling", "--dimension", "2",
                                "--width", "1",       "--walks",     "8",
                                "--max",   "2000",    "--points",    "5",
                                "--seed",  "17",      "--threads",   QString::number(threads),
                                "--model", model,     "--output",    name}));
            ASSERT_EQ(runs.back().status, 0) << runs.back().err.toStdString();
            files.push_back(folder.Read(name));
        }
        EXPECT_EQ(files[1], files[0]) << model;
        EXPECT_EQ(runs[1].out, runs[0].out) << model;
        // The model is a third field of the first line. A run without --model ends that line after
        // the dimension, as in "Dimension:\t2\r\n".
        EXPECT_TRUE(files[0].startsWith(QByteArray("Dimension:\t2\t") + model + "\r\n")) << model;
        // The report names its least N, here 100, although the command line has no --fit-from:
        // with one of these models the line is always part of the expected report.
        EXPECT_TRUE(
            runs[0].out.contains(QByteArray("seed\t17\nmodel\t") + model + "\nfit-from\t100\nfitted\t"))
            << model;
    }
}

TEST_F(BatchTest, TheFileLoadsInWindow22AsThePointsTheWindowMakes) {
    ASSERT_EQ(Vyk(Scaling("run.dat", 2)).status, 0);
    // The window's own walks from the same seed.
    core::RandomGenerator window;
    // One generator runs on through all six points. The loop below therefore has to make them in
    // the order of the file, with the same inputs and with no other number drawn in between.
    window.SetState(4711);
    StartQuietly();
    scaling::F_22->ShowAndRaise();
    // Stands in for the user's choice in the file dialog, so it has to be set before Load().
    platform->fileAnswers = {folder.File("run.dat")};
    Window22().Load();
    ASSERT_EQ(Window22().Session().Data().PointCount, 6);
    EXPECT_EQ(Window22().Session().Dimension(), 1);
    // The data set counts its points from 1, so Steps[1] to Steps[6] are the six lines of the
    // file.
    for (int32_t i = 1; i <= 6; ++i) {
        const scalingcore::DataPointResult p = scalingcore::SimulateDataPoint(
            window, 1000000, {1, 50, 30, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        EXPECT_EQ(Window22().Session().Data().Steps[i], p.steps);
        // The file holds the value as text with a limited number of digits. The computed value
        // takes the same way through text and back, so that both are rounded alike and can be
        // compared exactly.
        EXPECT_EQ(Window22().Session().Data().Rms[i], std::stod(core::FormatScientific23(p.rms)));
    }
    // A file that was refused or only partly read could have left a message here.
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(BatchTest, AnInterruptedRunLeavesAWholeLoadableFile) {
    // 49999 is the largest number of points the program takes (50000 is refused as a bad
    // argument), so the run is still busy when the signal comes.
    process.start(program, {"--batch", "scaling", "--dimension", "3", "--width", "1", "--walks", "100",
                            "--max", "100000", "--points", "49999", "--seed", "1", "--output", "cut.dat"});
    ASSERT_TRUE(process.waitForStarted());
    // Six line ends are two headings and four points. The points are on the disk before the signal
    // is sent, which is why at least 4 can be demanded of the finished file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.Read("cut.dat").count('\n') >= 6; }, 60000));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a program ended by a signal: SIGINT is 2, which gives 130. The
    // program exits by itself with this number, so the exit status is still a normal one.
    EXPECT_EQ(process.exitCode(), 128 + SIGINT);
    const QByteArray file = folder.Read("cut.dat");
    EXPECT_TRUE(file.endsWith("\r\n"));
    const scalingcore::CheckedDataFile checked =
        scalingcore::CheckDataFile(file.toStdString(), scalingcore::KnownHeadings{kGermanTexts});
    ASSERT_EQ(checked.status, scalingcore::DataFileStatus::Ok);
    EXPECT_GE(checked.points.size(), 4u);
    EXPECT_LT(checked.points.size(), 49999u);
    // The report has to speak of exactly the points in the file; a point fitted but not written,
    // or the other way round, would make the two numbers differ.
    EXPECT_TRUE(
        process.readAllStandardOutput().contains("points\t" + QByteArray::number(checked.points.size())));
}

// Walks of up to 2^31 steps, 2^31 of them a point: no point ends within minutes, so only a stop
// inside the walks can end the run.
TEST_F(BatchTest, ASignalStopsALongPointAtOnce) {
    UseEnglish();
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Empties what the first signal's run left. Otherwise the wait below could find the two
        // old heading lines and send the signal before the new run has written anything.
        folder.Write("long.dat", "");
        process.start(program, {"--batch", "scaling", "--dimension", "4", "--width", "1", "--walks",
                                "2147483647", "--max", "2147483647", "--points", "5", "--seed", "3",
                                "--threads", "2", "--output", "long.dat", "--force"});
        ASSERT_TRUE(process.waitForStarted());
        // Exactly the two headings: the run has opened its file and no point is finished.
        ASSERT_TRUE(QTest::qWaitFor([&] { return folder.Read("long.dat").count('\n') == 2; }, 60000));
        // Gives the threads time to get from writing the headings into the walks themselves.
        QTest::qWait(300);
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // 130 for SIGINT and 143 for SIGTERM, the two numbers the help text names.
        EXPECT_EQ(process.exitCode(), 128 + signal);
        // Headings without a point still count as a whole file, which the check accepts with an
        // empty list.
        const scalingcore::CheckedDataFile checked =
            CheckDataFile(folder.Read("long.dat").toStdString(), kBothLanguages);
        EXPECT_EQ(checked.status, scalingcore::DataFileStatus::Ok);
        EXPECT_TRUE(checked.points.empty());
        EXPECT_TRUE(process.readAllStandardOutput().contains("points\t0\n"));
        EXPECT_TRUE(process.readAllStandardError().contains("stopped after 0 points"));
    }
}

// 2^31 - 1 walks of 10 steps, whose table grows by tens of megabytes a second: a signal at any
// moment ends the run at the next walk, the table holds the walks ended before it, whole, and its
// heading names their number. (How soon after the signal is measured by hand, not here.)
TEST_F(BatchTest, ASignalStopsALongEndpointsRunWithAWholeTable) {
    UseEnglish();
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // This run has no --force, so the table of the first signal's run would make the second
        // one end at once with a refusal.
        QFile::remove(folder.File("ends.txt"));
        process.start(program, {"--batch", "endpoints", "--steps", "10", "--walks", "2147483647", "--seed",
                                "9", "--output", "ends.txt"});
        ASSERT_TRUE(process.waitForStarted());
        // The table grows beside its target while the walks are made.
        const auto growing = [&] {
            // The hidden name begins with a dot, so QDir::Hidden is needed to find it. Once the
            // file is larger than 1 MiB (1 << 20 bytes), rows are known to have reached the disk.
            for (const QFileInfo& file :
                 QDir(folder.Path()).entryInfoList({".ends.txt.vyk-tmp-*"}, QDir::Files | QDir::Hidden))
                if (file.size() > (1 << 20))
                    return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(growing, 60000));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + signal);
        // The table appears under its own name only through the orderly end of the run, so reading
        // it here also shows that the unfinished file was put in its place.
        const QByteArray table = folder.Read("ends.txt");
        ASSERT_TRUE(table.startsWith("Walks:\t"));
        ASSERT_TRUE(table.endsWith('\n'));
        const QList<QByteArray> lines = table.split('\n');
        const QByteArray walks = lines[0].split('\t').value(1).trimmed();
        // The heading keeps the width of the number asked for, whatever number it names in the
        // end. A count such as 1234567 has three digits fewer than 2147483647 and is filled up
        // with three blanks, which trimmed() takes off above.
        EXPECT_EQ(lines[0].size(), QByteArray("Walks:\t2147483647").size());
        // Three heading lines, one row for each walk, and the empty part after the last newline.
        EXPECT_EQ(lines.size(), 3 + walks.toLongLong() + 1);
        // A row such as "-10\t100\n" takes 8 bytes, so the 1 MiB waited for holds about 131000
        // rows of that length, and more of shorter ones.
        EXPECT_GT(walks.toLongLong(), 100000);
        // Looks at every 997th row, as checking all of them would take long. The condition leaves
        // out the empty part behind the last newline.
        for (qsizetype i = 3; i + 1 < lines.size(); i += 997) {
            const QList<QByteArray> fields = lines[i].split('\t');
            ASSERT_EQ(fields.size(), 2) << i;
            // The second column is the square of the first, so a row that was cut or run together
            // with its neighbour would not fit.
            EXPECT_EQ(fields[0].toLongLong() * fields[0].toLongLong(), fields[1].toLongLong()) << i;
        }
        EXPECT_TRUE(process.readAllStandardError().contains("stopped after " + walks + " walks"));
        // The unfinished file must not stay behind under its temporary name.
        EXPECT_EQ(QDir(folder.Path()).entryList({".ends.txt.vyk-tmp-*"}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

// A disk that runs full after three points: the fit of those three and the stop line follow the
// file's name, and the file holds them whole.
TEST_F(BatchTest, AFullDiskStopsWithTheFitOfThePointsMade) {
    // The same generator state and inputs as in Scaling() give the same first three points here,
    // so the length of their lines is known before the program runs.
    core::RandomGenerator window;
    window.SetState(4711);
    // The one byte more lets the first character of the fourth line through. The write then fails
    // in the middle of a line, and the run has to leave a file without that piece.
    size_t bytes = scalingcore::TempHeaderText(1, kGermanTexts).size() + 1;
    for (int i = 0; i < 3; ++i) {
        const scalingcore::DataPointResult p = scalingcore::SimulateDataPoint(
            window, 1000000, {1, 50, 30, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        bytes += scalingcore::DataLineText(p.steps, p.rms).size();
    }
    Outcome run;
    {
        // The child process inherits the limit. The block ends it right after the run, so that the
        // checks below and later tests can write files of any size.
        const FileSizeLimit limit(static_cast<rlim_t>(bytes));
        run = Vyk(Scaling("full.dat", 1));
    }
    EXPECT_EQ(run.status, 1);
    // Two messages are expected on standard error, the file error with the name and the stop line
    // in German, while the fit still goes to standard output.
    EXPECT_TRUE(run.err.contains("full.dat"));
    EXPECT_TRUE(run.err.contains("angehalten nach 3 Punkten"));
    EXPECT_TRUE(run.out.contains("points\t3\n"));
    const scalingcore::CheckedDataFile checked = scalingcore::CheckDataFile(
        folder.Read("full.dat").toStdString(), scalingcore::KnownHeadings{kGermanTexts});
    ASSERT_EQ(checked.status, scalingcore::DataFileStatus::Ok);
    EXPECT_EQ(checked.points.size(), 3u);
}

// Under a limit of 1 GiB of address space: 2^31 end points of 31 bits each, kept for a chart, are
// refused before any walk; a run whose end points take no memory at all is not.
TEST_F(BatchTest, EndPointsBeyondTheMemoryAreRefusedAtTheStart) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
    UseEnglish();
    const auto limited = [&](const QStringList& arguments) {
        // ulimit counts in KiB, so 1048576 is 1 GiB. The shell passes the program as $0 and its
        // arguments as $@, which keeps them apart without quoting; exec replaces the shell, so the
        // exit code read below is the program's own.
        process.start("sh",
                      QStringList{"-c", "ulimit -v 1048576 && exec \"$0\" \"$@\"", program} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return Outcome{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    };
    // 2147483647 end points of 31 bits come to about 7.75 GiB, far above the limit. Without a
    // refusal at the start the run would go on for hours before it failed.
    const Outcome refused = limited({"--batch", "endpoints", "--steps", "2147483647", "--walks", "2147483647",
                                     "--seed", "1", "--output", "big.txt", "--chart", "big.png"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("memory"));
    EXPECT_FALSE(QFile::exists(folder.File("big.txt")));
    // Without --output the table goes to standard output, and without --chart no end point has to
    // be kept, so the same limit does not matter here.
    const Outcome small =
        limited({"--batch", "endpoints", "--steps", "1", "--walks", "100000", "--seed", "1"});
    EXPECT_EQ(small.status, 0);
    EXPECT_EQ(small.out.count('\n'), 3 + 100000);
}

TEST_F(BatchTest, EndpointsWriteWindow11sTable) {
    const Outcome run = Vyk({"--batch", "endpoints", "--steps", "10", "--walks", "3", "--seed", "5"});
    ASSERT_EQ(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // Three heading lines, three walks, and the empty part after the last newline.
    ASSERT_EQ(lines.size(), 3 + 3 + 1);
    // The blank before the tab belongs to the German heading; the English one, "Steps:\t10", has
    // none.
    EXPECT_EQ(lines[1], "Schritte: \t10");
    EXPECT_EQ(lines[2], "R\tR\xC2\xB2");
    // With the seed given there is nothing to tell, and a pipe gets no progress line.
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(BatchTest, WithoutASeedTheSeedGoesToStandardError) {
    // The seed is named so that the run can be repeated. On standard error it stays out of the
    // table that another program may be reading from standard output.
    const Outcome german = Vyk({"--batch", "endpoints", "--steps", "1", "--walks", "1"});
    ASSERT_EQ(german.status, 0);
    EXPECT_TRUE(german.err.startsWith("vyk: Startwert (--seed) ")) << german.err.toStdString();
    UseEnglish();
    const Outcome english = Vyk({"--batch", "endpoints", "--steps", "1", "--walks", "1"});
    ASSERT_EQ(english.status, 0);
    EXPECT_TRUE(english.err.startsWith("vyk: seed ")) << english.err.toStdString();
    EXPECT_EQ(english.err.count('\n'), 1);
}

TEST_F(BatchTest, HelpAndVersion) {
    const Outcome help = Vyk({"--help"});
    EXPECT_EQ(help.status, 0);
    // The expected texts are English although the folder holds no language file: the help is not
    // translated as the refusals are.
    for (const char* option :
         {"--batch", "--threads", "--output", "--force", "--scale", "--steps", "--chart"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    // What the manual page and the README say too: the defaults and every exit status.
    for (const char* text : {"step width, 1 to 50", "at least 1", "VYK.dat", "standard output", "Exit status",
                             "0 done", "1 a file", "2 bad arguments", "130 or 143"})
        EXPECT_TRUE(help.out.contains(text)) << text;
    const Outcome version = Vyk({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("vyk "));
}

TEST_F(BatchTest, BadArgumentsGetOneLineAndStatus2) {
    // A complete, valid command line from which many of the cases depart in a single point, so
    // that the refusal can come from that point alone.
    const QStringList good{"--batch", "scaling", "--dimension", "2",        "--width", "1",        "--walks",
                           "2",       "--max",   "10",          "--points", "2",       "--output", "bad.dat"};
    // replaceInStrings changes its list in place, hence the copies of good. A pattern such as
    // "^2$" meets whole arguments only, here the dimension, the walks and the points, while "^1$"
    // meets just the width and "^10$" just the maximum. The seed 4294967296 is 2^32, one more than
    // 32 bits can hold, and 50000 is one more than the largest number of points.
    const std::vector<QStringList> cases{
        {"--batch", "walk"},
        {"--batch"},
        {"--batch", "scaling", "--dimension", "2"},
        QStringList(good).replaceInStrings(QRegularExpression("^2$"), "x"),
        {"--batch", "scaling", "--dimension", "5", "--width", "1", "--walks", "2", "--max", "10", "--points",
         "2"},
        {"--batch", "scaling", "--dimension", "2", "--width", "51", "--walks", "2", "--max", "10", "--points",
         "2"},
        {"--batch", "scaling", "--dimension", "2", "--width", "0", "--walks", "2", "--max", "10", "--points",
         "2"},
        {"--batch", "endpoints", "--steps", "0", "--walks", "2"},
        QStringList(good) << "--scale"
                          << "150",
        QStringList(good) << "--output",
        QStringList(good) << "--force=yes",
        {"--batch", "scaling", "--dimension", "2", "--width", "1", "--walks", "0", "--max", "10", "--points",
         "2"},
        {"--batch", "scaling", "--dimension", "2", "--width", "1", "--walks", "2", "--max", "10", "--points",
         "50000"},
        QStringList(good) << "--steps"
                          << "3",
        QStringList(good) << "--threads"
                          << "0",
        QStringList(good) << "--unknown",
        QStringList(good) << "extra",
        {"--batch", "endpoints", "--steps", "10"},
        {"--dimension", "2"},
        // Every option once, numbers in decimal digits only.
        QStringList(good) << "--dimension"
                          << "3",
        QStringList(good) << "--force"
                          << "--force",
        QStringList(good) << "--seed"
                          << "1"
                          << "--seed"
                          << "1",
        QStringList(good).replaceInStrings(QRegularExpression("^1$"), "0x10"),
        QStringList(good) << "--seed"
                          << "0x10",
        QStringList(good) << "--seed"
                          << "+5",
        QStringList(good) << "--seed"
                          << " 5",
        QStringList(good) << "--seed"
                          << "",
        QStringList(good) << "--seed"
                          << "4294967296",
        QStringList(good).replaceInStrings(QRegularExpression("^10$"), "1e3"),
        QStringList(good) << "--model"
                          << "saw",
        {"--batch", "endpoints", "--steps", "10", "--walks", "2", "--model", "random"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome run = Vyk(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        // Standard output stays empty, so a script that reads it gets no half result.
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(folder.File("bad.dat")));
}

// What the windows do not take ends the program before any window, with a display or without
// one: one line that names what is wrong (every missing option at once), status 2.
TEST_F(BatchTest, ACommandLineThatIsNotTheWindowsIsRefusedInOneLineBeforeAnyWindow) {
    // The field line is the whole of standard error, so any further warning, for example one from
    // Qt, would fail the case.
    struct Case {
        const char* name;
        QStringList arguments;
        const char* line;
    };
    // A value after = is left out of the message, so --bogus=1 is reported as --bogus. Options of
    // Qt are passed over together with their values before the unknown one is named. Missing
    // options are listed in a fixed order, with those already given left out.
    const std::vector<Case> cases{
        {"unknown option", {"--bogus"}, "vyk: unbekannte Option --bogus\n"},
        {"unknown option with a value", {"--bogus=1"}, "vyk: unbekannte Option --bogus\n"},
        {"unknown letter", {"-x"}, "vyk: unbekannte Option -x\n"},
        {"unknown beside the scale", {"--scale", "150", "--bogus"}, "vyk: unbekannte Option --bogus\n"},
        {"unknown beside Qt's own",
         {"-platform", "offscreen", "--bogus"},
         "vyk: unbekannte Option --bogus\n"},
        {"a stray argument", {"stray.dat"}, "vyk: unerwartetes Argument \"stray.dat\"\n"},
        {"scaling with one option of five",
         {"--batch", "scaling", "--dimension", "2"},
         "vyk: --batch scaling braucht --width, --walks, --max, --points\n"},
        {"scaling without its first and last",
         {"--batch", "scaling", "--width", "1", "--walks", "2", "--max", "9"},
         "vyk: --batch scaling braucht --dimension, --points\n"},
        {"endpoints alone", {"--batch", "endpoints"}, "vyk: --batch endpoints braucht --steps, --walks\n"},
    };
    const QProcessEnvironment withoutDisplay = process.processEnvironment();
    // Qt's offscreen platform needs no screen, so with it a window could really open on any
    // machine, and the test can tell a refusal from a start.
    QProcessEnvironment withDisplay = withoutDisplay;
    withDisplay.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [display, environment] :
         {std::pair{"without display", withoutDisplay}, {"with display", withDisplay}}) {
        process.setProcessEnvironment(environment);
        for (const Case& c : cases) {
            const std::string trace = std::string(c.name) + ", " + display;
            SCOPED_TRACE(trace);
            // A window that opened would keep the program running.
            const Outcome run = Vyk(c.arguments, 20000);
            // After a timeout the process still runs, and QProcess cannot start the next case
            // until it has ended.
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
            EXPECT_EQ(run.status, 2) << trace;
            EXPECT_EQ(run.err, c.line) << trace;
            EXPECT_TRUE(run.out.isEmpty()) << trace;
        }
    }
    // A refusal comes before the files of a first start are written, so the folder has gained none
    // of them.
    for (const char* name : {"VYK.ini", "language.lng", "0_De-de.lng"})
        EXPECT_FALSE(QFile::exists(folder.File(name))) << name;
}

// The windows' own arguments: --scale and Qt's options, with their values in either form.
TEST_F(BatchTest, TheWindowsTakeTheScaleAndQtsOwnOptions) {
    // The last two entries carry arguments that look wrong but are values: --bogus here is the
    // title given to -qwindowtitle and must not be taken for an unknown option. The scale abc
    // counts as the windows' own, which refuse it themselves.
    const std::vector<std::pair<const char*, std::vector<const char*>>> windowStarts{
        {"no argument", {}},
        {"the scale", {"--scale", "200"}},
        {"the scale after =", {"--scale=200"}},
        {"a bad scale, refused by the windows' start", {"--scale", "abc"}},
        {"Qt's options", {"-platform", "offscreen", "-style=fusion", "-reverse"}},
        {"Qt's options with values like options", {"--platform", "xcb", "-qwindowtitle", "--bogus"}},
    };
    // The pair is taken by value because the loop changes the arguments.
    for (auto [name, arguments] : windowStarts) {
        SCOPED_TRACE(name);
        // Takes the place of argv[0], the program's name, which comes before the real arguments.
        arguments.insert(arguments.begin(), "vyk");
        // Asked directly in the test's process, as a program that really opened its windows would
        // not end by itself. The answer false means that the command line is left to the windows.
        EXPECT_FALSE(
            batch::IsCommandLineRun(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data())))
            << name;
    }
}

// A leading zero is no sign of octal: 010 is ten, for the width as for the seed.
TEST_F(BatchTest, NumbersWithLeadingZerosAreDecimal) {
    // Width, seed and output are missing on purpose; each of the two runs adds them in its own
    // spelling.
    const QStringList run{"--batch", "scaling", "--dimension", "2",        "--walks",
                          "3",       "--max",   "1000",        "--points", "4"};
    const Outcome padded = Vyk(QStringList(run) << "--width"
                                                << "010"
                                                << "--seed"
                                                << "010"
                                                << "--output"
                                                << "padded.dat");
    ASSERT_EQ(padded.status, 0) << padded.err.toStdString();
    // Read as octal, 010 would be eight and the report would end in "seed\t8". The width is not in
    // the report, so a wrong reading of it shows in the comparison of the two files.
    EXPECT_TRUE(padded.out.endsWith("seed\t10\n"));
    const Outcome plain = Vyk(QStringList(run) << "--width"
                                               << "10"
                                               << "--seed"
                                               << "10"
                                               << "--output"
                                               << "plain.dat");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(folder.Read("padded.dat"), folder.Read("plain.dat"));
    EXPECT_EQ(padded.out, plain.out);
}

TEST_F(BatchTest, AFileThatCannotBeWrittenGivesStatus1AndItsName) {
    // Ends in --output, so each use below has to add the file name first.
    const QStringList run{"--batch", "scaling", "--dimension", "2",        "--width", "1",       "--walks",
                          "2",       "--max",   "10",          "--points", "2",       "--output"};
    const Outcome missingFolder = Vyk(QStringList(run) << "no/such/folder/x.dat");
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_TRUE(missingFolder.err.contains("no/such/folder/x.dat"));

    // An existing file is kept and named in the message; only --force lets the same command write
    // over it.
    folder.Write("old.dat", "keep");
    const Outcome existing = Vyk(QStringList(run) << "old.dat");
    EXPECT_EQ(existing.status, 1);
    EXPECT_TRUE(existing.err.contains("old.dat"));
    EXPECT_EQ(folder.Read("old.dat"), "keep");
    EXPECT_EQ(Vyk(QStringList(run) << "old.dat"
                                   << "--force")
                  .status,
              0);
    // The whole first line, so it also shows that a run without --model writes no model name.
    EXPECT_TRUE(folder.Read("old.dat").startsWith("Dimension:\t2\r\n"));

    // The endpoints run keeps to the same rule; old.dat now holds the data of the scaling run.
    const Outcome endpoints =
        Vyk({"--batch", "endpoints", "--steps", "1", "--walks", "1", "--output", "old.dat"});
    EXPECT_EQ(endpoints.status, 1);
}

// Runs that would take hours if they began: every refusal comes at once, before a walk, and
// leaves the folder as it was: no file made, none written over.
TEST_F(BatchTest, RefusalsComeBeforeAnyWalkAndTouchNoFile) {
    folder.Write("kept.dat", "keep");
    QFile kept(folder.File("kept.dat"));
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    const QDateTime old = QDateTime::currentDateTimeUtc().addYears(-3);
    // Three years back, so that even a run that wrote the same bytes again would show by its new
    // time. Setting the time needs the file open.
    ASSERT_TRUE(kept.setFileTime(old, QFileDevice::FileModificationTime));
    kept.close();
    ASSERT_TRUE(QDir(folder.File(".")).mkdir("sub"));
    // Hidden and system entries are included, so that a temporary file or a lock left behind would
    // be noticed too.
    const QStringList before =
        QDir(folder.File(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // Both command lines are valid as they stand. A refusal that came too late would therefore not
    // end quickly but run into the time limit below.
    const QStringList hours{"--batch", "scaling",    "--dimension", "4",          "--width",  "1",
                            "--walks", "2147483647", "--max",       "2147483647", "--points", "5"};
    const QStringList endless{"--batch", "endpoints", "--steps", "2147483647", "--walks", "1000"};
    struct Refusal {
        QStringList arguments;
        int status;
    };
    // The cases with status 2 carry --force and an existing file, so bad arguments must be found
    // before the output is touched. Among those with status 1, --force does not help against a
    // folder in the file's place, and kept.dat/x.txt uses a file as a folder.
    const std::vector<Refusal> refusals{
        // Bad arguments: status 2.
        {QStringList(hours).replaceInStrings(QRegularExpression("^1$"), "0") << "--output"
                                                                             << "kept.dat"
                                                                             << "--force",
         2},
        {QStringList(endless).replaceInStrings("2147483647", "0") << "--output"
                                                                  << "kept.dat"
                                                                  << "--force",
         2},
        {QStringList(hours) << "--scale"
                            << "150"
                            << "--output"
                            << "kept.dat"
                            << "--force",
         2},
        {QStringList(endless) << "--scale=150"
                              << "--output"
                              << "kept.dat"
                              << "--force",
         2},
        {QStringList(hours) << "--threads"
                            << "0"
                            << "--output"
                            << "kept.dat"
                            << "--force",
         2},
        {QStringList(endless) << "--width"
                              << "1"
                              << "--output"
                              << "kept.dat"
                              << "--force",
         2},
        {QStringList(endless) << "--force"
                              << "--output",
         2},
        {QStringList(endless) << "--output"
                              << ""
                              << "--force",
         2},
        {QStringList(hours) << "--output"
                            << "kept.dat"
                            << "--force"
                            << "--colour",
         2},
        // Files that cannot be written: status 1, the file named.
        {QStringList(hours) << "--output"
                            << "kept.dat",
         1},
        {QStringList(endless) << "--output"
                              << "kept.dat",
         1},
        {QStringList(hours) << "--output"
                            << "no/such/folder/x.dat",
         1},
        {QStringList(endless) << "--output"
                              << "no/such/folder/x.txt",
         1},
        {QStringList(endless) << "--output"
                              << "kept.dat/x.txt",
         1},
        {QStringList(hours) << "--output"
                            << "sub"
                            << "--force",
         1},
        {QStringList(endless) << "--output"
                              << "sub"
                              << "--force",
         1},
    };
    for (const Refusal& refusal : refusals) {
        const std::string trace = refusal.arguments.join(' ').toStdString();
        QElapsedTimer clock;
        clock.start();
        const Outcome run = Vyk(refusal.arguments, 20000);
        // Half of the time given to Vyk(), which leaves room for a slow start of the program but
        // not for walks.
        EXPECT_LT(clock.elapsed(), 10000) << trace;
        EXPECT_EQ(run.status, refusal.status) << trace;
        EXPECT_EQ(run.err.count('\n'), 1) << trace << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("vyk: ")) << trace;
        EXPECT_TRUE(run.out.isEmpty()) << trace;
        if (refusal.status == 1) {
            // The message has to name the file just as it was typed, so the expected name is read
            // from the argument after --output.
            const QString output = refusal.arguments.at(refusal.arguments.indexOf("--output") + 1);
            EXPECT_TRUE(run.err.contains(output.toUtf8())) << trace << ": " << run.err.toStdString();
        }
        EXPECT_EQ(QDir(folder.File(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before)
            << trace;
        EXPECT_EQ(folder.Read("kept.dat"), "keep") << trace;
        // Compared in whole seconds, as a file system need not keep the fractions of the time that
        // was set.
        EXPECT_EQ(QFileInfo(folder.File("kept.dat")).lastModified().toSecsSinceEpoch(),
                  old.toSecsSinceEpoch())
            << trace;
    }
}

// The batch mode speaks the language that the windows start in from its folder, in its refusals
// and its file errors alike, without writing a file to find it.
TEST_F(BatchTest, MessagesComeFromTheLanguageTheWindowsStartIn) {
    // One refusal from the check of the arguments and one error from the file system, since their
    // texts come about in different ways.
    const QStringList badDimension{"--batch", "scaling", "--dimension", "5",  "--width",  "1",
                                   "--walks", "2",       "--max",       "10", "--points", "2"};
    const QStringList noFolder{"--batch", "endpoints", "--steps",  "1",
                               "--walks", "1",         "--output", "no/x.txt"};
    const auto messages = [&](const char* desktop) {
        // LC_ALL goes before LANG, and LANGUAGE could override both, so all three are settled. The
        // environment stays in the process member until the next call sets it anew.
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert("LC_ALL", desktop);
        environment.insert("LANG", desktop);
        environment.remove("LANGUAGE");
        process.setProcessEnvironment(environment);
        return QStringList{Vyk(badDimension).err, Vyk(noFolder).err};
    };
    // The reason at the end is in the program's language too: German is expected below even under
    // an English desktop.
    const QStringList german{
        "vyk: --dimension verlangt eine ganze Zahl von 1 bis 4, nicht \"5\"\n",
        "vyk: Die Datei \"no/x.txt\" kann nicht geschrieben werden: Datei oder Ordner nicht vorhanden\n"};
    const QStringList english{"vyk: --dimension takes a whole number from 1 to 4, not \"5\"\n",
                              "vyk: Cannot write file \"no/x.txt\": No such file or directory\n"};
    // No language file: the built-in German texts, whatever the desktop.
    EXPECT_EQ(messages("en_GB.UTF-8"), german);
    // A first start would follow the desktop's language when its file is there.
    AddShippedEnglishFile();
    // One language file is in the folder, so only the desktop that matches it gets English. The
    // French desktop has no file of its own and falls back to German.
    EXPECT_EQ(messages("en_GB.UTF-8"), english);
    EXPECT_EQ(messages("de_DE.UTF-8"), german);
    EXPECT_EQ(messages("fr_FR.UTF-8"), german);
    for (const char* name : {"VYK.ini", "language.lng", "0_De-de.lng"})
        EXPECT_FALSE(QFile::exists(folder.File(name))) << name;
    // The language chosen in the menu wins over the desktop.
    folder.Write("VYK.ini", "[F_Main]\r\nLanguage=1\r\n");
    // Language=1 in the ini file stands for the menu's choice and outweighs the German desktop.
    EXPECT_EQ(messages("de_DE.UTF-8"), english);
    folder.Write("VYK.ini", "[F_Main]\r\nLanguage=0\r\n");
    // Now language.lng holds the English texts and the desktop is English as well, yet Language=0
    // in the ini file still has to give German.
    folder.Write("language.lng", folder.Read("1_En-gb.lng"));
    EXPECT_EQ(messages("en_GB.UTF-8"), german);
}

TEST_F(BatchTest, AnEnglishFolderWritesEnglishHeadings) {
    UseEnglish();
    const Outcome run = Vyk({"--batch", "endpoints", "--steps", "10", "--walks", "3", "--seed", "5"});
    ASSERT_EQ(run.status, 0);
    // Nothing but the folder's language differs from the German run with the same arguments, so
    // the heading alone has to change.
    EXPECT_EQ(run.out.split('\n').value(1), "Steps:\t10");
    EXPECT_TRUE(run.err.isEmpty());
}

// All calls share the output e.txt, so a test that runs this successfully more than once has to
// add --force.
QStringList EndPoints() {
    return {"--batch", "endpoints", "--steps", "30", "--walks", "2000", "--seed", "5", "--output", "e.txt"};
}

TEST_F(BatchTest, TheChartOfEachRunIsWrittenInTheFormatOfItsExtensionWithEveryTextInside) {
    const QStringList texts22{
        "Einstein-Smoluchowski-Fit", "log(N)", "log(R_rms)", "Daten", "Fit", "Theorie:"};
    const QStringList texts11{"Verteilung", "Endpunkt", "Anzahl", "Histogramm", "binomial", "Irrflüge:"};
    for (const QString extension : {"png", "svg", "pdf"}) {
        // Each format gets a data file of its own, while the endpoints run writes e.txt again and
        // so needs --force.
        ASSERT_EQ(Vyk(Scaling("s-" + extension + ".dat", 2) << "--chart"
                                                            << "s." + extension)
                      .status,
                  0)
            << extension.toStdString();
        ASSERT_EQ(Vyk(EndPoints() << "--chart"
                                  << "e." + extension << "--force")
                      .status,
                  0);
    }
    for (const QString name : {"s", "e"}) {
        const QStringList& texts = name == "s" ? texts22 : texts11;
        QImage png;
        ASSERT_TRUE(png.load(folder.File(name + ".png"), "PNG"));
        EXPECT_EQ(png.width(), 1600);
        EXPECT_GT(png.height(), 1000);
        // Looks at every fourth pixel in both directions, one in sixteen. More than a hundredth of
        // those must not be white: for a picture of 1600 by 1200 that is more than 1200 of 120000.
        int ink = 0;
        for (int y = 0; y < png.height(); y += 4)
            for (int x = 0; x < png.width(); x += 4)
                ink += png.pixelColor(x, y) != Qt::white;
        EXPECT_GT(ink, png.width() * png.height() / 16 / 100) << "hardly anything drawn";
        // The pixel check cannot tell whether a text is cut off, so the two formats that keep
        // their texts as text are searched for each label and for labels beyond the page.
        for (const PageTexts& page :
             {SvgTexts(folder.Read(name + ".svg")), PdfTexts(folder.File(name + ".pdf"))}) {
            EXPECT_EQ(page.Outside(), QString()) << name.toStdString();
            for (const QString& text : texts)
                EXPECT_TRUE(page.Has(text)) << name.toStdString() << ": no " << text.toStdString();
        }
    }
    // The fit of the chart is the fit of the report.
    const Outcome run = Vyk(Scaling("t.dat", 2) << "--chart"
                                                << "t.pdf");
    // Takes the exponent with three decimals from the report and looks for its first two in the
    // chart: 0.497 is searched for as 0.49. A run without a match gives an empty string, which is
    // ruled out first, as any text would contain it.
    const QString exponent = QRegularExpression("exponent\\t(0\\.[0-9]{3})").match(run.out).captured(1);
    ASSERT_FALSE(exponent.isEmpty());
    EXPECT_TRUE(PdfTexts(folder.File("t.pdf")).Has(exponent.left(4))) << exponent.toStdString();
}

TEST_F(BatchTest, AChartNeedsNoDisplayAndAddsLessThanASecond) {
    QProcessEnvironment environment = process.processEnvironment();
    // A platform that would need a display: the chart is drawn offscreen all the same.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(Vyk(EndPoints() << "--force").status, 0);
    ASSERT_EQ(Vyk(Scaling("a.dat", 2)).status, 0);
    // restart() returns the time so far and begins anew, so one clock measures the two runs
    // without charts and then the two with them.
    const qint64 without = clock.restart();
    ASSERT_EQ(Vyk(EndPoints() << "--force"
                              << "--chart"
                              << "e.pdf")
                  .status,
              0);
    ASSERT_EQ(Vyk(Scaling("b.dat", 2) << "--chart"
                                      << "s.png")
                  .status,
              0);
    const qint64 with = clock.elapsed();
    // Two charts were drawn, so the allowance of one second is doubled.
    EXPECT_LT(with - without, 2 * 1000) << with << " ms against " << without << " ms for two runs";
    EXPECT_EQ(folder.Read("e.pdf").left(5), QByteArray("%PDF-"));
}

TEST_F(BatchTest, AChartFileOfNoFormatOrInTheWayIsRefusedBeforeAnyWalk) {
    // An extension that names no format is a fault of the arguments and gives status 2, as does
    // the name "e" with no extension at all. A chart file that exists or cannot be made gives
    // status 1, like an output file.
    const Outcome unknown = Vyk(Scaling("s.dat", 2) << "--chart"
                                                    << "s.jpg");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.count('\n'), 1);
    EXPECT_TRUE(unknown.err.contains("s.jpg"));
    EXPECT_EQ(Vyk(EndPoints() << "--chart"
                              << "e")
                  .status,
              2);

    folder.Write("old.png", "keep");
    const Outcome existing = Vyk(Scaling("s.dat", 2) << "--chart"
                                                     << "old.png");
    EXPECT_EQ(existing.status, 1);
    EXPECT_TRUE(existing.err.contains("old.png"));
    EXPECT_EQ(folder.Read("old.png"), "keep");
    EXPECT_EQ(Vyk(EndPoints() << "--chart"
                              << "no/such/folder/e.svg")
                  .status,
              1);
    // Nothing was computed or written.
    EXPECT_FALSE(QFile::exists(folder.File("s.dat")));
    EXPECT_FALSE(QFile::exists(folder.File("e.txt")));
    // The only files are the program itself and the old picture, so no temporary file was left
    // either.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.png", "vyk"}));

    ASSERT_EQ(Vyk(Scaling("s.dat", 2) << "--chart"
                                      << "old.png"
                                      << "--force")
                  .status,
              0);
    // The signature of a PNG file; --force has replaced the text that stood there.
    EXPECT_TRUE(folder.Read("old.png").startsWith("\x89PNG"));
}

// The temp file of the windows' data set and its lock, by any name that leads to them, are never
// written: not as output, not as chart, not with --force. The points in it stay as they were.
TEST_F(BatchTest, TheTempFileAndItsLockAreNeverATargetEvenWithForce) {
    UseEnglish();
    folder.Write("~VYKtmp.dat", "Dimension:\t2\r\nSteps\tR\r\n1\t 1.00000000000000E+0000\r\n");
    // Both files are written by hand, so the rule has to hold for the names themselves, with no
    // window running.
    folder.Write("~VYKtmp.dat.lock", "12345\nvyk\nhost\n");
    const QByteArray points = folder.Read("~VYKtmp.dat");
    ASSERT_TRUE(QDir(folder.Path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link("~VYKtmp.dat", folder.File("link.dat")));
    // The target of a symbolic link is read from the folder of the link, hence the "../" for the
    // one in sub.
    ASSERT_TRUE(QFile::link("../~VYKtmp.dat.lock", folder.File("sub/lock.png")));
    ASSERT_TRUE(QFile::link("~VYKtmp.dat", folder.File("chart.pdf")));
    const struct {
        const char* name;
        QStringList target;
    } cases[] = {
        {"the temp file", {"--output", "~VYKtmp.dat"}},
        {"its lock", {"--output", "~VYKtmp.dat.lock"}},
        {"another letter case", {"--output", "~vykTMP.DAT"}},
        {"another path to the folder", {"--output", "sub/../~VYKtmp.dat"}},
        {"a link to the temp file", {"--output", "link.dat"}},
        {"a chart through a link to the lock", {"--output", "fine.txt", "--chart", "sub/lock.png"}},
        {"a chart through a link to the temp file", {"--output", "fine.txt", "--chart", "chart.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // --force is part of every case and still changes nothing. The refusal has status 1, as
        // for a file that cannot be written, and not 2.
        const Outcome run =
            Vyk(QStringList{"--batch", "endpoints", "--steps", "10", "--walks", "5", "--seed", "1", "--force"}
                << c.target);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err.count('\n'), 1) << c.name;
        EXPECT_TRUE(run.err.contains("never written")) << c.name << run.err.toStdString();
        EXPECT_EQ(folder.Read("~VYKtmp.dat"), points) << c.name;
        EXPECT_EQ(folder.Read("~VYKtmp.dat.lock"), "12345\nvyk\nhost\n") << c.name;
        // The chart's name is checked before the output is begun, so a bad chart leaves no table
        // behind.
        EXPECT_FALSE(QFile::exists(folder.File("fine.txt"))) << c.name;
    }
    const Outcome scaling = Vyk(Scaling("~VYKtmp.dat", 1) << "--force");
    EXPECT_EQ(scaling.status, 1);
    EXPECT_EQ(folder.Read("~VYKtmp.dat"), points);
}

// The chart would replace the data it is drawn from: one file for both is a bad argument.
TEST_F(BatchTest, AnOutputAndAChartOfOneFileAreRefusedWithStatus2) {
    // run.dat does not exist yet, so the link leads nowhere, and the two names still have to be
    // recognised as one file.
    ASSERT_TRUE(QFile::link("run.dat", folder.File("run.png")));
    // The first case gives the table a name that would also do for a chart, so that the extension
    // is not what gets it refused. The others reach one file by two spellings, which a plain
    // comparison of the names would miss.
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"endpoints, one name", QStringList(EndPoints()).replaceInStrings("e.txt", "e.pdf") << "--chart"
                                                                                            << "e.pdf"},
        {"scaling, a link to the output", Scaling("run.dat", 1) << "--chart"
                                                                << "run.png"},
        {"scaling, another path", Scaling("x.svg", 1) << "--chart"
                                                      << "./x.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Vyk(c.arguments);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.err.count('\n'), 1) << c.name;
        EXPECT_TRUE(run.err.contains("--chart")) << c.name;
    }
    // QDir leaves out a link that leads nowhere unless QDir::System is asked for, so run.png is
    // missing from the list although it is there.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"vyk"}));
}

// A self-avoiding point longer than the memory budget allows is refused before any walk, in one
// line naming the longest that fits; a lower address-space limit lowers it.
TEST_F(BatchTest, SelfAvoidingWalksBeyondTheMemoryBudgetAreRefusedAtTheStart) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
    UseEnglish();
    const QStringList run{"--batch",     "scaling", "--model",  "self-avoiding",
                          "--dimension", "2",       "--width",  "1",
                          "--walks",     "20",      "--points", "3",
                          "--seed",      "1",       "--output", "saw.dat"};
    // Reads the longest length from the refusal. A message without one gives -1, which fails the
    // comparisons with a lower bound below.
    const auto largest = [](const QByteArray& err) {
        const QRegularExpressionMatch match = QRegularExpression("at most (\\d+) steps").match(err);
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    };
    const Outcome refused = Vyk(QStringList(run) << "--max"
                                                 << "2147483647");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
    EXPECT_GT(largest(refused.err), 10000);
    EXPECT_FALSE(QFile::exists(folder.File("saw.dat")));

    // The same command under 1 GiB of address space (1048576 KiB); run is the list of arguments
    // and the maximum is added last.
    process.start("sh", QStringList{"-c", "ulimit -v 1048576 && exec \"$0\" \"$@\"", program} + run +
                            QStringList{"--max", "2147483647"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray limitedErr = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_GT(largest(limitedErr), 0);
    EXPECT_LT(largest(limitedErr), largest(refused.err));
    // 2^30 / 384 comes to 2796202 in whole numbers, an upper bound for what may be offered under
    // this limit.
    EXPECT_LT(largest(limitedErr), (qint64{1} << 30) / 384);
}

// On a terminal a run shows how far it has come, on one line redrawn in place; into a pipe or
// a file it writes no such line.
TEST_F(BatchTest, AProgressLineOnlyOnATerminal) {
    UseEnglish();
    const QStringList runs[] = {
        {"--batch", "endpoints", "--steps", "100", "--walks", "200000", "--seed", "1", "--output", "e.txt"},
        Scaling("s.dat", 1),
    };
    const char* const units[] = {"walks", "points"};
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(units[i]);
        // QProcess reads through pipes, so this run has no terminal. It also creates the output
        // file, which is why the second run needs --force.
        const Outcome piped = Vyk(runs[i]);
        EXPECT_EQ(piped.status, 0);
        EXPECT_FALSE(piped.err.contains("elapsed"));
        // script takes the whole command as one string for a shell, so each argument is put in
        // single quotes; none of them contains such a quote itself.
        QStringList quoted;
        for (const QString& argument : runs[i])
            quoted << "'" + argument + "'";
        // script(1) gives the run a terminal of its own and copies what it shows.
        process.start("script", {"-qec", "./vyk " + quoted.join(' ') + " --force", "/dev/null"});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QByteArray shown = process.readAllStandardOutput();
        // The option -e makes script return the status of the program it ran; without it a failed
        // run could pass unnoticed.
        EXPECT_EQ(process.exitCode(), 0) << shown.toStdString();
        const QString total = i == 0 ? "200000" : "6";
        // The line has to reach its end, for instance "200000 of 200000 walks" with no time left.
        // It is redrawn after a carriage return, and \S* lets control characters stand between
        // that and the text.
        EXPECT_TRUE(QRegularExpression("\\r\\S*vyk: " + total + " of " + total + " " + units[i] +
                                       ", \\d+:\\d\\d:\\d\\d elapsed, about 0:00:00 left")
                        .match(QString::fromUtf8(shown))
                        .hasMatch())
            << shown.toStdString();
    }
}

}  // namespace
}  // namespace vyk::test
