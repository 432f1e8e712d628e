/*
 * Fills the table from a grading rule text in two passes. The first goes line by line through the
 * header and stops at the first rule line; the second cuts everything from there into pieces, one
 * rule each. The size list has to come before the rules, as it fixes how many offsets a rule
 * needs.
 */
#include "engine/dxf/GradeRuleFile.h"

#include "engine/core/interchange/DxfRecords.h"
#include "engine/core/util/TextHelpers.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace Velira {

bool ReadGradeRuleFile(GradeRuleTable& table, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ReadGradeRules(table, file.readAll());
    return true;
}

void ReadGradeRules(GradeRuleTable& table, const QByteArray& text)
{
    const QString all = QString::fromLocal8Bit(text);
    const QStringList lines = all.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto has = [&line](const char* word) { return line.contains(QLatin1String(word), Qt::CaseInsensitive); };
        const QString value = GetLastField(line, QStringLiteral(":"));
        if (has("UNITS")) {
            table.units = value;
        } else if (has("NUMBER OF SIZES")) {
        } else if (has("SIZE LIST")) {
            table.sizeNames = value.split(QLatin1Char(' '));
        } else if (has("SAMPLE SIZE")) {
            table.sampleSize = value;
        } else if (has("RULE:") || has("RULE :")) {
            // The line breaks are kept here and become blanks below, so one rule may run over
            // several lines.
            section = lines.mid(i).join(QLatin1Char('\n'));
            break;
        }
    }
    const qsizetype sizes = table.sizeNames.size();
    for (QString piece : section.split(QStringLiteral("RULE"), Qt::SkipEmptyParts, Qt::CaseSensitive)) {
        for (const QChar blank : {QLatin1Char(','), QLatin1Char(':'), QLatin1Char('\t'), QLatin1Char('\n')})
            piece.replace(blank, QLatin1Char(' '));
        const QStringList tokens = piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // With three sizes a piece needs 8 tokens: two leading ones and three dx, dy pairs. The
        // last pair sits at tokens 6 and 7, so this check keeps the indexing below in range.
        if (tokens.size() < 2 + 2 * sizes)
            continue;
        bool ok = false;
        int number = tokens[1].toInt(&ok, 10);
        // Rules whose number does not parse share entry 0, where the last one read stays.
        if (!ok)
            number = 0;
        GradeRule rule;
        for (qsizetype j = 0; j < sizes; ++j) {
            const float dx = tokens[2 + 2 * j].trimmed().toFloat();
            const float dy = tokens[3 + 2 * j].trimmed().toFloat();
            rule[table.sizeNames[j]] = vec2(dx, dy);
        }
        table.rules[number] = std::move(rule);
    }
}

} // namespace Velira
