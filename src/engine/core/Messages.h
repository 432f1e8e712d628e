#pragma once

#include <QtCore/QString>

namespace Velira {

// True from program start. The 2D and 3D windows draw their background layer only while it is
// true; a message box clears it while it is open.
extern bool ViewBackgroundEnabled;

// Modal information box with OK; returns 0.
int ShowMessage(QString text);

// Tells the user that the file at path could not be saved, and why (cause: a sentence such as "The
// file could not be written: No space left on device"; left out when empty).
void ShowSaveFailure(const QString& path, const QString& cause);

// Modal box of the given type; returns 0 for types 0 and 2, else the box result. The text shows as
// plain text unless format says that the program's own text is rich (see MessageBoxRequest).
int ShowMessageBox(QString text, int boxType, Qt::TextFormat format = Qt::PlainText);

// Box types 1 and 5 only: shows the box unless the user ticked "Do not show again" for key. The
// box's result, or 0 (OK, YES) when it was not shown.
int ShowMessageBoxOnce(QString text, int boxType, QString key);

// Box holding an error code and a log text; returns the box result.
int ShowCodedMessageBox(QString text, int boxType, QString code, QString log);

// The fatal error box ("Report and Quit" or CANCEL), then the end of the program whichever way the
// box was closed: the program's state is no longer what its code expects, and going on could write
// that state into the user's files. The event loop is asked to quit and this call returns; the
// program ends when control next reaches the event loop.
void ShowFatalError(QString text, QString code, QString log);

// Coded problem-report box (type 9); the result is not used.
void ShowLoggedErrorBox(QString text, QString code, QString log);

// Non-fatal coded error: appends a bug-report line for the source position and shows the message
// with its code and the bug-report path. text already ends in " (code)".
void ShowErrorWithLog(QString text, QString code, const char* sourcePath, int line);

// The message of a failed consistency check, without the bug-report path.
QString FatalErrorText();

} // namespace Velira
