#pragma once

#include <QApplication>

#include "uikit/ProgramTitle.h"

namespace vyk::shell {

// The application object. Event handlers catch their own errors (uikit/HandlerGuard.h); an error
// that still reaches the event delivery is a fault of the program, reported as such as a last
// resort, after which the program goes on.
class VykApplication : public QApplication {
  public:
    VykApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vyk::shell
