/*
 * A push button that paints its own wrapped caption and runs a copy to the clipboard, blocking the
 * thread while the caption shows bold.
 */
#include "uikit/CopyButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <chrono>
#include <thread>

#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/WalkWindow.h"

namespace vyk::uikit {

namespace {

constexpr auto kBoldCaptionTime = std::chrono::milliseconds(200);

void SetCaptionBold(QPushButton* button, bool bold) {
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
    // Paints at once; a queued update would wait for the event loop, which gets no turn until Copy
    // has returned.
    button->repaint();
}

}  // namespace

CopyButton::CopyButton(QWidget* parent) : QPushButton(parent) {
    setFont(WindowFont());
}

void CopyButton::Copy(const std::function<std::optional<QString>()>& makeText) {
    GuardHandler(window(), [&] {
        SetCaptionBold(this, true);
        // The destructor makes the caption regular on the early return and during the unwinding of
        // an exception, so before GuardHandler handles the error.
        struct RegularOnExit {
            CopyButton* button;
            ~RegularOnExit() { SetCaptionBold(button, false); }
        } regularOnExit{this};
        const std::optional<QString> text = makeText();
        if (!text)
            return;
        ThePlatform().SetClipboardText(*text);
        std::this_thread::sleep_for(kBoldCaptionTime);
    });
}

void CopyButton::paintEvent(QPaintEvent*) {
    // The style draws the button without its caption; the caption is drawn wrapped.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The margins keep the text off the border: an 80 by 30 button leaves 74 by 28 for the
    // caption.
    painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace vyk::uikit
