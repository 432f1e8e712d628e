#include "engine/avatar/animation/TransformerAnimation.h"

#include "engine/core/interchange/DomSourceReader.h"

#include <array>

namespace Velira {

namespace TransformerAnimationKeyPoseDetail {

// The floats of one entry of a source of this kind; 0 for a source without floats.
std::uint32_t FloatsPerEntry(int kind)
{
    switch (kind) {
    case DomSourceReader::Float1:
        return 1;
    case DomSourceReader::Float2:
        return 2;
    case DomSourceReader::Float3:
        return 3;
    case DomSourceReader::Float4:
        return 4;
    case DomSourceReader::Float4x4:
        return 16;
    default:
        return 0;
    }
}

// The interpolation code of a COLLADA interpolation name, or -1 for another name.
int InterpolationCode(const QString& name)
{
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
    if (source.entryCount != keys.size())
        return false;
    const std::uint32_t width = detail::FloatsPerEntry(source.kind);
    // A reader that holds fewer values than its entries claim gives none of them.
    const bool floats = width > 0 && source.values.size() >= std::size_t(width) * source.entryCount;

    if (semantic == QLatin1String("INPUT")) {
        if (floats)
            for (std::size_t i = 0; i < keys.size(); ++i)
                keys[i].time = source.values[i * width];
    } else if (semantic == QLatin1String("OUTPUT")) {
        if (!floats)
            return true;
        const bool translations =
            kind == Translation ||
            (kind == MatrixElement && (source.kind == DomSourceReader::Float4x4 ||
                                       (source.kind == DomSourceReader::Float1 && component == Element &&
                                        elementColumn == 3 && elementRow != 3)));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Matrix4& matrix = keys[i].matrix;
            const float* entry = source.values.data() + i * width;
            switch (source.kind) {
            case DomSourceReader::Float1:
                matrix[12] = entry[0];
                break;
            case DomSourceReader::Float3:
                matrix[12] = entry[0];
                matrix[13] = entry[1];
                matrix[14] = entry[2];
                break;
            case DomSourceReader::Float4x4:
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        matrix(r, c) = entry[4 * r + c];
                break;
            default:
                continue;
            }
            if (translations) {
                matrix[12] *= unitScale;
                matrix[13] *= unitScale;
                matrix[14] *= unitScale;
            }
        }
    } else if (semantic == QLatin1String("INTERPOLATION")) {
        if (!source.names.isEmpty())
            if (const int code = detail::InterpolationCode(source.names.front()); code >= 0)
                interpolation = std::uint32_t(code);
    }
    return true;
}

} // namespace Velira
