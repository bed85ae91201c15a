#include "parametercsv.h"

#include "bulkwritepolicy.h"
#include "commsettingdialog.h"
#include "dat.h"
#include "dataconvert.h"
#include "gvar.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "mymessagebox.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "rawvalue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

const QChar kQuote(QLatin1Char('"'));
const QChar kByteOrderMark(0xFEFF);

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A quoted field keeps its text exactly; a plain one is trimmed.
QString finishField(const QString &field, bool quoted)
{
    return quoted ? field : field.trimmed();
}

} // namespace

QString ParameterCsv::header()
{
    return QStringLiteral("FuncCode,CANOpen,Value,Correct");
}

QString ParameterCsv::quoteField(const QString &field)
{
    // Plain fields are read back trimmed, so blanks at either end need quotes too.
    const bool blankEnds = !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
    if (!blankEnds && !field.contains(QLatin1Char(',')) && !field.contains(kQuote)
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString escaped = field;
    escaped.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + escaped + kQuote;
}

QString ParameterCsv::formatLine(const QString &funcCode, uint key, const QString &value,
                                 bool readError)
{
    // One pass of arg(): a "%1" inside a value must stay as it is.
    return QStringLiteral("%1,0x%2,%3,%4")
        .arg(quoteField(funcCode), QString::number(key, 16), quoteField(value),
             readError ? QStringLiteral("false") : QStringLiteral("true"));
}

bool ParameterCsv::parseKey(const QString &field, uint *key)
{
    QString digits = field.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty())
        return false;
    // QString's own conversion would also take a second "0x", a sign or blanks.
    for (const QChar c : digits) {
        if (!isHexDigit(c))
            return false;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || value == 0 || value > 0xFFFFFFFFull)
        return false;
    if (key)
        *key = uint(value);
    return true;
}

