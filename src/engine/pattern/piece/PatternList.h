#pragma once

#include "engine/core/Element.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QPainter;

namespace Velira {

struct AmxPart;
struct AmxPlacement;
struct FabricElement;
class Texture;

class Camera;
class FabricLibrary;
class Image;
class Pan;

// An ordered map from (position of a piece in its list, vertex or triangle index in its mesh) to the
// solver's index. Besides the map it keeps, when asked, its entries in key order in one array: a
// walk over the array, which the cloth makes after every step, reads a few cache lines where a
// walk over the map's nodes misses the cache at nearly every node (the step's own data has pushed
// them out). Every change goes through the operations here and drops the array; the next
// InKeyOrder builds it again.
class PieceIndexMap
{
public:
    using Key = std::pair<qint32, qint32>;
    using Map = std::map<Key, qint32>;
    using const_iterator = Map::const_iterator;
    using Entry = std::pair<Key, qint32>;

    PieceIndexMap() = default;
    PieceIndexMap(std::initializer_list<Map::value_type> entries) : map(entries) {}

    const_iterator begin() const { return map.begin(); }
    const_iterator end() const { return map.end(); }
    const_iterator find(const Key& key) const { return map.find(key); }
    std::size_t size() const { return map.size(); }
    bool empty() const { return map.empty(); }
    bool operator==(const PieceIndexMap& other) const { return map == other.map; }

    // Enters the key with the value unless it has one; the entry and whether it was entered.
    std::pair<const_iterator, bool> emplace(const Key& key, qint32 value)
    {
        auto entered = map.emplace(key, value);
        if (entered.second)
            Changed();
        return entered;
    }
    // The key's value, entered or replaced.
    void Set(const Key& key, qint32 value)
    {
        map[key] = value;
        Changed();
    }
    std::size_t erase(const Key& key)
    {
        Changed();
        return map.erase(key);
    }
    void clear()
    {
        Changed();
        map.clear();
    }

    // The entries in key order. The first caller after a change builds the array: not for
    // threads that ask at once.
    const std::vector<Entry>& InKeyOrder() const
    {
        if (ordered.size() != map.size())
            ordered.assign(map.begin(), map.end());
        return ordered;
    }

private:
    void Changed() { ordered.clear(); }

    Map map;
    mutable std::vector<Entry> ordered; // empty until asked for, and after every change
};

// The ordered pattern pieces of a garment, with the cloth controller's maps from a piece's mesh
// vertices and triangles to the solver's, and the garment's grading sizes. The list only points at
// its pieces: the 2D editor and the library keep them alive, and copies of a list share them.
class PatternList : public TransformerVector<Pattern*>
{
public:
    // (position of the piece in the list, vertex or triangle index in its mesh), ordered by position
    // and then by index. A missing key means the element has no solver counterpart.
    using IndexKey = PieceIndexMap::Key;
    using IndexMap = PieceIndexMap;

    explicit PatternList(bool owningElements = false) : TransformerVector<Pattern*>(owningElements) {}
    PatternList(const PatternList&) = default;
    PatternList& operator=(const PatternList&) = default;
    // The pieces given, in order; the maps, the sizes and the owning flag stay.
    PatternList& operator=(const std::vector<Pattern*>& pieces)
    {
        this->assign(pieces.begin(), pieces.end());
        return *this;
    }
    PatternList& operator=(std::initializer_list<Pattern*> pieces)
    {
        this->assign(pieces);
        return *this;
    }
    // Forgets the pieces without deleting them, whatever the owning flag says.
    ~PatternList() override
    {
        vertexIndexMap.clear();
        triangleIndexMap.clear();
        sizeNames.clear();
        currentSizeIndex = 0;
        this->clear();
    }

    // Deletes the pieces only when the list owns them (the argument does not matter), then empties
    // the list and the size names. The maps and the size index stay.
    void Clear(bool /*deleteElements*/ = false) override
    {
        TransformerVector<Pattern*>::Clear(false);
        sizeNames.clear();
    }

    // Becomes a shallow copy of the other list: the same pieces in the same order and the same
    // maps. Size names, size index and owning flag stay.
    void CopyFrom(const PatternList& other)
    {
        if (&other == this)
            return;
        this->assign(other.begin(), other.end());
        CopyIndexMapsFrom(other);
    }

    void CopyIndexMapsFrom(const PatternList& other)
    {
        if (&other == this)
            return;
        vertexIndexMap = other.vertexIndexMap;
        triangleIndexMap = other.triangleIndexMap;
    }

