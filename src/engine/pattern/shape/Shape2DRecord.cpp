/*
 * Stores one shape as a stretch of a pattern file and restores it, for binary records and for the
 * older text ones. Write puts the fields out in the order the newest branches of Read take them,
 * so a change to one side needs the same change on the other, under a new version condition. Read
 * empties the shape, runs the version-dependent fields through one lambda, hands what came in to
 * the owning lists whether or not that worked, and rebuilds the derived outline data after a
 * complete read.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/ICommentHolder.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2drecord {

using BinaryRecord::Fits;
using BinaryRecord::Read;
using BinaryRecord::ReadFlag;

// The text fields of records up to version 49, before the matrix.
bool ReadTextHead(FILE* stream, unsigned int v, int baseIndex, Shape2D& shape)
{
    // The colour is parsed to move the stream on and is then dropped; Read sets the default colour
    // at its end.
    vec3 dropped;
    int flag = 0;
    if (std::fscanf(stream, "Color: %f %f %f\n", &dropped.x, &dropped.y, &dropped.z) != 3 ||
        std::fscanf(stream, "IsHole: %d\n", &flag) != 1)
        return false;
    shape.m_IsHole = flag != 0;
    if (v >= 43) {
        if (std::fscanf(stream, "Folded: %d\n", &flag) != 1)
            return false;
        shape.m_RenderFold = flag != 0;
    }
    if (v >= 34) {
        int count = 0;
        // The sign of the count is tested before the cast, since -1 would turn into a huge
        // quint64.
        if (std::fscanf(stream, "Bending %f %f\n", &shape.m_BendingScale, &shape.m_FoldValue) != 2 ||
            std::fscanf(stream, "BendingWingIndexCount: %d\n", &count) != 1 || count < 0 ||
            !Fits(stream, static_cast<quint64>(count), 2))
            return false;
        for (int i = 0; i < count; ++i) {
            int index = 0;
            if (std::fscanf(stream, "%d ", &index) != 1)
                return false;
            // The indices in the record are relative to baseIndex: a stored 4 with a base of 100
            // becomes 104.
            shape.m_BendingWingIndices.push_back(index + baseIndex);
        }
        // Versions 34 to 37 carry a bending scale that is replaced by 1, while their fold value is
        // kept.
        if (v <= 37)
            shape.m_BendingScale = 1.f;
    }
    // This line occurs up to version 30 and the bending block from 34 on, so no record holds both.
    if (v <= 30) {
        int droppedMode = 0;
        if (std::fscanf(stream, "ModifMode: %d\n", &droppedMode) != 1)
            return false;
    }
    return true;
}

// Takes the same fields that Write puts first. The count is unsigned here, so it needs no test for
// negative values as the text form does.
bool ReadBinaryHead(FILE* stream, int baseIndex, Shape2D& shape)
{
    quint32 count = 0;
    if (!ReadFlag(stream, shape.m_IsHole) || !ReadFlag(stream, shape.m_RenderFold) ||
        !Read(stream, shape.m_BendingScale) || !Read(stream, shape.m_FoldValue) || !Read(stream, count) ||
        !Fits(stream, count, sizeof(qint32)))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        qint32 index = 0;
        if (!Read(stream, index))
            return false;
        shape.m_BendingWingIndices.push_back(index + baseIndex);
    }
    return true;
}

// The chalk points of a placeholder shape: attached to the pattern only in files that carry the
// attachment.
bool ReadChalkPoints(FILE* stream, unsigned int v, Pattern* pattern, PointList& points)
{
    quint32 count = 0;
    if (!Read(stream, count) || !Fits(stream, count, sizeof(vec2)))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        // The qualified Point::Read skips the chalk point's own override, so up to version 262
        // just the plain point fields are taken from the stream. A point that fails is not in the
        // list yet and is freed here; those read before it stay in the list, which Read then hands
        // to the owner.
        auto* point = new ParametricChalkPoint;
        const bool read = v > 262 ? point->Read(stream, v, pattern) : point->Point::Read(stream, v, pattern);
        if (!read) {
            delete point;
            return false;
        }
        points.push_back(point);
    }
    return true;
}

// The notes older files kept in the outline record, in the record the pattern record holds them in
// from version 265: they become the pattern's memos, which a save writes there (they are read past
// without a pattern).
bool ReadPatternTexts(FILE* stream, unsigned int v, Pattern* pattern)
{
    MemoList discarded(true);
    MemoList& memos = pattern != nullptr ? pattern->Memos : discarded;
    return memos.Read(stream, v, pattern);
}

} // namespace detail_shape2drecord

// Gives the shape's place in its pattern's list, or -1 both when the parent is no pattern and when
// the list does not hold the shape. The place shifts when an earlier shape is removed, so it
// should not be kept across edits.
int Shape2D::GetInternalShapeIndex() const
{
    const auto* pattern = dynamic_cast<const Pattern*>(parent);
    if (pattern == nullptr)
        return -1;
    const Shape2DList& shapes = pattern->InternalShapes;
    const auto it = std::find(shapes.begin(), shapes.end(), this);
    return it == shapes.end() ? -1 : static_cast<int>(it - shapes.begin());
}

void Shape2D::Write(FILE* stream)
{
    using BinaryRecord::Write;
    using BinaryRecord::WriteFlag;
    // Points and lines are numbered afresh before anything goes out, so writing changes the shape
    // and the method cannot be const.
    m_PointList.Renumber();
    m_LineList.RenumberLines();
    WriteFlag(stream, m_IsHole);
    WriteFlag(stream, m_RenderFold);
    Write(stream, m_BendingScale);
    Write(stream, m_FoldValue);
    Write(stream, static_cast<quint32>(m_BendingWingIndices.size()));
    for (qint32 index : m_BendingWingIndices)
        Write(stream, index);
    Write(stream, m_Matrix);
    m_PointList.Write(stream);
    m_LineList.Write(stream);
    // No topstitch is written in the older form.
    Write(stream, qint32(0));
    // From version 228 Read takes both lists, the older form first, so the zero above has to stay
    // in front of this one or every later field would be read from the wrong place.
    WriteThickLineList(m_ThickLineList, stream);
    Write(stream, m_LineWidth);
    Write(stream, m_LineColor);
    Write(stream, static_cast<qint32>(m_LineStyle));
    WriteFlag(stream, m_IsSketchShape);
    // The flag goes with its index: an arrow whose comment the parent editor does not hold is
    // written as no arrow.
    const auto* holder = dynamic_cast<const ICommentHolder*>(parent);
    const int commentIndex = m_IsCommentArrow && holder != nullptr ? holder->IndexOfComment(m_Comment) : -1;
    WriteFlag(stream, commentIndex >= 0);
    // The index follows a set flag only, because Read skips it when the flag is clear.
    if (commentIndex >= 0)
        Write(stream, static_cast<qint32>(commentIndex));
    // A shape without a fabric of its own writes just the cleared flag, so its percent is not kept
    // in the record.
    const bool hasFabric = m_Fabric != nullptr;
    WriteFlag(stream, hasFabric);
    if (hasFabric) {
        WriteFlag(stream, m_UsesDefaultFabric);
        Write(stream, static_cast<qint32>(m_FabricPercent));
        m_Fabric->WriteBinary(stream);
    }
}

bool Shape2D::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int baseIndex)
{
    using namespace detail_shape2drecord;
    // Block-scope declarations, so that the record helpers hide this member's own name.
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    const unsigned int v = fileVersion;
    // Whatever the shape held goes; what is read is owned by the shape even when the record breaks.
    ClearContents();
    // The head readers append to this list, so without the clear a second read into the same shape
    // would keep the old indices as well.
    m_BendingWingIndices.clear();
    m_Pattern = pattern;
    // The fields are read in a lambda so that each early return still reaches the ownership steps
    // below it.
    const auto readFields = [&]() {
        if (!(v >= 50 ? ReadBinaryHead(stream, baseIndex, *this) : ReadTextHead(stream, v, baseIndex, *this)))
            return false;
        m_ModificationLevel = 0;
        if (!ReadMatrix(stream, v))
            return false;
        // The type decides which point reader runs, so it has to be set before Read is called.
        const bool pointsRead = type == ElementType::DummyShape2D ? ReadChalkPoints(stream, v, pattern, m_PointList)
                                                                  : m_PointList.Read(stream, v, pattern);
        // The points come first because the line reader is given the finished point list. Without
        // a pattern it gets the id 0.
        if (!pointsRead || !m_LineList.Read(stream, v, m_PointList, pattern != nullptr ? pattern->id : 0))
            return false;
        if (v >= 53 && v <= 264 && !ReadPatternTexts(stream, v, pattern))
            return false;
        if (v >= 76 && !ReadLegacyThickLineList(m_ThickLineList, stream, v, this, folder))
            return false;
        if (v >= 228 && !ReadThickLineList(m_ThickLineList, stream, v, this))
            return false;
        if (v >= 83) {
            qint32 style = 0;
            if (!Read(stream, m_LineWidth) || !Read(stream, m_LineColor) || !Read(stream, style) ||
                !ReadFlag(stream, m_IsSketchShape))
                return false;
            m_LineStyle = style;
        }
        if (v >= 87) {
            // Just the index of the comment is taken from the record; the comment itself is not
            // looked up here.
            if (!ReadFlag(stream, m_IsCommentArrow))
                return false;
            if (m_IsCommentArrow && !Read(stream, m_CommentIndex))
                return false;
        }
        if (v >= 251) {
            bool hasFabric = false;
            if (!ReadFlag(stream, hasFabric))
                return false;
            if (hasFabric) {
                qint32 percent = 0;
                // The shape's fabric is made and deleted through the registered handler.
                IFabricHandler* handler = Services::Get<IFabricHandler>();
                // A missing handler fails the read, but only for a shape that has a fabric; others
                // never ask for it.
                if (!ReadFlag(stream, m_UsesDefaultFabric) || !Read(stream, percent) || handler == nullptr)
                    return false;
                m_FabricPercent = percent;
                handler->DeleteFabric(m_Fabric);
                // The old fabric is freed one line earlier and the pointer replaced at once, even
                // by null. The new one starts from default values and hangs on the shape before
                // ReadBinary fills it, so a broken record leaves it with an owner.
                m_Fabric = handler->CopyPhysicalValues(nullptr, Fabric());
                if (m_Fabric == nullptr || !m_Fabric->ReadBinary(stream, folder, v))
                    return false;
            }
        }
        return true;
    };
    const bool read = readFields();
    // Runs after a failed read too: the points, lines and thick lines read up to the break are
    // handed to the owning lists.
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.owning = true;
    m_OwnedLineList = m_LineList;
    m_OwnedLineList.owning = true;
    m_OwnedThickLineList = m_ThickLineList;
    m_OwnedThickLineList.owning = true;
    ResetColorToDefault();
    if (!read)
        return false;
    // Reached with a complete record only. After a failed read the points, line parameters and
    // bounds are not rebuilt, so the shape should not be used as an outline.
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    return true;
}

} // namespace Velira
