#ifndef UPDATEOUTCOME_H
#define UPDATEOUTCOME_H

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// The program's side of the update script's last step: the script starts the
// program again with "--update-outcome=<word>" and "--update-reason=<text>",
// and the program tells the user. At start-up an install that did not finish
// is handed to the script to put back before anything reads the files.
class UpdateOutcome
{
    Q_DECLARE_TR_FUNCTIONS(UpdateOutcome)

public:
    // The backup an install that did not finish leaves: "Update.backup" in
    // the program folder with its two lists.
    static QString backupFolder();
    static bool unfinishedInstallLeft();

    // Start-up, before anything reads the installed files: when an install
    // that did not finish left its backup, starts the update script to put it
    // back and answers true; the program must end then (the script starts it
    // again once it has ended). Not done when the script itself started this
    // run (`arguments` carry an outcome), so a backup that cannot be put back
    // is not handed over again and again.
    static bool handOverUnfinishedInstall(const QStringList &arguments);

    struct Message
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
    };
    // What to tell the user about the outcome in `arguments` (and about a
    // hand-over that could not start the script); no text when there is none.
    static Message messageFor(const QStringList &arguments);
    // Shows it over `parent`. While it is open, no update is offered.
    static void tellUser(QWidget *parent, const QStringList &arguments);

    static constexpr int MaxReasonLength = 400;
};

#endif // UPDATEOUTCOME_H
