/*
 * Gives one arrangement point its defaults, copying, drawing, picking, XML output, import, file
 * record and property-page accessors. The point refers to its volume by name alone; drawing and
 * import look the volume up through the library service each time, so no pointer to a volume is
 * held between calls. Positions are fractions and offsets are in mm, both zero by default, while
 * the property page and the XML show them on a scale where zero reads 50. Write and the binary
 * branch of Read share one field order and must change together.
 */
#include <GL/glew.h>

#include "engine/core/Services.h"
#include "engine/scene/arrange/Arrangement.h"

#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/ArrangementPlacement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/arrange/RecordReading.h"

#include <GL/glu.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamWriter>
#include <cmath>

namespace Velira {

namespace ArrangementDetail {

// Gives nullptr both when the library service is absent and when no volume has the name, so
// callers need a single check.
Pan* FindVolume(const QString& name)
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    return library != nullptr ? library->FindPanByName(name) : nullptr;
}

// Keeps six significant digits and writes a decimal point whatever the locale: 33.333332 becomes
// 33.3333.
QString Number(float value)
{
    return QString::number(value, 'g', 6);
}

} // namespace ArrangementDetail

Arrangement::Arrangement()
{
    type = ElementType::Arrangement;
    name = QStringLiteral("Arrangement Point");
    Initialize();
}

Arrangement::Arrangement(const Arrangement& other) : Element(other)
{
    CopyFields(other);
}

Arrangement& Arrangement::operator=(const Arrangement& other)
{
    if (&other != this) {
        CopyFrom(other);
        CopyFields(other);
    }
    return *this;
}

// Serves both the copy constructor and assignment, which copy the Element part themselves. A field
// added to the point has to be added here too, or copies lose it.
void Arrangement::CopyFields(const Arrangement& other)
{
    volumeName = other.volumeName;
    arrangementType = other.arrangementType;
    positionX = other.positionX;
    positionY = other.positionY;
    offset = other.offset;
    orientation = other.orientation;
    upDownReverse = other.upDownReverse;
    leftRightReverse = other.leftRightReverse;
    shown = other.shown;
    wrapDirection = other.wrapDirection;
}

// Resets the point's own fields and leaves its name alone. Without a library the type falls back
// to Curved.
void Arrangement::Initialize()
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    volumeName.clear();
    arrangementType = static_cast<ArrangementType>(library != nullptr ? library->DefaultArrangementType() : Curved);
    positionX = 0.0f;
    positionY = 0.0f;
    offset = 0.0f;
    orientation = 0.0f;
    upDownReverse = false;
    leftRightReverse = false;
    shown = true;
    wrapDirection = 1;
}

void Arrangement::DrawPoint(float radius) const
{
    if (!shown)
        return;
    // Saving the enable bits keeps the lighting switch below from leaking into the caller's
    // drawing.
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    // Tags the disk with the element's id for GL selection mode; in ordinary rendering the call
    // has no effect.
    glLoadName(id);
    if (selected)
        glColor4f(0.74f, 1.0f, 0.0f, 1.0f);
    else
        glColor4f(0.149f, 0.506f, 1.0f, 0.7f);
    if (const Pan* pan = ArrangementDetail::FindVolume(volumeName)) {
        const Matrix4 frame = pan->GetSurfaceFrame(positionX * pan->GetPerimeter(), positionY * pan->height);
        glMultMatrixf(frame.m);
        // gluDisk draws in the plane z = 0, so this shift along the frame's z axis sets the disk's
        // height: an offset of 20 puts it at 21. The extra 1 keeps it off the frame's origin plane
        // at offset 0.
        glTranslatef(0.0f, 0.0f, offset + 1.0f);
        gluDisk(MarkerQuadric(), 0.0, radius, 30, 1);
    }
    glPopMatrix();
    glPopAttrib();
}

void Arrangement::PickSelect(const vec3& /*rayOrigin*/, const vec3& /*rayDirection*/, Qt::MouseButtons /*buttons*/,
                             Qt::KeyboardModifiers /*modifiers*/)
{
    ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    ArrangementPlacement* placement = Services::Get<ArrangementPlacement>();
    // Collected before anything is placed, because both branches below change the selection and
    // the undo step needs the earlier state.
    SelectionList before;
    if (library != nullptr)
        library->CollectSelectedElements(before);

    // A missing placement service counts as -1 and so takes the same path as nothing placed.
    const int placed = placement != nullptr ? placement->ArrangeSelectedPatterns(*this) : -1;
    if (placed <= 0) {
        // No cloth, or no piece selected: picking just selects the point.
        if (library != nullptr)
            library->DeselectAll();
        Select();
    } else if (library != nullptr) {
        // Pieces were laid, so only the library's points lose their selection; DeselectAll is not
        // used on this path.
        for (Arrangement* point : library->Points()) {
            if (point != nullptr)
                point->Deselect();
        }
    }

    SelectionList after;
    if (library != nullptr)
        library->CollectSelectedElements(after);
    if (placement != nullptr)
        placement->RecordArrangementUndo(before, after);
}

