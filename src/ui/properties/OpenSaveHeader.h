#pragma once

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
