#ifndef SCOPECHANNELSETTINGS_H
#define SCOPECHANNELSETTINGS_H

#include <QString>

// The channel settings both scope windows keep in "./sys/sys.ini"; one place
// forms their keys so the two windows always read what the other wrote.
class ScopeChannelSettings
{
public:
    static QString iniPath();
    // Channel 1..4.
    static QString enabledKey(int channel);
    static QString addressKey(int channel);
    static QString colorKey(int channel);
};

#endif // SCOPECHANNELSETTINGS_H
