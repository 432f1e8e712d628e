#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class Camera;
class Mesh;
class Pattern;

// A temporary connection that holds cloth in place while the garment is simulated: tacks between
// points of pattern pieces, and tacks that hold pattern points on the avatar. The garment's item
// lists keep them; the cloth controller turns each valid pair of ends into a tack spring that
// carries the thread length.
class Basting : public Element
{
public:
    Basting() = default;
    Basting(const Basting&) = delete;
    Basting& operator=(const Basting&) = delete;
    ~Basting() override = default;

    // Selects the whole basting.
    void Select() override;

    // Drawing inside the pattern window's drawing pass.
    virtual void Draw2D() const {}
    // Drawing in the 3D window: the lines stippled in two passes, the ends as points when asked.
    // The colours are RGBA; an alpha other than exactly 1 replaces theirs. The caller saves and
    // restores the GL state (line stippling is left on).
    virtual void Draw3D(const vec4& /*lineColour*/, const vec4& /*patternEndColour*/, const vec4& /*avatarEndColour*/,
                        const vec4& /*selectedColour*/, float /*alpha*/, float /*lineWidth*/, float /*pointSize*/,
                        bool /*drawEnds*/, const std::vector<Mesh*>& /*bodies*/) const
    {}
    // Locates the pattern ends again after their patterns were re-meshed.
    virtual void UpdateTriangles() {}
    // The record of the garment file.
    virtual void Write(FILE* stream) const;
    // Reads the record of the file version; the pattern ends take their patterns from patterns at
    // baseIndex plus the stored index. False when the record is damaged (the file is corrupted).
    virtual bool Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex);
    // Decides which part the user picked at the mouse position (window pixels, y from the top).
    virtual void PickEnd(const Camera* camera, const vec2& mouse, const std::vector<Mesh*>& bodies);

    // The thread length in the display unit. Setting it drops the cloth's simulation data, so that
    // the tack springs are rebuilt with it at the next step.
    float GetThreadLength() const;
    void SetThreadLength(float value);

    // 0 the first ends, 1 the second ends, 2 the whole basting.
    qint32 selectedPart = 2;
    // Millimetres.
    float threadLength = 0.f;

protected:
    // Thread length, pair count (the length of first), then the two records of each pair; a
    // missing second end is written empty.
    template <typename First, typename Second>
    void WritePairs(FILE* stream, const std::vector<First>& first, const std::vector<Second>& second) const
    {
        Basting::Write(stream);
        BinaryRecord::Write(stream, static_cast<qint32>(first.size()));
        for (std::size_t i = 0; i < first.size(); ++i) {
            first[i].Write(stream);
            (i < second.size() ? second[i] : Second()).Write(stream);
        }
    }
    // The thread length and the pair count; false when the record is short or the pairs (of
    // pairBytes each) do not fit in the rest of the stream.
    bool ReadPairCount(FILE* stream, unsigned int fileVersion, quint64 pairBytes, qint32& count);
    // The Element part, the selected part and the thread length of source.
    void CopyBastingFrom(const Basting& source);
    // Selects the basting and sets the part from the ends under the cursor: the first ends' and
    // the second ends' 3D positions (only the valid ones are passed).
    void PickAmong(const Camera* camera, const vec2& mouse, const std::vector<vec3>& first,
                   const std::vector<vec3>& second);
    // The 3D drawing over pairs of valid end positions (first, second) and the validity of each
    // end of each list.
    void DrawPairs3D(const std::vector<vec3>& first, const std::vector<bool>& firstValid,
                     const std::vector<vec3>& second, const std::vector<bool>& secondValid, vec4 lineColour,
                     vec4 firstColour, vec4 secondColour, vec4 selectedColour, float alpha, float lineWidth,
                     float pointSize, bool drawEnds) const;
};

} // namespace Velira
