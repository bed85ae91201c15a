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
    void appendRendered();
    void scan(int from);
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

    // Appending renders only what was added: the text is scanned as it
    // grows, and each time it reaches a point outside every element but the
    // outermost (not inside a tag or an entity either), the part up to there
    // is inserted after what the text box already shows.
    struct Scan
    {
        int at = 0;       // characters of the message scanned
        int depth = 0;    // open elements there
        int tagStart = -1; // the '<' of a tag still open, or -1
        bool entity = false;
        bool blockEnd = false; // the last thing seen closed a block
        int lastSafe = 0; // the last point where a piece may end
        bool lastSafeBlockEnd = false;
    };
    Scan scanState;
    int baseDepth = 0;     // 1 when the message has an outer element of its own
    int renderedUpTo = -1; // the text box shows message[0, this); -1: not piece by piece
    bool endsInBlock = false; // what is shown ends with a block of its own
    int alignedBlocks = 0;    // blocks already aligned left
    int fittedWidth = 0;
};

#endif // MESSAGEWIDGET_H
