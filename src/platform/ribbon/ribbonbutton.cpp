/*
 * Sizes, draws and handles the mouse for a button in two shapes: a large one with the icon above
 * its text, and a small one with everything in a row. sizeHint() and paintEvent() count the same
 * margins, gaps and arrow width, so a change in one must be matched in the other or text is cut
 * off. Entering and leaving go through setHoverTarget(), which moves m_hover between 0 and 1 for
 * paintEvent() to turn into colours. A left press goes either to the menu or down the normal click
 * path, which ends in nextCheckState().
 */
#include "ribbonbutton.h"

#include "commonstyle.h"
#include "ribboncolors.h"
#include "tooltip.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
constexpr int ArrowWidth = 9;

// A large button breaks a text of several words into the two lines that are
// closest in width; a short text stays on one line.
QStringList splitLines(const QString &text, const QFontMetrics &fm)
{
    // A line break in the text fixes the split by hand; a third line and later ones are dropped.
    if (text.contains(QLatin1Char('\n')))
        return text.split(QLatin1Char('\n')).mid(0, 2);
    // A text of up to 44 pixels (32 + 12) stays whole. Past this check there is at least one
    // space, so the loop below is sure to set best.
    if (!text.contains(QLatin1Char(' ')) || fm.horizontalAdvance(text) <= RibbonButton::LargeIconSize + 12)
        return {text};
    int best = -1;
    int bestWidth = INT_MAX;
    // Tries each space and keeps the break whose wider half is narrowest; on a tie the first one
    // wins. If the halves measure 30 and 60 pixels at the first space and 58 and 32 at the second,
    // 60 is compared with 58 and the second space is taken.
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int w = qMax(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1)));
        if (w < bestWidth) {
            bestWidth = w;
            best = i;
        }
    }
    return {text.left(best), text.mid(best + 1)};
}

// Mixes each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b, and red
// 0.2 and 0.6 at t = 0.5 give 0.4. Keep t within 0 to 1 so that the channels stay in range.
QColor blend(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
} // namespace

RibbonButton::RibbonButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so an editor keeps its cursor while the
    // ribbon is used.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, true);
    setIconSize(QSize(SmallIconSize, SmallIconSize));
}

bool RibbonButton::isLarge() const
{
    return toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
}

void RibbonButton::setLargeHeight(int height)
{
    // Returning early spares the parent a layout request when nothing has changed.
    if (m_largeHeight == height)
        return;
    m_largeHeight = height;
    updateGeometry();
}

int RibbonButton::smallHeight(const QFontMetrics &fm)
{
    // A font 15 pixels high gives 22, one 20 pixels high gives 26.
    return qMax(22, fm.height() + 6);
}

QStringList RibbonButton::textLines() const
{
    if (!isLarge())
        return {text()};
    return splitLines(text(), fontMetrics());
}

bool RibbonButton::hasMenuArrow() const
{
    return menu() != nullptr;
}

QSize RibbonButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const bool hasText = !text().isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly;
    const bool hasIcon = !icon().isNull() && toolButtonStyle() != Qt::ToolButtonTextOnly;
    if (isLarge()) {
        int textWidth = 0;
        const QStringList lines = textLines();
        for (int i = 0; i < lines.size(); ++i) {
            int w = fm.horizontalAdvance(lines.at(i));
            // The arrow follows the last of two lines and widens it. With a single line it is
            // drawn in the empty second line and needs no extra width.
            if (i == lines.size() - 1 && hasMenuArrow() && lines.size() > 1)
                w += ArrowWidth + 2;
            textWidth = qMax(textWidth, w);
        }
        // Until a height is set, two text lines are reserved even for a one-line text: 72 pixels
        // with a font 15 high, the same sum as in RibbonGroup::contentHeight().
        const int height = m_largeHeight > 0 ? m_largeHeight
                                              : 4 + LargeIconSize + 3 + 2 * fm.height() + 3;
        return QSize(qMax(LargeIconSize + 12, textWidth + 12), height);
    }
    // With an icon, a text 40 pixels wide and a menu this adds up to 4 + 16 + (4 + 40 + 2) + (9 +
    // 2) + 4 = 81.
    int width = 4;
    if (hasIcon)
        width += SmallIconSize;
    if (hasText)
        width += (hasIcon ? 4 : 2) + fm.horizontalAdvance(text()) + 2;
    if (hasMenuArrow())
        width += ArrowWidth + 2;
    width += 4;
    const int h = smallHeight(fm);
    // Never narrower than high, so a button with little in it is at least square.
    return QSize(qMax(width, h), h);
}

