#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "support/ProgramFixture.h"

namespace vyk::test {
namespace {

const FileTexts kGermanTexts{"Dimension:", "Schritte", "rms-Verschiebung"};

struct Outcome {
    int status = -1;
    QByteArray out, err;
};

// The built program, run in the test's folder without a display.
class BatchTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.File("."));
    }
    Outcome Vyk(const QStringList& arguments) {
        process.start(VYK_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }
    static QStringList Scaling(const QString& output, int threads) {
        return {"--batch",  "scaling", "--dimension", "1",
                "--width",  "50",      "--walks",     "30",
                "--max",    "1000000", "--points",    "6",
                "--seed",   "4711",    "--threads",   QString::number(threads),
                "--output", output};
    }
    QProcess process;
};

TEST_F(BatchTest, OneSeedGivesTheSameBytesForAnyThreadCount) {
    std::vector<Outcome> runs;
    std::vector<QByteArray> files;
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
    EXPECT_EQ(files[0].count('\n'), 2 + 6);
    const QList<QByteArray> lines = runs[0].out.split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("prefactor\t"));
    EXPECT_EQ(lines[0].split('\t').size(), 3);
    EXPECT_TRUE(lines[1].startsWith("exponent\t"));
    EXPECT_EQ(lines[2], "points\t6");
    EXPECT_EQ(lines[3], "seed\t4711");
}

TEST_F(BatchTest, TheFileLoadsInWindow22AsThePointsTheWindowMakes) {
    ASSERT_EQ(Vyk(Scaling("run.dat", 2)).status, 0);
    // The window's own walks from the same seed.
    RandomGenerator window;
    window.SetState(4711);
    StartQuietly();
    F_22->ShowAndRaise();
    platform->fileAnswers = {folder.File("run.dat")};
    F_22->Btn_Load->click();
    ASSERT_EQ(F_22->Data->PointCount, 6);
    EXPECT_EQ(F_22->dimension, 1);
    for (int32_t i = 1; i <= 6; ++i) {
        const DataPointResult p =
            SimulateDataPoint(window, 1000000, {1, 50, 30, false}, [](PointEvent, int32_t, PointInputs&) {});
        EXPECT_EQ(F_22->Data->Steps[i], p.steps);
        EXPECT_EQ(F_22->Data->Rms[i], std::stod(FormatScientific23(p.rms)));
    }
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(BatchTest, AnInterruptedRunLeavesAWholeLoadableFile) {
    process.start(VYK_EXECUTABLE,
                  {"--batch", "scaling", "--dimension", "3", "--width", "1", "--walks", "100", "--max",
                   "100000", "--points", "49999", "--seed", "1", "--output", "cut.dat"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.Read("cut.dat").count('\n') >= 6; }, 60000));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + SIGINT);
    const QByteArray file = folder.Read("cut.dat");
    EXPECT_TRUE(file.endsWith("\r\n"));
    const CheckedDataFile checked = CheckDataFile(file.toStdString(), KnownHeadings{kGermanTexts});
    ASSERT_EQ(checked.status, DataFileStatus::Ok);
    EXPECT_GE(checked.points.size(), 4u);
    EXPECT_LT(checked.points.size(), 49999u);
    EXPECT_TRUE(
        process.readAllStandardOutput().contains("points\t" + QByteArray::number(checked.points.size())));
}

TEST_F(BatchTest, EndpointsWriteWindow11sTable) {
    const Outcome run = Vyk({"--batch", "endpoints", "--steps", "10", "--walks", "3", "--seed", "5"});
    ASSERT_EQ(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 3 + 3 + 1);
    EXPECT_EQ(lines[1], "Schritte: \t10");
    EXPECT_EQ(lines[2], "R\tR\xC2\xB2");
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(BatchTest, WithoutASeedTheSeedGoesToStandardError) {
    const Outcome run = Vyk({"--batch", "endpoints", "--steps", "1", "--walks", "1"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.startsWith("vyk: seed "));
}

TEST_F(BatchTest, HelpAndVersion) {
    const Outcome help = Vyk({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--batch", "--threads", "--output", "--force", "--scale", "--steps"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const Outcome version = Vyk({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("vyk "));
}

TEST_F(BatchTest, BadArgumentsGetOneLineAndStatus2) {
    const QStringList good{"--batch", "scaling", "--dimension", "2",        "--width", "1",        "--walks",
                           "2",       "--max",   "10",          "--points", "2",       "--output", "bad.dat"};
    const std::vector<QStringList> cases{
        {"--batch", "walk"},
        {"--batch"},
        {"--batch", "scaling", "--dimension", "2"},
        QStringList(good).replaceInStrings(QRegularExpression("^2$"), "x"),
        {"--batch", "scaling", "--dimension", "5", "--width", "1", "--walks", "2", "--max", "10", "--points",
         "2"},
        {"--batch", "scaling", "--dimension", "2", "--width", "51", "--walks", "2", "--max", "10", "--points",
         "2"},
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
    };
    for (const QStringList& arguments : cases) {
        const Outcome run = Vyk(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(folder.File("bad.dat")));
}

TEST_F(BatchTest, AFileThatCannotBeWrittenGivesStatus1AndItsName) {
    const QStringList run{"--batch", "scaling", "--dimension", "2",        "--width", "1",       "--walks",
                          "2",       "--max",   "10",          "--points", "2",       "--output"};
    const Outcome missingFolder = Vyk(QStringList(run) << "no/such/folder/x.dat");
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_TRUE(missingFolder.err.contains("no/such/folder/x.dat"));

    folder.Write("old.dat", "keep");
    const Outcome existing = Vyk(QStringList(run) << "old.dat");
    EXPECT_EQ(existing.status, 1);
    EXPECT_TRUE(existing.err.contains("old.dat"));
    EXPECT_EQ(folder.Read("old.dat"), "keep");
    EXPECT_EQ(Vyk(QStringList(run) << "old.dat"
                                   << "--force")
                  .status,
              0);
    EXPECT_TRUE(folder.Read("old.dat").startsWith("Dimension:\t2\r\n"));

    const Outcome endpoints =
        Vyk({"--batch", "endpoints", "--steps", "1", "--walks", "1", "--output", "old.dat"});
    EXPECT_EQ(endpoints.status, 1);
}

}  // namespace
}  // namespace vyk::test
