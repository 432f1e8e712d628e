#pragma once

#include "platform/fbx/FbxTypes.h"

namespace Velira {

class FbxScene;

// An axis system: the file axis that points up, to the front and to the right, each with its
// sign. A scene is converted to another system by turning its top nodes (and the bind matrices of
// its skins) so that the same directions end up on the other system's axes; the meshes keep their
// own frames.
class FbxAxisSystem
{
public:
    enum EUpVector
    {
        eXAxis = 1,
        eYAxis = 2,
        eZAxis = 3,
    };
    enum EFrontVector
    {
        eParityEven = 1,
        eParityOdd = 2,
    };
    enum ECoordSystem
    {
        eRightHanded = 0,
        eLeftHanded = 1,
    };

    // The SDK's way of naming a system: up Y with front parity odd, right-handed, is X right, Y up
    // and Z to the front.
    FbxAxisSystem(EUpVector up, EFrontVector front, ECoordSystem coordinates);
    // A system given by its axes (0 x, 1 y, 2 z) and signs, as files declare it.
    FbxAxisSystem(int upAxis, int upSign, int frontAxis, int frontSign, int coordAxis, int coordSign);

    bool operator==(const FbxAxisSystem& other) const;
    bool operator!=(const FbxAxisSystem& other) const { return !(*this == other); }

    // Converts the scene from its own axis system to this one, and records this one as the scene's.
    void ConvertScene(FbxScene& scene) const;

    // The rotation (or mirror, between systems of different handedness) taking vectors given in
    // this system to the same directions in the other.
    FbxAMatrix ConversionTo(const FbxAxisSystem& other) const;

    int upAxis = 1;
    int upSign = 1;
    int frontAxis = 2;
    int frontSign = 1;
    int coordAxis = 0;
    int coordSign = 1;
};

// A length unit: centimetres per unit.
class FbxSystemUnit
{
public:
    // Centimetres, as a new scene has them.
    FbxSystemUnit() = default;
    explicit FbxSystemUnit(double centimetresPerUnit) : factor(centimetresPerUnit) {}
    static FbxSystemUnit mm() { return FbxSystemUnit(0.1); }
    static FbxSystemUnit cm() { return FbxSystemUnit(1.0); }
    static FbxSystemUnit m() { return FbxSystemUnit(100.0); }
    static FbxSystemUnit Inch() { return FbxSystemUnit(2.54); }
    static FbxSystemUnit Foot() { return FbxSystemUnit(30.48); }

    double GetScaleFactor() const { return factor; }
    bool operator==(const FbxSystemUnit& other) const { return factor == other.factor; }

    // Converts the scene to this unit: its top nodes, the bind matrices of its skins and the clip
    // planes of its cameras are scaled so that every length keeps its size; records the unit.
    void ConvertScene(FbxScene& scene) const;

private:
    double factor = 1.0;
};

} // namespace Velira
