#pragma once

#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>

namespace vyk::uikit {

// The copy button of the one-dimensional windows: a caption in the window's small font that wraps
// onto two lines, and the copy itself with its bold caption.
class CopyButton : public QPushButton {
  public:
    explicit CopyButton(QWidget* parent);

    // Turns the caption bold, puts the text that makeText builds on the clipboard and keeps the
    // caption bold for 200 ms without processing events, so that it is seen; the caption is
    // regular again on every path, also when building or copying the text failed; such an error
    // is then shown in the error box, and Copy returns normally (it is a click's whole body).
    // makeText gives no text when there is nothing to copy (it has told the user why): the
    // clipboard then keeps what it holds.
    void Copy(const std::function<std::optional<QString>()>& makeText);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vyk::uikit
