#pragma once

class QWidget;

namespace vyk::uikit {

// F1 in the window shows the help page of the experiment window that it is or that it belongs to
// (a chart's pane, a maximised chart): the program knows which.
void InstallHelpKey(QWidget* window);

}  // namespace vyk::uikit
