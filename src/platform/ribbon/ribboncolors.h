/*
 * Each function builds its colour on the call, so the header needs no source file and no static
 * colour objects. RibbonButton uses the text, hover, pressed and checked colours, RibbonGroup the
 * caption and separator, and RibbonPagePopup the page area and frame.
 */
#ifndef RIBBONCOLORS_H
#define RIBBONCOLORS_H

#include <QColor>

// The light Office-like colour set shared by the ribbon widgets and the style.
namespace RibbonColors {
inline QColor accent() { return QColor(0x2B, 0x57, 0x9A); }
inline QColor window() { return QColor(0xF3, 0xF3, 0xF3); }
inline QColor tabRow() { return QColor(0xF3, 0xF3, 0xF3); }
inline QColor pageArea() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor frame() { return QColor(0xD4, 0xD4, 0xD4); }
inline QColor separator() { return QColor(0xE1, 0xE1, 0xE1); }
inline QColor text() { return QColor(0x26, 0x26, 0x26); }
inline QColor caption() { return QColor(0x66, 0x66, 0x66); }
inline QColor disabledText() { return QColor(0xA6, 0xA6, 0xA6); }
inline QColor tabHover() { return QColor(0xE6, 0xE6, 0xE6); }
// Opaque here; RibbonButton sets the alpha of this fill and its border from the strength of the
// hover.
inline QColor hoverFill() { return QColor(0xDE, 0xEC, 0xFA); }
inline QColor hoverBorder() { return QColor(0xA6, 0xC9, 0xEE); }
inline QColor pressedFill() { return QColor(0xC2, 0xDB, 0xF5); }
inline QColor pressedBorder() { return QColor(0x7E, 0xAF, 0xE4); }
inline QColor checkedFill() { return QColor(0xCF, 0xE3, 0xF8); }
inline QColor checkedBorder() { return QColor(0x8C, 0xB8, 0xE8); }
inline QColor menuHeader() { return QColor(0xEB, 0xEB, 0xEB); }
} // namespace RibbonColors

#endif // RIBBONCOLORS_H
