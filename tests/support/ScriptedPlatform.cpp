#include "support/ScriptedPlatform.h"

namespace vyk::test {

bool ScriptedPlatform::AskYesNo(QWidget*, const QString& text) {
    questions << text;
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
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
    platform_ = platform.get();
    previous_ = SetPlatform(std::move(platform));
}

ScopedScriptedPlatform::~ScopedScriptedPlatform() {
    SetPlatform(std::move(previous_));
}

}  // namespace vyk::test
