#pragma once

#include "engine/solver/DeforTarvicProperty.h"

#include <QtCore/QByteArray>

namespace Velira {

class TextRecordScanner;

// The parameter block as one text line of the simulation settings file: the 26 values but the
// wind, separated by blanks, numbers with six decimals, switches as 0 and 1, then a line break.
// With the defaults it reads
//   0.033333 500000.000000 1.000000 0.000000 500.000000 0.000000 300.000000 0.000000 -9800.000000
//   0.000000 50 1 0 0.000100 1 1 1 0 1 1 1 0 1 1 0.000000 0.001000
// (one line).
void WriteParameterLine(const DeforTarvicProperty& parameters, QByteArray& out);

// Reads the line of a settings file of the version into parameters, all or nothing: version 1
// and below lack the avatar-cloth vertex-triangle switch (it becomes off), versions before 3 the
// ground part (ground collision on at height 0), versions before 4 the avoidance stiffness (kept).
// A switch is on for any number but 0. The wind is left as it was. False, with parameters
// unchanged, when a value is missing or malformed.
bool ReadParameterLine(DeforTarvicProperty& parameters, TextRecordScanner& in, int version);

} // namespace Velira
