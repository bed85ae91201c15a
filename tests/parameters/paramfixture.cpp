/*
 * Builds the on-disk and in-memory scaffolding for parameter tests. The folder and parameter-file
 * writers turn their arguments into named groups and pass them to one INI writer, which creates
 * missing directories and overwrites the target. A recursive dump flattens an item model into one
 * comparable string. Prompts installs itself as the message-box prompter for its lifetime, so
 * boxes are answered from code.
 */
#include "paramfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QUuid>

namespace ParamFixture {

bool writeIni(const QString &path, const QList<QPair<QString, Entries>> &groups)
{
    // QFile does not create directories, so the parent path must exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The text is assembled by hand, so groups and entries keep the given order and values go in
    // unescaped.
    QByteArray text;
    for (const auto &group : groups) {
        text += '[' + group.first.toUtf8() + "]\n";
        for (const auto &entry : group.second)
            text += entry.first.toUtf8() + '=' + entry.second.toUtf8() + '\n';
    }
    return file.write(text) == text.size();
}

bool writeFolder(const QString &folder, const Entries &titles, const QString &number,
                 const QString &fileName)
{
    QDir().mkpath(folder);
    QList<QPair<QString, Entries>> groups;
    if (!titles.isEmpty())
        groups.append({QStringLiteral("Name"), titles});
    if (!number.isEmpty())
        groups.append({QStringLiteral("Number"), {{QStringLiteral("Number"), number}}});
    return writeIni(folder + QLatin1Char('/') + fileName, groups);
}

bool writeParameterFile(const QString &path, const Entries &titles, const QString &number,
                        const QStringList &keys)
{
    QList<QPair<QString, Entries>> groups;
    if (!titles.isEmpty())
        groups.append({QStringLiteral("Name"), titles});
    if (!number.isEmpty())
        groups.append({QStringLiteral("Number"), {{QStringLiteral("Number"), number}}});
    Entries address;
    // Positions count from 1: keys {A, B} become 1=A and 2=B.
    for (int i = 0; i < keys.size(); ++i)
        address.append({QString::number(i + 1), keys.at(i)});
    if (!address.isEmpty())
        groups.append({QStringLiteral("Address"), address});
    return writeIni(path, groups);
}

QString freshFolder(const QString &name)
{
    const QString path = QDir::current().absoluteFilePath(
        name + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128).left(8));
    QDir().mkpath(path);
    return path;
}

static QString dumpBelow(const QStandardItemModel *model, const QModelIndex &parent)
{
    QStringList parts;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        QString text = index.data().toString();
        // A node A with children B and C, followed by D, gives A{B,C},D.
        if (model->hasChildren(index))
            text += QLatin1Char('{') + dumpBelow(model, index) + QLatin1Char('}');
        parts << text;
    }
    return parts.join(QLatin1Char(','));
}

QString dumpTree(const QStandardItemModel *model)
{
    return dumpBelow(model, QModelIndex());
}

Prompts::Prompts()
{
    // The lambda holds this, so the destructor must uninstall it before the members go away.
    MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
        seen.append(request);
        if (onPrompt)
            onPrompt(request);
        // An answer the box does not offer falls through to Ok if offered, else No.
        if (request.buttons & answer)
            return answer;
        return request.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
    });
}

Prompts::~Prompts()
{
    MyMessageBox::setPrompter(nullptr);
}

QStringList Prompts::texts() const
{
    QStringList list;
    for (const auto &request : seen)
        list << request.text;
    return list;
}

} // namespace ParamFixture
