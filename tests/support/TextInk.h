#pragma once

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace vyk::test {

// The pixels of a widget's text as it is drawn on screen, told apart from its background (the
// colour of its top-left pixel): red ink, and grey or black ink.
struct TextInk {
    int red = 0;
    int grey = 0;
};

inline TextInk InkOf(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    TextInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == background)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r - std::max(g, b) > 60)
                ++ink.red;
            else if (std::abs(r - g) < 16 && std::abs(g - b) < 16 && r < 160)
                ++ink.grey;
        }
    return ink;
}

// Shown, with its text drawn in red and nowhere grey.
inline bool ShownInRed(QWidget* widget) {
    const TextInk ink = InkOf(widget);
    return widget->isVisible() && ink.red > 0 && ink.grey == 0;
}

}  // namespace vyk::test
