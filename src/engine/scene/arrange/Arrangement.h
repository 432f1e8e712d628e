#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <cstdio>

class QXmlStreamWriter;

namespace Velira {

// An arrangement element as the pattern-instance import reads it.
struct ImportedArrangement
{
    QString name;
    std::int32_t type = 1;
    bool upDownReverse = false;
    bool leftRightReverse = false;
    float offsetX = 0.0f; // mm along the volume's perimeter from the named point
    float offsetY = 0.0f; // mm along its axis
    float orientation = 0.0f;
    float offset = 0.0f;
};

// A place on an arrangement volume where a pattern piece is laid before the simulation: fractions
// of the volume's perimeter and height, a distance out of its surface, an orientation, two mirror
// flags, the wrap direction and whether the piece lies flat or wraps around the volume. The
// library keeps a list of them; every pattern keeps a copy of the one it was laid on.
class Arrangement : public Element
{
public:
    enum ArrangementType : std::int32_t
    {
        Flat = 0,   // the piece lies on the tangent plane at the point
        Curved = 1, // the piece wraps around the volume
    };

    Arrangement();
    // A new element with the other's names and every field of the point.
    Arrangement(const Arrangement& other);
    Arrangement& operator=(const Arrangement& other);
    ~Arrangement() override = default;

    // The defaults of a new point; the type is the library's default arrangement type.
    void Initialize();
    // A disk of the radius on the volume's surface at the point (nothing when hidden or when no
    // volume has the point's volume name).
    void DrawPoint(float radius) const;
    // Lays the selected pattern pieces on this point as one undoable step, or, with none selected,
    // selects the point alone.
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;
    // The "Arrangement" element of the pattern-instance XML (without volume and wrap direction).
    void WriteXml(QXmlStreamWriter& writer) const;
    // Takes an imported element: positions relative to the library's point of the same name.
    void AssignFromImport(const ImportedArrangement& imported);
    // The record in garment and arrangement-point files: always binary when written; read binary
    // from version 50, as text below. False when the record is cut short.
    void Write(std::FILE* file) const;
    bool Read(std::FILE* file, int fileVersion);
    QString GetVolumeName() const { return volumeName; }

    // Property page.
    QStringList ListVolumeNames() const;
    // The volume's position in the library's list; -1 when the point lies on none.
    int GetVolumeIndex() const;
    // A position of the list puts the point on that volume; any other, the "not assigned" entry's
    // and the getter's -1 among them, on none, so that an undo of the first choice of a volume
    // gives the point back its "not assigned".
    void SetVolumeIndex(int index);
    int GetPositionXPercent() const;
    void SetPositionXPercent(int value);
    int GetPositionYPercent() const;
    void SetPositionYPercent(int value);
    int GetOffsetPercent() const;
    void SetOffsetPercent(int value);
    QStringList ListWrapDirections() const;
    int IsWrapUp() const;
    void SetWrapUp(int index);

    QString volumeName; // empty: not assigned
    ArrangementType arrangementType = Curved;
    float positionX = 0.0f;   // fraction of the perimeter
    float positionY = 0.0f;   // fraction of the height
    float offset = 0.0f;      // mm out of the surface
    float orientation = 0.0f; // degrees about the surface normal
    bool upDownReverse = false;
    bool leftRightReverse = false;
    bool shown = true;
    std::int32_t wrapDirection = 1; // 1 down, anything above 1 up

private:
    void CopyFields(const Arrangement& other);
};

} // namespace Velira
