#ifndef TOOLTIP_H
#define TOOLTIP_H

#include <QPoint>
#include <QString>

class QWidget;

// Tool tips of the ribbon buttons: a bold title line, an optional description
// and the shortcut, wrapped or kept on single lines by the process-wide mode.
class ToolTip
{
public:
    enum WrapMode {
        WordWrap = 0, // long descriptions break at word boundaries
        NoWrap = 1    // every line stays as long as it is
    };

    static void setWrapMode(WrapMode mode);
    static WrapMode wrapMode();

    // The rich text shown for a button with this title, description and shortcut.
    static QString formatText(const QString &title, const QString &description,
                              const QString &shortcut);
    static void showText(const QPoint &globalPos, const QString &text, QWidget *widget);

private:
    ToolTip() = delete;
};

#endif // TOOLTIP_H
