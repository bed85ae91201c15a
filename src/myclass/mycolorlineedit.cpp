/*
 * Shows a colour as a swatch inside a read-only line edit and reports mouse presses together with
 * that colour.
 */
#include "mycolorlineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

MyColorLineEdit::MyColorLineEdit(QWidget *parent) : QLineEdit(parent)
{
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("colorSwatch"));
    m_swatch->setFixedSize(13, 13);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 1);
    layout->addWidget(m_swatch);
    setReadOnly(true);
    setStyleSheet(QStringLiteral(
        "QLineEdit{border: none;}QLineEdit:hover{background-color:rgb(0,125,255);}"));
}

void MyColorLineEdit::setColor(const QColor &color)
{
    m_color = color;
    // Only red, green and blue are passed on, so a translucent colour shows as opaque.
    m_swatch->setStyleSheet(QStringLiteral("border:1px solid black;background-color:rgb(%1,%2,%3);")
                                .arg(color.red())
                                .arg(color.green())
                                .arg(color.blue()));
}

void MyColorLineEdit::mousePressEvent(QMouseEvent *event)
{
    // Emitted first, so directly connected slots finish before QLineEdit handles the press.
    emit colorWidgetClicked(m_color);
    QLineEdit::mousePressEvent(event);
}
