#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>

class QByteArray;

namespace Velira {

// A numbered grade point of a block: the text "#number" of a DXF file at its position, in block
// units. A point of the block that it lies on takes the rule of that number.
struct GradePoint
{
    qint32 rule = 0;
    vec2 position;
};

// A grading rule: the offset (dx, dy) of a point in each size, by size name (compared exactly).
using GradeRule = std::map<QString, vec2>;

// The grading rules of a rule file (".rul"): the sizes, the sample size, and per rule number the
// offsets of a point in every size. The table keeps the offsets as read, in the units of the file they
// grade; the DXF loader gives them its scale as it grades, the units text changes nothing.
class GradeRuleTable
{
public:
    // The rule with that number, or none.
    const GradeRule* FindRule(qint32 number) const;
    // The place of the sample size among the size names, ignoring case; 0 when it is absent.
    int SampleSizeIndex() const;
    QStringList SizeNames() const { return sizeNames; }
    void SetSizeNames(const QStringList& names) { sizeNames = names; }

    // Fills the table from the rule file's text: the header lines up to the first line holding
    // "RULE:" or "RULE :", then one rule per "RULE" piece of the rest. Pieces with fewer tokens
    // than a rule of every size needs are passed over.
    void Read(const QByteArray& text);

    QString units;
    QString sampleSize;
    QStringList sizeNames;
    // One entry per rule number; a later rule of the same number replaces the earlier.
    std::map<qint32, GradeRule> rules;
};

// Reads the rule file at path into the table; false only when the file cannot be opened (the table
// then stays as it was).
bool ReadGradeRuleFile(GradeRuleTable& table, const QString& path);

} // namespace Velira
