// Accessories glued to the body skin: the attachment data, its reading, the projection that makes
// it and the attached skinning.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/shape/Shape.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace Velira {

namespace SkinAttachmentDetail {

// A unit vector, or (1, 0, 0) for one too short to normalise.
vec3 UnitOr(const vec3& v, float& length)
{
    // The length is handed out even when the fallback direction is returned, so the caller can
    // still refuse an edge that is too short.
    length = Length(v);
    if (length < 0.00001f)
        return vec3(1.0f, 0.0f, 0.0f);
    return v / length;
}

// The corners of triangle t of the mesh; false when the mesh lacks them.
bool Corners(const SkinController& skin, int64_t t, vec3& p0, vec3& p1, vec3& p2)
{
    // The index is 64 bits wide here, so a negative stored triangle is refused and the
    // multiplication by three cannot wrap. Triangle 4, for example, needs entries 12 to 14 of the
    // index list.
    if (t < 0 || static_cast<uint64_t>(t) * 3 + 2 >= skin.triangleIndices.size())
        return false;
    const uint32_t* corners = &skin.triangleIndices[static_cast<size_t>(t) * 3];
    const size_t n = skin.positions.size();
    if (corners[0] >= n || corners[1] >= n || corners[2] >= n)
        return false;
    p0 = skin.positions[corners[0]];
    p1 = skin.positions[corners[1]];
    p2 = skin.positions[corners[2]];
    return true;
}

// Matches the literal after optional white space; false when it is not there.
bool Literal(FILE* file, const char* format)
{
    // fscanf does not count %n in its result, so a full match and a mismatch can both return 0.
    // The format must therefore end in %n: it overwrites the -1 only when everything before it
    // matched.
    int matched = -1;
    if (std::fscanf(file, format, &matched) == EOF)
        return false;
    return matched >= 0;
}

} // namespace SkinAttachmentDetail

float SkinController::ProjectToTriangle(uint32_t triangle, const vec3& point, vec2& coordinates) const
{
    namespace detail = SkinAttachmentDetail;
    vec3 p0, p1, p2;
    if (!detail::Corners(*this, triangle, p0, p1, p2))
        return FLT_MAX;
    float l1 = 0.0f;
    float l2 = 0.0f;
    const vec3 e1 = detail::UnitOr(p1 - p0, l1);
    const vec3 e2 = detail::UnitOr(p2 - p0, l2);
    const float k = Dot(e1, e2);
    const float d = 1.0f - k * k;
    // d is the squared sine of the angle between the edges, so edges within about 0.6 degrees of
    // parallel are refused. This has to come before the divisions by d, l1 and l2.
    if (std::fabs(d) < 0.0001f || l1 < 0.000001f || l2 < 0.000001f)
        return FLT_MAX;
    const vec3 w = point - p0;
    const float a = Dot(e1, w);
    const float b = Dot(e2, w);
    // Solves w = s * e1 + t * e2 within the plane for edges that need not be perpendicular, then
    // divides by the edge lengths. With corners (0,0,0), (2,0,0), (0,4,0) and point (1,1,3), k is
    // 0, a and b are 1, so (u, v) is (0.5, 0.25) and the returned distance is 3. Points beside the
    // triangle are accepted and give coordinates outside 0 .. 1.
    coordinates = vec2((a - b * k) / d / l1, (b - a * k) / d / l2);
    vec3 normal = Cross(p1 - p0, p2 - p0);
    Normalize3(normal);
    return Dot(w, normal);
}

