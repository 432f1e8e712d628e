#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class FTFont;

namespace Velira {

// Short texts drawn into the OpenGL frame with a bitmap font: overlay texts of the 3D window,
// measure, tape, percentage, pattern and comment labels. The colour is the current OpenGL colour;
// the text starts at the raster position given, in the current matrices. Five program-wide
// instances exist, one per point size; they get their font when the program's OpenGL resources are
// made (InitializeProgramTexts).
class Text
{
public:
    // The program-wide instances.
    enum class Size
    {
        Point10, // the 3D overlay texts
        Point12, // wide-character 3D labels
        Point15, // wide-character 2D labels
        Point20,
        Point30,
    };

    Text();
    virtual ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Opens the first of the program's font candidates that opens without error: "nanumgothic.ttf"
    // in the working folder, then the system's Korean Gothic font, then DejaVu Sans. The name is not
    // used. When none opens, the font stays in its error state and draws nothing.
    void Initialize(const char* name, int pointSize);
    // The same over the given candidates, in order. Each failed font is deleted before the next is
    // tried; the last failure stays in place. The face size is set to pointSize at 72 dpi ("Failed to
    // set size" on the error stream when that fails, leaving the font's default size) and the
    // character map to Unicode.
    void InitializeFrom(const std::vector<QString>& candidates, int pointSize);
    // The program's candidates, in the order they are tried.
    static std::vector<QString> FontCandidates();

    // The font's error state (0 when it can draw); not 0 before Initialize. Callers skip drawing
    // when it is not 0.
    int HasError() const;
    // The candidate the font was opened from; empty when none opened.
    const QString& GetFontPath() const { return fontPath; }

    // Draws 8-bit (UTF-8) text at a 2D or 3D raster position. The enable bits and the model-view
    // matrix are kept; 2D texturing is off while the text is drawn. Nothing without a usable font.
    void Draw2D(const vec2& position, const char* text) const;
    void Draw3D(const vec3& position, const char* text) const;
    void DrawWide2D(const vec2& position, const QString& text) const;
    void DrawWide3D(const vec3& position, const QString& text) const;

    static Text& Get(Size size);
    // Gives the five program-wide instances their fonts: 10, 12, 15, 20 and 30 points.
    static void InitializeProgramTexts();

private:
    std::unique_ptr<FTFont> font;
    QString fontPath;
};

// Wide-character labels in 2D with the 15-point text; nothing when the font reports an error.
void DrawWideText2D(const vec2& position, const QString& text);

} // namespace Velira
