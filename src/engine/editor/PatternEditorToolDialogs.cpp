// What the number dialogs of the 2D tools ask of the editor: the rectangle they preview and the
// graphic they add.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"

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

void PatternEditor::AddGraphic(Shape2D* shape, const QString& imagePath, float width, float height, const vec2& centre,
                               bool useCentre)
{
    Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (pattern == nullptr || dynamic_cast<CurvedPattern*>(pattern) != nullptr)
        return;
    Texture* texture = Library::LoadTexture(imagePath, QString());
    if (texture == nullptr)
        return;
    const vec2 middle = useCentre ? centre : m_PressPoint;
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    auto* graphic = new PrintTexture(false);
    graphic->BuildOutline(
        {middle + vec2(-hw, -hh), middle + vec2(hw, -hh), middle + vec2(hw, hh), middle + vec2(-hw, hh)}, pattern,
        true);
    graphic->width = width;
    graphic->height = height;
    if (graphic->fabric != nullptr) {
        if (Material* front = graphic->fabric->GetMaterial(0))
            front->SetTexture(texture);
    }
    graphic->ResetTextureTransform(PrintTexture::kFrontFace, texture);
    AddPrintTextureWithUndo(pattern, graphic);
}

} // namespace Velira
