#ifndef OFFICE2016STYLE_H
#define OFFICE2016STYLE_H

#include "commonstyle.h"

// The light Office-like application style: a white and light-grey palette with
// a blue accent, flat tool buttons with a blue hover, and menus whose titled
// separators are drawn as section headers.
class Office2016Style : public CommonStyle
{
    Q_OBJECT

public:
    enum Theme {
        Light = 0
    };

    Office2016Style();

    Theme theme() const;
    void setTheme(Theme theme);

    QPalette standardPalette() const override;
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    Theme m_theme = Light;
};

#endif // OFFICE2016STYLE_H
