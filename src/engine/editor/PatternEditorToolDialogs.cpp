// What the number dialogs of the 2D tools ask of the editor: the rectangle they preview and the
// graphic they add.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"

#include <memory>
#include <vector>

namespace Velira {

void PatternEditor::PreviewRectangle(const vec2& centre, float width, float height)
{
    const double cx = centre.x;
    const double cy = centre.y;
    const double hw = static_cast<double>(width) / 2.0;
    const double hh = static_cast<double>(height) / 2.0;
    const auto corner = [](double x, double y) { return vec2{static_cast<float>(x), static_cast<float>(y)}; };
    m_InputPoints = {corner(cx - hw, cy - hh), corner(cx + hw, cy - hh), corner(cx + hw, cy + hh),
                     corner(cx - hw, cy + hh)};
    m_InputPointKinds.assign(4, 0);
}

void PatternEditor::PreviewDart(const vec2& centre, float halfWidth, float halfHeight)
{
    m_InputPoints = {{centre.x, centre.y + halfHeight},
                     {centre.x - halfWidth, centre.y},
                     {centre.x, centre.y - halfHeight},
                     {centre.x + halfWidth, centre.y}};
    m_InputPointKinds.assign(4, 0);
}

namespace detail_patterneditortooldialogs {

// A width x height graphic around centre on the pattern, not yet in its lists.
PrintTexture* NewGraphic(Pattern& pattern, const vec2& centre, float width, float height)
{
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    auto* graphic = new PrintTexture(false);
    graphic->BuildOutline(
        {centre + vec2(-hw, -hh), centre + vec2(hw, -hh), centre + vec2(hw, hh), centre + vec2(-hw, hh)}, &pattern,
        true);
    graphic->width = width;
    graphic->height = height;
    return graphic;
}

} // namespace detail_patterneditortooldialogs

void PatternEditor::PlaceGraphicOnPattern(Shape2D* shape, const QString& imagePath, float width, float height,
                                          const vec2& position, bool usePosition)
{
    using detail_patterneditortooldialogs::NewGraphic;
    Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (pattern == nullptr || pattern->IsCurved())
        return;
    const vec2 centre = usePosition ? position : m_LastPoint;
    {
        // The graphic must leave the pattern valid: tried on a copy first, whose check tells why not.
        Pattern trial(*pattern, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, false, true);
        PrintTexture* tried = NewGraphic(trial, centre, width, height);
        trial.PrintTextures.push_back(tried);
        trial.OwnedPrintTextures.push_back(tried);
        trial.AddChild(tried);
        if (!trial.ValidateOutline(true))
            return;
    }
    std::unique_ptr<PrintTexture> graphic(NewGraphic(*pattern, centre, width, height));
    Fabric* fabric = graphic->fabric;
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return;
    // The image goes into the graphic's front face of every colorway.
    std::vector<Material*> faces;
    const int colorways = IMaterialLibrary::Get().GetColorwayCount();
    for (int c = 0; c < colorways; ++c) {
        if (Material* face = fabric->GetFaceMaterial(c, 0))
            faces.push_back(face);
    }
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    // An image that cannot be read places nothing.
    if (faces.empty() || !Library::ChangeMaterialTexture(faces, {}, imagePath, false, oldTextures, newTextures, 0))
        return;
    Material* front = fabric->GetMaterial(0);
    Texture* texture = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    graphic->ResetTextureTransform(PrintTexture::kFrontFace, texture);
    AddPrintTextureWithUndo(pattern, graphic.release());
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshColorwayPanel();
}

} // namespace Velira
