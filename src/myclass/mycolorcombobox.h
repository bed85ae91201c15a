#ifndef MYCOLORCOMBOBOX_H
#define MYCOLORCOMBOBOX_H

#include <QColor>
#include <QComboBox>

class MyColorLineEdit;
class QMouseEvent;

// A combo box that shows a colour and lets the user pick another one; the
// choice is kept in "./sys/sys.ini" under the channel's colour key.
class MyColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MyColorComboBox(QWidget *parent = nullptr);

    QColor currentColor() const { return m_color; }
    // The scope channel whose colour this box stands for (0 until set).
    void setChannelNumber(int num) { m_num = num; }
    int channelNumber() const { return m_num; }

signals:
    void sig_ColorChanged(QColor color, int num);

public slots:
    void onClickColorWidget(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    MyColorLineEdit *m_colorEdit = nullptr;
    int m_num = 0;
};

#endif // MYCOLORCOMBOBOX_H
