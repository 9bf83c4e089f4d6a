#include "app/ProgramDir.h"
#include "app/TF_Main.h"
#include "app/VykApplication.h"

int main(int argc, char** argv) {
    vyk::VykApplication app(argc, argv);
    vyk::TF_Main mainWindow(vyk::ProgramDirForThisStart());
    mainWindow.show();
    return app.exec();
}
