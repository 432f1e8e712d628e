/*
 * Gives a stretch of a shape's outline its life as a seam side: it is reset, placed or copied,
 * given a seam-allowance band, tested against other stretches, and stored. The placing operations
 * and Read all pass through Reset first, so that no placement or style of an earlier use survives.
 * Positions are compared as outline parameters, which only mean something on one and the same
 * shape; the tests therefore compare the shapes before anything else about the positions. Write
 * and Read mirror each other field by field, while WriteXml is a one-way export of the mesh
 * vertices.
 */
#include "engine/pattern/line/SeamLine.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/gl/GraphicOptions.h"

#include <QtCore/QStringList>
#include <QtCore/QXmlStreamWriter>
#include <algorithm>

namespace Velira {

namespace detail_seamline {

// The kind of a seam line carrying its seam allowance.
constexpr qint32 kSeamLineKind = 4;

} // namespace detail_seamline

SeamLine::~SeamLine()
{
    // The style is shared, so only the reference is given up, whereas both band lists are cleared
    // with deletion. The segments belong to the shape and are merely forgotten.
    ReleaseStyleReference();
    m_Regions.Clear(true);
    m_DiscardedRegions.Clear(true);
    linkedObject = nullptr;
    meshPointIndexes.clear();
    segments.clear();
}

void SeamLine::Reset()
{
    ReleaseStyleReference();
    Initialize(false);
    isDistributed = false;
    isVirtualPair = false;
    // SetSeamAllowance builds a band for this kind only; with another kind it would store the
    // preset and draw nothing.
    m_Kind = detail_seamline::kSeamLineKind;
    name = QStringLiteral("Seam Allowance%1").arg(id);
    seamAllowance = nullptr;
}

void SeamLine::ClearBands()
{
    // The preset is not owned, so dropping the pointer is enough once the base class has dealt
    // with the bands.
    ThickParametricLine::ClearBands();
    seamAllowance = nullptr;
}

void SeamLine::Set(Shape2D* onShape, const vec3& lineColour, Line* start, Line* end, float startLocal, float endLocal,
                   bool forward)
{
    // Reset clears the placement, so it has to run before the line is placed.
    Reset();
    ParametricLine::Set(onShape, start, end, startLocal, endLocal, forward);
    m_Color = lineColour;
}

void SeamLine::SetFromCopy(const PatternList& oldPatterns, const ParametricLine& source, const PatternList& newPatterns)
{
    Reset();
    CopyOntoPatterns(oldPatterns, source, newPatterns);
    // Reset has already released the old style; this second release drops a style that the copying
    // may have attached. Only the colour is then taken over.
    ReleaseStyleReference();
    m_Color = source.m_Color;
}

void SeamLine::SetFromPatternCopy(const PatternList& oldPatterns, const ParametricLine* source, int /*ignored*/,
                                  const PatternList& newPatterns)
{
    // The lists are matched by position: the copy of oldPatterns[i] is newPatterns[i], hence the
    // equal lengths. A failed check returns before Reset and leaves the line as it was.
    if (!vlAssert(!oldPatterns.empty(), __FILE__, __LINE__) ||
        !vlAssert(oldPatterns.size() == newPatterns.size(), __FILE__, __LINE__) ||
        !vlAssert(source != nullptr, __FILE__, __LINE__))
        return;
    Reset();
    CopyOntoShapes(std::vector<Shape2D*>(oldPatterns.begin(), oldPatterns.end()), *source,
                   std::vector<Shape2D*>(newPatterns.begin(), newPatterns.end()));
    ReleaseStyleReference();
    m_Color = source->m_Color;
}

void SeamLine::CopyFrom(const SeamLine* source, bool /*flag*/)
{
    // Without a source the line keeps its present state; it is not reset.
    if (source == nullptr)
        return;
    ThickParametricLine::CopyFrom(source, true);
    // The pointers are copied, not the segments, so both lines refer to the same segments and
    // depend on the shape keeping them alive. linkedObject is not taken over here.
    segments = source->segments;
    meshPointIndexes = source->meshPointIndexes;
    isDistributed = source->isDistributed;
    isVirtualPair = source->isVirtualPair;
    isTooShort = source->isTooShort;
    isOverlapMarked = source->isOverlapMarked;
    isChosen = source->isChosen;
    seamAllowance = source->seamAllowance;
}

void SeamLine::SetSeamAllowance(SeamAllowanceProperty* property)
{
    ReleaseStyleReference();
    seamAllowance = property;
    // The old bands go before the conditions below are tested, so a null preset or disabled
    // shaders leave the line without a band. The preset itself is stored in either case.
    DiscardRegions();
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (property == nullptr || m_Kind != detail_seamline::kSeamLineKind || !GraphicOptions::Get().useShader ||
        services == nullptr)
        return;
    AddPropertyRegion(property, services->GetPuckeringType(*property) == 1 ? 2 : 3);
}

bool SeamLine::CoversSegment(const Shape2D* onShape, float from, float to) const
{
    if (!IsValid(false) || shape != onShape)
        return false;
    return ContainsOutlinePosition(from, false, false) || ContainsOutlinePosition(to, false, false) ||
           ContainsOutlinePosition((from + to) / 2.f, false, false);
}

bool SeamLine::Overlaps(const ParametricLine* other, bool useCached) const
{
    if (other == nullptr || !IsValid(useCached) || !other->IsValid(useCached) || shape != other->shape)
        return false;
    // Probes the start, end and middle of one line against the inside of the other. Ends do not
    // count as inside, so for two identical lines it is the middle that reports the overlap.
    const auto anyInside = [useCached](const ParametricLine& probe, const ParametricLine& line) {
        const float s = probe.ToOutlineParameter(0.f, useCached);
        const float e = probe.ToOutlineParameter(1.f, useCached);
        const float middle = probe.ToOutlineParameter(0.5f, useCached);
        return line.ContainsOutlinePosition(s, false, useCached) || line.ContainsOutlinePosition(e, false, useCached) ||
               line.ContainsOutlinePosition(middle, false, useCached);
    };
    // Both directions are needed. With other at 0 to 4 and this line at 0.5 to 1, the probes 0, 2
    // and 4 of other all miss this line, while 0.5, 0.75 and 1 lie inside other.
    return anyInside(*other, *this) || anyInside(*this, *other);
}

bool SeamLine::IsCoveredBy(const ParametricLine* other) const
{
    if (other == nullptr || other->shape != shape)
        return false;
    const float s = ToOutlineParameter(0.f, false);
    const float e = ToOutlineParameter(1.f, false);
    // Ends count here, unlike in Overlaps, so a line covers an equal one and one that shares an
    // end with it.
    return other->ContainsOutlinePosition(s, true, false) && other->ContainsOutlinePosition(e, true, false) &&
           other->ContainsOutlinePosition((s + e) / 2.f, true, false);
}

Segment* SeamLine::GetPreviousSegment(const Segment* segment) const
{
    const auto it = std::find(segments.begin(), segments.end(), segment);
    // The first segment must be caught too, since stepping back from begin() is undefined.
    if (it == segments.end() || it == segments.begin())
        return nullptr;
    return *(it - 1);
}

void SeamLine::Write(FILE* stream) const
{
    // Read takes the parts in this same order: placement, count, indexes, band settings. The count
    // is written as qint32 because Read expects that width.
    WriteBinary(stream);
    BinaryRecord::Write(stream, static_cast<qint32>(meshPointIndexes.size()));
    for (qint32 index : meshPointIndexes)
        BinaryRecord::Write(stream, index);
    ThickParametricLine::Write(stream, false);
}

bool SeamLine::Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex)
{
    Reset();
    if (!ParametricLine::Read(stream, fileVersion, root, baseIndex))
        return false;
    qint32 count = 0;
    if (fileVersion <= 49) {
        // Records before version 32 end with the placement, so the mesh indexes are not looked
        // for. Versions 32 to 49 hold them as text and end after them.
        if (fileVersion < 32)
            return true;
        // An index in text takes at least two bytes, a digit and a blank, so a count of 1000 needs
        // 2000 bytes. Checking this first keeps a corrupted count from driving the loop.
        if (std::fscanf(stream, "MeshPointCount: %d\n", &count) != 1 || count < 0 ||
            !BinaryRecord::Fits(stream, static_cast<quint64>(count), 2))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            qint32 index = 0;
            if (std::fscanf(stream, "%d ", &index) != 1)
                return false;
            meshPointIndexes.push_back(index);
        }
        return true;
    }
    // In the binary record each index takes four bytes, so a count of 1000 needs 4000. A failure
    // further down leaves the indexes read so far in the list.
    if (!BinaryRecord::Read(stream, count) || count < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(count), sizeof(qint32)))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 index = 0;
        if (!BinaryRecord::Read(stream, index))
            return false;
        meshPointIndexes.push_back(index);
    }
    // The band settings follow from version 228 on.
    return ThickParametricLine::Read(stream, fileVersion, shape, false);
}

