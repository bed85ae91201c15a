#ifndef RIBBONPAGE_H
#define RIBBONPAGE_H

#include <QList>
#include <QWidget>

#include <QAction>
class QHBoxLayout;
class RibbonGroup;

// One page (tab) of the ribbon: its groups left to right.
class RibbonPage : public QWidget
{
    Q_OBJECT

public:
    explicit RibbonPage(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    RibbonGroup *addGroup(const QString &title);
    QList<RibbonGroup *> groups() const;
    int groupCount() const;

signals:
    void titleChanged(const QString &title);
    // A button on one of the page's groups was clicked, just before its action runs.
    void buttonClicked(QAction *action);

private:
    QString m_title;
    QList<RibbonGroup *> m_groups;
    QHBoxLayout *m_layout = nullptr;
};

#endif // RIBBONPAGE_H
