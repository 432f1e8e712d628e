/*
 * Applies two whole-document changes to the records read from a PacX file: showing another size,
 * and turning the placed pieces a quarter. A size change rewrites the shared points in place, so
 * other holders of the same pointers see it. Turning runs in passes whose order matters: keep the
 * old matrices, replace them, then use old and new together to carry the fabric offsets along.
 */
#include "engine/core/interchange/PacxRecords.h"

#include "engine/core/math/RotationMatrix.h"

namespace Velira {

namespace {

void SelectSizeOfLines(std::vector<LineElement>& lines, quint32 sizeIndex)
{
    for (LineElement& line : lines) {
        for (const SharedPoint& point : line.points) {
            // A point with one entry keeps its place when index 2 is chosen. A point shared by two
            // lines is written twice with the same values.
            if (point == nullptr || sizeIndex >= point->sizes.size())
                continue;
            point->x = point->sizes[sizeIndex].x;
            point->y = point->sizes[sizeIndex].y;
        }
    }
}

} // namespace

void PacxDocument::SelectSize(quint32 sizeIndex)
{
    for (PatternElement& pattern : patterns) {
        SelectSizeOfLines(pattern.boundaryShape.lines, sizeIndex);
        for (InternalShapeElement& shape : pattern.internalShapes)
            SelectSizeOfLines(shape.lines, sizeIndex);
        for (PlaceholderShapeElement& shape : pattern.placeholderShapes)
            SelectSizeOfLines(shape.lines, sizeIndex);
    }
}

void PacxDocument::RotateInstances(bool clockwise)
{
    // Copied before the mirror step, so that the change computed at the end includes the sign flip
    // as well as the turn.
    std::vector<Matrix3> before;
    for (const PatternElement& pattern : patterns) {
        for (const InstanceElement& instance : pattern.instances)
            before.push_back(instance.matrix);
    }
    for (PatternElement& pattern : patterns) {
        for (InstanceElement& instance : pattern.instances) {
            if (instance.mirrored) {
                instance.matrix.m[0] = -instance.matrix.m[0];
                instance.matrix.m[4] = -instance.matrix.m[4];
            }
        }
    }
    Matrix3 rotation;
    RotationMatrix3FromAxisAngle(rotation, clockwise ? -1.5707964f : 1.5707964f, vec3(0.f, 0.f, 1.f));
    // The file's product M T(-X, -Y) R T(X, Y) (row vectors) turns the matrix's linear part and
    // keeps its translation point; it is formed that way so that the point stays exact.
    for (PatternElement& pattern : patterns) {
        for (InstanceElement& instance : pattern.instances) {
            const float x = instance.matrix.m[6];
            const float y = instance.matrix.m[7];
            Matrix3 linear = instance.matrix;
            linear.m[6] = 0.f;
            linear.m[7] = 0.f;
            instance.matrix = rotation * linear;
            instance.matrix.m[6] = x;
            instance.matrix.m[7] = y;
        }
    }
    // Where a piece's fabric texture starts keeps its place on the piece: it turns with it.
    std::size_t at = 0;
    for (const PatternElement& pattern : patterns) {
        for (const InstanceElement& instance : pattern.instances) {
            // Undoes the old placement, then applies the new one. Only the counter pairs the
            // matrices, so this walk must keep the order of the first. For an unmirrored piece at
            // (100, 50) turned clockwise, an offset of (110, 50) becomes (100, 40).
            const Matrix3 change = instance.matrix * Matrix3Inverse(before[at++]);
            for (FabricElement& fabric : fabrics) {
                if (!fabric.placed || !fabric.instance.Matches(instance.gid))
                    continue;
                const vec2 turned = change.TransformPoint(vec2(fabric.translationX, fabric.translationY));
                fabric.translationX = turned.x;
                fabric.translationY = turned.y;
            }
        }
    }
}

} // namespace Velira
