// The fabric block of the garment stream: the library writes the fabrics its patterns use and reads
// them back into its fabric list.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace Velira {

FabricLibrary& Library::FabricsToSave()
{
    static FabricLibrary list;
    return list;
}

void Library::WriteGarmentFabrics(FILE* stream)
{
    FabricLibrary& fabricsToSave = FabricsToSave();
    fabricsToSave.clear();
    CollectFabricsToSave(fabricsToSave);
    BinaryRecord::Write(stream, static_cast<qint32>(fabricsToSave.size()));
    for (const Fabric* fabric : fabricsToSave)
        fabric->WriteBinary(stream);
}

bool Library::ReadGarmentFabrics(FILE* stream, const QString& garmentPath, unsigned int version,
                                 FabricLibrary& fabricsRead, int& firstIndex, bool merge)
{
    // Every record starts with at least a 4-byte count or value, so the count can be checked against
    // the rest of the stream before anything is read. All records are read before the library sees
    // any of them: a damaged block leaves the library as it was.
    qint32 count = 0;
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), 4))
        return false;
    GetState().readFabricBlockCount = count;
    // The textures are files beside the garment's stream (an opened garment file's lie in its
    // extraction folder): a stored path that no longer names a file is looked for there by name.
    const QString folder = QFileInfo(garmentPath).path() + QLatin1Char('/');
    std::vector<std::unique_ptr<Fabric>> records;
    for (qint32 i = 0; i < count; ++i) {
        auto fabric = std::make_unique<Fabric>();
        if (!fabric->ReadBinary(stream, folder, version))
            return false;
        records.push_back(std::move(fabric));
    }

    if (merge)
        firstIndex = int(fabrics.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!merge && i == 0) {
            // A garment saved with the default fabric first does not bring a second copy of it: an
            // equal one of the same name is left out, and one the user changed (a picture, other
            // values) gives the new scene's default fabric, which holds its name, what it held when
            // it was saved. A fabric of the user's own name is the user's even with the default
            // values: left out, its pieces came back on the default fabric and the name was lost.
            Fabric* first = fabrics.empty() ? nullptr : dynamic_cast<Fabric*>(fabrics.front());
            if (first != nullptr && first->GetName() == records[i]->GetName() && first->IsEqual(*records[i]))
                continue;
            if (first != nullptr && first->isDefaultFabric && first->GetName() == records[i]->GetName()) {
                first->CopyFrom(*records[i], 0);
                first->UpdateMaterialNames();
                // Its swatch is drawn again from what it now holds.
                first->UpdatePreview();
                continue;
            }
            firstIndex = int(fabrics.size());
        }
        Fabric* fabric = records[i].release();
        fabricsRead.push_back(fabric);
        AddFabric(fabric, false);
    }

    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (Services::Get<IPatternEditorLink>() != nullptr && mainFrame != nullptr && (version < 202 || version > 210))
        mainFrame->RefreshFabricList();
    return true;
}

void Library::DropFabricsNoPieceCarries(FabricLibrary& fabricsRead, bool merge)
{
    std::vector<Fabric*> candidates;
    if (merge) {
        candidates.assign(fabricsRead.begin(), fabricsRead.end());
    } else {
        for (Element* element : fabrics) {
            if (auto* fabric = dynamic_cast<Fabric*>(element))
                candidates.push_back(fabric);
        }
    }
    FabricLibrary::UpdateUsedFlags(candidates);
    std::vector<Fabric*> dropped;
    for (Fabric* fabric : candidates) {
        // A fabric held elsewhere would leave its holder pointing at nothing.
        if (fabric != nullptr && !fabric->IsUsed2() && fabric->referCount == 0)
            dropped.push_back(fabric);
    }
    if (dropped.empty())
        return;
    const auto isDropped = [&dropped](const Element* element) {
        return std::find(dropped.begin(), dropped.end(), element) != dropped.end();
    };
    std::erase_if(fabrics, isDropped);
    std::erase_if(fabricsRead, isDropped);
    // The shown list, the colorways' face sets and the current fabric let go of them as well.
    ForgetPurgedFabrics();
    for (Fabric* fabric : dropped)
        delete fabric;
}

void Library::CollectFabricsToSave(FabricLibrary& list)
{
    // The in-use flags follow the pieces: those of the pattern editor and of the cloth controller.
    // Without a pattern editor there are no pieces to follow and the flags stay as they are.
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>()) {
        for (Element* element : fabrics) {
            if (auto* fabric = dynamic_cast<Fabric*>(element))
                fabric->used = false;
        }
        const auto markPieces = [](const std::vector<Pattern*>& pieces) {
            // A piece made or read while the library had no fabric holds none.
            for (const Pattern* piece : pieces) {
                if (piece != nullptr && piece->fabric != nullptr)
                    piece->fabric->used = true;
            }
        };
        markPieces(editor->GetPatterns());
        if (const ClothController* cloth = GetClothController())
            markPieces(cloth->patterns);
    }
    for (Element* element : fabrics) {
        auto* fabric = dynamic_cast<Fabric*>(element);
        if (fabric != nullptr && fabric->visible && fabric->used)
            list.push_back(fabric);
    }
}

} // namespace Velira
