#include "uikit/FormLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "uikit/ProgramFont.h"

namespace vyk {

FormLayout::FormLayout(QWidget* form, QSize designClientSize) : form_(form), design_(designClientSize) {}

void FormLayout::Place(QWidget* control, QRect rect, int anchors) {
    placed_.push_back({control, rect, anchors});
    control->setGeometry(rect);
}

void FormLayout::Apply() {
    const int dw = form_->width() - design_.width();
    const int dh = form_->height() - design_.height();
    for (const Placed& p : placed_) {
        QRect r = p.rect;
        if (p.anchors & AnchorRight) {
            if (p.anchors & AnchorLeft)
                r.setWidth(r.width() + dw);
            else
                r.moveLeft(r.left() + dw);
        }
        if (p.anchors & AnchorBottom) {
            if (p.anchors & AnchorTop)
                r.setHeight(r.height() + dh);
            else
                r.moveTop(r.top() + dh);
        }
        p.control->setGeometry(r);
        if (auto* label = qobject_cast<QLabel*>(p.control))
            FitLabelToText(label);
    }
}

QFont ControlFont(bool bold) {
    QFont font;
    font.setFamilies({ProgramFontFamily()});
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    QFont font = ControlFont();
    font.setPixelSize(11);
    return font;
}

void FitLabelToText(QLabel* label) {
    // A label that wraps its text keeps its width and takes the lines the text needs there.
    if (label->wordWrap()) {
        label->resize(label->width(), label->heightForWidth(label->width()));
        return;
    }
    const QFontMetrics metrics(label->font());
    int width = 0;
    for (const QString& line : label->text().split('\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * static_cast<int>(label->text().count('\n') + 1);
    QRect r = label->geometry();
    const int right = r.right();
    r.setSize({width, height});
    if (label->alignment() & Qt::AlignRight)
        r.moveRight(right);
    label->setGeometry(r);
}

}  // namespace vyk
