/*
 * Turns a click on the box or its edit field into a colour dialog, then stores, shows, saves and
 * announces the accepted colour.
 */
#include "mycolorcombobox.h"

#include "mycolorlineedit.h"
#include "myinifile.h"
#include "scopechannelsettings.h"

#include <QColorDialog>
#include <QMouseEvent>

MyColorComboBox::MyColorComboBox(QWidget *parent) : QComboBox(parent)
{
    m_colorEdit = new MyColorLineEdit(this);
    // Drops the style that the edit's constructor set.
    m_colorEdit->setStyleSheet(QString());
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineEdit(m_colorEdit);
    connect(m_colorEdit, &MyColorLineEdit::colorWidgetClicked, this,
            &MyColorComboBox::onClickColorWidget);
}

void MyColorComboBox::mousePressEvent(QMouseEvent *event)
{
    onClickColorWidget(m_color);
    QComboBox::mousePressEvent(event);
}

void MyColorComboBox::onClickColorWidget(QColor color)
{
    QColorDialog dialog(color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    // Stored before the signal goes out, so a slot calling currentColor() gets the new colour; a
    // cancelled dialog changes nothing.
    m_color = chosen;
    m_colorEdit->setColor(chosen);
    writeIniValue(ScopeChannelSettings::iniPath(), ScopeChannelSettings::colorKey(m_num), chosen.name());
    emit sig_ColorChanged(chosen, m_num);
}
