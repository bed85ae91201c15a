#ifndef PARAMFIXTURE_H
#define PARAMFIXTURE_H

#include "mymessagebox.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QStandardItemModel;
class QModelIndex;

// Parameter-tree fixtures written by the tests, and the message-box seam.
namespace ParamFixture {

using Entries = QList<QPair<QString, QString>>; // key -> value within a group

// Writes an INI file of the given groups (group -> entries), making folders.
bool writeIni(const QString &path, const QList<QPair<QString, Entries>> &groups);
// A folder descriptor with the given titles (language -> title) and number
// (empty: none), written as fileName (normally "Property.ini").
bool writeFolder(const QString &folder, const Entries &titles, const QString &number = QString(),
                 const QString &fileName = QStringLiteral("Property.ini"));
// A parameter file with titles, number and keys (written as given).
bool writeParameterFile(const QString &path, const Entries &titles, const QString &number,
                        const QStringList &keys);

// A fresh empty folder below the working folder.
QString freshFolder(const QString &name);

// The tree as text: title{children},title ...
QString dumpTree(const QStandardItemModel *model);

// Answers every message box at once and records it.
class Prompts
{
public:
    Prompts();
    ~Prompts();
    QList<MyMessageBox::Request> seen;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Called while a box is "open", before it is answered.
    std::function<void(const MyMessageBox::Request &)> onPrompt;
    QStringList texts() const;
    void clear() { seen.clear(); }
};

} // namespace ParamFixture

#endif // PARAMFIXTURE_H
