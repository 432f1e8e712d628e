/*
 * Implements what bastings share: the thread length with its file record, the choice of the
 * selected part, and the 3D drawing of paired ends. Classes built on it pass their end positions
 * to PickAmong, which stores the picked part in selectedPart, and to DrawPairs3D, which reads it
 * to choose colours. ReadPairCount reads the start of a record that WritePairs wrote, so the two
 * must keep the same order.
 */
#include "engine/pattern/line/Basting.h"

#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_basting {

// Thread lengths are stored from this file version on.
constexpr unsigned int kThreadLengthVersion = 247;
// An end within this many pixels of the cursor (along both axes) lies under it.
constexpr float kPickPixels = 6.f;

void SetBastingColour(const vec4& c)
{
    glColor4f(c.x, c.y, c.z, c.w);
}

} // namespace detail_basting

using namespace detail_basting;

void Basting::Select()
{
    Element::Select();
    selectedPart = 2;
}

float Basting::GetThreadLength() const
{
    // The factor is millimetres per display unit: with a factor of 10, a stored 25 reads as 2.5,
    // and setting 2.5 stores 25 again.
    return threadLength / GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
}

void Basting::SetThreadLength(float value)
{
    threadLength = value * GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
    if (IClothSimulation* cloth = Services::Get<IClothSimulation>())
        cloth->ClearSimulationData();
}

void Basting::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, threadLength);
}

bool Basting::Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& /*patterns*/, int /*baseIndex*/)
{
    // Older records hold no thread length, so nothing is consumed from the stream and the member
    // keeps its value; this counts as success.
    if (fileVersion < kThreadLengthVersion)
        return true;
    return BinaryRecord::Read(stream, threadLength);
}

bool Basting::ReadPairCount(FILE* stream, unsigned int fileVersion, quint64 pairBytes, qint32& count)
{
    // The qualified call bypasses virtual dispatch, so an override of Read is not entered from
    // here. The sign is checked before the cast, because -1 would turn into a huge unsigned count.
    return Basting::Read(stream, fileVersion, {}, 0) && BinaryRecord::Read(stream, count) && count >= 0 &&
           BinaryRecord::Fits(stream, static_cast<quint64>(count), pairBytes);
}

void Basting::PickEnd(const Camera* /*camera*/, const vec2& /*mouse*/, const std::vector<Mesh*>& /*bodies*/)
{
    Select();
}

void Basting::CopyBastingFrom(const Basting& source)
{
    Element::CopyFrom(source);
    selectedPart = source.selectedPart;
    threadLength = source.threadLength;
}

void Basting::PickAmong(const Camera* camera, const vec2& mouse, const std::vector<vec3>& first,
                        const std::vector<vec3>& second)
{
    // Calls the Element version because Select would reset the part to 2; without a camera the
    // earlier part therefore stays.
    Element::Select();
    if (camera == nullptr)
        return;
    const vec3 eye = camera->GetEye();
    // The nearest of the ends under the cursor, as distance from the eye.
    const auto nearest = [&](const std::vector<vec3>& ends) {
        float best = FLT_MAX;
        for (const vec3& end : ends) {
            const vec2 screen = camera->WorldToScreen(end);
            // The screen y counts from the bottom and the mouse y from the top: in a viewport 600
            // high, a screen y of 100 matches a mouse y of 500.
            if (std::fabs(screen.x - mouse.x) <= kPickPixels &&
                std::fabs((static_cast<float>(camera->viewportHeight) - screen.y) - mouse.y) <= kPickPixels)
                best = std::min(best, Length(end - eye));
        }
        return best;
    };
    const float c = nearest(first);
    const float d = nearest(second);
    // The list with the end nearer to the eye wins. If neither has an end under the cursor, both
    // values are FLT_MAX and the tie selects the whole basting.
    if (c < d)
        selectedPart = 0;
    else if (d < c)
        selectedPart = 1;
    else
        selectedPart = 2;
}

void Basting::DrawPairs3D(const std::vector<vec3>& first, const std::vector<bool>& firstValid,
                          const std::vector<vec3>& second, const std::vector<bool>& secondValid, vec4 lineColour,
                          vec4 firstColour, vec4 secondColour, vec4 selectedColour, float alpha, float lineWidth,
                          float pointSize, bool drawEnds) const
{
    // The colours are parameters passed by value, so overwriting their alpha leaves the caller's
    // colours alone.
    if (alpha != 1.f) {
        for (vec4* c : {&lineColour, &firstColour, &secondColour, &selectedColour})
            c->w = alpha;
    }
    // In selection mode hits are recorded under this id; in other render modes the call has no
    // effect.
    glLoadName(id);
    glLineWidth(lineWidth);
    const bool wholeSelected = IsSelected() && selectedPart == 2;
    const std::size_t pairs = std::min(first.size(), second.size());
    const auto lines = [&]() {
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < pairs; ++i) {
            if (!firstValid[i] || !secondValid[i])
                continue;
            glVertex3f(first[i].x, first[i].y, first[i].z);
            glVertex3f(second[i].x, second[i].y, second[i].z);
        }
        glEnd();
    };
    // Two stipple passes whose gaps fill each other.
    glEnable(GL_LINE_STIPPLE);
    // Each pattern bit covers 2 pixels, so this pass draws 6 of every 8 and the next pass the
    // other 2. The pattern restarts with each GL_LINES segment, which keeps the passes aligned.
    glLineStipple(2, 0xEEEE);
    SetBastingColour(wholeSelected ? selectedColour : lineColour);
    lines();
    glLineStipple(2, 0x1111);
    vec4 stipple = IPatternHost::Get().GetAppearanceColor("TackLineStippleColor");
    if (alpha != 1.f)
        stipple.w = alpha;
    SetBastingColour(stipple);
    lines();

    if (!drawEnds)
        return;
    glPointSize(pointSize);
    const auto points = [&](const std::vector<vec3>& ends, const std::vector<bool>& valid, const vec4& colour) {
        SetBastingColour(colour);
        glBegin(GL_POINTS);
        // Each list is walked in full, so a valid end gets its point even when its partner is
        // invalid and the pair has no line.
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (valid[i])
                glVertex3f(ends[i].x, ends[i].y, ends[i].z);
        }
        glEnd();
    };
    const bool firstSelected = IsSelected() && (selectedPart == 0 || selectedPart == 2);
    const bool secondSelected = IsSelected() && (selectedPart == 1 || selectedPart == 2);
    points(first, firstValid, firstSelected ? selectedColour : firstColour);
    points(second, secondValid, secondSelected ? selectedColour : secondColour);
}

} // namespace Velira
