/*
 * Draws and measures menu bar items so that an icon and a caption fit side by side. The measuring
 * reserves the room that the drawing later uses, so both must go by the same icon size and gap.
 */
#include "shell/MenuBarStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace vyk::shell {

namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 4;
constexpr int kItemPadding = 12;

}  // namespace

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style paints twice: first the empty background over the whole item, so that
    // highlighting also covers the icon's strip, then the caption in the part right of the icon.
    // The icon is cleared in both copies, or the base style would show it instead of the caption.
    QStyleOptionMenuItem textOnly = *item;
    textOnly.icon = QIcon();
    textOnly.rect.adjust(kIconSize + kIconGap, 0, 0, 0);
    QStyleOptionMenuItem background = textOnly;
    background.rect = item->rect;
    background.text.clear();
    QProxyStyle::drawControl(element, &background, painter, widget);
    QProxyStyle::drawControl(element, &textOnly, painter, widget);
    // In an item 22 pixels high at top 0, center().y() is 10, so the icon starts at 3 and leaves 3
    // pixels above and below.
    const QRect iconRect(item->rect.left() + kIconGap, item->rect.center().y() - kIconSize / 2 + 1, kIconSize,
                         kIconSize);
    item->icon.paint(painter, iconRect);
}

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuBarItem || !item)
        return result;
    // Narrow items, so that the whole menu fits the small main window.
    int width = item->fontMetrics.horizontalAdvance(item->text) + kItemPadding;
    // A caption 40 pixels wide gets 52 with the padding, and 72 with an icon.
    if (!item->icon.isNull())
        width += kIconSize + kIconGap;
    result.setWidth(width);
    return result;
}

int MenuBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_MenuBarItemSpacing || metric == PM_MenuBarHMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace vyk::shell
