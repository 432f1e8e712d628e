#include "platform/fbx/FbxAxisSystem.h"

#include "platform/fbx/FbxScene.h"

namespace Velira {

namespace FbxAxisSystemDetail {

int Remaining(int a, int b)
{
    return 3 - a - b;
}

// The cross product's sign of two unit axes a and b: +1 when a x b is the third axis, -1 when it
// points the other way.
int CrossSign(int a, int b)
{
    return (b - a + 3) % 3 == 1 ? 1 : -1;
}

void Premultiply(FbxScene& scene, const FbxAMatrix& matrix)
{
    for (const auto& child : scene.GetRootNode()->children)
        child->conversion = matrix * child->conversion;
    for (FbxNode* node : scene.Nodes()) {
        FbxMesh* mesh = node->GetMesh();
        if (mesh == nullptr)
            continue;
        for (const auto& skin : mesh->skins) {
            for (const auto& cluster : skin->clusters) {
                cluster->transform = matrix * cluster->transform;
                cluster->transformLink = matrix * cluster->transformLink;
                cluster->transformAssociateModel = matrix * cluster->transformAssociateModel;
            }
        }
    }
}

} // namespace FbxAxisSystemDetail

FbxAxisSystem::FbxAxisSystem(EUpVector up, EFrontVector front, ECoordSystem coordinates)
{
    namespace D = FbxAxisSystemDetail;
    upAxis = static_cast<int>(up) - 1;
    // The front axis by parity: the first of the other two axes for even, the second for odd.
    const int first = upAxis == 0 ? 1 : 0;
    const int second = upAxis == 2 ? 1 : 2;
    frontAxis = front == eParityEven ? first : second;
    coordAxis = D::Remaining(upAxis, frontAxis);
    upSign = 1;
    frontSign = 1;
    // Right-handed: right x up = front.
    const int handedSign = D::CrossSign(coordAxis, upAxis);
    coordSign = coordinates == eRightHanded ? handedSign : -handedSign;
}

FbxAxisSystem::FbxAxisSystem(int upAxis, int upSign, int frontAxis, int frontSign, int coordAxis, int coordSign)
    : upAxis(upAxis), upSign(upSign), frontAxis(frontAxis), frontSign(frontSign), coordAxis(coordAxis),
      coordSign(coordSign)
{}

bool FbxAxisSystem::operator==(const FbxAxisSystem& other) const
{
    return upAxis == other.upAxis && upSign == other.upSign && frontAxis == other.frontAxis &&
           frontSign == other.frontSign && coordAxis == other.coordAxis && coordSign == other.coordSign;
}

FbxAMatrix FbxAxisSystem::ConversionTo(const FbxAxisSystem& other) const
{
    FbxAMatrix matrix;
    // A file that names one axis twice has no frame to turn from.
    if (upAxis == frontAxis || upAxis == coordAxis || frontAxis == coordAxis || upAxis < 0 || upAxis > 2 ||
        frontAxis < 0 || frontAxis > 2 || coordAxis < 0 || coordAxis > 2)
        return matrix;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix.Set(r, c, 0.0);
    // A vector along this system's up axis lies along the other's up axis, and so on.
    matrix.Set(other.upAxis, upAxis, static_cast<double>(upSign * other.upSign));
    matrix.Set(other.frontAxis, frontAxis, static_cast<double>(frontSign * other.frontSign));
    matrix.Set(other.coordAxis, coordAxis, static_cast<double>(coordSign * other.coordSign));
    return matrix;
}

void FbxAxisSystem::ConvertScene(FbxScene& scene) const
{
    const FbxAMatrix turn = scene.GetGlobalSettings().GetAxisSystem().ConversionTo(*this);
    if (turn != FbxAMatrix())
        FbxAxisSystemDetail::Premultiply(scene, turn);
    scene.GetGlobalSettings().SetAxisSystem(*this);
}

void FbxSystemUnit::ConvertScene(FbxScene& scene) const
{
    const double from = scene.GetGlobalSettings().unitScaleFactor;
    if (!(from > 0.0) || !(factor > 0.0) || from == factor) {
        scene.GetGlobalSettings().SetSystemUnit(*this);
        return;
    }
    const double ratio = from / factor;
    FbxAMatrix scale;
    for (int i = 0; i < 3; ++i)
        scale.Set(i, i, ratio);
    FbxAxisSystemDetail::Premultiply(scene, scale);
    for (FbxNode* node : scene.Nodes()) {
        if (FbxCamera* camera = node->GetCamera()) {
            camera->nearPlane *= ratio;
            camera->farPlane *= ratio;
        }
    }
    scene.GetGlobalSettings().SetSystemUnit(*this);
}

} // namespace Velira
