/*
 * Deals with what an update run left behind when the program starts. handOverUnfinishedInstall
 * looks for the backup of an interrupted install and starts the update script to restore it.
 * tellUser shows the outcome that the command line carries, with messageFor choosing the words.
 * The two share handOverFailed, so the hand-over has to run first for its failure to be reported.
 */
#include "updateoutcome.h"

#include "mymessagebox.h"
#include "updatedialog.h"
#include "winshell.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>

namespace {

const QString OutcomeOption = QStringLiteral("--update-outcome=");
const QString ReasonOption = QStringLiteral("--update-reason=");

// Set when an unfinished install was found but the script could not be started.
bool handOverFailed = false;

// Gives the text after the first match: "--update-outcome=installed" yields "installed". The
// search starts at 1 because argument 0 is the program itself.
QString optionValue(const QStringList &arguments, const QString &option)
{
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(option))
            return arguments.at(i).mid(option.size());
    }
    return QString();
}

// Differs from optionValue for an option given without a value, which counts as present here
// although its value is empty.
bool hasOption(const QStringList &arguments, const QString &option)
{
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(option))
            return true;
    }
    return false;
}

// The reason comes from the script (file names, a tool's error line): one
// line of plain text, never markup, of a bounded length.
QString plainReason(QString reason)
{
    // Line breaks and tabs are control characters, so an error text of two lines becomes one.
    // Trimming comes before the length test, so blanks at the ends do not use up the limit; the
    // dots are added on top of it.
    for (QChar &c : reason) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    reason = reason.trimmed();
    if (reason.size() > UpdateOutcome::MaxReasonLength)
        reason = reason.left(UpdateOutcome::MaxReasonLength) + QStringLiteral("...");
    return reason;
}

} // namespace

QString UpdateOutcome::backupFolder()
{
    return WinShell::programFolder() + QStringLiteral("/Update.backup");
}

bool UpdateOutcome::unfinishedInstallLeft()
{
    const QString folder = backupFolder();
    const QFileInfo info(folder);
    // Both marker files must be there; a backup folder with one of them is not taken for an
    // interrupted install. A linked folder is refused.
    return info.isDir() && !info.isSymLink() && QFileInfo(folder + QStringLiteral("/.replaced")).isFile()
        && QFileInfo(folder + QStringLiteral("/.created")).isFile();
}

bool UpdateOutcome::handOverUnfinishedInstall(const QStringList &arguments)
{
    handOverFailed = false;
    // A start that carries an outcome is not handed over again, even if the backup is still there.
    // After "incomplete" it is, and a new hand-over would come before the user has read the
    // message; the restore waits for the next start.
    if (hasOption(arguments, OutcomeOption) || !unfinishedInstallLeft())
        return false;
    qDebug().noquote() << "An update that did not finish left" << backupFolder() << "; handing it to the update script";
    const QString folder = WinShell::programFolder();
    const QString script = folder + QLatin1Char('/') + WinShell::updateScriptName();
    // True means that the script is running with --restore. A missing script and a failed start
    // end the same way, with the flag set for messageFor.
    if (QFileInfo(script).isFile() && WinShell::startUpdateScript(folder, script, 0, {QStringLiteral("--restore")}) >= 0)
        return true;
    qDebug().noquote() << "Update script" << script << "could not be started";
    handOverFailed = true;
    return false;
}

UpdateOutcome::Message UpdateOutcome::messageFor(const QStringList &arguments)
{
    Message message;
    message.title = tr("Update");
    const QString outcome = optionValue(arguments, OutcomeOption);
    const QString reason = plainReason(optionValue(arguments, ReasonOption));
    const QString because = reason.isEmpty() ? QString() : QStringLiteral("\n\n") + tr("Reason: %1").arg(reason);
    // An outcome that is not listed falls through to the flag, and without that the text stays
    // empty. The reason is added where something went wrong, not to "installed" or "restored".
    if (outcome == QLatin1String("installed")) {
        const QString version = UpdateDialog::installedVersion();
        message.icon = QMessageBox::Information;
        message.text = version.isEmpty() ? tr("The update was installed.")
                                         : tr("The update was installed: version %1 is running now.").arg(version);
    } else if (outcome == QLatin1String("rolled-back")) {
        message.icon = QMessageBox::Warning;
        message.text = tr("The update could not be installed; the previous version was restored.") + because;
    } else if (outcome == QLatin1String("not-installed")) {
        message.icon = QMessageBox::Warning;
        message.text = tr("The update was not installed; nothing was changed.") + because;
    } else if (outcome == QLatin1String("incomplete")) {
        message.icon = QMessageBox::Critical;
        message.text = tr("The update could not be installed, and the previous version could not be restored in "
                          "full. The files that were not put back are kept in %1 and are restored at the next start.")
                           .arg(backupFolder())
            + because;
    } else if (outcome == QLatin1String("restored")) {
        message.icon = QMessageBox::Information;
        message.text = tr("An update that did not finish was undone; the previous version was restored.");
    } else if (handOverFailed) {
        // Reached when no known outcome was passed, so a reported outcome takes precedence over a
        // failed hand-over.
        message.icon = QMessageBox::Critical;
        message.text = tr("An update that did not finish left its backup in %1, but the update script could not be "
                          "started to restore it.")
                           .arg(backupFolder());
    }
    // Texts the user sees are plain: a folder or file name is never markup.
    if (Qt::mightBeRichText(message.text))
        message.text = Qt::convertFromPlainText(message.text, Qt::WhiteSpaceNormal);
    return message;
}

void UpdateOutcome::tellUser(QWidget *parent, const QStringList &arguments)
{
    const Message message = messageFor(arguments);
    // An ordinary start has nothing to tell, and leaving before the hold is created keeps update
    // offers open.
    if (message.text.isEmpty())
        return;
    // Lives until the function returns, which is after the box has been answered, so an update
    // check that fires meanwhile gets Busy.
    UpdateDialog::OfferHold hold;
    MyMessageBox::Request request;
    request.parent = parent;
    request.icon = message.icon;
    request.title = message.title;
    request.text = message.text;
    MyMessageBox::ask(request);
}
