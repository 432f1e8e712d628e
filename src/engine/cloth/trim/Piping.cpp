#include "engine/cloth/trim/Piping.h"

#include "engine/core/Assert.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_piping {

// The file of the first piping records, and the one that added the name.
constexpr unsigned int kPipingVersion = 235;
constexpr unsigned int kNamedPipingVersion = 248;

template <typename T>
qint32 PositionIn(const std::vector<T*>& list, const T* item)
{
    const auto at = std::find(list.begin(), list.end(), item);
    return at != list.end() ? static_cast<qint32>(at - list.begin()) : qint32(-1);
}

// The entry at base plus the stored position, or none when that lies outside the list.
template <typename T>
T* EntryAt(const std::vector<T*>& list, int base, qint32 position)
{
    const qint64 at = qint64{base} + position;
    if (base < 0 || position < 0 || at >= static_cast<qint64>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(at)];
}

} // namespace detail_piping

void Piping::SetHidden(bool value)
{
    hidden = value;
    if (!vlAssert(pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    pipingPattern->ShownIn3D = !value;
    if (pipingPattern->matShape != nullptr)
        pipingPattern->matShape->SetVisible(!value);
}

void Piping::SetParticleDistance(float value)
{
    particleDistance = value;
    if (!vlAssert(pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    pipingPattern->SetMeshResolution(value);
    placed = false;
}

void Piping::SetWidth(float value)
{
    width = value;
    if (!vlAssert(pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    pipingPattern->PipingWidth = value * 3.1415927f;
    pipingPattern->m_Matrix(1, 1) = value / 3.f;
    placed = false;
}

void Piping::Write(FILE* stream, const std::vector<Pattern*>& patterns, const std::vector<SeamLinePair*>& pairs) const
{
    using namespace detail_piping;
    BinaryRecord::Write(stream, static_cast<qint32>(lines.size()));
    for (const ParametricLine* line : lines)
        line->WriteBinary(stream);
    const qint32 strip = PositionIn<Pattern>(patterns, pipingPattern);
    vlAssert(strip >= 0, __FILE__, __LINE__);
    BinaryRecord::Write(stream, strip);
    BinaryRecord::Write(stream, static_cast<qint32>(seamLinePairs.size()));
    for (const SeamLinePair* pair : seamLinePairs) {
        const qint32 position = PositionIn(pairs, pair);
        vlAssert(position >= 0, __FILE__, __LINE__);
        BinaryRecord::Write(stream, position);
    }
    BinaryRecord::Write(stream, particleDistance);
    BinaryRecord::Write(stream, width);
    WriteString(stream, name);
}

bool Piping::Read(FILE* stream, unsigned int fileVersion, Transformer* root, const std::vector<Pattern*>& patterns,
                  int patternBase, const std::vector<SeamLinePair*>& pairs, int pairBase)
{
    using namespace detail_piping;
    if (fileVersion < kPipingVersion)
        return true;
    // A line record is at least its depth, one path entry, colour, two line indices, two positions
    // and the direction byte.
    constexpr quint64 kLineBytes = 4 + 4 + 12 + 4 + 4 + 4 + 4 + 1;
    qint32 count = 0;
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), kLineBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        auto line = std::make_unique<ParametricLine>();
        if (!line->Read(stream, fileVersion, root, patternBase))
            return false;
        lines.push_back(line.release());
    }
    qint32 strip = -1;
    if (!BinaryRecord::Read(stream, strip))
        return false;
    pipingPattern = dynamic_cast<PipingPattern*>(EntryAt(patterns, patternBase, strip));
    if (pipingPattern == nullptr)
        return false;
    qint32 pairCount = 0;
    if (!BinaryRecord::Read(stream, pairCount) || pairCount < 0 ||
        !BinaryRecord::Fits(stream, quint64(pairCount), sizeof(qint32)))
        return false;
    for (qint32 i = 0; i < pairCount; ++i) {
        qint32 position = -1;
        if (!BinaryRecord::Read(stream, position))
            return false;
        SeamLinePair* pair = EntryAt(pairs, pairBase, position);
        if (pair == nullptr)
            return false;
        seamLinePairs.push_back(pair);
    }
    if (!BinaryRecord::Read(stream, particleDistance) || !BinaryRecord::Read(stream, width))
        return false;
    if (fileVersion >= kNamedPipingVersion && !ReadString(stream, name))
        return false;
    UpdateFractions();
    return true;
}

void Piping::Draw2D() const
{
    if (hidden)
        return;
    if (IsSelected()) {
        const vec3 wide{0.067f, 0.773f, 0.894f};
        for (const ParametricLine* line : lines) {
            if (line != nullptr)
                line->Draw2D(3.f, 3.f, wide, wide, 3.f, wide, 0.6f);
        }
    }
    const vec3 thin{0.267f, 0.561f, 1.f};
    for (const ParametricLine* line : lines) {
        if (line != nullptr)
            line->Draw2D(1.f, 1.f, thin, thin, 1.f, thin, 1.f);
    }
}

} // namespace Velira
