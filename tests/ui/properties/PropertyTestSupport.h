#pragma once

#include "engine/undo/Editor2D.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <array>

// The undo stack's position as the editor reports it in its dump: the record the next undo takes
// back (-1 when none).
inline int UndoStackPosition(const Velira::Editor2D& editor)
{
    QByteArray dump;
    editor.DumpUndoStack(dump);
    const int at = dump.indexOf("curStackPos: ");
    return dump.mid(at + 13).split('\n').front().trimmed().toInt();
}

// Caption colours the tests give the theme, far enough apart to tell in a screenshot.
inline const QColor kNormal(0xd8, 0xd8, 0xd8);
inline const QColor kError(0xff, 0x40, 0x20);
inline const QColor kReadOnly(0x70, 0x70, 0x70);

// Distinct theme colours for the caption states while it lives; the theme's own afterwards.
class ThemeColours
{
public:
    ThemeColours(const QString& normal, const QString& error, const QString& readOnly)
        : saved{Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR,
                Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR,
                Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR}
    {
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR = normal;
        Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR = error;
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR = readOnly;
    }
    ~ThemeColours()
    {
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR = saved[0];
        Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR = saved[1];
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR = saved[2];
    }
    ThemeColours(const ThemeColours&) = delete;
    ThemeColours& operator=(const ThemeColours&) = delete;

private:
    std::array<QString, 3> saved;
};
