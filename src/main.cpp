#include <QIcon>

#include "batch/BatchCommand.h"
#include "shell/BatchChartDrawing.h"
#include "shell/ProgramDir.h"
#include "shell/ProjectorScale.h"
#include "shell/TF_Main.h"
#include "shell/VykApplication.h"

int main(int argc, char** argv) {
    // A run without a window, the help or the version: no widget, no display.
    if (vyk::batch::IsCommandLineRun(argc, argv))
        return vyk::batch::RunCommandLine(argc, argv, vyk::shell::OffscreenChartDrawing());
    // Qt takes its scale factor when the application object is made.
    if (const std::optional<int> exitStatus = vyk::shell::SetProjectorScale(argc, argv))
        return *exitStatus;
    vyk::shell::VykApplication app(argc, argv);
    // The windows' icon, and the installed desktop entry they belong to.
    QApplication::setWindowIcon(QIcon(":/assets/vyk.png"));
    QGuiApplication::setDesktopFileName("vyk");
    vyk::shell::TF_Main mainWindow(vyk::shell::ProgramDirForThisStart());
    mainWindow.show();
    return app.exec();
}
