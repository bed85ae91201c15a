#include "messagewidget.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Fitting resizes the bubble, which would fit again; one at a time.
bool fitting = false;
}

MessageWidget::MessageWidget(const QString &senderText, const QString &text, int role, QWidget *parent)
    : QWidget(parent)
    , sender(senderText)
    , message(text)
    , messageRole(role)
    , created(QDateTime::currentDateTime())
{
    avatarLabel = new QLabel(this);
    senderLabel = new QLabel(sender, this);
    senderLabel->hide();
    textBox = new QTextEdit(this);
    timeLabel = new QLabel(created.toString(QStringLiteral("hh:mm")), this);

    const QString picture = role == 0 ? QStringLiteral(":/Pictures/user.svg")
        : role == 1                   ? QStringLiteral(":/Pictures/AI.svg")
                                      : QStringLiteral(":/Pictures/info.svg");
    QPixmap avatar(picture);
    if (!avatar.isNull())
        avatar = avatar.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    avatarLabel->setPixmap(avatar);
    avatarLabel->setFixedSize(32, 32);

    textBox->setReadOnly(true);
    textBox->setFrameStyle(QFrame::NoFrame);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setLineWrapMode(QTextEdit::WidgetWidth);
    textBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox->document()->setDocumentMargin(10);
    textBox->setContentsMargins(5, 13, 5, 5);
    textBox->setMaximumWidth(maxWidth);
    textBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    textBox->setHtml(QStringLiteral("<div style='max-width:100%; word-break:break-word;'>") + message
                     + QStringLiteral("</div>"));
    if (role == 0)
        textBox->setStyleSheet(QStringLiteral("background-color: #DCECF8; border-radius: 10px; padding: 5px;"));
    else if (role == 1)
        textBox->setStyleSheet(QStringLiteral("background-color: #ECECEC; border-radius: 10px; padding: 5px;"));
    else
        textBox->setStyleSheet(
            QStringLiteral("background-color: #FFF3CD; color: #856404; border-radius: 10px; padding: 5px;"));

    senderLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: #505050; font-size: 10pt;"));
    timeLabel->setStyleSheet(QStringLiteral("color: #A0A0A0; font-size: 8pt;"));
    timeLabel->setFixedHeight(12);
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);

    layOut();
    fitTextBox();
    updateGeometry();
    adjustSize();
}

MessageWidget::~MessageWidget() = default;

void MessageWidget::layOut()
{
    delete layout();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 1, 3, 1);

    auto *avatarColumn = new QVBoxLayout;
    avatarColumn->setAlignment(Qt::AlignTop);
    avatarColumn->setContentsMargins(0, 0, 0, 0);
    avatarColumn->setSpacing(0);
    avatarColumn->addWidget(avatarLabel);
    avatarColumn->addStretch();

    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(timeLabel, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(textBox, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    textColumn->addLayout(grid);

    if (messageRole != 0) {
        row->addLayout(avatarColumn);
        row->addSpacing(5);
        row->addLayout(textColumn);
        row->addStretch(1);
    } else {
        row->addStretch(1);
        row->addLayout(textColumn);
        row->addSpacing(5);
        row->addLayout(avatarColumn);
    }
}

void MessageWidget::fitTextBox()
{
    QTextDocument *doc = textBox->document();
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    cursor.mergeBlockFormat(left);
    cursor.clearSelection();
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);

    // The ideal width is that of the unwrapped text, not of the last fit.
    doc->setTextWidth(-1);
    const int width = qMin(maxWidth, int(doc->idealWidth() + 20));
    doc->setPageSize(QSizeF(width, 0));
    doc->adjustSize();
    const int height = int(doc->size().height());
    textBox->setFixedHeight(qMax(24, height));
    textBox->setMinimumWidth(width);
}

void MessageWidget::render()
{
    textBox->setHtml(QStringLiteral("<div style='max-width:100%; word-break:break-word;'>") + message
                     + QStringLiteral("</div>"));
    fitTextBox();
    QTextCursor cursor = textBox->textCursor();
    cursor.clearSelection();
    textBox->setTextCursor(cursor);
    textBox->update();
}

void MessageWidget::setText(const QString &text)
{
    message = text;
    render();
}

void MessageWidget::appendText(const QString &text)
{
    message += text;
    render();
}

void MessageWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void MessageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (fitting)
        return;
    fitting = true;
    fitTextBox();
    fitting = false;
}
