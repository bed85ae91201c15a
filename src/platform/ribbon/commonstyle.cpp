/*
 * Wraps Fusion in a proxy style and holds one animation switch, which static callers read through
 * the application's style; under a foreign style it reads as off.
 */
#include "commonstyle.h"

#include <QApplication>
#include <QStyleFactory>

CommonStyle::CommonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool CommonStyle::isAnimationEnabled() const
{
    return m_animationEnabled;
}

void CommonStyle::setAnimationEnabled(bool enabled)
{
    m_animationEnabled = enabled;
}

CommonStyle *CommonStyle::current()
{
    return qobject_cast<CommonStyle *>(QApplication::style());
}

bool CommonStyle::animationsActive()
{
    const CommonStyle *style = current();
    return style && style->isAnimationEnabled();
}
