#pragma once

#include <QtCore/QStringList>

namespace Velira {

// The program's diagnostic log, which the COLLADA reader tells its progress and the problems it
// passes over. The program keeps nothing of it; a Logger::Capture gathers the texts while it
// lives, so that a reader's path through a file can be followed.
class Logger
{
public:
    // Formats like printf and hands the text to the capture that lives, if any.
    static void Print(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

    // Gathers every text printed while it lives (the readers print on the user-interface thread).
    // Captures nest: the newest one gathers, and the one before it takes over again when it goes.
    class Capture
    {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        // True when some text printed so far contains the given text.
        bool Contains(const QString& text) const;

        QStringList texts;

    private:
        Capture* previous = nullptr;
    };
};

} // namespace Velira
