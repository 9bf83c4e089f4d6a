#include "uikit/FormLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "uikit/ProgramFont.h"

namespace vyk::uikit {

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
        if (auto* label = qobject_cast<QLabel*>(p.control)) {
            FitLabelToText(label);
            // The caption's text is the name of its control, also after a change of language.
            if (label->buddy())
                label->buddy()->setAccessibleName(label->text().simplified());
        }
    }
}

namespace {

// The width of a figure in the forms' font, in parts of its pixel size: the entries are as wide
// as their longest numbers in it.
constexpr double kDesignFigureWidth = 0.556;

// The program family at the pixel size whose figures are no wider than the design font's at
// `designPixels`: a wider family where none of the design's look-alikes is installed is made
// smaller, so that every value still fits its control.
QFont ProgramFontAt(int designPixels) {
    QFont font;
    font.setFamilies({ProgramFontFamily()});
    static QString measuredFamily;
    static double figureWidth = kDesignFigureWidth;
    if (measuredFamily != ProgramFontFamily()) {
        constexpr int kMeasurePixels = 100;
        QFont large = font;
        large.setPixelSize(kMeasurePixels);
        figureWidth =
            QFontMetricsF(large).horizontalAdvance(QStringLiteral("0123456789")) / 10 / kMeasurePixels;
        measuredFamily = ProgramFontFamily();
    }
    const double pixels = designPixels * std::min(1.0, kDesignFigureWidth / figureWidth);
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.05)));
    return font;
}

}  // namespace

QFont ControlFont(bool bold) {
    QFont font = ProgramFontAt(13);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    return ProgramFontAt(11);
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
    // Lines follow each other at the font's line spacing, which holds the leading of fonts that
    // have one besides their height.
    const int height = metrics.height() + metrics.lineSpacing() * static_cast<int>(label->text().count('\n'));
    QRect r = label->geometry();
    const int right = r.right();
    r.setSize({width, height});
    if (label->alignment() & Qt::AlignRight)
        r.moveRight(right);
    label->setGeometry(r);
}

}  // namespace vyk::uikit