void Arrangement::WriteXml(QXmlStreamWriter& writer) const
{
    using ArrangementDetail::Number;
    writer.writeStartElement(QStringLiteral("Arrangement"));
    writer.writeAttribute(QStringLiteral("Name"), name);
    writer.writeAttribute(QStringLiteral("Type"), QString::number(static_cast<int>(arrangementType)));
    writer.writeAttribute(QStringLiteral("UpDownReverse"),
                          upDownReverse ? QStringLiteral("true") : QStringLiteral("false"));
    writer.writeAttribute(QStringLiteral("LeftRightReverse"),
                          leftRightReverse ? QStringLiteral("true") : QStringLiteral("false"));
    // Fractions become percentages around 50: a position of 0.25 is written as 75 and -0.5 as 0.
    // Offsets are halved first, so 20 mm is written as 60.
    writer.writeAttribute(QStringLiteral("PositionX"), Number(positionX * 100.0f + 50.0f));
    writer.writeAttribute(QStringLiteral("PositionY"), Number(positionY * 100.0f + 50.0f));
    writer.writeAttribute(QStringLiteral("Orientation"), Number(orientation + 180.0f));
    writer.writeAttribute(QStringLiteral("Offset"), Number(offset * 0.5f + 50.0f));
    writer.writeAttribute(QStringLiteral("ForceToUpdate"), QStringLiteral("true"));
    writer.writeEndElement();
}

void Arrangement::AssignFromImport(const ImportedArrangement& imported)
{
    name = imported.name;
    const Arrangement* reference = nullptr;
    if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
        // The loop runs to the end, so among points with the same name the last one is the
        // reference.
        for (const Arrangement* point : library->Points()) {
            if (point != nullptr && point->name == imported.name)
                reference = point;
        }
    }
    const float baseX = reference != nullptr ? reference->positionX : 0.0f;
    const float baseY = reference != nullptr ? reference->positionY : 0.0f;
    volumeName = reference != nullptr ? reference->volumeName : QString();

    const Pan* pan = ArrangementDetail::FindVolume(volumeName);
    // The reference fraction is turned into mm, moved by the imported distance and turned back.
    // With a height of 400, a base of 0.25 and an offset of 40, Y becomes (100 + 40) / 400 = 0.35.
    // Without a volume the base fractions stay unchanged.
    positionX = pan != nullptr ? pan->ToPerimeterFraction(baseX * pan->GetPerimeter() + imported.offsetX) : baseX;
    // A volume without height has no axis to measure along.
    positionY = pan != nullptr && pan->height != 0.0f ? (baseY * pan->height + imported.offsetY) / pan->height : baseY;
    arrangementType = static_cast<ArrangementType>(imported.type);
    offset = imported.offset;
    orientation = imported.orientation;
    upDownReverse = imported.upDownReverse;
    leftRightReverse = imported.leftRightReverse;
}

// The shown flag is not part of the record.
void Arrangement::Write(std::FILE* file) const
{
    WriteString(file, name);
    WriteString(file, volumeName);
    const auto typeValue = static_cast<std::int32_t>(arrangementType);
    std::fwrite(&typeValue, sizeof typeValue, 1, file);
    std::fwrite(&positionX, sizeof positionX, 1, file);
    std::fwrite(&positionY, sizeof positionY, 1, file);
    std::fwrite(&offset, sizeof offset, 1, file);
    std::fwrite(&orientation, sizeof orientation, 1, file);
    const unsigned char flags[2] = {static_cast<unsigned char>(upDownReverse ? 1 : 0),
                                    static_cast<unsigned char>(leftRightReverse ? 1 : 0)};
    std::fwrite(flags, 1, 2, file);
    std::fwrite(&wrapDirection, sizeof wrapDirection, 1, file);
}

