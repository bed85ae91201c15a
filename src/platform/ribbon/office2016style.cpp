/*
 * Paints a flat, light look over Fusion: it supplies one fixed palette, draws highlighted tool
 * buttons, menu frames, titled separators and selected menu entries itself, and hands the rest to
 * the base style. Titled separators depend on three methods that must agree: styleHint announces
 * them, sizeFromContents makes room for them and drawControl paints them with the same bold font
 * and side margins.
 */
#include "office2016style.h"

#include "ribboncolors.h"

#include <QPainter>
#include <QStyleOption>
#include <QStyleOptionMenuItem>

Office2016Style::Office2016Style() = default;

Office2016Style::Theme Office2016Style::theme() const
{
    return m_theme;
}

void Office2016Style::setTheme(Theme theme)
{
    m_theme = theme;
}

// The base colour given to the constructor fills in roles not set below. setColor without a group
// writes to the active, inactive and disabled groups alike, so the disabled colours have to come
// last or they would be overwritten.
QPalette Office2016Style::standardPalette() const
{
    QPalette p(RibbonColors::window());
    p.setColor(QPalette::Window, RibbonColors::window());
    p.setColor(QPalette::WindowText, RibbonColors::text());
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF9, 0xFC));
    p.setColor(QPalette::Text, RibbonColors::text());
    p.setColor(QPalette::Button, QColor(0xFD, 0xFD, 0xFD));
    p.setColor(QPalette::ButtonText, RibbonColors::text());
    p.setColor(QPalette::Highlight, QColor(0x33, 0x6C, 0xB8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Link, RibbonColors::accent());
    p.setColor(QPalette::LinkVisited, RibbonColors::accent());
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xEA, 0xEA, 0xEA));
    p.setColor(QPalette::Mid, QColor(0xC8, 0xC8, 0xC8));
    p.setColor(QPalette::Dark, QColor(0xAB, 0xAB, 0xAB));
    p.setColor(QPalette::Shadow, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, RibbonColors::disabledText());
    p.setColor(QPalette::Disabled, QPalette::Base, RibbonColors::window());
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xC8, 0xC8, 0xC8));
    return p;
}

// The incoming palette is replaced whole, so colours set in it beforehand do not survive.
void Office2016Style::polish(QPalette &palette)
{
    palette = standardPalette();
}

void Office2016Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonTool: {
        // Flat tool buttons that light up blue, as on the ribbon.
        const bool enabled = option->state & State_Enabled;
        // Down covers both a button held by the mouse and a checked one; the two are told apart
        // again when the colours are chosen.
        const bool down = option->state & (State_Sunken | State_On);
        const bool hover = enabled && (option->state & State_MouseOver);
        // Idle and disabled buttons get no highlight, even when checked. With auto-raise they stay
        // fully transparent so the background shows through; without it Fusion draws its usual
        // panel.
        if (!enabled || (!down && !hover)) {
            if (!(option->state & State_AutoRaise))
                QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        const bool pressed = option->state & State_Sunken;
        // Pressed wins over checked, and checked over hover: a checked button under the mouse
        // keeps its checked colours until it is pressed.
        painter->setPen(pressed ? RibbonColors::pressedBorder()
                                : (option->state & State_On ? RibbonColors::checkedBorder()
                                                            : RibbonColors::hoverBorder()));
        painter->setBrush(pressed ? RibbonColors::pressedFill()
                                  : (option->state & State_On ? RibbonColors::checkedFill()
                                                              : RibbonColors::hoverFill()));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 100 by
        // 20 button passes 99 by 19 to stay inside its own area.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    case PE_FrameMenu:
    case PE_PanelMenu: {
        painter->save();
        painter->setPen(QColor(0xC6, 0xC6, 0xC6));
        painter->setBrush(Qt::white);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Office2016Style::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty()) {
            // A titled separator is a section header: a grey band with bold text.
            painter->save();
            painter->fillRect(item->rect, RibbonColors::menuHeader());
            QFont font = item->font;
            font.setBold(true);
            painter->setFont(font);
            painter->setPen(RibbonColors::text());
            // The 8 pixel inset on both sides is the 16 pixels that sizeFromContents adds to the
            // text width.
            painter->drawText(item->rect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              item->text);
            painter->restore();
            return;
        }
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator
            && (item->state & State_Selected) && (item->state & State_Enabled)) {
            // Selected entries get the light blue of the ribbon rather than Fusion's dark bar.
            QStyleOptionMenuItem copy(*item);
            painter->save();
            painter->fillRect(item->rect, Qt::white);
            painter->setPen(RibbonColors::hoverBorder());
            painter->setBrush(RibbonColors::hoverFill());
            // Leaves one white pixel free at either side: in a 200 pixel wide entry the outline
            // runs from x = 1 to x = 198.
            painter->drawRect(item->rect.adjusted(1, 0, -2, -1));
            painter->restore();
            // Without the selected state Fusion adds only the entry's content, and its own
            // selection bar does not cover the background just painted.
            copy.state &= ~State_Selected;
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize Office2016Style::sizeFromContents(ContentsType type, const QStyleOption *option,
                                        const QSize &size, const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // The same test as in drawControl, so that exactly the separators painted as headers get
        // the larger size.
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty()) {
            QFont font = item->font;
            // Bold text is usually wider, so measuring with the plain font could cut off the
            // title.
            font.setBold(true);
            const QFontMetrics fm(font);
            s.setHeight(fm.height() + 8);
            // The width only grows. With a bold font 15 pixels high and a title 100 wide, the
            // header is 23 high and at least 116 wide.
            s.setWidth(qMax(s.width(), fm.horizontalAdvance(item->text) + 16));
        }
    }
    return s;
}

// Without this hint QMenu treats a titled separator as a plain line, and the header code would not
// see its text.
int Office2016Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // Titled separators in menus are section headers (drawControl above).
    if (hint == SH_Menu_SupportsSections)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
