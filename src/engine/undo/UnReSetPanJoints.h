#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

class Pan;

// A volume given other joints: the new joints place it between them with their distance as its
// height and drop the user's move. Undo puts back the volume as it stood, with the height and move
// the user had given it, rather than fitting it to the old joints afresh; redo puts back the state
// after the choice. The volumes are not owned.
class UnReSetPanJoints : public UnReFunctionCloth
{
public:
    struct Placement
    {
        QString jointName0;
        QString jointName1;
        float height = 0.0f;
        Matrix4 jointFrame;
        Matrix4 userOffset;
        Matrix4 local;
    };
    static Placement Take(const Pan& volume);

    // before: each volume's placement before the choice, in the order of volumes; the record takes
    // the placements after it from the volumes.
    UnReSetPanJoints(Editor2D* editor, std::vector<Pan*> volumes, std::vector<Placement> before);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

private:
    std::vector<Pan*> m_Volumes;
    std::vector<Placement> m_ToApply;
    std::vector<Placement> m_ToKeep;
};

} // namespace Velira
