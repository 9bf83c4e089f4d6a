#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QLabel;
class QWidget;

namespace vyk::uikit {

enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
inline constexpr int kAnchorTopLeft = AnchorLeft | AnchorTop;
inline constexpr int kAnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// Controls placed by pixel, as on the window's form, that follow the window's edges they are
// anchored to. Labels size themselves to their text; a right-aligned label keeps its right edge.
class FormLayout {
  public:
    FormLayout(QWidget* form, QSize designClientSize);

    void Place(QWidget* control, QRect rect, int anchors = kAnchorTopLeft);
    // Re-places every control for the form's current size and the labels' current texts, and
    // names the controls after their captions' texts (a label's buddy).
    void Apply();

  private:
    struct Placed {
        QWidget* control;
        QRect rect;  // on the form as designed
        int anchors;
    };
    QWidget* form_;
    QSize design_;
    std::vector<Placed> placed_;
};

// The font of the windows' controls: 13 pixels of the program font family.
QFont ControlFont(bool bold = false);
// The windows' own font, 11 pixels of the same: a few small captions use it.
QFont WindowFont();
// The outer frame that the form sizes include besides the client area.
inline constexpr QSize kFrameAllowance{8, 27};
// Sizes an auto-sizing label to its text, keeping its right edge when it is right-aligned; a
// label that wraps its text keeps its width.
void FitLabelToText(QLabel* label);

}  // namespace vyk::uikit