    // ---- Membership and lookups ---------------------------------------------------------------
    // Appends the piece, hands it to the library, takes a reference on it and hangs it under the 2D
    // editor's node (when given).
    void AddPattern(Pattern* pattern, Transformer* editorNode);
    // Writes each piece's position into its patternIndex.
    void UpdatePatternIndices();
    // ---- Outline validation -------------------------------------------------------------------
    // Validates every pattern in order with its message; false at the first failure (the later
    // patterns are not validated).
    bool ValidateOutlines();
    // ---------------------------------------------------------------------------------------------
    // The solver vertex or triangle of a piece's vertex or triangle, -1 when it has none.
    qint32 LookupIndex(const IndexKey& key) const;
    qint32 LookupTriangleIndex(const IndexKey& key) const;
    // Enters a solver triangle unless the piece's triangle collapsed in welding or the key is
    // present; true when it was entered.
    bool AddTriangleIndex(const IndexKey& key, qint32 solverTriangle);
    // Whether a piece of the list carries the graphic (never for null).
    bool ContainsPrintTexture(const FabricShape2D* graphic) const;
    // The first piece whose GID has the same two ids and first flag (text and second flag aside).
    Pattern* FindByGID(const ElementGID& gid) const;
    // Whether an outline line of a piece carries a non-zero id in its GID.
    bool HasLineGIDs() const;
    // The first piece, in list order, whose pick test answers an item at the point.
    Pattern* PickPattern(const vec2& point, float tolerance, Camera* camera) const;

    // ---- Editing all pieces -------------------------------------------------------------------
    // Takes the wholly selected pieces and those that a point delete would leave degenerate, with
    // their twin pieces, out of the list and their parent node; locked pieces stay. Nothing is
    // deleted: the caller keeps the pieces taken out, which are appended to removed (when given) in
    // the order they left, each piece followed by its twin.
    void DeleteSelected(std::vector<Pattern*>* removed = nullptr);
    // Switches every piece, its internal shapes and its placeholder shapes to the graded size; the
    // caller stores the index.
    void ApplySize(int sizeIndex);
    // Whether at least 0.7 x the piece count of piece pairs have overlapping bounding boxes (the
    // cached boxes, internal shapes included).
    bool AreMostlyOverlapping() const;
    // Lays the pieces from start on out in rows of rowLength (counted from the list's beginning),
    // each row growing towards negative x, the start piece centred on the origin.
    void ArrangeInRows(int start, int rowLength);

    // ---- Re-binding to the mesh ----------------------------------------------------------------
    // Every piece's Pattern::MapLinesToMesh, in list order (after a garment was read).
    void MapLinesToMesh();

    // ---- Drawing ------------------------------------------------------------------------------
    // The pieces in the 2D window: symmetry links (not in the placement-on-fabric mode), the pieces
    // other than piping strips and buttons, then the buttons, then the buttonholes on top.
    void Draw2D(int displayFlags, bool showSync, int drawMode, bool outlineFirst, Camera* camera);
    // The buttonholes of every piece, inside one push of the line, point and colour state.
    void DrawButtonHoles2D(int drawMode);
    // Every piece with a painter (printing the 2D window).
    void Paint(QPainter& painter, bool first, bool second, int /*unused*/, int drawMode);

    // ---- Textures -----------------------------------------------------------------------------
    // The images of every piece's fabric and of the fabric of each of its graphics, in every
    // colorway; pieces and graphics without a fabric add nothing.
    void CollectTextures(std::set<Image*>& images) const;
    // The "FabricList" of the pieces whose fabric shows a texture (written also when it lists none).
    void WritePacxFabricList(QXmlStreamWriter& writer, PacxWriting& writing) const;
    // One new piece per instance of every pattern element of the document, in file order, built
    // with Pattern::BuildFromPacx. A piece whose outline passes validation is added (AddPattern
    // under editorNode) and handed to added; the others are reported with their number and name,
    // deleted, and the import goes on.
    void AddFromPacx(const PacxDocument& document, Transformer* editorNode,
                     const std::function<void(Pattern&, Line*)>& unfold, const std::function<void(Pattern&)>& added);
    // Whether AddFromPacx makes at least one piece of the document; when it makes none, why holds
    // what the making of each said (the validation's message and the instance's refusal), a line
    // each. Shows nothing: a file whose pieces all fail is refused before the work makes way.
    static bool PacxBringsAPiece(const PacxDocument& document, const std::function<void(Pattern&, Line*)>& unfold,
                                 QString& why);
    // The fabric made for a picture (null when the picture does not load), with that picture's
    // texture on its front material.
    struct TextureFabric
    {
        Fabric* fabric = nullptr;
        Texture* texture = nullptr;
    };
    // Every piece of the list that an entry of the file's fabric list names gets a fabric showing
    // the entry's picture at the entry's size, angle and offset, laid along the piece's grain; pieces
    // whose entries show the same picture in the same way on a fabric of the same name share one
    // fabric, as they shared one when the file was written. makeFabric gives the fabric of a
    // picture (its path) and the entry's fabric name. A picture that does not load leaves the
    // piece's fabric as it is.
    void AddFabricsFromPacxTextures(
        const std::vector<FabricElement>& fabrics,
        const std::function<TextureFabric(const QString& imagePath, const QString& name)>& makeFabric);

