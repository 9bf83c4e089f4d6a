#pragma once

#include <array>

class QWidget;

namespace vyk::uikit {
class ExperimentWindow;
}

namespace vyk::shell {

using ExperimentWindowFactory = uikit::ExperimentWindow* (*)(QWidget* owner);

// The experiment windows in the order the main window creates them and lists them in its menu
// (1.0, 1.1, 1.2, 1.3, 2.1, 2.2); a slot without a window yet holds nullptr.
const std::array<ExperimentWindowFactory, 6>& ExperimentWindowFactories();

}  // namespace vyk::shell
