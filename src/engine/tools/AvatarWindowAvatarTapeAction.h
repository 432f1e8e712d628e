#pragma once

#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/tools/AvatarWindowMeasureAction.h"

namespace Velira {

// Draws avatar tapes on the body (tool ids 29 to 31), the lines that tacks and pattern lines are
// fastened to: a circumference tape from three points, a linear tape along a chain of points, and
// an edit kind that selects tapes and opens their menu. It picks its points as the measuring tool
// does, with the same Shift guides; the garment is dimmed while it draws.
class AvatarWindowAvatarTapeAction : public AvatarWindowMeasureAction
{
public:
    enum TapeKind : int
    {
        EditTapes = 0,
        CircumferenceTape = 1,
        LinearTape = 2
    };
    // The kind of a tool id (29 edit, 30 circumference, 31 linear); -1 for other ids.
    static int KindOfTapeTool(int id);

    AvatarWindowAvatarTapeAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, int tapeKind);

    bool DeleteSelection() override;
    void SelectAll() override;
    void CancelOperation() override { ResetTape(); }
    bool IsBusy() const override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 29; }
    bool TakeToolKind(int id) override;

    void CommitHoverPoint() override;
    bool HoverChoosesMeasureMesh() const override { return false; }
    // A click just beside the outline takes the outline's point for the circumference, rather than
    // dropping the points placed.
    bool TakesNearestPointBesideBody() const override { return tapeKind == CircumferenceTape; }

    void ResetTape();
    bool RemoveLastTapePoint();
    Measure* FindTapeUnderMouse(const vec2& position);
    void SelectTapeUnderMouse(const vec2& position);

    int tapeKind = EditTapes;
    LinearAvatarTape linear;
    CircumAvatarTape circum;
    std::uint32_t hoveredTapeId = 0;
};

} // namespace Velira
