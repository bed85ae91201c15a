#ifndef ELIDINGLABEL_H
#define ELIDINGLABEL_H

#include <QLabel>

// A one-line plain-text label that, when the status bar has less room than its
// text needs, shows the text shortened with an ellipsis instead of cut off;
// text() always stays the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(const QString &text, QWidget *parent = nullptr);

    // The text as painted at the current width.
    QString shownText() const;
    // The whole text, but never narrower than 70 px.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // ELIDINGLABEL_H
