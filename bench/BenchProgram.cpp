/*
 * Starts the whole program once, without a screen, and lets benchmarks measure it. The first call
 * of TheProgram builds everything and later calls return the same object. AnswerNextOpenDialog
 * goes through it first, because only that call sets the pointer to the platform. Memory figures
 * come from Linux's /proc.
 */
#include "BenchProgram.h"

#include <fstream>
#include <string>
#include <utility>

#include "shell/VykApplication.h"
#include "uikit/Platform.h"

namespace vyk::bench {

namespace {

class SilentPlatform : public uikit::Platform {
  public:
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    Answer AskYesNoCancel(QWidget*, const QString&) override { return Answer::No; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        // Hands the path out once and leaves an empty string, so the next dialog is cancelled
        // again.
        return std::exchange(nextOpen, {});
    }
    void SetClipboardText(const QString& text) override { clipboard_ = text; }
    QString ClipboardText() override { return clipboard_; }
    void SetClipboardImage(const QImage&) override {}
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }

    QString nextOpen;

  private:
    QString clipboard_;
};

SilentPlatform* silentPlatform = nullptr;

}  // namespace

void AnswerNextOpenDialog(const QString& path) {
    TheProgram();
    silentPlatform->nextOpen = path;
}

shell::TF_Main& TheProgram() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // These statics are built in the order written. Qt reads the variable while app is
    // constructed, so it must be set before; the silent platform is installed before main is
    // built.
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static shell::VykApplication app(argc, argv);
    static QTemporaryDir folder;
    static const bool silent = [] {
        auto platform = std::make_unique<SilentPlatform>();
        silentPlatform = platform.get();
        SetPlatform(std::move(platform));
        return true;
    }();
    static shell::TF_Main main(folder.path());
    (void)offscreen;
    (void)silent;
    return main;
}

namespace {

// Gives 0 if the file or field is missing. "VmRSS: 2048 kB" gives 2, since stod skips blanks and
// stops at the unit.
double StatusFieldMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;  // the kernel gives kB
    return 0;
}

}  // namespace

double ResidentMb() {
    return StatusFieldMb("VmRSS");
}

double PeakResidentMb() {
    return StatusFieldMb("VmHWM");
}

void ResetPeakResident() {
    // Writing 5 sets the peak back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

EventGapProbe::EventGapProbe() {
    clock_.start();
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 now = clock_.nsecsElapsed();
        // lastNs_ starts at 0, so the first gap runs from construction. Ticks at 1, 2 and 52 ms
        // give 50 ms.
        maxGapNs_ = std::max(maxGapNs_, now - lastNs_);
        lastNs_ = now;
    });
    timer_.start();
}

}  // namespace vyk::bench
