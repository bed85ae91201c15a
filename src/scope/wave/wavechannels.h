#pragma once

#include "wavefile.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace WaveFile {

// An opened file's channels on a window's selectors, the same in both scope
// windows. For each channel that has both widgets: the combo item whose key
// carries the file's name for that channel (in any dictionary language,
// among the keys the combo offers) is selected and the box checked; any
// other box is unchecked. When no channel matched, every channel the file
// names and gives data is checked with its combo unchanged. Signals of the
// widgets are blocked meanwhile. A missing widget is null. True when a name
// matched.
bool matchChannels(const WaveData &data, const std::array<QCheckBox *, ChannelCount> &checks,
                   const std::array<QComboBox *, ChannelCount> &combos);

} // namespace WaveFile
