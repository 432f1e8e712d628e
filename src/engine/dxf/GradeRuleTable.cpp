#include "engine/dxf/GradeRuleTable.h"

#include "engine/core/util/TextHelpers.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace Velira {

namespace {

// A point is the decimal separator whatever the locale (QString's conversion); what is not a finite
// number reads as 0, so that no graded position leaves the plane.
float Offset(const QString& token)
{
    const float value = token.trimmed().toFloat();
    return std::isfinite(value) ? value : 0.f;
}

} // namespace

const GradeRule* GradeRuleTable::FindRule(qint32 number) const
{
    const auto found = rules.find(number);
    return found != rules.end() ? &found->second : nullptr;
}

int GradeRuleTable::SampleSizeIndex() const
{
    for (int i = 0; i < sizeNames.size(); ++i) {
        if (sizeNames[i].compare(sampleSize, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

void GradeRuleTable::Read(const QByteArray& text)
{
    // Rule files come from pattern systems of any age: their text is the machine's 8-bit encoding.
    const QStringList lines = QString::fromLocal8Bit(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto has = [&line](const char* word) { return line.contains(QLatin1String(word), Qt::CaseInsensitive); };
        const QString value = GetLastField(line, QStringLiteral(":"));
        if (has("UNITS")) {
            units = value;
        } else if (has("NUMBER OF SIZES")) {
            // The count follows from the size list.
        } else if (has("SIZE LIST")) {
            sizeNames = value.split(QLatin1Char(' '));
        } else if (has("SAMPLE SIZE")) {
            sampleSize = value;
        } else if (has("RULE:") || has("RULE :")) {
            section = lines.mid(i).join(QLatin1Char('\n'));
            break;
        }
    }

    const qsizetype sizes = sizeNames.size();
    for (QString piece : section.split(QStringLiteral("RULE"), Qt::SkipEmptyParts, Qt::CaseSensitive)) {
        for (const QChar blank : {QLatin1Char(','), QLatin1Char(':'), QLatin1Char('\t'), QLatin1Char('\n')})
            piece.replace(blank, QLatin1Char(' '));
        const QStringList tokens = piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.size() < 2 + 2 * sizes)
            continue;
        // Token 0 names the rule's kind (DELTA); every rule is read as offsets.
        bool ok = false;
        qint32 number = tokens[1].toInt(&ok, 10);
        if (!ok)
            number = 0;
        GradeRule rule;
        for (qsizetype j = 0; j < sizes; ++j) {
            rule[sizeNames[j]] = vec2(Offset(tokens[2 + 2 * j]), Offset(tokens[3 + 2 * j]));
        }
        rules[number] = std::move(rule);
    }
}

bool ReadGradeRuleFile(GradeRuleTable& table, const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    table.Read(file.readAll());
    return true;
}

} // namespace Velira
