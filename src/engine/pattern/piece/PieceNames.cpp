/*
 * Tests a proposed piece name and returns the translated reason for the first rule it breaks, or
 * an empty string.
 */
#include "engine/pattern/piece/PieceNames.h"

#include <QtCore/QCoreApplication>

namespace Velira {

QString RefusedPieceName(const QString& name)
{
    const auto text = [](const char* message) { return QCoreApplication::translate("PieceNames", message); };
    if (name.trimmed().isEmpty())
        return text(QT_TRANSLATE_NOOP("PieceNames", "A piece needs a name."));
    // The size counts UTF-16 units, so a character stored as a surrogate pair uses two.
    if (name.size() > kMaxPieceNameLength)
        return text(QT_TRANSLATE_NOOP("PieceNames", "A piece name holds at most %1 characters; this one has %2."))
            .arg(kMaxPieceNameLength)
            .arg(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.category() == QChar::Other_Control)
            return text(QT_TRANSLATE_NOOP("PieceNames",
                                          "A piece name cannot hold line breaks, tabs or other control characters."));
        // A high surrogate is accepted only directly before a low one: D83D DE00 passes, D83D
        // alone is refused.
        const bool pair = c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        if ((c.isSurrogate() && !pair) || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return text(
                QT_TRANSLATE_NOOP("PieceNames", "A piece name cannot hold characters that stand for no character."));
        // Steps over the low half, which would be refused if judged alone.
        if (pair)
            ++i;
    }
    return QString();
}

} // namespace Velira
