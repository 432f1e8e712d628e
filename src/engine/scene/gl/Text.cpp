#include "engine/scene/gl/Text.h"

#include <GL/glew.h>

#include <FTGL/ftgl.h>

#include <array>
#include <cstdio>
#include <string>

namespace Velira {

namespace detail_text {

// Renders with the matrix and enable bits kept and 2D texturing off; the string is drawn whole at
// the raster position, at the font's origin with no extra spacing. A font that failed to open has no
// glyphs to draw with (FTGL crashes on it), so nothing is drawn then, whoever calls.
template <typename Character, typename SetRasterPosition>
void Render(FTFont* font, const Character* text, SetRasterPosition&& setRasterPosition)
{
    if (font == nullptr || font->Error() != 0 || text == nullptr)
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    setRasterPosition();
    font->Render(text, -1, FTPoint(), FTPoint(), FTGL::RENDER_ALL);
    glPopMatrix();
    glPopAttrib();
}

// FTGL's error code when no font was ever made: FreeType's "cannot open resource".
constexpr int kNoFont = 1;

} // namespace detail_text

Text::Text() = default;
Text::~Text() = default;

std::vector<QString> Text::FontCandidates()
{
    return {
        QStringLiteral("nanumgothic.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/nanum/NanumGothic.ttf"),
        QStringLiteral("/usr/local/share/fonts/NanumGothic.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        QStringLiteral("/usr/local/share/fonts/DejaVuSans.ttf"),
    };
}

void Text::Initialize(const char* /*name*/, int pointSize)
{
    InitializeFrom(FontCandidates(), pointSize);
}

void Text::InitializeFrom(const std::vector<QString>& candidates, int pointSize)
{
    fontPath.clear();
    for (const QString& candidate : candidates) {
        font.reset();
        font = std::make_unique<FTBitmapFont>(candidate.toLocal8Bit().constData());
        if (font->Error() == 0) {
            fontPath = candidate;
            break;
        }
    }
    if (!font || font->Error() != 0)
        return;
    if (!font->FaceSize(static_cast<unsigned int>(pointSize), 72))
        std::fputs("Failed to set size\n", stderr);
    font->CharMap(ft_encoding_unicode);
}

int Text::HasError() const
{
    return font ? static_cast<int>(font->Error()) : detail_text::kNoFont;
}

void Text::Draw2D(const vec2& position, const char* text) const
{
    const float at[2] = {position.x, position.y};
    detail_text::Render(font.get(), text, [&at] { glRasterPos2fv(at); });
}

void Text::Draw3D(const vec3& position, const char* text) const
{
    const float at[3] = {position.x, position.y, position.z};
    detail_text::Render(font.get(), text, [&at] { glRasterPos3fv(at); });
}

void Text::DrawWide2D(const vec2& position, const QString& text) const
{
    const std::wstring wide = text.toStdWString();
    const float at[2] = {position.x, position.y};
    detail_text::Render(font.get(), wide.c_str(), [&at] { glRasterPos2fv(at); });
}

void Text::DrawWide3D(const vec3& position, const QString& text) const
{
    const std::wstring wide = text.toStdWString();
    const float at[3] = {position.x, position.y, position.z};
    detail_text::Render(font.get(), wide.c_str(), [&at] { glRasterPos3fv(at); });
}

Text& Text::Get(Size size)
{
    static std::array<Text, 5> texts;
    return texts[static_cast<std::size_t>(size)];
}

void Text::InitializeProgramTexts()
{
    const std::pair<Size, int> sizes[] = {
        {Size::Point10, 10}, {Size::Point12, 12}, {Size::Point15, 15}, {Size::Point20, 20}, {Size::Point30, 30}};
    for (const auto& [size, points] : sizes)
        Get(size).Initialize("", points);
}

void DrawWideText2D(const vec2& position, const QString& text)
{
    Text::Get(Text::Size::Point15).DrawWide2D(position, text);
}

} // namespace Velira
