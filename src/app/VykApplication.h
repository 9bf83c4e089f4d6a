#pragma once

#include <QApplication>

namespace vyk {

// The program's name in the task bar and the title of its message boxes.
inline constexpr char kProgramTitle[] = "VYK";

// The application object: an error that escapes an event handler ends that handler and is shown
// in an error box; the program goes on.
class VykApplication : public QApplication {
  public:
    VykApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vyk
