#ifndef RIBBONMAINWINDOW_H
#define RIBBONMAINWINDOW_H

#include <QMainWindow>

class RibbonBar;

// A main window with the ribbon at the top in place of a menu bar. Do not give
// it a menu bar (QMainWindow::setMenuBar): that would replace the ribbon.
class RibbonMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit RibbonMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RibbonMainWindow() override;

    RibbonBar *ribbonBar() const;

private:
    RibbonBar *m_ribbonBar = nullptr;
};

#endif // RIBBONMAINWINDOW_H
