#ifndef LINKFIXTURE_H
#define LINKFIXTURE_H

// The link dialog in the tests that talk to a drive: opening the link as a
// user would (the port and the baud rate chosen in its boxes, then the open
// button) and never leaving the dialog to a person. For the tests that link
// the communication library.

#include "commsettingdialog.h"
#include "drivekeys.h"
#include "gvar.h"
#include "myserialport.h"

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace LinkFixture {

// Offers only the given port and chooses it and the baud rate; false when the
// dialog lacks its boxes or does not take the port.
inline bool choosePort(CommSettingDialog *dialog, const QString &portName, int baud)
{
    MySerialPort::setConfiguredPortNames({portName});
    dialog->refreshPortList();
    auto *port = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxPort"));
    auto *rate = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxBaud"));
    if (!port || !rate)
        return false;
    port->setCurrentIndex(port->findText(portName));
    rate->setCurrentText(QString::number(baud));
    return port->currentText() == portName;
}

// Chooses the port and opens the link; true when the dialog reports it connected.
inline bool connectTo(CommSettingDialog *dialog, const QString &portName, int baud)
{
    if (!choosePort(dialog, portName, baud))
        return false;
    dialog->onOpenCloseButtonClicked();
    return dialog->connectionState == ConnectionState::Connected;
}

// Turns the link dialog away whenever it shows itself (it does after a link
// loss), so no test waits for a person; the timer belongs to the owner.
inline QTimer *dismissWhenShown(CommSettingDialog *dialog, QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [dialog]() {
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start(50);
    return timer;
}

// The drive windows' link: the status bar's registers polled for the whole
// run, the dialog turned away whenever it shows, then the link opened.
inline bool connectPolling(CommSettingDialog *dialog, QObject *owner, const QString &portName, int baud)
{
    GVar::instance()->monitorAddrList = {DriveKey::StatusWord, DriveKey::CurrentFaultCode};
    dismissWhenShown(dialog, owner);
    return connectTo(dialog, portName, baud);
}

} // namespace LinkFixture

#endif // LINKFIXTURE_H