// A false result can leave some fields already overwritten, but arrangementType is set only once
// everything has been read.
bool Arrangement::Read(std::FILE* file, int fileVersion)
{
    if (file == nullptr)
        return false;
    std::int32_t typeValue = arrangementType;
    if (fileVersion >= 50) {
        if (!ReadString(file, name) || !ReadString(file, volumeName) || !ReadRecordValue(file, typeValue) ||
            !ReadRecordValue(file, positionX) || !ReadRecordValue(file, positionY) || !ReadRecordValue(file, offset) ||
            !ReadRecordValue(file, orientation) || !ReadRecordFlag(file, upDownReverse) ||
            !ReadRecordFlag(file, leftRightReverse))
            return false;
        // Versions 50 to 87 carry no wrap direction, so the point keeps the one it had.
        if (fileVersion > 87 && !ReadRecordValue(file, wrapDirection))
            return false;
    } else {
        ReadQuotedString(file, name);
        ReadQuotedString(file, volumeName);
        int textType = 0;
        if (std::fscanf(file, "%d %f %f %f %f", &textType, &positionX, &positionY, &offset, &orientation) != 5)
            return false;
        typeValue = textType;
        // Text records before version 40 have no mirror flags; the current ones stay.
        if (fileVersion >= 40) {
            int upDown = 0;
            int leftRight = 0;
            if (std::fscanf(file, " %d %d", &upDown, &leftRight) != 2)
                return false;
            upDownReverse = upDown != 0;
            leftRightReverse = leftRight != 0;
        }
        // White space in the format skips the rest of the line break, leaving the file at the next
        // record.
        std::fscanf(file, "\n");
    }
    arrangementType = static_cast<ArrangementType>(typeValue);
    return true;
}

QStringList Arrangement::ListVolumeNames() const
{
    QStringList names;
    if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
        // A null volume still gets an entry, so that list positions match the indices used by
        // GetVolumeIndex and SetVolumeIndex.
        for (const Pan* pan : library->Volumes())
            names.push_back(pan != nullptr ? pan->name : QString());
    }
    // Untranslated: the page's combo box knows this item by its English text, both to show it for
    // a point on no volume and to read it back as no volume.
    names.push_back(QStringLiteral("not assigned"));
    return names;
}

int Arrangement::GetVolumeIndex() const
{
    if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
        const std::vector<Pan*>& volumes = library->Volumes();
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            if (volumes[i] != nullptr && volumes[i]->name == volumeName)
                return static_cast<int>(i);
        }
    }
    return -1;
}

// Stores the chosen volume's name, not its index, so later changes to the list order do not move
// the point to another volume.
void Arrangement::SetVolumeIndex(int index)
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    const std::vector<Pan*>* volumes = library != nullptr ? &library->Volumes() : nullptr;
    if (index >= 0 && volumes != nullptr && static_cast<std::size_t>(index) < volumes->size() &&
        (*volumes)[static_cast<std::size_t>(index)] != nullptr)
        volumeName = (*volumes)[static_cast<std::size_t>(index)]->name;
    else
        volumeName.clear(); // "not assigned"
}

// Truncates toward zero around the middle: 0.25 gives 50 + 25 = 75, and -0.256 gives 50 - 25 = 25.
int Arrangement::GetPositionXPercent() const
{
    return 50 - static_cast<int>(std::trunc(-100.0f * positionX));
}

void Arrangement::SetPositionXPercent(int value)
{
    positionX = static_cast<float>(value - 50) / 100.0f;
}

int Arrangement::GetPositionYPercent() const
{
    return 50 - static_cast<int>(std::trunc(-100.0f * positionY));
}

void Arrangement::SetPositionYPercent(int value)
{
    positionY = static_cast<float>(value - 50) / 100.0f;
}

// Inverse of SetOffsetPercent for whole percentages: 60 is stored as 20 mm and reads back as (20 +
// 100) / 2 = 60. An offset of 21 mm also reads as 60, since the half is cut off.
int Arrangement::GetOffsetPercent() const
{
    return static_cast<int>(std::trunc((std::trunc(offset) + 100.0f) / 2.0f));
}

void Arrangement::SetOffsetPercent(int value)
{
    offset = static_cast<float>(value - 50) * 2.0f;
}

// The order matters: position 0 is Down and 1 is Up, as IsWrapUp returns and SetWrapUp expects.
QStringList Arrangement::ListWrapDirections() const
{
    return {QCoreApplication::translate("Arrangement", "Down"), QCoreApplication::translate("Arrangement", "Up")};
}

int Arrangement::IsWrapUp() const
{
    return wrapDirection > 1 ? 1 : 0;
}

void Arrangement::SetWrapUp(int index)
{
    // Any nonzero index is stored as 2, which IsWrapUp reads back as 1.
    wrapDirection = index != 0 ? 2 : 1;
}

} // namespace Velira
