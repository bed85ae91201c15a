#include "messagewidget.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Fitting resizes the bubble, which would fit again; one at a time.
bool fitting = false;

const QString Wrapper = QStringLiteral("<div style='max-width:100%; word-break:break-word;'>");

QStringRef tagName(const QStringRef &tag)
{
    int from = tag.startsWith(QLatin1String("</")) ? 2 : 1;
    int to = from;
    while (to < tag.size() && tag.at(to).isLetterOrNumber())
        ++to;
    return tag.mid(from, to - from);
}

bool isVoid(const QStringRef &name)
{
    for (const char *v : {"br", "hr", "img", "meta", "input", "col"}) {
        if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isBlock(const QStringRef &name)
{
    for (const char *v : {"div", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "ol", "ul", "li", "p", "hr", "table",
                          "blockquote"}) {
        if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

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
    textBox->setHtml(Wrapper + message + QStringLiteral("</div>"));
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
    // Only blocks not aligned yet: a text that grows piece by piece is not
    // laid out again as a whole.
    if (alignedBlocks < doc->blockCount()) {
        QTextCursor cursor(doc->findBlockByNumber(alignedBlocks));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QTextBlockFormat left;
        left.setAlignment(Qt::AlignLeft);
        cursor.mergeBlockFormat(left);
        alignedBlocks = doc->blockCount();
    }
    QTextOption option = doc->defaultTextOption();
    if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere) {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc->setDefaultTextOption(option);
    }

    // A text already as wide as the bubble gets no wider as it grows; only
    // its height is taken again, from the layout the text box keeps.
    if (fittedWidth == maxWidth && renderedUpTo >= 0) {
        textBox->setFixedHeight(qMax(24, int(doc->size().height())));
        return;
    }
    // The ideal width is that of the unwrapped text, not of the last fit.
    doc->setTextWidth(-1);
    const int width = qMin(maxWidth, int(doc->idealWidth() + 20));
    doc->setPageSize(QSizeF(width, 0));
    doc->adjustSize();
    const int height = int(doc->size().height());
    textBox->setFixedHeight(qMax(24, height));
    textBox->setMinimumWidth(width);
    fittedWidth = width;
    if (width == maxWidth)
        doc->setTextWidth(width); // the width the box shows it at, kept while it grows
}

// Follows the markup of message[scanState.at, end): element depth, and the
// last point where the text may be cut so that both sides are whole (outside
// every element but the outermost, not in a tag or entity, and not next to
// white space, which the HTML reader would drop at a piece's edge).
void MessageWidget::scan(int from)
{
    Scan &st = scanState;
    if (from == 0) {
        st = Scan();
        baseDepth = message.startsWith(QLatin1String("<div")) ? 1 : 0;
    }
    bool prevOk = st.at > 0 && st.tagStart < 0 && !st.entity && st.depth <= baseDepth
        && !message.at(st.at - 1).isSpace();
    for (int i = st.at; i < message.size(); ++i) {
        const QChar c = message.at(i);
        if (st.tagStart >= 0) {
            if (c == QLatin1Char('>')) {
                const QStringRef tag = message.midRef(st.tagStart, i - st.tagStart + 1);
                const QStringRef name = tagName(tag);
                if (tag.startsWith(QLatin1String("</"))) {
                    st.depth = qMax(0, st.depth - 1);
                    st.blockEnd = isBlock(name);
                } else if (!tag.startsWith(QLatin1String("<!")) && !tag.endsWith(QLatin1String("/>")) && !isVoid(name)) {
                    ++st.depth;
                } else {
                    st.blockEnd = name.compare(QLatin1String("hr"), Qt::CaseInsensitive) == 0;
                }
                st.tagStart = -1;
                prevOk = st.depth <= baseDepth;
                if (st.depth < baseDepth) { // the outer element closed: nothing more belongs to it
                    st.lastSafe = i + 1;
                    st.lastSafeBlockEnd = st.blockEnd;
                }
            }
            continue;
        }
        if (st.entity) {
            if (c == QLatin1Char(';') || !(c.isLetterOrNumber() || c == QLatin1Char('#')))
                st.entity = false;
            prevOk = !st.entity && st.depth <= baseDepth;
            continue;
        }
        const bool space = c.isSpace();
        if (prevOk && !space && st.depth <= baseDepth) {
            st.lastSafe = i;
            st.lastSafeBlockEnd = st.blockEnd;
        }
        if (c == QLatin1Char('<')) {
            st.tagStart = i;
            prevOk = false;
            continue;
        }
        if (c == QLatin1Char('&'))
            st.entity = true;
        else if (!space)
            st.blockEnd = false;
        prevOk = !space && !st.entity && st.depth <= baseDepth;
    }
    st.at = message.size();
}

void MessageWidget::render()
{
    textBox->setHtml(Wrapper + message + QStringLiteral("</div>"));
    alignedBlocks = 0;
    fittedWidth = 0;
    scan(0);
    // Piece by piece from here only when what is shown ends at a clean cut.
    renderedUpTo = baseDepth > 0 && scanState.lastSafe == message.size() ? message.size() : -1;
    endsInBlock = scanState.lastSafeBlockEnd;
    fitTextBox();
    QTextCursor cursor = textBox->textCursor();
    cursor.clearSelection();
    textBox->setTextCursor(cursor);
    textBox->update();
}

void MessageWidget::appendRendered()
{
    const int upTo = scanState.lastSafe;
    if (upTo <= renderedUpTo)
        return; // the rest is shown once it is whole
    const QString piece = message.mid(renderedUpTo, upTo - renderedUpTo);
    QTextCursor cursor(textBox->document());
    cursor.movePosition(QTextCursor::End);
    const QStringRef first = piece.startsWith(QLatin1Char('<')) && !piece.startsWith(QLatin1String("</"))
        ? tagName(piece.midRef(0, piece.indexOf(QLatin1Char('>')) + 1))
        : QStringRef();
    const bool startsBlock = isBlock(first);
    // The HTML reader starts a block of its own for a division or a rule at
    // the start of a piece, but runs other blocks (pre, headings) and plain
    // text on in the last block; where the whole text would have a new block
    // there, it is made here.
    const bool ownBlock = first.compare(QLatin1String("div"), Qt::CaseInsensitive) == 0
        || first.compare(QLatin1String("hr"), Qt::CaseInsensitive) == 0;
    static const QRegularExpression closingTag(QStringLiteral("</[^>]*>"));
    const bool onlyCloses = QString(piece).remove(closingTag).trimmed().isEmpty();
    if (!onlyCloses && ((endsInBlock && !startsBlock) || (startsBlock && !ownBlock && cursor.block().length() > 1)))
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(piece);
    renderedUpTo = upTo;
    endsInBlock = scanState.lastSafeBlockEnd;
    fitTextBox();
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
    if (renderedUpTo >= 0) {
        scan(scanState.at);
        appendRendered();
        return;
    }
    // Piece by piece only for a text with an outer element of its own: its
    // closing tag ends the last piece, so nothing stays unshown at the end.
    scan(0);
    if (baseDepth == 0 || scanState.lastSafe == 0) {
        render();
        return;
    }
    textBox->setHtml(Wrapper + message.left(scanState.lastSafe) + QStringLiteral("</div>"));
    alignedBlocks = 0;
    fittedWidth = 0;
    renderedUpTo = scanState.lastSafe;
    endsInBlock = scanState.lastSafeBlockEnd;
    fitTextBox();
    textBox->update();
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
