#include "elidinglabel.h"

#include <QPainter>
#include <QStyle>

ElidingLabel::ElidingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QStringList ElidingLabel::twoLines() const
{
    const QString whole = text();
    const QFontMetrics metrics = fontMetrics();
    if (whole.size() < 2)
        return {whole, QString()};
    // The break that leaves the wider line narrowest: at a blank where there
    // is one, else between any two characters.
    const bool hasBlank = whole.contains(QLatin1Char(' '));
    int bestWidth = metrics.horizontalAdvance(whole);
    QStringList best{whole, QString()};
    for (int i = 1; i < whole.size(); ++i) {
        if (hasBlank && whole.at(i) != QLatin1Char(' '))
            continue;
        if (whole.at(i).isLowSurrogate())
            continue;
        const QString first = whole.left(i).trimmed();
        const QString second = whole.mid(i).trimmed();
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = QStringList{first, second};
        }
    }
    return best;
}

QStringList ElidingLabel::shownLines() const
{
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(text()) <= room)
        return {text()};
    QStringList lines = twoLines();
    if (lines.at(1).isEmpty())
        return {metrics.elidedText(text(), Qt::ElideRight, room)};
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, room);
    return lines;
}

QString ElidingLabel::shownText() const
{
    return shownLines().join(QLatin1Char('\n'));
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

QSize ElidingLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return QSize(metrics.horizontalAdvance(text()) + margins.left() + margins.right() + 1,
                 minimumSizeHint().height());
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    const QStringList lines = twoLines();
    const int width =
        qMax(metrics.horizontalAdvance(lines.at(0)), metrics.horizontalAdvance(lines.at(1)));
    return QSize(width + margins.left() + margins.right() + 1,
                 2 * metrics.lineSpacing() + margins.top() + margins.bottom());
}
