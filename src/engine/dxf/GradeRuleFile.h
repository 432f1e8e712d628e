#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

struct GradeRuleTable;

// Reads a grading rule file (".rul"): the units, size list and sample size of its header lines,
// then one rule per "RULE" piece of the rule section, with an offset per size. False only when the
// file cannot be opened; the table then stays empty.
bool ReadGradeRuleFile(GradeRuleTable& table, const QString& path);
// The same over the file's text.
void ReadGradeRules(GradeRuleTable& table, const QByteArray& text);

} // namespace Velira