bool ParameterCsv::parseCorrect(const QString &field)
{
    return field.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

ParameterCsv::Result ParameterCsv::parse(const QByteArray &content)
{
    Result result;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    if (text.isEmpty()) {
        result.status = Empty;
        return result;
    }

    const int headerEnd = text.indexOf(QLatin1Char('\n'));
    const QString headerLine = (headerEnd < 0 ? text : text.left(headerEnd)).trimmed();
    for (const char *name : {"FuncCode", "CANOpen", "Value", "Correct"}) {
        if (!headerLine.contains(QLatin1String(name))) {
            result.status = InvalidHeader;
            return result;
        }
    }
    result.status = Ok;

    const int n = text.size();
    int pos = headerEnd < 0 ? n : headerEnd + 1;
    int lineNumber = 2;
    // Once a quote has run unclosed to the end of the file, quoted values may
    // no longer span lines: each later line would otherwise be read to the
    // end again, and a hostile file would take quadratic time.
    bool singleLine = false;
    auto unreadable = [&](int line) {
        ++result.unreadableLines;
        result.unreadableLineNumbers << line;
    };
    while (pos < n) {
        const int recordStart = pos;
        const int recordLine = lineNumber;
        QStringList fields;
        QString field;
        bool quoted = false;   // the current field began with a quote
        bool inQuotes = false; // inside that quote
        bool closed = false;   // after its closing quote
        bool broken = false;   // text after a closing quote
        while (pos < n) {
            const QChar c = text.at(pos);
            if (inQuotes) {
                if (c == kQuote) {
                    if (pos + 1 < n && text.at(pos + 1) == kQuote) {
                        field += kQuote;
                        pos += 2;
                    } else {
                        inQuotes = false;
                        closed = true;
                        ++pos;
                    }
                    continue;
                }
                // A line end inside a value is kept as it is, CR LF included.
                if (c == QLatin1Char('\n')) {
                    if (singleLine)
                        break;
                    ++lineNumber;
                }
                field += c;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                ++pos;
                ++lineNumber;
                break;
            }
            if (c == QLatin1Char(',')) {
                fields << finishField(field, quoted);
                field.clear();
                quoted = closed = false;
                ++pos;
                continue;
            }
            if (closed) {
                if (!c.isSpace())
                    broken = true;
                ++pos;
                continue;
            }
            if (c == kQuote && !quoted && field.trimmed().isEmpty()) {
                inQuotes = quoted = true;
                field.clear();
                ++pos;
                continue;
            }
            // A quote inside a plain field is an ordinary character.
            field += c;
            ++pos;
        }

        if (inQuotes) {
            // An unterminated quote must not swallow the rest of the file:
            // its line is unreadable and reading goes on with the next one.
            unreadable(recordLine);
            if (pos >= n)
                singleLine = true;
            const int next = text.indexOf(QLatin1Char('\n'), recordStart);
            pos = next < 0 ? n : next + 1;
            lineNumber = recordLine + 1;
            continue;
        }
        fields << finishField(field, quoted);
        if (fields.size() == 1 && !quoted && fields.first().isEmpty())
            continue; // an empty line
        Line line;
        line.lineNumber = recordLine;
        if (broken || fields.size() != 4 || !parseKey(fields.at(1), &line.key)) {
            unreadable(recordLine);
            continue;
        }
        line.funcCode = fields.at(0);
        line.value = fields.at(2);
        line.correct = parseCorrect(fields.at(3));
        result.lines << line;
    }
    return result;
}

// ---------------------------------------------------------------------------
// The parameter window's export and import

namespace
{

const QString kSettingsPath = QStringLiteral("./sys/sys.ini");
const QString kLastExportKey = QStringLiteral("/sys/lastExportPath");
const QString kLastImportKey = QStringLiteral("/sys/lastImportPath");
constexpr int kWaitSleepsPerCycle = 10;
constexpr int kWaitSleepMs = 10;
constexpr int kNoProgressCycles = 20;
constexpr int kProgressLingerMs = 500;

QString startFolder(const QString &key)
{
    const QString stored = readIniValue(kSettingsPath, key);
    if (!stored.isEmpty())
        return stored;
    // Without a desktop folder the dialog would propose a file named after it.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// A window-modal, frameless bar over the parameter window while the export
// waits for values.
QWidget *createExportProgress(QWidget *owner, QProgressBar **barOut)
{
    auto *window = new QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint);
    window->setWindowModality(Qt::WindowModal);
    window->setFixedSize(300, 25);
    auto *bar = new QProgressBar(window);
    bar->setGeometry(0, 0, 300, 25);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setStyleSheet(
        QStringLiteral("QProgressBar {    background-color: #f0f0f0;    border: 1px solid #ccc;    "
                       "border-radius: 0px;}QProgressBar::chunk {    background-color: #2A5596;    "
                       "border-radius: 0px;}"));
    // Screen position of the window's centre, also when it sits inside a
    // sub-window, where its geometry is relative to that frame.
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    window->move(centre - window->rect().center());
    *barOut = bar;
    return window;
}

int progressPercent(int handled, int total)
{
    return total > 0 ? qMin(100, handled * 100 / total) : 100;
}

// A CSV export or import is running; both process events meanwhile, and a
// second one must not start inside the first.
bool s_busy = false;

// Clears a flag when the operation ends, whichever way it ends.
struct BusyScope {
    explicit BusyScope(bool &flag)
        : flag(flag)
    {
        flag = true;
    }
    ~BusyScope() { flag = false; }
    bool &flag;
};

} // namespace

void ParameterCsvTransfer::exportParameters(ParameterWidget *window)
{
    if (s_busy)
        return;
    BusyScope busy(s_busy);
    CommSettingDialog *link = CommSettingDialog::instance();
    GVar *gvar = GVar::instance();

    link->stopConnectionCheck();
    QString fileName = MyFileDialog::getSaveFileName(
        window, QCoreApplication::translate("ParameterWidget", "Export Parameters"),
        startFolder(kLastExportKey),
        QCoreApplication::translate("ParameterWidget", "CSV Files (*.csv)"));
    // Polling went on while the dialog was open; from here on a lost reply
    // must be resent, or the wait for the missing values would stall.
    link->startConnectionCheck();
    if (fileName.isEmpty())
        return;
    writeIniValue(kSettingsPath, kLastExportKey, QFileInfo(fileName).absolutePath());
    if (!fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".csv");

    QProgressBar *barPointer = nullptr;
    QPointer<QWidget> progress = createExportProgress(window, &barPointer);
    QPointer<QProgressBar> bar = barPointer;
    progress->show();
    QCoreApplication::processEvents();

    // The key list: every dictionary key of the model's parameter files,
    // first occurrence only, in file order.
    QList<uint> keys;
    QList<uint> readOnlyKeys;
    QList<uint> readWriteKeys;
    {
        QSet<uint> listed;
        const auto &records = Dat::instance()->records;
        const QStringList files = window->collectParameterFiles(window->parametersRootPath());
        for (const QString &file : files) {
            for (const QString &text : ParameterWidget::addressEntries(file)) {
                uint key = 0;
                if (!DataConvert::parseHexKey(text, &key) || key == 0 || listed.contains(key))
                    continue;
                const auto record = records.constFind(key);
                if (record == records.constEnd())
                    continue;
                listed.insert(key);
                keys << key;
                if (record->Attribute == QLatin1String("R"))
                    readOnlyKeys << key;
                else if (record->Attribute == QLatin1String("RW"))
                    readWriteKeys << key;
            }
        }
    }
    // Looked up afresh every time: a model switch while events are processed
    // reloads the dictionary.
    auto valueOf = [](uint key) { return Dat::instance()->records.value(key).CurrentValue; };
    QList<uint> pending;
    for (uint key : keys) {
        if (valueOf(key).isEmpty())
            pending << key;
    }

    gvar->monitorAddrList = readOnlyKeys + gvar->monitorAddrList;
    gvar->paramAddrList = readWriteKeys + gvar->paramAddrList;
    auto withdrawExportKeys = [&]() {
        if (!readOnlyKeys.isEmpty())
            ParameterWidget::removeAddressBlock(gvar->monitorAddrList, readOnlyKeys);
        if (!readWriteKeys.isEmpty())
            ParameterWidget::removeAddressBlock(gvar->paramAddrList, readWriteKeys);
    };

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        delete progress;
        MyMessageBox::critical(
            window, QCoreApplication::translate("ParameterWidget", "Error"),
            QCoreApplication::translate("ParameterWidget", "Failed to create export file!"));
        withdrawExportKeys();
        link->startConnectionCheck();
        return;
    }
    file.write((ParameterCsv::header() + QLatin1Char('\n')).toUtf8());

    const int total = keys.size();
    QSet<uint> handled;
    int written = 0;
    auto writeLine = [&](uint key) {
        const DatRecord record = Dat::instance()->records.value(key);
        const QString line =
            ParameterCsv::formatLine(record.FuncCode, key, record.CurrentValue, record.ReadError);
        file.write((line + QLatin1Char('\n')).toUtf8());
        ++written;
    };
    auto showProgress = [&]() {
        if (bar)
            bar->setValue(progressPercent(handled.size(), total));
        QCoreApplication::processEvents();
    };

    const bool waited = !pending.isEmpty() && link->connectionState == ConnectionState::Connected;
    if (waited) {
        gvar->monitorIndex = 0;
        gvar->paramIndex = 0;
        int shortest = pending.size();
        int noProgress = 0;
        while (!pending.isEmpty()) {
            for (int i = 0; i < kWaitSleepsPerCycle; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(kWaitSleepMs);
            }
            for (uint key : keys) {
                if (handled.contains(key))
                    continue;
                if (!valueOf(key).isEmpty()) {
                    writeLine(key);
                    handled.insert(key);
                    pending.removeOne(key);
                }
                showProgress();
            }
            if (pending.size() < shortest) {
                shortest = pending.size();
                noProgress = 0;
            } else if (++noProgress >= kNoProgressCycles) {
                qDebug().noquote() << "No progress for" << kNoProgressCycles
                                   << "cycles, remaining empty addresses:" << pending.size();
                break;
            }
        }
    }
    for (uint key : keys) {
        if (handled.contains(key))
            continue;
        if (!valueOf(key).isEmpty())
            writeLine(key);
        handled.insert(key);
        showProgress();
    }

    const bool saved = file.commit();
    if (bar)
        bar->setValue(100);
    if (progress) {
        QWidget *bar = progress;
        QTimer::singleShot(kProgressLingerMs, bar, [bar]() {
            bar->close();
            bar->deleteLater();
        });
    }
    qDebug().noquote() << "Export completed! Total parameters:" << total << "Exported:" << written;
    withdrawExportKeys();
    link->startConnectionCheck();

    if (!saved) {
        MyMessageBox::critical(
            window, QCoreApplication::translate("ParameterWidget", "Error"),
            QCoreApplication::translate("ParameterWidget", "Failed to write export file!"));
        return;
    }
    // Only a wait that gave up leaves values out unexpectedly; offline, the
    // file holds what is known by design.
    if (waited && written < total)
        MyMessageBox::warning(
            window, QCoreApplication::translate("ParameterWidget", "Warning"),
            QCoreApplication::translate(
                "ParameterWidget",
                "Exported %1 of %2 parameters: the other values could not be read from the "
                "device.")
                .arg(written)
                .arg(total));
}

