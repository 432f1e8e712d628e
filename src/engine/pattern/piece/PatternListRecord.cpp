#include "engine/core/FabricLibrary.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <memory>
#include <utility>

namespace Velira {

namespace detail_pattern_list_record {

using BinaryRecord::Fits;
using BinaryRecord::Read;

// The piece kinds of the pattern block.
enum PieceKind : qint32
{
    PlainPiece = 0,
    CurvedPiece = 1,
    PipingPiece = 2,
    ButtonHeadPiece = 3,
};

PieceKind KindOf(const Pattern& piece)
{
    if (piece.IsButtonHead())
        return ButtonHeadPiece;
    if (dynamic_cast<const CurvedPattern*>(&piece) != nullptr)
        return CurvedPiece;
    if (dynamic_cast<const PipingPattern*>(&piece) != nullptr)
        return PipingPiece;
    return PlainPiece;
}

// A new piece of the kind, to read its record into; none for a kind the block cannot hold or a
// button head that cannot be made here.
std::unique_ptr<Pattern> MakePiece(qint32 kind)
{
    switch (kind) {
    case PlainPiece:
        return std::make_unique<Pattern>();
    case CurvedPiece:
        return std::make_unique<CurvedPattern>();
    case PipingPiece:
        return std::make_unique<PipingPattern>();
    case ButtonHeadPiece: {
        IPatternItems* items = Services::Get<IPatternItems>();
        return std::unique_ptr<Pattern>(items != nullptr ? items->CreateButtonHead() : nullptr);
    }
    default:
        return nullptr;
    }
}

// The fabric of a piece of a file before version 202, which kept a fabric in every piece: named as
// a new fabric of the library and set on the piece; the record fills its values. None without a
// library to settle it in later.
Fabric* GiveNewFabric(Pattern& piece)
{
    IPatternLibrary* library = Services::Get<IPatternLibrary>();
    if (library == nullptr)
        return nullptr;
    auto* fabric = new Fabric;
    fabric->name = library->MakeNewFabricName();
    piece.SetFabric(fabric);
    return fabric;
}

// The redundant-fabric rule of old files: with answer 0 the piece takes the first equal fabric of
// the garment and its own is deleted; otherwise its own joins the garment and the library.
void SettleFabric(Pattern& piece, Fabric* own, FabricLibrary* fabrics, int answer)
{
    if (answer == 0 && fabrics != nullptr) {
        const auto equal = std::find_if(fabrics->begin(), fabrics->end(), [own](const Fabric* fabric) {
            return fabric != nullptr && fabric->IsEqual(*own);
        });
        if (equal != fabrics->end()) {
            piece.SetFabric(*equal);
            delete own;
            return;
        }
    }
    if (fabrics != nullptr)
        fabrics->push_back(own);
    Services::Get<IPatternLibrary>()->AddFabric(own);
}

void ReportProgress(int percent)
{
    VLProgressManager::SetProgress(QCoreApplication::translate("PatternList", "Loading Patterns.."), percent);
}

} // namespace detail_pattern_list_record

void PatternList::Write(FILE* stream)
{
    using BinaryRecord::Write;
    using namespace detail_pattern_list_record;
    Write(stream, currentSizeIndex);
    Write(stream, static_cast<quint32>(sizeNames.size()));
    for (const QString& sizeName : sizeNames)
        WriteString(stream, sizeName);
    Write(stream, static_cast<quint32>(size()));
    for (Pattern* piece : *this) {
        Write(stream, static_cast<qint32>(KindOf(*piece)));
        piece->Write(stream);
    }
    UpdatePatternIndices();
    for (const Pattern* piece : *this) {
        const auto* twin = dynamic_cast<const Pattern*>(piece->GetTwin());
        const auto at = twin != nullptr ? std::find(begin(), end(), twin) : end();
        Write(stream, at != end() ? static_cast<qint32>(at - begin()) : qint32(-1));
    }
}

bool PatternList::Read(FILE* stream, unsigned int fileVersion, Transformer* editorNode, const QString& filePath,
                       qint32 startPosition, bool merge, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
                       int buttonHoleStyleBase, bool ask)
{
    using namespace detail_pattern_list_record;
    // Block-scope declarations, so that the field readers hide this member's own name.
    using BinaryRecord::Read;
    const unsigned int v = fileVersion;
    const std::size_t before = size();
    const QStringList namesBefore = sizeNames;
    const qint32 sizeIndexBefore = currentSizeIndex;

    int redundantFabricAnswer = 0;
    if (v < 202 && ask) {
        const int answer =
            ShowMessageBox(QCoreApplication::translate("PatternList", "Do you want to remove redundant Fabrics?"),
                           MessageBoxType::YesNo);
        redundantFabricAnswer = answer == MessageBoxResult::Yes ? 0 : 1;
    }

    // A piece being read and its fabric of an old file, until it is listed or settled.
    std::unique_ptr<Pattern> reading;
    Fabric* unsettled = nullptr;
    const auto readPiece = [&](Pattern& piece) {
        return piece.Read(stream, v, filePath, startPosition, 0, fabrics, fabricBase, buttonStyleBase,
                          buttonHoleStyleBase, redundantFabricAnswer, merge);
    };
    const auto readBlock = [&]() {
        if (v <= 49) {
            int count = -1;
            if (std::fscanf(stream, "PatternCount: %d\n", &count) != 1 || count < 0 ||
                !Fits(stream, static_cast<quint64>(count), 1))
                return false;
            for (int i = 0; i < count; ++i) {
                int number = 0;
                if (std::fscanf(stream, "Pattern[%d]\n", &number) != 1)
                    return false;
                reading = std::make_unique<Pattern>();
                unsettled = GiveNewFabric(*reading);
                if (unsettled == nullptr || !readPiece(*reading))
                    return false;
                SettleFabric(*reading, std::exchange(unsettled, nullptr), fabrics, redundantFabricAnswer);
                AddPattern(reading.release(), editorNode);
            }
            return true;
        }
        if (v >= 91) {
            quint32 names = 0;
            if (!Read(stream, currentSizeIndex) || !Read(stream, names) || !Fits(stream, names, 4))
                return false;
            sizeNames.clear();
            for (quint32 i = 0; i < names; ++i) {
                QString sizeName;
                if (!ReadString(stream, sizeName))
                    return false;
                sizeNames.push_back(sizeName);
            }
        }
        quint32 count = 0;
        if (!Read(stream, count) || !Fits(stream, count, 1))
            return false;
        ReportProgress(1);
        for (quint32 i = 0; i < count; ++i) {
            ReportProgress(static_cast<int>(std::min<quint64>(100, 100ULL * i / count)));
            qint32 kind = PlainPiece;
            if (v >= 221 && !Read(stream, kind))
                return false;
            std::unique_ptr<Pattern> piece = MakePiece(kind);
            if (piece == nullptr)
                return false;
            if (v < 202 && (unsettled = GiveNewFabric(*piece)) == nullptr)
                return false;
            // Listed before its record is read, as the graphics it holds may refer to it.
            Pattern* listed = piece.release();
            AddPattern(listed, editorNode);
            if (!readPiece(*listed))
                return false;
            if (v < 202)
                SettleFabric(*listed, std::exchange(unsettled, nullptr), fabrics, redundantFabricAnswer);
        }
        ReportProgress(100);
        if (v < 238)
            return true;
        const std::size_t first = merge ? static_cast<std::size_t>(std::max(startPosition, 0)) : 0;
        for (std::size_t i = first; i < size(); ++i) {
            qint32 twin = -1;
            if (!Read(stream, twin))
                return false;
            if (twin < 0)
                continue;
            const qint64 at = static_cast<qint64>(twin) + (merge ? startPosition : 0);
            // A twin outside the list, or a piece its own twin, is a damaged block.
            if (at >= static_cast<qint64>(size()) || static_cast<std::size_t>(at) == i || (*this)[i] == nullptr ||
                (*this)[static_cast<std::size_t>(at)] == nullptr)
                return false;
            Pattern* piece = (*this)[i];
            Pattern* other = (*this)[static_cast<std::size_t>(at)];
            // So is a piece named as the twin of a third: the pair the writer wrote names each other,
            // and a third link would leave a twin pointing at a piece that no longer points back.
            const auto freeFor = [](const Pattern* p, const Pattern* partner) {
                return p->GetTwin() == nullptr || p->GetTwin() == partner;
            };
            if (!freeFor(piece, other) || !freeFor(other, piece))
                return false;
            piece->SetTwin(other);
        }
        return true;
    };
    // Button heads take their places once every piece is listed; one whose records name no piece
    // of the garment makes the block damaged, and one left without records leaves the garment.
    const auto placeButtons = [&]() {
        for (std::size_t i = before; i < size(); ++i) {
            Pattern* piece = (*this)[i];
            if (piece != nullptr && piece->IsButtonHead() && !piece->ResolveAfterLoad(v, *this, startPosition))
                return false;
        }
        if (IPatternItems* items = Services::Get<IPatternItems>()) {
            for (std::size_t i = before; i < size(); ++i) {
                Pattern* piece = (*this)[i];
                if (piece == nullptr)
                    continue;
                for (FabricShape2D* graphic : piece->PrintTextures) {
                    if (graphic != nullptr && graphic->StaysAboveGraphics() &&
                        !items->ResolveButtonHole(*graphic, v, *this, startPosition))
                        return false;
                }
            }
        }
        IPatternLibrary* library = Services::Get<IPatternLibrary>();
        for (std::size_t i = size(); i > before; --i) {
            Pattern* piece = (*this)[i - 1];
            if (piece == nullptr || !piece->IsButtonHead() || piece->GetButtonHostPattern() != nullptr)
                continue;
            erase(begin() + static_cast<std::ptrdiff_t>(i - 1));
            piece->DetachFromParent();
            if (library != nullptr)
                library->RemoveFabricShape(piece);
            piece->MinusRefer();
            delete piece;
        }
        return true;
    };
    if (readBlock() && placeButtons()) {
        // Files up to version 57 kept the texture origin relative to the bounds and the grain angle
        // in the 2D window's frame, for pieces and graphics with a base texture; the texture
        // coordinates their records gave follow the converted frame.
        if (v <= 57) {
            for (std::size_t i = before; i < size(); ++i) {
                Pattern* piece = (*this)[i];
                if (piece == nullptr)
                    continue;
                std::vector<FabricShape2D*> shapes{piece};
                shapes.insert(shapes.end(), piece->PrintTextures.begin(), piece->PrintTextures.end());
                for (FabricShape2D* shape : shapes) {
                    if (shape == nullptr)
                        continue;
                    shape->ConvertLegacyTextureOrigin();
                    shape->ConvertLegacyGrainAngle();
                    int face = 0;
                    shape->UpdateTextureCoordinates(face);
                }
            }
        }
        return true;
    }

    // A damaged block leaves no piece of it behind.
    reading.reset();
    IPatternLibrary* library = Services::Get<IPatternLibrary>();
    while (size() > before) {
        Pattern* piece = back();
        pop_back();
        if (piece == nullptr)
            continue;
        piece->DetachFromParent();
        if (library != nullptr)
            library->RemoveFabricShape(piece);
        piece->MinusRefer();
        delete piece;
    }
    delete unsettled;
    sizeNames = namesBefore;
    currentSizeIndex = sizeIndexBefore;
    return false;
}

} // namespace Velira
