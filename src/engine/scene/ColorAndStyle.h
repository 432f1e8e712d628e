#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>
#include <span>
#include <variant>

namespace Velira {

namespace detail_color_and_style {
// A colour given on the file's 0 to 255 scale, stored 0 to 1 (127.5 is exactly 0.5).
constexpr vec4 Rgba255(double r, double g, double b, double a)
{
    return {static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0),
            static_cast<float>(a / 255.0)};
}
} // namespace detail_color_and_style

// The appearance preferences: colours, line widths, point sizes and a few thresholds of the drawing
// and tool code of both windows. The values are class-level data that drawing code reads directly
// by name (ColorAndStyle::SelectedColor); they start at the built-in defaults below and the
// appearance file ("Preferences/style.xml" in the asset folder) overrides the ones it names. Key
// names are compared only while the file is read. Everything runs on the GUI thread; there is no
// lock.
//
// Colours are RGBA from 0 to 1; sizes and widths are OpenGL point sizes and line widths in pixels
// unless said otherwise.
class ColorAndStyle
{
public:
    // How a key is written in the file (attributes of the key's element) and stored.
    enum class Kind
    {
        Colour,      // "R", "G", "B", "A": whole numbers 0 to 255, each stored divided by 255
        RealColour,  // "R", "G", "B", "A": reals stored as written
        Real,        // "Value": a real
        Percentage,  // "Value": a whole number, stored times 0.01
        WholeNumber, // "Value": a whole number
        Flag,        // "Value": a whole number, true unless 0
        Size,        // "Width", "Height": whole numbers stored as floats
    };
    struct Key
    {
        const char* name;
        Kind kind;
        std::variant<vec4*, float*, std::int32_t*, bool*, vec2*> value;
    };

    // Larger files are refused unread: the real file is a few kilobytes.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    // Puts every value back to its built-in default. The program's one store is made during static
    // initialisation; the values are already at their defaults then.
    ColorAndStyle();
    virtual ~ColorAndStyle();

    // Reads the appearance file: each element directly below the root whose name is a key, exactly
    // and case-sensitively, sets that key from its attributes; a key given twice keeps its last
    // occurrence; anything else is skipped. Only the keys present change. An attribute that is
    // missing or does not convert (not a whole number where one is asked for, not a finite real)
    // counts as 0; nothing is clamped. False, with no value changed, for an empty path, a file that
    // cannot be opened, one larger than kMaxFileSize or one that is not well-formed XML; the reason
    // is kept for GetLoadError and logged.
    static bool LoadFromFile(const QString& path);
    // Why the last LoadFromFile failed, with the line and column of an XML error; empty after a
    // successful load.
    static QString GetLoadError() { return loadError; }

    // Every key, in the order of the declarations below.
    static std::span<const Key> GetKeys();
    // The key of that name, or none. For code that still asks for values by name.
    static const Key* FindKey(QStringView name);
    // The colour (or real colour) of that name; false, with colour untouched, for any other name.
    static bool FindColor(QStringView name, vec4& colour);

