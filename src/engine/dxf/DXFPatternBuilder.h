#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Velira {

class DXFBlock;
class DXFLoader;
class DXFPiece;
class Pattern;

// The pattern pieces of a DXF import, made from the pieces the loader resolved: each piece's sample
// block becomes a pattern with its outline (corners, curve points and the positions of every size),
// its internal lines as internal shapes or drawn lines (a file of another program brings them all
// drawn; the program's own files, or the shapes option, decide line by line), its notches on the
// outline, its drill holes as marker circles, its annotations as notes, and its name, category,
// quantity and grain direction. A piece whose outline cannot be built, or would not
// pass the checks meshing needs, is left out and named with its reason, so that one bad piece
// neither stops the import nor goes missing unseen. GUI thread.
class DXFPatternBuilder
{
public:
    struct Built
    {
        std::unique_ptr<Pattern> pattern;
        // Where the file's INSERT placed the piece's block.
        vec2 insertPosition;
        // The piece's place among the loader's pieces (counting those left out).
        int pieceIndex = 0;
    };

    // How the internal lines of the file come in: detailed for the program's own files and with the
    // shapes option, drawn lines otherwise; the file's version tells whether its lines carry the
    // internal-shape mark of the program's export.
    struct Details
    {
        bool detailed = false;
        bool shapesOption = false;
        qint32 version = 0;
    };

    // Builds the patterns of every piece of the loader (after DXFLoader::ResolveSizes); asDrawnLines
    // brings every internal line as a drawn line whatever the file (the pieces a refresh adds).
    explicit DXFPatternBuilder(const DXFLoader& loader, bool asDrawnLines = false);
    ~DXFPatternBuilder();
    DXFPatternBuilder(const DXFPatternBuilder&) = delete;
    DXFPatternBuilder& operator=(const DXFPatternBuilder&) = delete;

    // The patterns made, in piece order; the caller takes them.
    std::vector<Built>& GetPatterns() { return built; }
    // The pieces, sizes and lines left out, each with its reason (the loader's included).
    const QStringList& GetLeftOut() const { return leftOut; }
    // The message naming what was left out; empty when everything came in.
    QString LeftOutMessage() const;

    // Gives a built pattern the identities that tie it to its source file, for the refresh and the
    // source-file search: the pattern and its outline lines (file, piece index, running count; the
    // pattern shares its count with its first line); the shape or drawn line made from the k-th
    // internal line (file, k, 0), which names its record of the piece, and its lines (file, k, count),
    // in the order of the internal lines; the lines of a drawn line of a file not read in detail and
    // of a drill hole's mark (file, line index within the shape, count). The count runs over the
    // whole import, starting at 1.
    static void GiveIdentities(Pattern& pattern, const QString& path, int pieceIndex, bool detailed, qint32& counter);

    // The pattern of one block, or none with the reason why not.
    static std::unique_ptr<Pattern> BuildPattern(const DXFPiece& piece, const DXFBlock& block, const Details& details,
                                                 QString& reason);

    bool IsDetailed() const { return details.detailed; }

private:
    Details details;
    std::vector<Built> built;
    QStringList leftOut;
};

} // namespace Velira