bool SkinController::ReadAttachment(FILE* file, bool textForm)
{
    namespace detail = SkinAttachmentDetail;
    if (!textForm) {
        uint32_t count = 0;
        // 16 bytes make one record: a 4-byte triangle index and three 4-byte floats. Records are
        // appended one by one, so those read before a failure stay in the lists.
        if (!BinaryRecord::Read(file, count) || !BinaryRecord::Fits(file, count, 16))
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            int32_t triangle = 0;
            float values[3];
            if (!BinaryRecord::Read(file, triangle) || std::fread(values, sizeof(float), 3, file) != 3)
                return false;
            attachTriangles.push_back(triangle);
            attachCoordinates.emplace_back(values[0], values[1], values[2]);
        }
        return true;
    }
    int count = -1;
    if (std::fscanf(file, " VertexCount: %d", &count) != 1 || count < 0 || !detail::Literal(file, "|^^|%n") ||
        !BinaryRecord::Fits(file, static_cast<quint64>(count), 12))
        return false;
    for (int i = 0; i < count; ++i) {
        char name[2048] = {};
        int triangle = 0;
        float u = 0.0f, v = 0.0f, d = 0.0f;
        // The width 2047 leaves room for the terminator in name. %s stops at white space, so a
        // node name containing a space does not fit this form.
        if (std::fscanf(file, " %2047s %d %f %f %f", name, &triangle, &u, &v, &d) != 5 ||
            !detail::Literal(file, "|^^|%n"))
            return false;
        attachTriangles.push_back(triangle);
        attachCoordinates.emplace_back(u, v, d);
        // Each line carries a name, but only the first line's decides the parent skin.
        if (i != 0)
            continue;
        // The body skin is the last skin of the avatar whose node carries the name.
        std::vector<SkinController*> skins;
        if (Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode())
            avatarNode->CollectControllers(skins);
        const QString wanted = QString::fromLocal8Bit(name);
        for (auto it = skins.rbegin(); it != skins.rend(); ++it) {
            if ((*it)->parent != nullptr && (*it)->parent->name == wanted) {
                parentSkin = *it;
                break;
            }
        }
    }
    // This tests the member, so a parent set before the call also counts. With no parent set, a
    // count of zero gives false.
    return parentSkin != nullptr;
}

// Needs parentSkin to be set. The subtree is collected anew on each call, and the first node with
// the id wins.
Transformer3D* SkinController::FindAttachJoint() const
{
    AvatarRoot* root = Avatar::Instance().FindAvatarRoot(parentSkin);
    if (root == nullptr)
        return nullptr;
    std::vector<Transformer3D*> nodes;
    root->CollectSubtree(nodes);
    for (Transformer3D* node : nodes) {
        if (node->id == attachJointId)
            return node;
    }
    return nullptr;
}

// Reads the parent's current positions, so the parent has to be skinned first for the accessory to
// follow it within the same step.
void SkinController::UpdateAttachedSkinning()
{
    namespace detail = SkinAttachmentDetail;
    Transformer3D* joint = FindAttachJoint();
    if (joint == nullptr)
        return; // the accessory keeps its positions
    const float demarcation = Avatar::Instance().demarcationLine;
    // The lists are filled separately and may differ in length; vertices beyond the shortest keep
    // their positions.
    const size_t count = std::min(
        {static_cast<size_t>(vertexCount), positions.size(), attachTriangles.size(), attachCoordinates.size()});
    bool jointUpdated = false;
    for (size_t j = 0; j < count; ++j) {
        const vec3& uvd = attachCoordinates[j];
        // The distance is signed: with a demarcation of 0.5, vertices at 0.2 and at -0.3 are
        // glued, and one at 0.8 follows the joint.
        if (demarcation >= uvd.z) {
            vec3 p0, p1, p2;
            if (!detail::Corners(*parentSkin, attachTriangles[j], p0, p1, p2))
                continue;
            vec3 normal = Cross(p1 - p0, p2 - p0);
            Normalize3(normal);
            // The inverse of ProjectToTriangle, so the corner order must be the same in both:
            // (0.5, 0.25, 3) on its example triangle gives (1, 1, 3) again.
            positions[j] = p0 + (p1 - p0) * uvd.x + (p2 - p0) * uvd.y + normal * uvd.z;
        } else if (j < jointLocalPositions.size()) {
            // The joint's world transform is refreshed once, at the first vertex that needs it; a
            // fully glued accessory skips the work.
            if (!jointUpdated) {
                joint->UpdateWorldFromAncestors();
                joint->UpdateWorldTransform();
                jointUpdated = true;
            }
            positions[j] = joint->world.TransformPoint(jointLocalPositions[j]);
        }
    }
    // Must follow the position loop and precede the upload, which passes the new normals along
    // with the positions.
    ComputeNormals();
    if (renderShape != nullptr && vertexCount > 0 && !positions.empty())
        renderShape->UpdateFromBaseVertices(&positions[0].x, &vertexNormals[0].x);
    UpdateBounds();
    movedFlag = 1;
}

} // namespace Velira