QSize RibbonButton::minimumSizeHint() const
{
    return sizeHint();
}

QRect RibbonButton::menuArrowRect() const
{
    if (isLarge()) {
        // The lower part of a large button, below the icon, opens the menu.
        return QRect(0, 4 + LargeIconSize + 2, width(), height() - (4 + LargeIconSize + 2));
    }
    // The right 13 pixels of a small button, the same strip that paintEvent() keeps free of text.
    return QRect(width() - ArrowWidth - 4, 0, ArrowWidth + 4, height());
}

bool RibbonButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QString title = text();
        QString shortcut;
        if (QAction *action = defaultAction()) {
            title = action->iconText();
            shortcut = action->shortcut().toString(QKeySequence::NativeText);
        }
        const QString description = toolTip();
        // With nothing to show the event is left ignored, which lets Qt offer it to the parent
        // widget.
        if (title.isEmpty() && description.isEmpty()) {
            event->ignore();
            return true;
        }
        ToolTip::showText(help->globalPos(),
                          ToolTip::formatText(title.isEmpty() ? description : title, description, shortcut),
                          this);
        return true;
    }
    return QToolButton::event(event);
}

void RibbonButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && menu()) {
        if (popupMode() == QToolButton::InstantPopup) {
            QToolButton::mousePressEvent(event);
            return;
        }
        // The press ends here without reaching the base class, so releasing the mouse does not run
        // the action. On a large button 72 pixels high, a press at y = 20 runs the action and one
        // at y = 50 opens the menu.
        if (popupMode() == QToolButton::MenuButtonPopup && menuArrowRect().contains(event->pos())) {
            showMenu();
            return;
        }
    }
    // Not QToolButton's own handler: it gives a strip at the right edge of a
    // split button to the menu even when there is no menu, and the click is lost.
    QAbstractButton::mousePressEvent(event);
}

void RibbonButton::nextCheckState()
{
    // A click runs the default action from here; let containers react first
    // (a page shown as a pop-up closes before the action opens a dialog).
    emit aboutToTrigger();
    // Triggers the default action; a button without one only toggles, if it is checkable.
    QToolButton::nextCheckState();
}

void RibbonButton::enterEvent(QEvent *event)
{
    setHoverTarget(1.0);
    QToolButton::enterEvent(event);
}

void RibbonButton::leaveEvent(QEvent *event)
{
    setHoverTarget(0.0);
    QToolButton::leaveEvent(event);
}

void RibbonButton::setHoverTarget(qreal target)
{
    // Without animation the value jumps to the target. A fade still running must be stopped first,
    // or its next step would overwrite m_hover.
    if (!CommonStyle::animationsActive() || !isVisible()) {
        if (m_hoverAnimation)
            m_hoverAnimation->stop();
        m_hover = target;
        update();
        return;
    }
    if (!m_hoverAnimation) {
        m_hoverAnimation = new QVariantAnimation(this);
        m_hoverAnimation->setDuration(120);
        connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_hover = value.toReal();
            update();
        });
    }
    m_hoverAnimation->stop();
    // Starts from the current value, so a fade turned round halfway does not jump: leaving at
    // m_hover = 0.5 fades from 0.5 to 0.
    m_hoverAnimation->setStartValue(m_hover);
    m_hoverAnimation->setEndValue(target);
    m_hoverAnimation->start();
}

void RibbonButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool enabled = isEnabled();
    const bool down = isDown() && enabled;
    const bool checked = isChecked();
    const qreal hover = enabled ? m_hover : 0.0;
    // A one-pixel outline is drawn one pixel past the rectangle's width and height, so without
    // this the right and bottom edges would fall outside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);

    if (down) {
        p.setPen(RibbonColors::pressedBorder());
        p.setBrush(RibbonColors::pressedFill());
        p.drawRect(frame);
    } else if (checked) {
        // Hovering takes the border of a checked button all the way to the pressed colour but the
        // fill only halfway, so it still looks different from a button held down.
        p.setPen(blend(RibbonColors::checkedBorder(), RibbonColors::pressedBorder(), hover));
        p.setBrush(blend(RibbonColors::checkedFill(), RibbonColors::pressedFill(), hover * 0.5));
        p.drawRect(frame);
    } else if (hover > 0.0) {
        QColor fill = RibbonColors::hoverFill();
        QColor border = RibbonColors::hoverBorder();
        fill.setAlphaF(hover);
        border.setAlphaF(hover);
        p.setPen(border);
        p.setBrush(fill);
        p.drawRect(frame);
    }

    // An icon cannot fade between modes, so it switches once the hover is past one half.
    const QIcon::Mode mode = !enabled ? QIcon::Disabled : (hover > 0.5 ? QIcon::Active : QIcon::Normal);
    const QIcon::State state = checked ? QIcon::On : QIcon::Off;
    const bool showIcon = !icon().isNull() && toolButtonStyle() != Qt::ToolButtonTextOnly;
    const bool showText = !text().isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly;
    const QFontMetrics fm = fontMetrics();
    p.setPen(enabled ? RibbonColors::text() : RibbonColors::disabledText());

    auto drawArrow = [&p, enabled](const QPointF &centre) {
        QPainterPath path;
        path.moveTo(centre + QPointF(-3.5, -1.5));
        path.lineTo(centre + QPointF(3.5, -1.5));
        path.lineTo(centre + QPointF(0, 2.0));
        path.closeSubpath();
        // Restoring the painter afterwards brings back the text pen and turns antialiasing off for
        // whatever is drawn next.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(0x44, 0x44, 0x44) : RibbonColors::disabledText());
        p.drawPath(path);
        p.restore();
    };

    if (isLarge()) {
        int y = 4;
        if (showIcon) {
            const QPixmap pm = icon().pixmap(QSize(LargeIconSize, LargeIconSize), mode, state);
            // The pixmap is measured in device pixels: 64 at a ratio of 2 is 32 here. An icon with
            // no image that large yields a smaller pixmap, which is then centred in its 32 pixel
            // square.
            const QSize pmSize = pm.size() / pm.devicePixelRatioF();
            p.drawPixmap(QRect(QPoint((width() - pmSize.width()) / 2, y + (LargeIconSize - pmSize.height()) / 2),
                               pmSize),
                         pm);
        }
        y += LargeIconSize + 3;
        const QStringList lines = textLines();
        for (int i = 0; i < lines.size() && showText; ++i) {
            const bool arrowHere = hasMenuArrow() && i == lines.size() - 1 && lines.size() > 1;
            // Text and arrow are centred as one unit. In a button 60 wide, a last line of 30 plus
            // 11 for the arrow starts at (60 - 41) / 2 = 9.
            const int lineWidth = fm.horizontalAdvance(lines.at(i)) + (arrowHere ? ArrowWidth + 2 : 0);
            const QRect lineRect((width() - lineWidth) / 2, y, lineWidth, fm.height());
            p.drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
            if (arrowHere)
                drawArrow(QPointF(lineRect.right() - ArrowWidth / 2.0 + 1, lineRect.center().y() + 1));
            y += fm.height();
        }
        // Also reached when the text is empty, so a large button with a menu has its arrow in any
        // case.
        if (hasMenuArrow() && lines.size() <= 1)
            drawArrow(QPointF(width() / 2.0, y + fm.height() / 2.0));
        return;
    }

    int x = 4;
    if (showIcon) {
        const QPixmap pm = icon().pixmap(QSize(SmallIconSize, SmallIconSize), mode, state);
        const QSize pmSize = pm.size() / pm.devicePixelRatioF();
        // An icon on its own is centred, since the button may be wider than its contents; with
        // text or an arrow beside it, it stays at the left margin.
        int left = x;
        if (!showText && !hasMenuArrow())
            left = (width() - pmSize.width()) / 2;
        p.drawPixmap(QRect(QPoint(left, (height() - pmSize.height()) / 2), pmSize), pm);
        x += SmallIconSize + 4;
    } else {
        x += 2;
    }
    if (showText) {
        // For the 81 pixel example in sizeHint() the text runs from 24 to 68, which leaves 44
        // pixels for its 40.
        const int right = hasMenuArrow() ? width() - ArrowWidth - 4 : width() - 2;
        p.drawText(QRect(x, 0, right - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasMenuArrow())
        drawArrow(QPointF(width() - 4 - ArrowWidth / 2.0, height() / 2.0));
}
