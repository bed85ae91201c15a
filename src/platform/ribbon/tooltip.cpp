/*
 * Builds the rich text of a tool tip and hands it to QToolTip for display. The wrap mode is a
 * single process-wide value that formatText reads, so a change affects text formatted afterwards.
 */
#include "tooltip.h"

#include <QToolTip>

namespace {
ToolTip::WrapMode g_wrapMode = ToolTip::WordWrap;
}

void ToolTip::setWrapMode(WrapMode mode)
{
    g_wrapMode = mode;
}

ToolTip::WrapMode ToolTip::wrapMode()
{
    return g_wrapMode;
}

QString ToolTip::formatText(const QString &title, const QString &description,
                            const QString &shortcut)
{
    QString head = title.toHtmlEscaped();
    if (!shortcut.isEmpty())
        head += QStringLiteral(" (%1)").arg(shortcut.toHtmlEscaped());
    const QString whiteSpace = g_wrapMode == NoWrap ? QStringLiteral("pre") : QStringLiteral("normal");
    // Both values are filled in by one arg() call, so a "%1" inside the title stays plain text.
    QString html = QStringLiteral("<div style=\"white-space:%1\"><b>%2</b>").arg(whiteSpace, head);
    // The description is worth a line of its own only when it says more than the title.
    if (!description.isEmpty() && description != title) {
        QString body = description.toHtmlEscaped();
        // Runs after the escaping; the other way round, the inserted tags would be escaped and
        // shown as text.
        body.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (g_wrapMode == WordWrap)
            html += QStringLiteral("<p style=\"margin-top:4px\">%1</p>").arg(body);
        else
            html += QStringLiteral("<br>%1").arg(body);
    }
    html += QStringLiteral("</div>");
    return html;
}

void ToolTip::showText(const QPoint &globalPos, const QString &text, QWidget *widget)
{
    QToolTip::showText(globalPos, text, widget);
}
