#ifndef RIBBONSEARCHBAR_H
#define RIBBONSEARCHBAR_H

#include <QLineEdit>

class QAbstractItemView;
class QCompleter;
class QModelIndex;
class QStandardItemModel;
class RibbonBar;

// The search field of the ribbon: typing lists the ribbon's actions whose text
// contains the typed text, followed by an entry that asks for help on it;
// choosing an entry (click, or Enter on the highlighted or first one) runs the
// action or emits showHelp.
class RibbonSearchBar : public QLineEdit
{
    Q_OBJECT

public:
    explicit RibbonSearchBar(RibbonBar *ribbonBar, QWidget *parent = nullptr);

    // Visible, enabled actions of the ribbon whose text contains `text`
    // (letter case ignored), in page, group and button order; then those of the
    // quick-access bar and the bar itself that were not listed yet.
    QList<QAction *> findActions(const QString &text) const;

    // The list of results shown below the field.
    QAbstractItemView *resultView() const;

signals:
    // The user asked for help on this text.
    void showHelp(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateResults();
    void runIndex(const QModelIndex &index);
    void runTopResult();
    void finish();

    RibbonBar *m_ribbonBar = nullptr;
    QStandardItemModel *m_model = nullptr;
    QCompleter *m_completer = nullptr;
};

#endif // RIBBONSEARCHBAR_H
