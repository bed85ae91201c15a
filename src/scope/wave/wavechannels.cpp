/*
 * Applies a wave file's channel names to rows of check boxes and combo boxes: a first pass looks
 * each name up among the keys of its own combo, and a second goes by the data only if the first
 * matched nothing.
 */
#include "wavechannels.h"

#include "dat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace WaveFile {

bool matchChannels(const WaveData &data, const std::array<QCheckBox *, ChannelCount> &checks,
                   const std::array<QComboBox *, ChannelCount> &combos)
{
    const Dat *dat = Dat::instance();
    bool matched = false;
    for (size_t c = 0; c < size_t(ChannelCount); ++c) {
        QCheckBox *check = checks[c];
        QComboBox *combo = combos[c];
        if (!check || !combo)
            continue;
        // Released at the end of each round; slots on these widgets do not run, so the caller must
        // refresh whatever depends on them.
        const QSignalBlocker checkBlocker(check);
        const QSignalBlocker comboBlocker(combo);
        QList<uint> offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemData(i).toUInt();
        // Names may occur twice in the dictionary: the key this selector
        // offers wins over the dictionary's own order.
        const uint key = dat->findOfferedAddrByName(data.names[c], offered);
        // Key 0 means not found and must not match an item holding 0. Every item was appended in
        // order, so the position is the combo index: 9 in {0, 7, 9} gives 2.
        const int index = key ? int(offered.indexOf(key)) : -1;
        if (index >= 0) {
            combo->setCurrentIndex(index);
            check->setChecked(true);
            matched = true;
        } else {
            check->setChecked(false);
        }
    }
    if (matched)
        return true;
    for (size_t c = 0; c < size_t(ChannelCount); ++c) {
        QCheckBox *check = checks[c];
        if (check && !data.names[c].isEmpty() && !data.y[c].isEmpty()) {
            const QSignalBlocker blocker(check);
            check->setChecked(true);
        }
    }
    return false;
}

} // namespace WaveFile
