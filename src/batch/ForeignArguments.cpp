/*
 * Sifts a command line for arguments that nothing claims. Each argument after the program's name
 * is looked up among the given options first and among Qt's own second; both lookups answer with a
 * Taken, which says whether the option is known and whether the argument after it is its value.
 * Unclaimed arguments are collected as typed.
 */
#include "batch/ForeignArguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vyk::batch {

namespace {

struct QtOption {
    std::string_view name;
    bool takesValue;
};

// Qt's options for every application with windows (QGuiApplication, QApplication and the X11
// platform), each with one dash or two; "-qmljsdebugger" takes its value after "=" only.
constexpr std::array<QtOption, 22> kQtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"icon", true},
    {"title", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", false},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
}};

struct Taken {
    bool known = false;
    bool takesValue = false;
};

Taken QtOptionOf(const QString& argument) {
    if (!argument.startsWith('-'))
        return {};
    // One dash or two come off, then everything from the first '=': "-style=fusion" and "--style"
    // both give "style".
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
    const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& option) {
        return name == QLatin1String(option.name.data(), static_cast<qsizetype>(option.name.size()));
    });
    if (found == kQtOptions.end())
        return {};
    return {true, found->takesValue};
}

// One dash counts here only before a single letter, so "-platform" matches no given option and
// goes on to QtOptionOf.
Taken OptionOf(const QString& argument, const QList<QCommandLineOption>& options) {
    QString name;
    if (argument.startsWith("--"))
        name = argument.mid(2).section('=', 0, 0);
    else if (argument.size() == 2 && argument.startsWith('-'))
        name = argument.mid(1);
    if (name.isEmpty())
        return {};
    for (const QCommandLineOption& option : options)
        if (option.names().contains(name))
            return {true, !option.valueName().isEmpty()};
    return {};
}

}  // namespace

QStringList ForeignArguments(const QStringList& arguments, const QList<QCommandLineOption>& options) {
    QStringList foreign;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            // The "--" itself goes along with everything after it.
            foreign += arguments.mid(i);
            break;
        }
        Taken taken = OptionOf(argument, options);
        if (!taken.known)
            taken = QtOptionOf(argument);
        // In "--name=value" the value is part of the same argument, so the next one is looked at
        // in its own right; a value missing at the end of the line just ends the loop.
        if (!taken.known)
            foreign << argument;
        else if (taken.takesValue && !argument.contains('='))
            ++i;  // its value, whatever it looks like
    }
    return foreign;
}

}  // namespace vyk::batch
