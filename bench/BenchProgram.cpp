#include "BenchProgram.h"

#include "app/Platform.h"
#include "app/VykApplication.h"

namespace vyk::bench {

namespace {

class SilentPlatform : public Platform {
  public:
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    void SetClipboardText(const QString& text) override { clipboard_ = text; }
    QString ClipboardText() override { return clipboard_; }

  private:
    QString clipboard_;
};

}  // namespace

TF_Main& TheProgram() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static VykApplication app(argc, argv);
    static QTemporaryDir folder;
    static const bool silent = (SetPlatform(std::make_unique<SilentPlatform>()), true);
    static TF_Main main(folder.path());
    (void)offscreen;
    (void)silent;
    return main;
}

EventGapProbe::EventGapProbe() {
    clock_.start();
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 now = clock_.nsecsElapsed();
        maxGapNs_ = std::max(maxGapNs_, now - lastNs_);
        lastNs_ = now;
    });
    timer_.start();
}

}  // namespace vyk::bench
