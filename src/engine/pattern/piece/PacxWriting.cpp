/*
 * Settles the ids and texts that a writer puts into its output. Number fills two maps keyed by
 * object address, and both IdOf overloads look ids up there, so Number must run first for ids to
 * be unique. Uniqueness holds per list: among the pieces, among one piece's internal and dummy
 * shapes together, and among one shape's lines. Text works independently of the ids.
 */
#include "engine/pattern/piece/PacxWriting.h"

#include "engine/core/util/TextHelpers.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <set>

namespace Velira {

namespace {

// Gives every element the number it came with when that one is above 0 and no other element of the
// list has it, and the lowest free numbers, in list order, to the others.
template <typename T, typename OwnNumber>
void NumberUniquely(const std::vector<const T*>& elements, OwnNumber own, std::map<const T*, quint32>& ids)
{
    // Counting needs its own full pass, because a number's first holder must already know of later
    // duplicates.
    std::map<quint32, int> counts;
    for (const T* element : elements)
        ++counts[own(*element)];
    std::set<quint32> taken;
    for (const T* element : elements) {
        const quint32 number = own(*element);
        if (number > 0 && counts[number] == 1) {
            ids[element] = number;
            taken.insert(number);
        }
    }
    // Own numbers 5, 5, 0, 1 become 2, 3, 4, 1: the last keeps its 1, and neither 5 survives.
    quint32 next = 1;
    for (const T* element : elements) {
        if (ids.count(element) != 0)
            continue;
        while (taken.count(next) != 0)
            ++next;
        ids[element] = next;
        taken.insert(next);
    }
}

} // namespace

PacxWriting::PacxWriting(const QStringList& names, int current) : sizeNames(names), currentSize(current) {}

QString PacxWriting::CurrentSizeName() const
{
    // An empty list must leave here, since the clamp below would get an upper bound of -1, under
    // its lower bound.
    if (sizeNames.isEmpty())
        return kPlainSize;
    return sizeNames[std::clamp<qsizetype>(currentSize, 0, sizeNames.size() - 1)];
}

void PacxWriting::Number(const std::vector<Pattern*>& pieces)
{
    const auto lineNumbers = [this](const Shape2D& shape) {
        std::vector<const Line*> lines(shape.m_LineList.begin(), shape.m_LineList.end());
        // Null entries go first, because the numbering dereferences every element.
        std::erase(lines, nullptr);
        NumberUniquely<Line>(
            lines, [](const Line& line) { return quint32(line.m_LineGID.shapeGID); }, lineIds);
    };
    const auto shapeNumber = [](const Shape2D& shape) { return quint32(shape.gid.patternGID); };
    std::vector<const Shape2D*> written(pieces.begin(), pieces.end());
    std::erase(written, nullptr);
    NumberUniquely<Shape2D>(written, shapeNumber, shapeIds);
    for (const Shape2D* piece : written) {
        // The cast holds because written was filled from Pattern pointers alone.
        const auto& pattern = static_cast<const Pattern&>(*piece);
        lineNumbers(pattern);
        std::vector<const Shape2D*> shapes(pattern.InternalShapes.begin(), pattern.InternalShapes.end());
        shapes.insert(shapes.end(), pattern.DummyShapes.begin(), pattern.DummyShapes.end());
        std::erase(shapes, nullptr);
        NumberUniquely<Shape2D>(shapes, shapeNumber, shapeIds);
        for (const Shape2D* shape : shapes)
            lineNumbers(*shape);
    }
}

quint32 PacxWriting::IdOf(const Shape2D& shape) const
{
    const auto found = shapeIds.find(&shape);
    // A shape that was never numbered falls back to its own number, which may repeat another's.
    return found != shapeIds.end() ? found->second : quint32(shape.gid.patternGID);
}

quint32 PacxWriting::IdOf(const Line& line) const
{
    const auto found = lineIds.find(&line);
    return found != lineIds.end() ? found->second : quint32(line.m_LineGID.shapeGID);
}

QString PacxWriting::Text(const QString& text)
{
    bool changed = false;
    const QString safe = XmlSafeText(text, &changed);
    // The list receives the text after replacement, not the one passed in.
    if (changed)
        replaced << safe;
    return safe;
}

} // namespace Velira
