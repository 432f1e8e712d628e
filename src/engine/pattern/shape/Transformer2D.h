#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/scene/Transformer.h"

#include <cstdio>

class QPainter;

namespace Velira {

class Camera;

// A node of the 2D scene tree: the pattern editor's root, the pattern outlines under it and their
// internal shapes. m_Matrix is the local affine transform (column by column: x' = m0 x + m3 y + m6,
// y' = m1 x + m4 y + m7); the global matrix composes the local matrices of the chain of 2D
// ancestors, so an internal shape maps by root * outline * shape.
class Transformer2D : public Transformer
{
public:
    Transformer2D();
    ~Transformer2D() override = default;

    // Type 3, an empty child list (nothing deleted), identity matrix.
    void Initialize();

    Matrix3 GetGlobalMatrix() const;
    // The inverse of the global matrix; the identity for a singular one.
    Matrix3 GetInverseGlobalMatrix() const;
    // Rotation of the global frame in degrees, -90 to under 270: the direction of the image of the
    // local y axis, less 90.
    float GetGlobalRotationAngle() const;
    // The inverse of the rigid part of the global transform (rotation by the global rotation angle
    // and the global translation, no scale): it maps global points into the node's unrotated frame
    // at the global image of its local origin, the frame of the fabric's texture.
    Matrix3 GetGlobalRotationMatrix() const;

    // The local matrix becomes inverse(parent's global) * T(offset) * global: the node moves by
    // offset in global coordinates.
    void TranslateGlobal(const vec2& offset);
    // The same with a rotation by angle degrees about a global pivot.
    void RotateAboutPoint(float angle, const vec2& pivot);
    // The same about the node's own origin (the global image of its local origin).
    void RotateAboutOrigin(float angle);
    // The same with a scale about a global pivot.
    void ScaleAboutPoint(float sx, float sy, const vec2& pivot);

    // The selection and transform boxes of the subtree; the base only asks the children, in order.
    virtual void DrawSelectionBoxesGL(Camera* camera);
    virtual void DrawSelectionBoxesPainter(QPainter& painter, Camera* camera);

    // ---- The matrix record of garment files --------------------------------------------------
    // From version 50 the nine floats column by column; up to 49 the identity with the text line
    // "Transformer: %f %f %f %f %f %f" giving m0, m3, m6, m1, m4, m7. False for a short record.
    bool ReadMatrix(FILE* stream, unsigned int fileVersion);
    // ---------------------------------------------------------------------------------------

    Matrix3 m_Matrix;

private:
    // The global matrix of a 2D parent, else the identity.
    Matrix3 GetParentGlobalMatrix() const;
    // Applies a global-frame transform in front of the current global matrix.
    void ApplyGlobal(const Matrix3& globalTransform);
};

// A translation, rotation (degrees, counter-clockwise) and scale of the 2D affine transform.
Matrix3 MakeTranslation2D(const vec2& offset);
Matrix3 MakeRotation2D(float degrees);
Matrix3 MakeScale2D(float sx, float sy);

} // namespace Velira
