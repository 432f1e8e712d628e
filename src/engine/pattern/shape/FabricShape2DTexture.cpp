/*
 * Turns a piece's grain angle, texture origin and face texture size into the matrices that lay a
 * picture on the cloth, and derives texture coordinates, a grain-frame outline and 3D texture
 * directions from the same state. textureOrigin is stored in the piece's local frame, so edits
 * carry it through the global matrix, change it there and bring it back through the inverse.
 * grainAngle is in degrees and gets the piece's global rotation added where global directions are
 * needed.
 */
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <cmath>
#include <numbers>

namespace Velira {

namespace detail_fabricshapetexture {

// Edges and determinants below this are taken as degenerate.
constexpr float kTinyLength = 1e-5f;

float Radians(float degrees)
{
    return degrees * static_cast<float>(std::numbers::pi) / 180.f;
}

// [cos, -sin, x; sin, cos, y] with the columns scaled by (sx, sy).
Matrix3 ScaledRotationAt(float radians, float sx, float sy, const vec2& origin)
{
    Matrix3 m;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    m[0] = sx * c;
    m[1] = sx * s;
    m[3] = -sy * s;
    m[4] = sy * c;
    m[6] = origin.x;
    m[7] = origin.y;
    return m;
}

vec2 NormalizedOr(const vec2& v, const vec2& fallback)
{
    const float length = Length(v);
    return length < kTinyLength ? fallback : v * (1.f / length);
}

vec3 NormalizedOr(const vec3& v, const vec3& fallback)
{
    const float length = Length(v);
    return length < kTinyLength ? fallback : v * (1.f / length);
}

} // namespace detail_fabricshapetexture

// Without a base texture the size is 1 by 1, which leaves lengths unchanged when a caller divides
// by it.
vec2 FabricShape2D::GetFaceTextureSize(int side) const
{
    const Texture* base = FaceTexture(side, Texture::kBaseTexture);
    return base != nullptr ? vec2(base->m_Width, base->m_Height) : vec2(1.f, 1.f);
}

float FabricShape2D::GetFaceTextureAngle(int side) const
{
    const Texture* base = FaceTexture(side, Texture::kBaseTexture);
    return base != nullptr ? base->m_Angle : 0.f;
}

Matrix3 FabricShape2D::GetGrainMatrix() const
{
    using namespace detail_fabricshapetexture;
    const float a = NormalizeAngle(grainAngle);
    const vec2 u = GetGlobalRotationMatrix().TransformPoint(GetGlobalMatrix().TransformPoint(textureOrigin));
    return ScaledRotationAt(Radians(a), 1.f, 1.f, u);
}

void FabricShape2D::RotateGrain(float angle, const vec2& pivot)
{
    using namespace detail_fabricshapetexture;
    grainAngle = NormalizeAngle(grainAngle + angle);
    // The pivot is a global point, so the origin turns about it in global coordinates; changing
    // the angle alone would let the picture slide against the pivot.
    const vec2 o = GetGlobalMatrix().TransformPoint(textureOrigin);
    const vec2 turned = pivot + MakeRotation2D(angle).TransformVector(o - pivot);
    textureOrigin = GetInverseGlobalMatrix().TransformPoint(turned);
}

void FabricShape2D::ScaleTextureOriginAbout(const vec2& delta, const vec2& pivot)
{
    using namespace detail_fabricshapetexture;
    const vec2 size = GetFaceTextureSize(0);
    const float sx = (size.x + delta.x) / size.x;
    const float sy = (size.y + delta.y) / size.y;
    const float theta = grainAngle + GetGlobalRotationAngle();
    const Matrix3 turn = MakeRotation2D(theta);
    // Read right to left: move the pivot to zero, undo the turn, scale along the turned axes, then
    // turn and move back. With size (100, 50), delta (50, 0), no turn and the pivot at zero, an
    // origin at (20, 10) goes to (30, 10).
    const Matrix3 m = MakeTranslation2D(pivot) * turn * MakeScale2D(sx, sy) * MakeRotation2D(-theta) *
                      MakeTranslation2D(vec2() - pivot);
    textureOrigin =
        GetInverseGlobalMatrix().TransformPoint(m.TransformPoint(GetGlobalMatrix().TransformPoint(textureOrigin)));
}

Matrix3 FabricShape2D::GetTextureMatrix(int side) const
{
    using namespace detail_fabricshapetexture;
    if (vertexCount == 0)
        return Matrix3::Identity();
    const float theta =
        NormalizeAngle(GetFaceTextureAngle(side) + NormalizeAngle(grainAngle) + GetGlobalRotationAngle());
    const vec2 o = GetGlobalMatrix().TransformPoint(textureOrigin);
    const vec2 size = GetFaceTextureSize(side);
    // The inverse takes a point to repeats of the picture: with size (100, 50), origin (20, 10)
    // and no turn, (70, 35) becomes (0.5, 0.5).
    return Matrix3Inverse(ScaledRotationAt(Radians(theta), size.x, size.y, o));
}

std::vector<vec2> FabricShape2D::ComputeTextureCoordinates(int side) const
{
    if (vertexCount == 0)
        return {};
    std::vector<vec2> out(vertexCount);
    if (triangleCount == 0)
        return out;
    const Matrix3 m = GetTextureMatrix(side);
    // Vertices beyond the end of positions keep their default value, so the result still has
    // vertexCount entries.
    for (quint32 i = 0; i < vertexCount && i < positions.size(); ++i)
        out[i] = m.TransformPoint(positions[i]);
    return out;
}

Matrix3 FabricShape2D::GetTextureFrameUVMatrix(int side) const
{
    using namespace detail_fabricshapetexture;
    const float a = NormalizeAngle(grainAngle);
    // The origin gets the same extra rotation that Pattern::UpdateTextureCoordinates gives the
    // vertices; the two must change together.
    const vec2 u = GetGlobalRotationMatrix().TransformPoint(GetGlobalMatrix().TransformPoint(textureOrigin));
    const vec2 size = GetFaceTextureSize(side);
    return Matrix3Inverse(ScaledRotationAt(Radians(a), size.x, size.y, u));
}

// Appends without clearing out. A line without samples adds both ends, so a corner shared by two
// such lines appears twice.
void Shape2D::GetOutlinePolygon(std::vector<vec2>& out) const
{
    const Matrix3 global = GetGlobalMatrix();
    for (const Line* line : m_LineList) {
        if (!line->m_Samples.empty()) {
            for (const vec2& sample : line->m_Samples)
                out.push_back(global.TransformPoint(sample));
        } else {
            out.push_back(global.TransformPoint(line->m_StartPoint->position));
            out.push_back(global.TransformPoint(line->m_EndPoint->position));
        }
    }
}

void FabricShape2D::GetOutlineInGrainFrame(std::vector<vec2>& out) const
{
    std::vector<vec2> polygon;
    GetOutlinePolygon(polygon);
    // GetGrainMatrix holds its origin after the global rotation, so the outline points need that
    // rotation too before the inverse applies.
    const Matrix3 toGrain = Matrix3Inverse(GetGrainMatrix()) * GetGlobalRotationMatrix();
    for (const vec2& p : polygon)
        out.push_back(toGrain.TransformPoint(p));
}

// Solves e1 = a.x U + a.y V and e2 = b.x U + b.y V for the 3D texture directions U and V, from one
// triangle's edges in both spaces. On false the outputs are left untouched.
bool FabricShape2D::GetTextureAxes3D(vec3& outU, vec3& outV, qint32 triangle) const
{
    using namespace detail_fabricshapetexture;
    quint32 corners[3];
    vec3 p[3];
    const auto t = static_cast<std::size_t>(triangle);
    if (triangle < 0 || !TriangleCorners3D(t, corners, p) || 3 * t + 2 >= triangles.size())
        return false;
    vec2 q[3];
    for (std::size_t k = 0; k < 3; ++k) {
        const quint32 v = triangles[3 * t + k];
        if (v >= positions.size())
            return false;
        q[k] = positions[v];
    }
    const Matrix3 unturn = MakeRotation2D(-(grainAngle + GetGlobalRotationAngle()));
    const vec2 a = NormalizedOr(unturn.TransformVector(q[1] - q[0]), vec2(1.f, 0.f));
    const vec2 b = NormalizedOr(unturn.TransformVector(q[2] - q[0]), vec2(1.f, 0.f));
    const vec3 e1 = NormalizedOr(p[1] - p[0], vec3(1.f, 0.f, 0.f));
    const vec3 e2 = NormalizedOr(p[2] - p[0], vec3(1.f, 0.f, 0.f));
    // With unit edges this is the sine of the angle between them, so the test rejects nearly
    // parallel edges whatever the triangle's size. For a = (1, 0) and b = (0.6, 0.8) it is 0.8,
    // giving U = e1 and V = (e2 - 0.6 e1) / 0.8.
    const float det = a.x * b.y - b.x * a.y;
    if (std::fabs(det) < kTinyLength)
        return false;
    outU = (b.y * e1 - a.y * e2) * (1.f / det);
    outV = (a.x * e2 - b.x * e1) * (1.f / det);
    return true;
}

void Pattern::UpdateTextureCoordinates(int& side)
{
    // While the front face's base texture shows an image, its coordinates serve the other faces.
    if (side != 0) {
        const Texture* front = FaceTexture(0, Texture::kBaseTexture);
        if (front != nullptr && front->GetImage() != nullptr)
            return;
    }
    if (vertexCount == 0 || triangleCount == 0)
        return;
    // The stored coordinates are turned positions, not yet divided by a texture size; a piece
    // without triangles keeps its earlier ones.
    const Matrix3 toTextureFrame = GetGlobalRotationMatrix();
    std::vector<vec2> coordinates(vertexCount);
    for (quint32 i = 0; i < vertexCount && i < positions.size(); ++i)
        coordinates[i] = toTextureFrame.TransformPoint(positions[i]);
    textureCoordinates = std::move(coordinates);
}

} // namespace Velira
