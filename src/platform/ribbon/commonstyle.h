#ifndef COMMONSTYLE_H
#define COMMONSTYLE_H

#include <QProxyStyle>

// Base of the ribbon styles: Fusion underneath, plus the switches that the
// ribbon widgets read from the application's style.
class CommonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CommonStyle();

    bool isAnimationEnabled() const;
    void setAnimationEnabled(bool enabled);

    // The application's style when it is one of ours, else nullptr.
    static CommonStyle *current();
    // True when the application's style is ours and has animations on.
    static bool animationsActive();

private:
    bool m_animationEnabled = false;
};

#endif // COMMONSTYLE_H
