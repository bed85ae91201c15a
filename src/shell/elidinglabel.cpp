/*
 * Paints a label's text on one or two lines, working out the split again from the current contents
 * width at every paint. paintEvent draws shownText, which joins the lines that shownLines picks:
 * the whole text, the split found by twoLines, or elided pieces. The size hints measure the whole
 * text, so shrinking the label to its minimum still needs no ellipsis.
 */
#include "elidinglabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

ElidingLabel::ElidingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // QLabel's default format may take text with tags for rich text, while the measuring and
    // painting here treat it as literal characters.
    setTextFormat(Qt::PlainText);
}

QStringList ElidingLabel::twoLines(const QString &text, const QFontMetrics &metrics)
{
    // Starting from the unbroken width means only a strictly narrower split is taken, and the
    // first of equal ones stays. With 100 for the whole text and splits of 70, 60 and 60, the
    // second wins.
    int bestWidth = metrics.horizontalAdvance(text);
    QStringList best{text, QString()};
    // Break opportunities as the language's line-breaking rules give them, so
    // a word is never cut in two.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int i = finder.toNextBoundary(); i > 0 && i < text.size(); i = finder.toNextBoundary()) {
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity))
            continue;
        const QString first = text.left(i).trimmed();
        const QString second = text.mid(i).trimmed();
        // A break beside leading or trailing spaces leaves one side empty after trimming, which is
        // no real split.
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = QStringList{first, second};
        }
    }
    return best;
}

int ElidingLabel::twoLineWidth(const QString &text, const QFontMetrics &metrics)
{
    const QStringList lines = twoLines(text, metrics);
    return qMax(metrics.horizontalAdvance(lines.at(0)), metrics.horizontalAdvance(lines.at(1)));
}

QStringList ElidingLabel::shownLines() const
{
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(text()) <= room)
        return {text()};
    QStringList lines = twoLines(text(), metrics);
    // No usable break, so the one line is shortened as a whole.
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
                 metrics.lineSpacing() + margins.top() + margins.bottom());
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return QSize(twoLineWidth(text(), metrics) + margins.left() + margins.right() + 1,
                 2 * metrics.lineSpacing() + margins.top() + margins.bottom());
}
