#ifndef ELIDINGLABEL_H
#define ELIDINGLABEL_H

#include <QLabel>

class QFontMetrics;

// A plain-text label for the status bar's value titles. Where the bar has less
// room than the text needs on one line, the text goes onto two lines, broken
// only where the language allows a line break (between words, after a hyphen,
// between two Chinese or Japanese characters); only where even that is too
// wide is the text shortened with an ellipsis. text() always stays the whole
// text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(const QString &text, QWidget *parent = nullptr);

    // The text as painted at the current width, its lines joined by "\n".
    QString shownText() const;
    // The whole text on one line, one line high.
    QSize sizeHint() const override;
    // The whole text on two lines; the height always holds two lines.
    QSize minimumSizeHint() const override;

    // The text on at most two lines, broken at the line-break opportunity that
    // leaves the wider line narrowest (the second line empty when the text has
    // no such opportunity).
    static QStringList twoLines(const QString &text, const QFontMetrics &metrics);
    // The width those two lines need.
    static int twoLineWidth(const QString &text, const QFontMetrics &metrics);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList shownLines() const;
};

#endif // ELIDINGLABEL_H
