#pragma once

#include <QStringList>
#include <functional>

#include "uikit/LineList.h"

namespace vyk::test {

// Posts `action` to the event loop as soon as `list` shows `lines` lines, so that the action
// (a click on Stop, a close, a change of language) is handled in the hand-over of that step.
void AtLineCount(uikit::LineList* list, int lines, std::function<void()> action);

// The lines a list shows; an empty list has none.
QStringList Lines(const uikit::LineList* list);

}  // namespace vyk::test
