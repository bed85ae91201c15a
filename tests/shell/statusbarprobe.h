#ifndef STATUSBARPROBE_H
#define STATUSBARPROBE_H

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

// Finds the main window's status-bar labels the way a user tells them apart:
// the fault label by its tool tip (in the current language), the connection
// label by its link.
namespace StatusBarProbe {

inline QLabel *faultLabel(QStatusBar *bar)
{
    for (QLabel *label : bar->findChildren<QLabel *>()) {
        if (label->toolTip() == QCoreApplication::translate("MainWindow", "Click to reset fault"))
            return label;
    }
    return nullptr;
}

inline QLabel *connectionLabel(QStatusBar *bar)
{
    for (QLabel *label : bar->findChildren<QLabel *>()) {
        if (label->text().startsWith(QLatin1String("<a href='#' style='color:")))
            return label;
    }
    return nullptr;
}

} // namespace StatusBarProbe

#endif // STATUSBARPROBE_H