    // Selection states, used in both windows.
    static inline vec4 SelectingColor = detail_color_and_style::Rgba255(69, 187, 255, 255);
    static inline vec4 SelectedColor = detail_color_and_style::Rgba255(255, 255, 0, 255);
    static inline vec4 SymmetricSelectedColor = detail_color_and_style::Rgba255(88, 234, 247, 255);
    static inline vec4 RubberBandColor = detail_color_and_style::Rgba255(53, 190, 78, 255);
    // The 2D pattern window.
    static inline vec4 PatternEditorColor = detail_color_and_style::Rgba255(199, 199, 199, 255);
    static inline vec4 PatternColor = detail_color_and_style::Rgba255(51, 51, 51, 255);
    static inline vec4 InternalShapeColor = detail_color_and_style::Rgba255(140.25, 51, 51, 255);
    static inline vec4 DartColor = detail_color_and_style::Rgba255(51, 51, 140.25, 255);
    static inline float m_Ghost2DLineWidth = 1.0f;
    static inline vec4 BaseLineColor = detail_color_and_style::Rgba255(127, 117, 188, 255);
    static inline vec4 ChalkShapeColor = detail_color_and_style::Rgba255(127, 117, 188, 255);
    static inline vec4 CurveOutlineColor = detail_color_and_style::Rgba255(202, 69, 3, 255);
    static inline vec4 GuideColor = detail_color_and_style::Rgba255(149, 97, 177, 255);
    static inline vec4 AddPointColor = detail_color_and_style::Rgba255(94, 17, 189, 255);
    static inline vec4 PrintTextureColor = detail_color_and_style::Rgba255(79.05, 150.45, 112.2, 255);
    static inline vec4 PinColor = detail_color_and_style::Rgba255(218, 88, 90, 255);
    static inline vec4 PatternSyncColor = detail_color_and_style::Rgba255(0, 0, 76.5, 51);
    static inline vec4 PatternNonSyncColor = detail_color_and_style::Rgba255(76.5, 0, 0, 51);
    static inline vec4 PatternLockColor = detail_color_and_style::Rgba255(153, 153, 153, 147.9);
    static inline vec4 OneToNColor = detail_color_and_style::Rgba255(185, 255, 0, 255);
    static inline vec4 WarningColor = detail_color_and_style::Rgba255(255, 0, 0, 255);
    static inline vec4 SelectedSketchLineColor = detail_color_and_style::Rgba255(0, 255, 0, 255);
    static inline vec4 SelectedSketchPointColor = detail_color_and_style::Rgba255(0, 240, 255, 255);
    static inline vec4 SelectingSketchLineColor = detail_color_and_style::Rgba255(0, 255, 0, 255);
    static inline vec4 SelectingSketchPointColor = detail_color_and_style::Rgba255(0, 240, 255, 255);
    static inline vec4 SketchCommentColor = detail_color_and_style::Rgba255(165, 165, 165, 255);
    static inline vec4 UVGuideColor = detail_color_and_style::Rgba255(100, 255, 255, 255);
    static inline float UVGuideLineWidth = 2.0f;
    static inline float PixelSizeForSeamLineSnapping = 10.0f;
    static inline float TraceThreshold = 0.5f;
    static inline std::int32_t VL_SMART_PANNING_SPEED = 100;
    // Band lines in the 2D window by state; the band drawing keeps its own alpha.
    static inline vec4 SEAMLINE_NORMAL_COLOR = detail_color_and_style::Rgba255(255, 0, 0, 255);
    static inline vec4 SEAMLINE_HIGHLIGHTED_COLOR = detail_color_and_style::Rgba255(225, 0, 127, 255);
    static inline vec4 SEAMLINE_SELECTED_COLOR = detail_color_and_style::Rgba255(0, 255, 120.105, 255);
    static inline vec4 HEM_NORMAL_COLOR = detail_color_and_style::Rgba255(195, 40, 40, 255);
    static inline vec4 HEM_HIGHLIGHTED_COLOR = detail_color_and_style::Rgba255(225, 0, 127, 255);
    static inline vec4 HEM_SELECTED_COLOR = detail_color_and_style::Rgba255(235, 50, 30, 255);
    static inline vec4 DECORSTITCH_NORMAL_COLOR = detail_color_and_style::Rgba255(215, 105, 45, 255);
    static inline vec4 DECORSTITCH_HIGHLIGHTED_COLOR = detail_color_and_style::Rgba255(225, 0, 127, 255);
    static inline vec4 DECORSTITCH_SELECTED_COLOR = detail_color_and_style::Rgba255(240, 115, 45, 255);
    static inline vec4 SEAMLINE_STITCH_NORMAL_COLOR = detail_color_and_style::Rgba255(255, 0, 0, 255);
    static inline vec4 SEAMLINE_STITCH_HIGHLIGHTED_COLOR = detail_color_and_style::Rgba255(255, 0, 0, 255);
    static inline vec4 SEAMLINE_STITCH_SELECTED_COLOR = detail_color_and_style::Rgba255(0, 255, 120.105, 255);
    static inline vec4 SEAMALLOWANCE_NORMAL_COLOR = detail_color_and_style::Rgba255(185, 185, 85, 255);
    static inline vec4 SEAMALLOWANCE_HIGHLIGHTED_COLOR = detail_color_and_style::Rgba255(135, 135, 35, 255);
    static inline vec4 SEAMALLOWANCE_SELECTED_COLOR = detail_color_and_style::Rgba255(135, 135, 35, 255);
    static inline vec4 DEACTIVATED_COLOR = detail_color_and_style::Rgba255(255, 255, 255, 255);
    // Buttons and buttonholes in the 2D window; lengths in pattern units.
    static inline vec4 ButtonHeadTopmostCrossColor = detail_color_and_style::Rgba255(135, 135, 135, 255);
    static inline vec4 ButtonHeadTopmostCircleColor = detail_color_and_style::Rgba255(135, 135, 135, 255);
    static inline vec4 ButtonHeadSubsequentCrossColor = detail_color_and_style::Rgba255(195, 195, 195, 255);
    static inline vec4 ButtonHoleTopmostColor = detail_color_and_style::Rgba255(135, 135, 135, 255);
    static inline vec4 ButtonHoleSubsequentColor = detail_color_and_style::Rgba255(195, 195, 195, 255);
    static inline vec4 ButtonHoleLockPositionColor = detail_color_and_style::Rgba255(0, 255, 0, 255);
    static inline float ButtonHeadCrossLineLength = 5.0f;
    static inline float ButtonHeadCrossLineWidth = 2.0f;
    static inline float ButtonHeadCircleLineWidth = 2.0f;
    static inline float ButtonHoleLineWidth = 2.0f;
    static inline float ButtonHoleSubsequentLineLength = 5.0f;
    static inline float ButtonHoleLockPositionPointSize = 5.0f;
    static inline vec4 ButtonHeadCursorCrossColor = detail_color_and_style::Rgba255(35, 215, 220, 255);
    static inline float ButtonHeadCursorLineLength = 10.0f;
    static inline float ButtonHeadCursorLineWidth = 2.0f;
    // Placement on fabric.
    static inline vec4 PrintLayoutGrainLineColor = detail_color_and_style::Rgba255(116, 116, 116, 255);
    static inline vec4 PrintLayoutBoundaryAreaColor = detail_color_and_style::Rgba255(0, 255, 246, 255);
    static inline vec4 PrintLayoutGridColor = detail_color_and_style::Rgba255(255, 255, 255, 255);
    static inline float PrintLayoutInsideAlpha = 0.5f;
    static inline float PrintLayoutOutsideAlpha = 0.25f;
    // The 3D window.
    static inline vec4 AttachedPinColor = detail_color_and_style::Rgba255(127.5, 0, 0, 255);
    static inline vec4 LayerColor = detail_color_and_style::Rgba255(88, 88, 255, 255);
    static inline vec4 SelectedLayerColor = detail_color_and_style::Rgba255(127.5, 255, 88, 255);
    static inline vec4 SelectedOverlayColor = detail_color_and_style::Rgba255(255, 255, 0, 51);
    static inline vec4 SelectingOverlayColor = detail_color_and_style::Rgba255(46, 170, 241, 51);
    static inline vec4 InternalLineColor3D = detail_color_and_style::Rgba255(155, 155, 155, 255);
    static inline float InternalLineWidth3D = 4.0f;
    static inline float SeamLinePairWidth3D = 2.0f;
    static inline vec4 AVATAR_SELECTED_AMBIENT = detail_color_and_style::Rgba255(255, 255, 0, 50);
    static inline vec4 AVATAR_SELECTED_DIFFUSE = detail_color_and_style::Rgba255(255, 255, 255, 255);
    static inline float FieldOfView = 40.0f;
    static inline float VelocityThresholdForStopSimulationWhenViewControl = 150.0f;
    static inline float FPSThresholdForStopSimulationWhenViewControl = 3.0f;
    // Tacks and the tools that make them.
    static inline vec4 TackLineColor = detail_color_and_style::Rgba255(104, 79, 255, 255);
    static inline vec4 TackPointColor = detail_color_and_style::Rgba255(104, 79, 255, 255);
    static inline vec4 TackOnAvatarLineColor = detail_color_and_style::Rgba255(0, 32, 96, 255);
    static inline vec4 TackOnAvatarClothPointColor = detail_color_and_style::Rgba255(0, 32, 96, 255);
    static inline vec4 TackOnAvatarAvatarPointColor = detail_color_and_style::Rgba255(0, 32, 96, 255);
    static inline vec4 TackLineStippleColor = detail_color_and_style::Rgba255(255, 255, 255, 255);
    static inline float TackPointSize = 2.0f;
    static inline float TackLineWidth = 1.0f;
    static inline float TackLineWidthSelected = 2.0f;
    // Attaching pattern lines to avatar tapes.
    static inline vec4 AttachToAvatarTapeDefaultLineColor = detail_color_and_style::Rgba255(155, 155, 155, 255);
    static inline float AttachToAvatarTapeDefaultLineWidth = 2.0f;
    static inline vec4 AttachToAvatarTapeClothColor = detail_color_and_style::Rgba255(45, 155, 255, 255);
    static inline float AttachToAvatarTapeClothLineWidth = 4.0f;
    static inline vec4 AttachToAvatarTapeAvatarColor = detail_color_and_style::Rgba255(45, 155, 5, 255);
    static inline float AttachToAvatarTapeAvatarLineWidth = 4.0f;
    // The 3D piping tools; sizes and widths are reals.
    static inline vec4 PipingUIBasicPointColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline vec4 PipingUIBasicLineColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline float PipingUIBasicPointSize = 4.0f;
    static inline float PipingUIBasicLineWidth = 1.0f;
    static inline vec4 PipingUISelectingPointColor = detail_color_and_style::Rgba255(57.12, 205.02, 106.08, 255);
    static inline vec4 PipingUISelectingLineColor = detail_color_and_style::Rgba255(57.12, 205.02, 106.08, 255);
    static inline float PipingUISelectingPointSize = 4.0f;
    static inline float PipingUISelectingLineWidth = 2.0f;
    static inline vec4 PipingUICreatingPointColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline vec4 PipingUICreatingLineColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline float PipingUICreatingPointSize = 10.0f;
    static inline float PipingUICreatingLineWidth = 3.0f;
    static inline vec4 PipingUICreatingDisabledPointColor = detail_color_and_style::Rgba255(204, 0, 0, 255);
    static inline float PipingUICreatingDisabledPointSize = 10.0f;
    static inline vec4 PipingUIMouseOverPointColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline vec4 PipingUIMouseOverLineColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline float PipingUIMouseOverPointSize = 8.0f;
    static inline float PipingUIMouseOverLineWidth = 2.0f;
    static inline vec4 PipingUIModifyingPointColor = detail_color_and_style::Rgba255(57.12, 205.02, 106.08, 255);
    static inline vec4 PipingUIModifyingLineColor = detail_color_and_style::Rgba255(45.9, 170.085, 240.975, 255);
    static inline float PipingUIModifyingPointSize = 10.0f;
    static inline float PipingUIModifyingLineWidth = 3.0f;
    static inline float HiddenPipingAlphaOnPipingMode = 0.5f;
    static inline float PipingAlphaOnPipingMode = 1.0f;
    static inline bool PipingUITransparent = true;
    // Output and dialogs.
    static inline vec2 ColorwaySnapShotSize{300.f, 400.f};
    static inline vec4 VL_LIGHT_SHADOW_COLOR{0.f, 0.f, 0.f, 0.f};

private:
    static inline QString loadError;
};

} // namespace Velira