void SeamLine::WriteXml(QXmlStreamWriter& writer, const WeldedVertexMap& welded, const VertexOffsetMap& offsets,
                        bool useOffsets) const
{
    if (meshPointIndexes.empty())
        return;
    const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    // The export numbers each piece by its key in the cloth's pattern list, not by its place among
    // the editor tree's children, which holds the editor and the sketch node before the pieces.
    const int patternIndex = pattern != nullptr ? pattern->patternIndex : 0;
    // Uses find because the maps are const and must not gain entries; a key that is absent counts
    // as 0.
    const auto lookup = [](const auto& map, const auto& key) {
        const auto it = map.find(key);
        return it == map.end() ? 0 : it->second;
    };
    QStringList numbers;
    for (qint32 index : meshPointIndexes) {
        // With offsets, the pattern's first vertex number is added: first vertex 40 and index 7
        // give 47, written as 48. Otherwise the welded number is looked up by pattern and index,
        // as vertices merged in the export share one number.
        const int number = useOffsets ? lookup(offsets, patternIndex) + index
                                      : lookup(welded, std::make_pair(patternIndex, static_cast<int>(index)));
        numbers << QString::number(number + 1);
    }
    // The attribute has to be written directly after the element is opened, since the writer
    // attaches it to the element started last.
    writer.writeEmptyElement(QStringLiteral("SeamLine"));
    // The blank after the name is part of the format the importers of this file expect.
    writer.writeAttribute(QStringLiteral("MeshPointIndexes "), numbers.join(QLatin1Char('/')));
}

} // namespace Velira
