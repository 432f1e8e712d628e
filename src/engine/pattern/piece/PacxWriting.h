#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Velira {

class Line;
class Pattern;
class Shape2D;

// What one PacX save writes the pieces with: the garment's sizes, the identity the file gives each
// piece, shape and line, and the texts an XML file cannot hold.
//
// Seams, notches and buttons name pieces, shapes and lines by their identities, so every one the
// file holds is unique within its kind (pieces in the file, shapes in their piece, lines in their
// shape): an element keeps the number it came with from a file when no other element of its kind
// has it, and gets one of the file's own otherwise (a piece drawn in the program has none). The
// model keeps its own numbers.
class PacxWriting
{
public:
    PacxWriting() = default;
    // sizeNames: the garment's sizes (none for a garment without sizes); currentSize: the one shown.
    PacxWriting(const QStringList& sizeNames, int currentSize);

    // The point lists a shape writes. The file's plain form is one list of the size "M", which a
    // garment without sizes writes; a graded garment writes one list per size under its name, in the
    // garment's order, for the reader takes the garment's sizes from them and the one shown from
    // the root's "CurrentSize".
    int SizeCount() const { return sizeNames.isEmpty() ? 1 : int(sizeNames.size()); }
    QString SizeName(int k) const { return sizeNames.isEmpty() ? kPlainSize : sizeNames[k]; }
    QString CurrentSizeName() const;
    // False for a garment without sizes, whose single "M" list the reader must not take for a size.
    bool Graded() const { return !sizeNames.isEmpty(); }
    static inline const QString kPlainSize = QStringLiteral("M");
    // The point positions of written size k (Point::PositionInSize): where the points are shown, for
    // a garment without sizes.
    int PointSizeIndex(int k) const { return sizeNames.isEmpty() ? -1 : k; }

    // Numbers the pieces, their internal and placeholder shapes and every line of them.
    void Number(const std::vector<Pattern*>& pieces);
    quint32 IdOf(const Shape2D& shape) const;
    quint32 IdOf(const Line& line) const;

    // The text with every character XML cannot hold (control characters other than tab and line
    // breaks, lone surrogates, U+FFFE and U+FFFF) replaced by U+FFFD; a changed text is listed.
    QString Text(const QString& text);
    const QStringList& ReplacedTexts() const { return replaced; }

private:
    QStringList sizeNames;
    int currentSize = 0;
    std::map<const Shape2D*, quint32> shapeIds;
    std::map<const Line*, quint32> lineIds;
    QStringList replaced;
};

} // namespace Velira
