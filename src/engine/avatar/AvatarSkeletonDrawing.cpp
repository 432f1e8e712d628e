// The avatar's skeleton: a sphere on every joint and a four-sided pyramid from each joint to each
// child joint, the pelvis larger and in its own colour, everything below a selected joint
// highlighted, each joint's parts under its pick name.
#include <GL/glew.h>

#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/ShaderSupport.h"

#include <GL/glu.h>

#include <array>
#include <cmath>

namespace Velira {

namespace AvatarSkeletonDrawingDetail {

constexpr vec3 kJointColour{0.47f, 0.47f, 0.47f};
constexpr vec3 kPelvisColour{0.78f, 0.05f, 0.72f};
constexpr vec3 kHighlightColour{1.0f, 0.7f, 0.0f};
constexpr float kPelvisRadius = 15.0f;
constexpr float kJointRadius = 7.5f;
// How far a bone stays off the joints' centres, and the half-diagonal of its base.
constexpr float kBoneInset = 7.5f;
constexpr int kSphereSlices = 10;
constexpr float kDegenerate = 1e-5f;
constexpr float kBoneLineWidth = 2.0f;
constexpr int kJointType = 4;

void SetColour(const vec3& colour)
{
    glColor3f(colour.x, colour.y, colour.z);
}

// The unit direction of v, or (1, 0, 0) when it is too short.
vec3 DirectionOr(const vec3& v)
{
    const float length = Length(v);
    return length >= kDegenerate ? v / length : vec3(1.0f, 0.0f, 0.0f);
}

// Where the node stands: the parent's world times its local transform.
vec3 JointPosition(const Transformer3D* node)
{
    const auto* parent = dynamic_cast<const Transformer3D*>(node->parent);
    return (parent != nullptr ? parent->GetMatrix() * node->local : node->local).GetTranslation();
}

void DrawSphere(const vec3& at, float radius)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    if (CanCallMarkerList(Transformer3D::markerDisplayList)) {
        glScalef(radius, radius, radius);
        glCallList(Transformer3D::markerDisplayList);
    } else if (Transformer3D::markerQuadric != nullptr) {
        gluSphere(Transformer3D::markerQuadric, radius, kSphereSlices, kSphereSlices);
    }
    glPopMatrix();
}

// The bone from the joint at p to its child at q: a pyramid whose apex lies kBoneInset before q
// and whose square base stands kBoneInset after p.
void DrawBone(const vec3& p, const vec3& q, bool highlighted)
{
    SetColour(kJointColour);
    const vec3 n = DirectionOr(p - q);
    const vec3 base = p - n * kBoneInset;
    const vec3 apex = q + n * kBoneInset;
    const vec3 m = DirectionOr(Cross(base, apex));
    const vec3 r = base + m * kBoneInset - apex;
    std::array<vec3, 4> rim;
    for (int k = 0; k < 4; ++k) {
        const float t = static_cast<float>(k) * 90.0f * static_cast<float>(M_PI) / 180.0f;
        const vec3 along = n * Dot(n, r);
        rim[k] = apex + along + (r - along) * std::cos(t) + Cross(r, n) * std::sin(t);
    }
    glDisable(GL_CULL_FACE);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(apex.x, apex.y, apex.z);
    for (int k = 0; k <= 4; ++k)
        glVertex3f(rim[k % 4].x, rim[k % 4].y, rim[k % 4].z);
    glEnd();
    glBegin(GL_POLYGON);
    for (const vec3& corner : rim)
        glVertex3f(corner.x, corner.y, corner.z);
    glEnd();
    if (highlighted)
        SetColour(kHighlightColour);
    glLineWidth(kBoneLineWidth);
    glBegin(GL_LINES);
    for (const vec3& corner : rim) {
        glVertex3f(apex.x, apex.y, apex.z);
        glVertex3f(corner.x, corner.y, corner.z);
        glVertex3f(base.x, base.y, base.z);
        glVertex3f(corner.x, corner.y, corner.z);
    }
    glEnd();
    glBegin(GL_LINE_LOOP);
    for (const vec3& corner : rim)
        glVertex3f(corner.x, corner.y, corner.z);
    glEnd();
}

void DrawJoint(Transformer3D* joint, bool isPelvis)
{
    glLoadName(joint->id);
    const vec3 p = JointPosition(joint);
    const bool highlighted = Transformer::IsSelfOrAncestorSelected(joint);
    SetColour(highlighted ? kHighlightColour : (isPelvis ? kPelvisColour : kJointColour));
    DrawSphere(p, isPelvis ? kPelvisRadius : kJointRadius);
    const Matrix4 world = joint->GetMatrix();
    for (Transformer* child : joint->children) {
        const auto* next = dynamic_cast<const Transformer3D*>(child);
        if (next == nullptr || next->type != kJointType)
            continue;
        DrawBone(p, (world * next->local).GetTranslation(), highlighted);
    }
}

} // namespace AvatarSkeletonDrawingDetail

void Avatar::DrawSkeleton(glShader* shaderProgram)
{
    namespace D = AvatarSkeletonDrawingDetail;
    if (avatarNode == nullptr)
        return;
    GLfloat lineWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (shaderProgram != nullptr) {
        SetShaderUniform(shaderProgram, "bUseLight", 0);
        SetShaderTextureRoles(shaderProgram, 0, nullptr);
    }
    glDisable(GL_LIGHTING);
    for (AvatarRoot* root : CollectAvatarRoots()) {
        // A hidden avatar's skeleton goes with its body, for the eye and the picking alike; an
        // avatar made from a plain mesh has no skeleton to draw.
        if (!root->IsShown() || root->pelvisId == 0)
            continue;
        Transformer3D* pelvis = nullptr;
        std::vector<Transformer3D*> everyNode;
        root->CollectSubtree(everyNode);
        for (Transformer3D* node : everyNode) {
            if (node->id == root->pelvisId) {
                pelvis = node;
                break;
            }
        }
        if (!vlAssert(pelvis != nullptr))
            continue;
        std::vector<Transformer3D*> joints;
        pelvis->CollectOwnNodes(joints);
        for (Transformer3D* joint : joints) {
            if (joint == pelvis || joint->type == D::kJointType)
                D::DrawJoint(joint, joint == pelvis);
        }
    }
    glPopMatrix();
    glPopAttrib();
    // The bone lines' width is no part of the attribute groups above.
    glLineWidth(lineWidth);
    if (shaderProgram != nullptr)
        SetShaderUniform(shaderProgram, "bUseLight", 1);
}

} // namespace Velira
