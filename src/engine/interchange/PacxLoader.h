#pragma once

#include "engine/core/interchange/PacxRecords.h"

#include <QtCore/QString>

class QByteArray;
class QDomElement;

namespace Velira {

class PatternEditor;

// Reads a PacX file (the XML interchange file of 2D pattern pieces and their avatar) into its
// records, checking the document as it goes: every problem is shown in a message box and reading
// goes on, a faulty pattern or shape being dropped rather than the file. Version 1 files carry
// each line's points inline; version 2 files keep one point list per size and index them.
class PacxLoader
{
public:
    // keepLineEnds false takes off each line the end point it shares with the next line (the
    // form the editor's import expects).
    PacxLoader(PatternEditor* owner, bool keepLineEnds);
    virtual ~PacxLoader() = default;

    // True when at least one pattern was kept. A file that fails as a whole (it cannot be opened,
    // is not well formed, holds lengths beyond any garment or no piece to keep) shows nothing of
    // that: Refusal then says in the user's words what is wrong with it, for the caller to tell
    // below its own first line. An empty path fails with no refusal.
    bool Load(const QString& filePath, const QString& tag);
    // The same over the file's bytes (the path only names the file).
    bool Read(const QByteArray& bytes, const QString& filePath, const QString& tag);
    // Writes the owner's pieces in every size of the garment, with their notches, internal and
    // placeholder shapes, memos, quantities and grain, then its buttons and seams and the avatar,
    // as a version 2 file. False when the file cannot be written, SaveFailure then saying why; a
    // file already at the path is replaced only once the new one is whole. Names holding
    // characters XML cannot keep are written with U+FFFD in their place, and the user is told.
    bool Save(const QString& filePath);
    const QString& SaveFailure() const { return saveFailure; }
    const QString& Refusal() const { return refusal; }

    PacxDocument document;
    PatternEditor* owner = nullptr;
    QString path;
    QString sourceTag;
    bool keepLineEnds = false;

private:
    bool RequireAttribute(const QDomElement& element, const QString& name, const QString& gidText) const;
    void ReadPattern(const QDomElement& element);
    bool ReadInstance(PatternElement& pattern, const QDomElement& element);
    Matrix3 ReadTransform(const QDomElement& element, InstanceElement* instance) const;
    void ReadArrangement(InstanceElement& instance, const QDomElement& element) const;
    bool ReadNotchPoint(PatternElement& pattern, const QDomElement& element) const;
    bool ReadLinkMark(PatternElement& pattern, const QDomElement& element) const;
    void ReadAvatar(const QDomElement& element);
    // The shape's point lists and lines (a line that does not read, or an index past the points,
    // fails the shape), then whether it is closed; other children reported when asked.
    bool ReadShapeLines(const PatternElement& pattern, const QDomElement& element, std::vector<LineElement>& lines,
                        std::vector<PointListElement>& pointLists, bool reportOthers, bool& closed) const;
    bool ReadBoundaryShape(PatternElement& pattern, const QDomElement& element);
    bool ReadInternalShape(PatternElement& pattern, const QDomElement& element);
    bool ReadPlaceholderShape(PatternElement& pattern, const QDomElement& element);
    bool ReadLineNotch(PatternElement& pattern, const QDomElement& element) const;
    void ReadButton(const QDomElement& element);
    void ReadSeam(const QDomElement& element);
    // The textures the pieces' fabrics show; a picture named without a folder lies beside the file.
    void ReadFabricList(const QDomElement& element);
    bool ReadIndexedLine(const QDomElement& element, LineElement& line) const;
    bool ReadLegacyLine(const QDomElement& element, const PatternElement& pattern, LineElement& line) const;
    bool IsVersion2() const { return document.version >= 2.f; }

    QString saveFailure;
    QString refusal;
};

// The pattern GIDs of the pattern's instances in decimal, joined by ", ".
QString InstanceGIDList(const PatternElement& pattern);

} // namespace Velira
