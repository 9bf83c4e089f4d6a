#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vyk::test {

// Answers the next modal dialog of type T once it is open: `answer` sets it up and accepts or
// rejects it, as a person would.
template <class T>
void AnswerNextDialog(std::function<void(T&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog != nullptr)
            answer(*dialog);
    });
}

}  // namespace vyk::test