void ParameterCsvTransfer::importParameters(ParameterWidget *window)
{
    if (s_busy)
        return;
    BusyScope busy(s_busy);
    CommSettingDialog *link = CommSettingDialog::instance();

    link->stopConnectionCheck();
    const QString fileName = MyFileDialog::getOpenFileName(
        window, QCoreApplication::translate("ParameterWidget", "Import Parameters"),
        startFolder(kLastImportKey),
        QCoreApplication::translate("ParameterWidget", "CSV Files (*.csv)"));
    if (fileName.isEmpty()) {
        link->startConnectionCheck();
        return;
    }
    writeIniValue(kSettingsPath, kLastImportKey, QFileInfo(fileName).absolutePath());

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MyMessageBox::critical(
            window, QCoreApplication::translate("ParameterWidget", "Error"),
            QCoreApplication::translate("ParameterWidget", "Failed to open import file!"));
        link->startConnectionCheck();
        return;
    }
    // Line ends are the parser's business: CR LF inside a quoted value must
    // survive, which reading in text mode would not guarantee.
    const QByteArray content = file.readAll();
    file.close();

    // A file of another kind changes nothing: neither the link nor the table.
    const ParameterCsv::Result parsed = ParameterCsv::parse(content);
    if (parsed.status == ParameterCsv::InvalidHeader) {
        MyMessageBox::critical(
            window, QCoreApplication::translate("ParameterWidget", "Error"),
            QCoreApplication::translate("ParameterWidget", "Invalid CSV file format!"));
        link->startConnectionCheck();
        return;
    }

    bool deviceMode = false;
    if (link->connectionState == ConnectionState::Connected) {
        const QMessageBox::StandardButton answer = MyMessageBox::question(
            window, QCoreApplication::translate("ParameterWidget", "Connection Active"),
            QCoreApplication::translate(
                "ParameterWidget",
                "Device is connected. Do you want to disconnect before importing?\n\n"
                "Select 'Yes' to disconnect and open parameter viewing.\n"
                "Select 'No' to stay connected and import parameters into the device.\n"
                "Select 'Cancel' to abort import."),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        if (answer == QMessageBox::Cancel) {
            link->startConnectionCheck();
            return;
        }
        if (answer == QMessageBox::Yes)
            link->onOpenCloseButtonClicked();
        else
            deviceMode = true;
    }

    window->clearCurrentValues();

    GVar *gvar = GVar::instance();
    Dat *dat = Dat::instance();
    // Every line that is not used is counted; the first few in the file are named.
    QList<QPair<int, QString>> skips;
    auto skip = [&](int lineNumber, const QString &what) { skips << qMakePair(lineNumber, what); };
    // Unreadable lines come first in the list only when they come first in the file.
    QList<int> unreadable = parsed.unreadableLineNumbers;
    auto skipUnreadableBefore = [&](int lineNumber) {
        while (!unreadable.isEmpty() && unreadable.first() < lineNumber)
            skip(unreadable.takeFirst(),
                 QCoreApplication::translate("ParameterWidget", "not a parameter line"));
    };
    // Lines to write, converted once all are known.
    QList<const ParameterCsv::Line *> candidates;
    for (const ParameterCsv::Line &line : parsed.lines) {
        skipUnreadableBefore(line.lineNumber);
        const auto record = dat->records.constFind(line.key);
        if (record == dat->records.constEnd()) {
            skip(line.lineNumber, QCoreApplication::translate(
                                      "ParameterWidget", "0x%1 is not a parameter of this drive")
                                      .arg(line.key, 0, 16));
            continue;
        }
        if (!deviceMode) {
            dat->processRecvData(line.key, line.value, line.correct);
            continue;
        }
        // Read-only parameters are in every export; they are not the file's
        // business in the drive.
        if (record->Attribute != QLatin1String("RW"))
            continue;
        // A command in a file (the motor ran while it was exported) must
        // never start anything.
        if (BulkWritePolicy::isCommand(line.key)) {
            skip(line.lineNumber,
                 QCoreApplication::translate("ParameterWidget", "%1 is a command, never imported")
                     .arg(BulkWriteReport::keyName(line.key)));
            continue;
        }
        // A failed read left the reply's function byte, not a value; a value
        // that does not convert would reach the drive as some other number.
        if (!line.correct) {
            skip(line.lineNumber,
                 QCoreApplication::translate("ParameterWidget", "%1 comes from a failed read")
                     .arg(BulkWriteReport::keyName(line.key)));
            continue;
        }
        candidates << &line;
    }
    skipUnreadableBefore(std::numeric_limits<int>::max());

    // The file is a set restored whole: a limit naming another key of it is
    // judged against the file's value for that key, converted first.
    QList<uint> candidateKeys;
    for (const ParameterCsv::Line *line : qAsConst(candidates)) {
        if (!candidateKeys.contains(line->key))
            candidateKeys << line->key;
    }
    QHash<uint, int> rank;
    const QList<uint> conversionOrder = BulkWritePolicy::referencesFirst(candidateKeys);
    for (int i = 0; i < conversionOrder.size(); ++i)
        rank.insert(conversionOrder.at(i), i);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&rank](const ParameterCsv::Line *a, const ParameterCsv::Line *b) {
                         return rank.value(a->key) < rank.value(b->key);
                     });
    QList<uint> writeKeys;
    QHash<uint, ushort> writeValues;
    QHash<uint, QString> written;
    QList<QPair<int, QString>> refusedLines;
    for (const ParameterCsv::Line *line : qAsConst(candidates)) {
        ushort raw = 0;
        const RawValue::Result result =
            RawValue::fromText(line->key, line->value, &raw, RawValue::TableRules, &written);
        if (!result.ok()) {
            qDebug().noquote() << "Import skips line" << line->lineNumber << "key"
                               << QStringLiteral("0x%1").arg(line->key, 0, 16) << "value"
                               << line->value;
            refusedLines << qMakePair(line->lineNumber,
                                      BulkWriteReport::skipText(line->key, line->value, result));
            continue;
        }
        if (!writeValues.contains(line->key))
            writeKeys << line->key;
        writeValues.insert(line->key, raw);
        written.insert(line->key, line->value);
    }
    skips += refusedLines;
    std::stable_sort(skips.begin(), skips.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) {
                         return a.first < b.first;
                     });
    const int skipped = skips.size();
    QStringList named;
    for (int i = 0; i < skipped && i < BulkWriteReport::kNamedSkips; ++i)
        named << QCoreApplication::translate("ParameterWidget", "line %1: %2")
                     .arg(skips.at(i).first)
                     .arg(skips.at(i).second);
    // The drive's own line settings last: they end the conversation.
    for (uint key : BulkWritePolicy::ordered(writeKeys))
        gvar->writeData(key, writeValues.value(key));
    if (skipped > 0)
        qDebug().noquote() << "Import skipped" << skipped << "lines";

    if (!deviceMode) {
        const QString shownFile = window->tableModel->property("currentFilePath").toString();
        const QString shownFolder = window->tableModel->property("currentFolderPath").toString();
        if (!shownFile.isEmpty())
            window->showParameterFile(shownFile);
        else if (!shownFolder.isEmpty())
            window->showParameterFolder(shownFolder);
    }
    link->startConnectionCheck();

    if (skipped > 0)
        MyMessageBox::warning(
            window, QCoreApplication::translate("ParameterWidget", "Warning"),
            QCoreApplication::translate("ParameterWidget", "Lines of the file not imported: %1. %2")
                .arg(skipped)
                .arg(BulkWriteReport::namedList(named, skipped)));
}
