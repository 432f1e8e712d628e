#pragma once

#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QWidget;

// The heading row of the pages that open and save their settings as files: the title at the left,
// the Open and Save text buttons with their pictures at the right.
struct OpenSaveHeader
{
    QWidget* bar = nullptr;
    QLabel* title = nullptr;
    QPushButton* open = nullptr;
    QPushButton* save = nullptr;
};

// The buttons take the object names given, which the style sheet and the tests find them by.
OpenSaveHeader MakeOpenSaveHeader(QWidget* parent, const QString& title, const char* openName, const char* saveName);

// What a page's Open and Save buttons read and write: the kind of the dialogs' start folders, the
// open and save dialogs' filters, the suffix a saved name gets and the "Path" store key under which
// the folder of the chosen file is remembered.
struct SettingsFileKind
{
    Velira::PathKind folders;
    const char* openFilter;
    const char* saveFilter;
    const char* suffix;
    const char* folderKey;
};

// The file the Open (open) or the Save button names: the open dialog starts in the kind's default
// folder, the save dialog in its last one and appends the suffix to a name without it. The chosen
// file's folder is remembered; empty when the user cancels.
QString AskSettingsFile(QWidget* parent, bool open, const QString& caption, const SettingsFileKind& kind);
