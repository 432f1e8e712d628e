#pragma once

namespace Velira {

// The edit modes of the 2D editors: what the next press in the 2D window means. 23 and 40 to 42
// are not used; 24 to 28 belong to the sketch editor.
namespace EditMode {
enum : int
{
    CreatePattern = 0,
    CreateRectanglePattern = 1,
    CreateDart = 2,
    CreateInnerPolygon = 3,
    CreateInnerRectangle = 4,
    SegmentSewing = 5,
    OneToNSegmentSewing = 6,
    FreeSewing = 7,
    OneToNFreeSewing = 8,
    PatternEdit = 9,
    PointAdd = 10,
    SeamModify = 11,
    ChangeToCurve = 12,
    EditTexture = 13,
    CreateTextureShape = 14,
    InsertPrintTexture = 15,
    EditCurvePoint = 16,
    CreateCirclePattern = 17,
    CreateInnerCircle = 18,
    PastePlacement = 19,
    InsertMemo = 20,
    TransformShape = 21,
    TraceShape = 22,
    SketchPolyline = 24,
    SketchLine = 25,
    SketchRectangle = 26,
    SketchSelect = 27,
    SegmentStitching = 29,
    FreeStitching = 30,
    EditStitch = 31,
    FreeHem = 32,
    SeamLineStitching = 33,
    SetSubLayer = 34,
    BoxSelection = 35,
    LassoSelection = 36,
    BoxPinning = 37,
    LassoPinning = 38,
    EditGrainLine = 39,
    EditSeamTaping = 43,
    CreateButton = 44,
    CreateButtonHole = 45,
    EditButton = 46,
    RoundCorner = 47,
    EditUVGuide = 48,
};
} // namespace EditMode

} // namespace Velira
