#ifndef ELIDINGLABEL_H
#define ELIDINGLABEL_H

#include <QLabel>

// A plain-text label for the status bar's value titles. Where the bar has less
// room than the text needs on one line, the text goes onto two lines (broken at
// the blank nearest its middle, or between two characters for a text without
// blanks, as Chinese titles are); only where even that is too wide is the text
// shortened with an ellipsis. text() always stays the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(const QString &text, QWidget *parent = nullptr);

    // The text as painted at the current width, its lines joined by "\n".
    QString shownText() const;
    // The whole text on one line.
    QSize sizeHint() const override;
    // The whole text on two lines; the height always holds two lines.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text broken into its two lines (the second empty when one is enough).
    QStringList twoLines() const;
    QStringList shownLines() const;
};

#endif // ELIDINGLABEL_H
