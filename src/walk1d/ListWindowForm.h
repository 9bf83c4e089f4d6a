#pragma once

#include <QLabel>
#include <initializer_list>
#include <span>

#include "uikit/FormTable.h"

namespace vyk::walk1d {

// What the forms of windows 1.2 and 1.3 have alike: both list the results of a run read from
// three entries, each with its own message.

// The texts both keep: Btn_Go's two captions and the messages of their entries, Msg01 to Msg03.
// A window names this a friend, since the texts are its own.
template <typename Window>
struct ListWindowTexts {
    static std::span<const uikit::FormText<Window>> Rows() {
        static const uikit::FormText<Window> rows[] = {{&Window::startCaption_, "Button_Go[0]"},
                                                       {&Window::stopCaption_, "Button_Go[1]"},
                                                       {&Window::msg01_, "Msg01"},
                                                       {&Window::msg02_, "Msg02"},
                                                       {&Window::msg03_, "Msg03"}};
        return rows;
    }
};

// Captions end 3 pixels before the control they name, which begins at `left`, whatever the
// length of their text in the language.
inline void PlaceCaptionsBefore(int left, std::initializer_list<QLabel*> captions) {
    constexpr int kCaptionGap = 3;
    for (QLabel* caption : captions)
        caption->move(left - caption->width() - kCaptionGap, caption->y());
}

}  // namespace vyk::walk1d
