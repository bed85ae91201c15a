#include "wavefile.h"

namespace WaveFile {

QString formatSample(double value)
{
    return QString::number(value, 'f', 4);
}

QString formatSampleText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace WaveFile
