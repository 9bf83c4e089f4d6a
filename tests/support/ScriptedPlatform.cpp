/*
 * Answers dialogs from queues that the test fills, taking one answer from the front per call, and
 * swaps this platform in and out around a scope.
 */
#include "support/ScriptedPlatform.h"

#include <QPrinter>

namespace vyk::test {

bool ScriptedPlatform::AskYesNo(QWidget*, const QString& text) {
    questions << text;
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

uikit::Platform::Answer ScriptedPlatform::AskYesNoCancel(QWidget*, const QString& text) {
    questions << text;
    if (yesNoCancelAnswers.empty())
        return Answer::Cancel;
    const Answer answer = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return answer;
}

bool ScriptedPlatform::ChoosePrinter(QWidget*, QPrinter& printer) {
    if (printerAnswers.empty())
        return false;
    // Printing goes to a PDF file named by the script, so no real printer is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printerAnswers.front());
    printerAnswers.pop_front();
    return true;
}

QString ScriptedPlatform::NextFile() {
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

ScopedScriptedPlatform::ScopedScriptedPlatform() {
    auto platform = std::make_unique<ScriptedPlatform>();
    // Fetched before the move, which leaves the local pointer null.
    platform_ = platform.get();
    previous_ = uikit::SetPlatform(std::move(platform));
}

ScopedScriptedPlatform::~ScopedScriptedPlatform() {
    // Puts back what was installed before, so nested scopes must end in reverse order.
    uikit::SetPlatform(std::move(previous_));
}

}  // namespace vyk::test
