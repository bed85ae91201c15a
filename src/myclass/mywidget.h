#ifndef MYWIDGET_H
#define MYWIDGET_H

#include <QWidget>

// Base of windows that re-set their texts on a language switch.
class MyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyWidget(QWidget *parent = nullptr);

signals:
    void sigLanguageChanged();

public slots:
    virtual void changeLanguage() = 0;
};

#endif // MYWIDGET_H
