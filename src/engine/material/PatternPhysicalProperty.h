#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdio>

namespace Velira {

// The cloth parameters that a fabric hands to the solver for every pattern cut from it, under a
// preset name. Also the content of physical-property preset files. (The solver's per-triangle
// record already bears the name PhysicalProperty, so this class has no empty base of that name.)
class PatternPhysicalProperty
{
public:
    // Index of the old built-in presets: 0 "Default", 1 "Silk", 2 "Cotton", 3 "Wool", 4 "Denim".
    qint32 presetIndex = 0;
    float density = 0.0003f; // g/mm2
    float stretchWeft = 100000.f;
    float stretchWarp = 100000.f;
    float shear = 10000.f;
    float bendingWeft = 2000.f;
    float bendingWarp = 2000.f;
    float bucklingRatioWeft = 0.8f;
    float bucklingRatioWarp = 0.8f;
    float internalDamping = 0.0001f;
    float friction = 0.03f;
    // Handed to each pattern as its per-vertex solver value; not shown.
    float vertexValue = 0.f;
    float bucklingStiffnessWeft = 0.8f;
    float bucklingStiffnessWarp = 0.8f;
    QString name = QStringLiteral("Default");

    // True when the twelve parameters are equal as floats (a NaN never is); the name, the preset
    // index and the per-vertex value are not compared.
    bool IsEqual(const PatternPhysicalProperty& other) const;

    // The values of a bonded layer (a seam tape, a bonded region of a piece): light and stiff. The
    // name, the preset index and the damping keep theirs.
    void SetBondedLayerValues();

    // The preset record, version 6: the name and the twelve values.
    void WriteBinary(FILE* stream) const;
    // The same record; kept for the writers of pattern records that call it by this name.
    void Write(FILE* stream) const { WriteBinary(stream); }

    // Reads a preset record: binary (record versions above 3) or the text form of the first three
    // versions. With a path the name becomes the file's name without its four-character suffix.
    // Values that a layout does not carry keep what they were. False for a damaged or short record
    // (fields read before the damage keep their new values).
    bool Read(FILE* stream, const QString& path, bool binary);

    // A ".PSP" preset file. Saving replaces the file only once the new one is complete; false
    // when it could not be written, with failure (when given) saying why.
    bool SaveToFile(const QString& path, QString* failure = nullptr) const;
    // Reads a ".PSP" file, or an older plain-text preset; false when it cannot be opened or read.
    bool LoadFromFile(const QString& path);
};

namespace PhysicalRecord {

// One float into both fields of a weft and warp pair, or one each.
bool ReadPair(FILE* stream, bool separate, float& weft, float& warp);

} // namespace PhysicalRecord

} // namespace Velira
