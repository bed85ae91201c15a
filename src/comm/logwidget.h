#ifndef LOGWIDGET_H
#define LOGWIDGET_H

#include <QWidget>

namespace Ui {
class LogWidget;
}

// The log page of the bottom panel. It only follows the interface language:
// nothing writes into it and its buttons have no handlers.
class LogWidget : public QWidget
{
    Q_OBJECT
public:
    static LogWidget *instance();
    ~LogWidget() override;

public slots:
    void changeLanguage();

private:
    explicit LogWidget(QWidget *parent = nullptr);

    Ui::LogWidget *ui = nullptr;
};

#endif // LOGWIDGET_H
