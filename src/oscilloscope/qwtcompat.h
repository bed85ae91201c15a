#ifndef QWTCOMPAT_H
#define QWTCOMPAT_H

#include <qwt_global.h>
#include <qwt_plot.h>

// Qwt 6.2 calls on the Qwt of the platform (6.1 knows them as enableAxis).
namespace QwtCompat {

inline void setAxisVisible(QwtPlot *plot, int axis, bool on)
{
#if QWT_VERSION < 0x060200
    plot->enableAxis(axis, on);
#else
    plot->setAxisVisible(axis, on);
#endif
}

inline bool isAxisVisible(const QwtPlot *plot, int axis)
{
#if QWT_VERSION < 0x060200
    return plot->axisEnabled(axis);
#else
    return plot->isAxisVisible(axis);
#endif
}

} // namespace QwtCompat

#endif // QWTCOMPAT_H
