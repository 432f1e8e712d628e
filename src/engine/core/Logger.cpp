/*
 * Formats printed text into the newest living capture; captures link through their previous
 * pointers, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/Logger.h"

#include <QtCore/QString>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Velira {

namespace {

Logger::Capture*& CurrentCapture()
{
    static Logger::Capture* current = nullptr;
    return current;
}

} // namespace

void Logger::Print(const char* format, ...)
{
    Capture* capture = CurrentCapture();
    if (capture == nullptr || format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    // Measuring uses up the first argument list, so writing needs its own copy.
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    // A length of 3 gets 4 bytes, for the terminator; a failed format gives an empty text, which
    // is still appended.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    capture->texts.append(QString::fromUtf8(text.data()));
}

Logger::Capture::Capture() : previous(CurrentCapture())
{
    CurrentCapture() = this;
}

Logger::Capture::~Capture()
{
    CurrentCapture() = previous;
}

bool Logger::Capture::Contains(const QString& text) const
{
    for (const QString& printed : texts) {
        if (printed.contains(text))
            return true;
    }
    return false;
}

} // namespace Velira
