#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

namespace vyk::batch {

// The arguments after the program's name that are none of the options given ("--name",
// "--name=value", "--name value", "-n" for a name of one letter) and none of Qt's own options,
// which the application object of the windows takes ("-platform offscreen", "-style=fusion"):
// positional arguments and unknown options, as typed, in their order. After "--" every argument
// is positional.
QStringList ForeignArguments(const QStringList& arguments, const QList<QCommandLineOption>& options);

}  // namespace vyk::batch