    // ---- Pieces of AMX files (PatternAmx.cpp) ------------------------------------------------------
    // Up to two pieces per placement of every part (the normal one and its mirrored twin, as the
    // placement uses them), with their internal shapes, drawn lines, buttons, link marks and notch
    // points; the normal piece is unfolded on the part's mirror line (whose ends go into the
    // placement) and both are turned into the placement's direction. Each piece whose outline
    // passes validation is added (AddPattern under editorNode) and handed to added; a part with a
    // single open line becomes a rectangle piece around it.
    void AddPatternsFromAmxParts(std::vector<AmxPart*> parts, Transformer* editorNode,
                                 const std::function<void(Pattern&, Line*)>& unfold,
                                 const std::function<void(Pattern&)>& added);
    // Every piece a placement with a texture names gets a new fabric of that image, the texture
    // scaled, turned and moved as the file sets it.
    void AddFabricsFromAmxTextures(const std::vector<AmxPlacement>& placements,
                                   const std::function<TextureFabric(const QString&)>& makeFabric);

    // ---- Refresh from a changed DXF file (PatternDxfRefresh.cpp) ----------------------------------
    // One size of one piece of the file read again: its block name, its outline corners and their
    // kinds, its outline records (see Pattern::UpdateFromDxf) and its notch positions.
    struct DxfRefreshBlock
    {
        QString name;
        std::vector<vec2> points;
        std::vector<qint32> kinds;
        DxfOutlineRecords records;
        std::vector<vec2> notches;
    };
    // Every block (pieces[i] the sizes of piece i) whose outline makes a valid piece updates the
    // first pattern of the same name, whatever the case, after a snapshot of it; a block no
    // pattern is named after goes to addNew with its trial piece and piece index, and the pattern
    // it returns (if any) to newPieces. Patterns no block names stay as they were.
    void RefreshFromDxf(const std::vector<std::vector<DxfRefreshBlock>>& pieces,
                        std::vector<UndoPatternAndShape>& snapshots, std::vector<UndoShapePointLine>& lineSnapshots,
                        const std::function<Pattern*(Pattern&, const DxfRefreshBlock&, int)>& addNew,
                        std::vector<Pattern*>& newPieces);

    // ---- Arrangement of the selected pieces (PatternArrangement.cpp) -----------------------------
    // Every piece arranged at copies of the point, keeping their relative placement: along the
    // common volume when they share one (the smallest offset becomes the point's), else by their
    // 3D centres. Nothing for an empty list or a point without a volume.
    void ArrangeAtPoint(Arrangement point);
    // The volume every piece is arranged on; none for an empty list or different volumes.
    Pan* GetCommonPan() const;
    // Means of the pieces' arrangement fields (0 for an empty list), and setting a new mean, which
    // shifts every piece and assigns it its point again (dropping 3D moves of its placement).
    float GetMeanArrangementX() const;
    float GetMeanArrangementY() const;
    float GetMeanArrangementOffset() const;
    void SetMeanArrangementX(float mean);
    void SetMeanArrangementY(float mean);
    void SetMeanArrangementOffset(float mean);
    // The arrangement page's sliders: 50 is a mean position of 0 (one step a hundredth of the
    // perimeter or height) and an offset of 0 mm (one step 2 mm).
    int GetArrangementPositionX() const;
    void SetArrangementPositionX(int value);
    int GetArrangementPositionY() const;
    void SetArrangementPositionY(int value);
    int GetArrangementOffset() const;
    void SetArrangementOffset(int value);
    // The selected pieces and, of each piece not wholly selected, its selected child shapes.
    void CollectSelectedShapes(std::vector<Transformer*>& shapes) const;
    // ---------------------------------------------------------------------------------------------

    // ---- The pattern block of garment files (PatternListRecord.cpp) ------------------------------
    // Size names, the pieces with their kinds, then the twin index of each piece.
    void Write(FILE* stream);
    // Reads the block of the file version, adding the pieces to the list and under the editor's
    // node. startPosition is the number of pieces already listed, merge adds the file to an open
    // garment (the bases count what the library held before the file), fabrics is the garment's
    // fabric list, and with ask old files ask whether equal fabrics are shared. False for a
    // corrupted block: the pieces it added are taken out again and deleted.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* editorNode, const QString& filePath,
              qint32 startPosition, bool merge, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, bool ask);
    // ---------------------------------------------------------------------------------------------

    IndexMap vertexIndexMap;   // piece vertex -> solver vertex
    IndexMap triangleIndexMap; // piece triangle -> solver triangle
    QStringList sizeNames;
    qint32 currentSizeIndex = 0;
};

} // namespace Velira
