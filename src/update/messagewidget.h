#ifndef MESSAGEWIDGET_H
#define MESSAGEWIDGET_H

#include <QDateTime>
#include <QWidget>

class QLabel;
class QTextEdit;

// One chat message: a rounded bubble of HTML text with an avatar beside it
// and the time above its right edge. Grows with its text up to 500 pixels.
class MessageWidget : public QWidget
{
    Q_OBJECT

public:
    // role: 0 the user, 1 the assistant, anything else a system notice.
    MessageWidget(const QString &sender, const QString &text, int role, QWidget *parent = nullptr);
    ~MessageWidget() override;

    void setText(const QString &text);
    void appendText(const QString &text);
    QString text() const { return message; }
    int role() const { return messageRole; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void layOut();
    void fitTextBox();

    QLabel *avatarLabel;
    QLabel *senderLabel;
    QTextEdit *textBox;
    QLabel *timeLabel;
    QString sender;
    QString message;
    int messageRole;
    QDateTime created;
    const int maxWidth = 500;
};

#endif // MESSAGEWIDGET_H
