#ifndef MYCOMBOBOX_H
#define MYCOMBOBOX_H

#include <QComboBox>
#include <QStringList>

// A frameless combo box whose text and list entries are centred.
class MyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MyComboBox(QWidget *parent = nullptr);

    void setCenteredItems(const QStringList &items);
};

#endif // MYCOMBOBOX_H
