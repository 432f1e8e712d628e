/*
 * Fills existing keys from the inputs of a COLLADA sampler, one semantic per call. Times, values
 * and the interpolation code go to separate places, so the order of the calls does not matter. The
 * keys must already exist in the right number, and kind, component and element must be set before
 * the OUTPUT call, since they decide whether the values are scaled.
 */
#include "engine/avatar/animation/TransformerAnimation.h"

#include "engine/core/interchange/DomSourceReader.h"

#include <array>

namespace Velira {

namespace TransformerAnimationKeyPoseDetail {

// The interpolation code of a COLLADA interpolation name, or -1 for another name.
int InterpolationCode(const QString& name)
{
    // The position in the list is the code, so the order of the names must not change.
    static const std::array<const char*, 6> kNames = {"STEP", "LINEAR", "BEZIER", "HERMITE", "CARDINAL", "BSPLINE"};
    for (std::size_t code = 0; code < kNames.size(); ++code)
        if (name == QLatin1String(kNames[code]))
            return int(code);
    return -1;
}

} // namespace TransformerAnimationKeyPoseDetail

bool TransformerAnimation::SetKeyPose(const QString& semantic, const DomSourceReader& source, float unitScale)
{
    namespace detail = TransformerAnimationKeyPoseDetail;
    if (source.count != keys.size())
        return false;
    // A reader whose array holds fewer elements than its count gives none of them.
    const auto holds = [&source](std::size_t elements) { return elements >= source.count; };

    if (semantic == QLatin1String("INPUT")) {
        if (source.kind == DomSourceReader::Float1 && holds(source.floats.size()))
            for (std::size_t i = 0; i < keys.size(); ++i)
                keys[i].time = source.floats[i];
    } else if (semantic == QLatin1String("OUTPUT")) {
        // Only lengths follow the unit scale: a translation, a whole matrix's translation column,
        // or a single element in rows 0 to 2 of column 3. Element (1, 3) with value 200 and
        // unitScale 0.1 is stored as 20; angles and scale factors stay as read.
        const bool translations =
            kind == Translation ||
            (kind == MatrixElement && (source.kind == DomSourceReader::Float4x4 ||
                                       (source.kind == DomSourceReader::Float1 && component == Element &&
                                        elementColumn == 3 && elementRow != 3)));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Matrix4& matrix = keys[i].matrix;
            if (source.kind == DomSourceReader::Float1 && holds(source.floats.size())) {
                matrix[12] = source.floats[i];
            } else if (source.kind == DomSourceReader::Float3 && holds(source.triples.size())) {
                matrix[12] = source.triples[i].x;
                matrix[13] = source.triples[i].y;
                matrix[14] = source.triples[i].z;
            } else if (source.kind == DomSourceReader::Float4x4 && holds(source.matrices.size())) {
                matrix = source.matrices[i];
            } else {
                // Skips the scaling too, so a key that got no new value does not have its old one
                // scaled.
                continue;
            }
            if (translations) {
                matrix[12] *= unitScale;
                matrix[13] *= unitScale;
                matrix[14] *= unitScale;
            }
        }
    } else if (semantic == QLatin1String("INTERPOLATION")) {
        // An unknown first name keeps the present code.
        if (!source.names.empty())
            if (const int code = detail::InterpolationCode(source.names.front()); code >= 0)
                interpolation = std::uint32_t(code);
    }
    return true;
}

} // namespace Velira
