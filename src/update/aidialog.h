#ifndef AIDIALOG_H
#define AIDIALOG_H

#include <QDialog>
#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>

class MessageWidget;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// A chat window: the user's questions and the chat service's answers as
// bubbles, answers converted from their markdown-like text and typed out
// piece by piece; the last ten entries of the conversation go with every
// request.
class AiDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AiDialog(QWidget *parent = nullptr);
    ~AiDialog() override;

    void addMessage(const QString &sender, const QString &message, bool isUser);
    // The text is HTML-escaped first: only the conversion's own markup is
    // ever rendered. The result is at most MaxMarkdownGrowth times the text
    // plus MarkdownSlack characters long (plain text beyond that).
    static QString markdownToHtml(const QString &text);
    static constexpr int MaxMarkdownGrowth = 8;
    static constexpr int MarkdownSlack = 1024;
    void sendChatRequest(const QString &userText);

    // The API key from the environment variable or the per-user key file
    // (which must be readable by its owner only); empty when neither holds a
    // usable key.
    static QString apiKey();
    static QString apiKeyFile();
    static constexpr const char *ApiKeyVariable = "MVDRIVER_CHAT_API_KEY";
    static const QString BaseAddressKey;
    static const QString BaseAddressDefault;

    static constexpr int HistoryWindow = 10;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onSendMessageClicked();
    void onNetworkReply(QNetworkReply *reply);
    void onSimulateTyping();
    void changeLanguage();

private:
    MessageWidget *addBubble(const QString &sender, const QString &html, bool isUser);
    void addSystemNotice(const QString &html);
    void scrollToEnd();
    static QString convertMarkdown(QString text);

    QNetworkAccessManager *manager;
    QScrollArea *scrollArea;
    QWidget *messageColumn;
    QVBoxLayout *messageLayout;
    QLineEdit *input;
    QPushButton *sendButton;
    QUrl baseAddress;
    QString key;
    QTimer *typingTimer;
    QString typedHtml;
    int typingPosition = 0;
    QPointer<MessageWidget> typingTarget;
    QJsonArray history;
    QTimer *scrollTimer;
    // The waiting bubble of each request in flight.
    QHash<QNetworkReply *, QPointer<MessageWidget>> waiting;
    // What each reply in flight has delivered so far.
    QHash<QNetworkReply *, QByteArray> bodies;
};

#endif // AIDIALOG_H
