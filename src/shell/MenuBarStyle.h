#pragma once

#include <QProxyStyle>

namespace vyk::shell {

// Narrow menu bar items, and items that have an icon show it before their caption: the toolkit's
// own styles show either the icon or the caption, and the language menu needs both (its caption
// is translated).
class MenuBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace vyk::shell
