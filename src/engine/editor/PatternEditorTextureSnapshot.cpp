// The texture-snapshot tool of the 2D window: pieces show the webcam's live picture on their
// fabric, and a second press keeps the picture as the fabric's texture.
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QCoreApplication>

namespace Velira {

void PatternEditor::TextureSnapshotPress(Pattern* picked, int& cursor)
{
    Fabric* fabric = picked != nullptr ? picked->GetFabric() : nullptr;
    if (fabric == nullptr)
        return;
    std::vector<Pattern*> pieces;
    for (Pattern* pattern : patterns)
        if (pattern != nullptr && pattern->GetFabric() == fabric)
            pieces.push_back(pattern);
    if (!picked->m_ShowsLiveImage) {
        for (Pattern* pattern : pieces)
            pattern->m_ShowsLiveImage = true;
        UpdateLiveImageFlags();
        return;
    }
    if (fabric->ApplyCameraSnapshot(Library::GetWebCamImage()).isEmpty())
        ShowMessage(QCoreApplication::translate("PatternEditor", "The camera picture could not be saved."));
    for (Pattern* pattern : pieces) {
        pattern->m_ShowsLiveImage = false;
        pattern->Deselect();
    }
    UpdateLiveImageFlags();
    cursor = 0;
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshFabricList();
}

int PatternEditor::TextureSnapshotCursor(const Shape2D* shape)
{
    const auto* piece = dynamic_cast<const Pattern*>(shape);
    return piece != nullptr && piece->m_ShowsLiveImage ? 111 : 110;
}

void PatternEditor::UpdateLiveImageFlags()
{
    for (Fabric* fabric : Library::Fabrics())
        if (fabric != nullptr)
            fabric->liveTexture = false;
    const auto mark = [](const std::vector<Pattern*>& pieces) {
        for (Pattern* pattern : pieces)
            if (pattern != nullptr && pattern->m_ShowsLiveImage && pattern->GetFabric() != nullptr)
                pattern->GetFabric()->liveTexture = true;
    };
    mark(patterns);
    if (const ClothController* cloth = Library::GetClothController())
        mark(cloth->patterns);
}

void PatternEditor::ResetLiveImages()
{
    for (Pattern* pattern : patterns)
        if (pattern != nullptr)
            pattern->m_ShowsLiveImage = false;
    if (const ClothController* cloth = Library::GetClothController())
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr)
                pattern->m_ShowsLiveImage = false;
    UpdateLiveImageFlags();
}

} // namespace Velira
