#ifndef MYPROGRESSBAR_H
#define MYPROGRESSBAR_H

#include <QProgressBar>

class QPaintEvent;

// A progress bar in three colours: the good part green, a part value red and
// the rest grey, with the value as a percentage in the middle.
class MyProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit MyProgressBar(QWidget *parent = nullptr);

    void setValues(int value, int partValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_value = 0;
    int m_partValue = 0;
};

#endif // MYPROGRESSBAR_H
