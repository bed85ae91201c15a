#ifndef PANELFIXTURE_H
#define PANELFIXTURE_H

// Shared by the control-panel tests: a small dictionary with the panel's keys,
// a helper that answers the next modal message box from a timer, and the
// panel's children by name.

#include "dictfixture.h"
#include "drivefunctionkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace PanelFixture {

using DictFixture::Row;

// Options of the six inputs (English): numbers before an ASCII or a
// full-width colon, a text before the colon, and an item without any colon.
inline QString inputOptionsEn()
{
    return QStringLiteral("0: No function\n1: Forward run\n2") + QChar(0xFF1A)
        + QStringLiteral("Reverse run\n 12 : Fault reset\nCoast: free stop\nJog");
}

// Three items only: an index beyond them is not kept after a switch.
inline QString inputOptionsCh()
{
    const QChar colon(0xFF1A);
    return QStringLiteral("0") + colon + QString::fromUtf8("无功能\n") + QStringLiteral("1") + colon
        + QString::fromUtf8("正转运行\n") + QStringLiteral("2") + colon + QString::fromUtf8("反转运行");
}

inline QString outputOptions(int n)
{
    return QStringLiteral("0: No output %1\n1: Running %1\n2: Fault output %1").arg(n);
}

inline Row param(uint key, const QString &name, const QString &attribute, const QString &defaultValue,
                 const QString &unit = QString(), const QString &base = QStringLiteral("DEC"))
{
    Row extra{{"ObjectName", name},           {"ObjectNameCh", name},
              {"DataType", "Unsigned16"},     {"Attribute", attribute},
              {"Max", "65535"},               {"Min", "0"},
              {"Default", defaultValue},      {"Unit", unit},
              {"Display base", base},         {"FuncCode", QStringLiteral("K%1").arg(key, 0, 16)}};
    return DictFixture::keyRow(key, extra);
}

// The unit of the terminal function keys; it must never become an option.
inline QString functionUnit()
{
    return QStringLiteral("fn-unit");
}

inline QList<Row> rows(const QString &accAttribute = QStringLiteral("RW"))
{
    QList<Row> list;
    list << param(DriveKey::TargetFrequency, "Target frequency", "RW", "20", "Hz")
         << param(DriveKey::JogFrequency, "Jog frequency", "RW", "5", "Hz")
         << param(DriveKey::AccTime1, "Acceleration time 1", accAttribute, "2", "s")
         << param(DriveKey::DecTime1, "Deceleration time 1", "RW", "2", "s")
         << param(DriveKey::F01_15, "Frequency decimals", "RW", "2")
         << param(DriveKey::F01_22, "Acc/dec time unit", "RW", "1")
         << param(DriveKey::ParameterInit, "Parameter initialisation", "RW", "0")
         << param(DriveKey::ControlCommand, "Control command", "RW", "0")
         << param(DriveKey::DiSimulation1To5, "DI1-DI5 simulation", "RW", "0")
         << param(DriveKey::DiSimulation6, "DI6 simulation", "RW", "0")
         << param(DriveKey::DoSimulation, "Output simulation", "RW", "0")
         << param(DriveKey::InputTerminalState, "Input terminals", "R", "0", QString(), "HEX")
         << param(DriveKey::OutputTerminalState, "Output terminals", "R", "0", QString(), "HEX")
         << param(DriveKey::DriveModelCode, "Model code", "R", "200")
         << param(DriveKey::StatusWord, "Status word", "R", "10", QString(), "HEX")
         << param(DriveKey::CurrentFaultCode, "Current fault", "R", "0", QString(), "HEX");
    Row frequency = param(DriveKey::OutputFrequency, "Output frequency", "R", "0", "Hz");
    frequency.insert("Formula1", "N/100");
    frequency.insert("Formula2", "N*100");
    list << frequency;

    for (int i = 0; i < 6; ++i) {
        Row r = param(DriveKey::DiFunctionBase + uint(i), QStringLiteral("DI%1 function").arg(i + 1),
                      "RW", "0", functionUnit());
        if (i == 0) {
            r.insert("Combobox", inputOptionsEn());
            r.insert("ComboboxCh", inputOptionsCh());
        }
        list << r;
    }
    for (int i = 0; i < 4; ++i) {
        Row r = param(DriveKey::DoFunctionBase + uint(i), QStringLiteral("Output %1 function").arg(i + 1),
                      "RW", "0", functionUnit());
        r.insert("Combobox", outputOptions(i + 1));
        r.insert("ComboboxCh", outputOptions(i + 1));
        list << r;
    }
    return list;
}

// What the answerer saw of the box it answered.
struct BoxSeen
{
    bool answered = false;
    QString text;
    QString informativeText;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hadParent = true;
};

// Waits for the next modal message box and acts on it (click a button, press
// a key, close it); a box that never comes leaves `answered` false.
class BoxAnswerer : public QObject
{
public:
    using Action = std::function<void(QMessageBox *)>;
    // `before` runs once the box is up, before the action (the box is still open).
    BoxAnswerer(Action action, std::function<void()> before = {}) : m_action(std::move(action)), m_before(std::move(before))
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() { poll(); });
        m_timer.start(10);
    }
    BoxSeen seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_timer.stop();
        seen.answered = true;
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        seen.icon = box->icon();
        seen.hadParent = box->parentWidget() != nullptr;
        if (m_before)
            m_before();
        m_action(box);
    }

    QTimer m_timer;
    Action m_action;
    std::function<void()> m_before;
};

inline BoxAnswerer::Action clickButton(const QString &text)
{
    return [text](QMessageBox *box) {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text) {
                b->click();
                return;
            }
        }
        box->reject();
    };
}

// The terminal table's cell widgets.
inline QTableWidget *terminalTable(QWidget *panel)
{
    return panel->findChild<QTableWidget *>(QStringLiteral("tableWidgetTerminal"));
}
inline QComboBox *functionCombo(QWidget *panel, int row)
{
    return qobject_cast<QComboBox *>(terminalTable(panel)->cellWidget(row, 1));
}
inline QToolButton *simulationButton(QWidget *panel, int row)
{
    return qobject_cast<QToolButton *>(terminalTable(panel)->cellWidget(row, 2));
}
inline QLabel *lamp(QWidget *panel, int row)
{
    QWidget *cell = terminalTable(panel)->cellWidget(row, 3);
    return cell ? cell->findChild<QLabel *>() : nullptr;
}
// The ten lamps as a bit set, row 0 in bit 0.
inline int litLamps(QWidget *panel)
{
    int bits = 0;
    for (int row = 0; row < 10; ++row) {
        QLabel *l = lamp(panel, row);
        if (l && l->property("lit").toBool())
            bits |= 1 << row;
    }
    return bits;
}

inline QStringList commandButtonNames()
{
    return {"pushButtonForwardRun", "pushButtonReverseRun", "pushButtonForwardJog",
            "pushButtonReverseJog", "pushButtonDecStop",    "pushButtonFreeStop",
            "pushButtonParameterInit", "pushButtonFaultReset"};
}

} // namespace PanelFixture

#endif // PANELFIXTURE_H
