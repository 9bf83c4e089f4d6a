#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace vyk::test {

// Posts `action` to the event loop as soon as `list` holds `lines` lines, so that the action
// (a click on Stop, a close, a change of language) is handled in the hand-over of that step.
void AtLineCount(QPlainTextEdit* list, int lines, std::function<void()> action);

// The lines of a list; an empty list has none.
QStringList Lines(const QPlainTextEdit* list);

}  // namespace vyk::test
