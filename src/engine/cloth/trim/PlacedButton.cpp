#include <GL/glew.h>

#include "engine/cloth/trim/PlacedButton.h"

#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/Services.h"
#include "engine/scene/shape/IndexedMesh.h"

#include <memory>

namespace Velira {

void PlacedButton::DrawWithMesh(IndexedMesh* mesh)
{
    if (mesh == nullptr || !AreShown() || !IsPlacementValid() || mesh->positionIndices == nullptr)
        return;
    // On the cloth a button goes out of sight with itself or with the piece it is sewn onto.
    const Pattern* host = GetPlacementPattern(0);
    if (clothController != nullptr && (!ShownIn3D || (host != nullptr && !host->ShownIn3D)))
        return;
    // A buttonhole that lost its lock points no longer holds the button, which then hangs where it
    // was left, tied to nothing: it is not shown until the buttonhole finds them again.
    if (const ButtonHole* hole = FindFastenedButtonHole(); hole != nullptr && !hole->IsPlacementValid())
        return;
    glPushMatrix();
    glMultMatrixf(PlacementMatrix.m);
    mesh->DrawElements(mesh->kind, 0, static_cast<int>(mesh->indexCount), mesh->positionIndices);
    glPopMatrix();
}

Pattern* TrimPatternItems::CreateButtonHead()
{
    return new PlacedButton;
}

FabricShape2D* TrimPatternItems::CopyGraphic(const FabricShape2D& source, Pattern& owner)
{
    if (auto* hole = dynamic_cast<ButtonHole*>(const_cast<FabricShape2D*>(&source)))
        return new ButtonHole(*hole, owner);
    return PatternGraphicItems::CopyGraphic(source, owner);
}

void TrimPatternItems::WriteGraphic(FILE* stream, const FabricShape2D& graphic)
{
    if (auto* hole = dynamic_cast<ButtonHole*>(const_cast<FabricShape2D*>(&graphic))) {
        hole->WriteButtonHole(stream);
        return;
    }
    PatternGraphicItems::WriteGraphic(stream, graphic);
}

FabricShape2D* TrimPatternItems::ReadGraphic(FILE* stream, unsigned int fileVersion, bool buttonHole, Pattern& pattern,
                                             const GraphicRecordBases& bases)
{
    if (!buttonHole)
        return PatternGraphicItems::ReadGraphic(stream, fileVersion, buttonHole, pattern, bases);
    auto hole = std::make_unique<ButtonHole>();
    if (!hole->ReadButtonHole(stream, fileVersion, pattern, bases)) {
        hole->SetStyle(nullptr);
        return nullptr;
    }
    return hole.release();
}

bool TrimPatternItems::ResolveButtonHole(FabricShape2D& buttonHole, unsigned int fileVersion,
                                         const std::vector<Pattern*>& pieces, qint32 firstIndex)
{
    auto* hole = dynamic_cast<ButtonHole*>(&buttonHole);
    return hole == nullptr || hole->ResolveAfterLoad(fileVersion, pieces, firstIndex);
}

TrimPatternItems* TrimPatternItems::Current()
{
    return dynamic_cast<TrimPatternItems*>(Services::Get<IPatternItems>());
}

} // namespace Velira
