#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// One call on a piece covers its outline and every internal shape: setters reach the outline
// first and then each internal shape with the same value, per-line setters hand every shape the
// whole vector (each consumes it from the start for its own selected lines), getters append the
// internal shapes' values after the outline's.
namespace detail_pattern_line_properties {

template <typename Value>
void SetOnInternalShapes(Pattern& pattern, void (Shape2D::*set)(Value), Value value)
{
    for (Shape2D* shape : pattern.InternalShapes) {
        if (shape != nullptr)
            (shape->*set)(value);
    }
}

template <typename Value>
std::vector<Value> AppendInternalShapes(Pattern& pattern, std::vector<Value> values,
                                        std::vector<Value> (Shape2D::*get)())
{
    for (Shape2D* shape : pattern.InternalShapes) {
        if (shape == nullptr)
            continue;
        const std::vector<Value> own = (shape->*get)();
        values.insert(values.end(), own.begin(), own.end());
    }
    return values;
}

} // namespace detail_pattern_line_properties

// The setters and getters of the one table, each written out once.
#define VELIRA_PATTERN_LINE_PROPERTY(Name, Scalar, Element)                                                            \
    void Pattern::Set##Name(Scalar value)                                                                              \
    {                                                                                                                  \
        Shape2D::Set##Name(value);                                                                                     \
        detail_pattern_line_properties::SetOnInternalShapes<Scalar>(*this, &Shape2D::Set##Name, value);                \
    }                                                                                                                  \
    void Pattern::Set##Name##PerLine(const std::vector<Element>& values)                                               \
    {                                                                                                                  \
        Shape2D::Set##Name##PerLine(values);                                                                           \
        detail_pattern_line_properties::SetOnInternalShapes<const std::vector<Element>&>(                              \
            *this, &Shape2D::Set##Name##PerLine, values);                                                              \
    }

#define VELIRA_PATTERN_LINE_PROPERTY_GET(Name, Element)                                                                \
    std::vector<Element> Pattern::Get##Name()                                                                          \
    {                                                                                                                  \
        return detail_pattern_line_properties::AppendInternalShapes<Element>(*this, Shape2D::Get##Name(),              \
                                                                             &Shape2D::Get##Name);                     \
    }

VELIRA_PATTERN_LINE_PROPERTY(Elastic, bool, bool)
VELIRA_PATTERN_LINE_PROPERTY(Strength, int, int)
VELIRA_PATTERN_LINE_PROPERTY(SeamTaping, bool, bool)
VELIRA_PATTERN_LINE_PROPERTY(SeamTapingWidth, float, float)
VELIRA_PATTERN_LINE_PROPERTY(SeamTapingStretch, float, float)
VELIRA_PATTERN_LINE_PROPERTY(SeamTapingShear, float, float)
VELIRA_PATTERN_LINE_PROPERTY(SeamTapingBending, float, float)
VELIRA_PATTERN_LINE_PROPERTY(CurvedSideGeometry, bool, bool)
VELIRA_PATTERN_LINE_PROPERTY(Curvature, int, int)
VELIRA_PATTERN_LINE_PROPERTY(DoubleSided, bool, bool)
VELIRA_PATTERN_LINE_PROPERTY(SegmentLength, float, float)
VELIRA_PATTERN_LINE_PROPERTY(Ratio, int, int)

VELIRA_PATTERN_LINE_PROPERTY_GET(Elastic, bool)
VELIRA_PATTERN_LINE_PROPERTY_GET(Strength, int)
VELIRA_PATTERN_LINE_PROPERTY_GET(Ratio, int)
VELIRA_PATTERN_LINE_PROPERTY_GET(SeamTaping, bool)
VELIRA_PATTERN_LINE_PROPERTY_GET(SeamTapingWidth, float)
VELIRA_PATTERN_LINE_PROPERTY_GET(SeamTapingStretch, float)
VELIRA_PATTERN_LINE_PROPERTY_GET(SeamTapingShear, float)
VELIRA_PATTERN_LINE_PROPERTY_GET(SeamTapingBending, float)
VELIRA_PATTERN_LINE_PROPERTY_GET(CurvedSideGeometry, bool)
VELIRA_PATTERN_LINE_PROPERTY_GET(Curvature, int)
VELIRA_PATTERN_LINE_PROPERTY_GET(DoubleSided, bool)

#undef VELIRA_PATTERN_LINE_PROPERTY
#undef VELIRA_PATTERN_LINE_PROPERTY_GET

QString Pattern::GetFaceCountText() const
{
    return QString::number(HasQuads() ? quadCount : triangleCount);
}

QString Pattern::GetVertexCountText() const
{
    return QString::number(vertexCount);
}

} // namespace Velira
