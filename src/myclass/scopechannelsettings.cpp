/*
 * Builds the settings path and the key names for each channel; channel 1 gives
 * /scope/scope_ch1_enabled and /scope/scope_ch1_address.
 */
#include "scopechannelsettings.h"

namespace {
QString channelKey(int channel, const char *suffix)
{
    return QStringLiteral("/scope/") + QStringLiteral("scope_ch%1").arg(channel) + QLatin1String(suffix);
}
} // namespace

QString ScopeChannelSettings::iniPath()
{
    return QStringLiteral("./sys/sys.ini");
}

QString ScopeChannelSettings::enabledKey(int channel)
{
    return channelKey(channel, "_enabled");
}

QString ScopeChannelSettings::addressKey(int channel)
{
    return channelKey(channel, "_address");
}

QString ScopeChannelSettings::colorKey(int channel)
{
    // This key lacks the scope_ part that channelKey inserts, so it is built separately: channel 1
    // gives /scope/ch1_color.
    return QStringLiteral("/scope/ch%1_color").arg(channel);
}
