#pragma once

#include <QtCore/QString>

#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

class Image;
class Material;
class Material2D;

// The face materials of a coloured owner (a fabric, stitch, graphic, button style or puckering),
// one Material2D per colorway of the document, indexed by colorway. The list deletes the face sets
// it made; sets inserted when a colorway is added stay their maker's, so that undo can take them
// out and put them back.
class Material2DList
{
public:
    explicit Material2DList(bool ownerFlag = false);
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;
    virtual ~Material2DList();

    // One new face set per colorway of the document; clears the owner flag.
    void CreateForAllColorways();
    // Appends one new face set; clears the owner flag.
    void AddMaterial2D();
    // Empties the list and deletes the face sets it made.
    void Clear();
    // Inserts a face set at a colorway index (at most the length) without taking it over.
    void InsertMaterial2D(int index, Material2D* material2D);
    // Takes the face set of a colorway out of the list without deleting it.
    void EraseMaterial2D(int index);
    // The face set of a colorway; null for an empty list or an index out of range.
    Material2D* GetMaterial2D(int index) const;
    int GetColorwayEntryCount() const { return int(m_Colorways.size()); }
    // Gives a list of face sets exactly count of them: colorways it misses take copies of its first
    // set with textures of their own, sets beyond the count go. An empty list stays empty.
    void MatchColorwayCount(int count);

    // Copies the source's face sets into every colorway (copy modes of Material2D::CopyFrom); a
    // source with fewer entries gives its first to the colorways beyond.
    void CopyFrom(const Material2DList& source, int copyMode);
    bool IsEqual(const Material2DList& other) const;
    // The images of the maps of every face of every colorway.
    void CollectTextures(std::set<Image*>& images) const;

    // ---- Face materials of the current colorway for fabric commands -------------------------------
    // Appends the current colorway's front, back and side materials (null where a slot is empty, or
    // all three null without a face set) to the three lists.
    void CollectFaceMaterials(std::vector<Material*>& front, std::vector<Material*>& back,
                              std::vector<Material*>& side) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Record ---------------------------------------------------------------------------------
    // The entry count, the current colorway, then each entry's faces as the owner's flags say.
    void WriteBinary(FILE* stream, bool hasBack, bool hasSide) const;
    // Replaces the list with the entries of a record of a garment file version, fitted to the
    // document's colorways. False when it is damaged; the list is empty then.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion, bool hasBack, bool hasSide);
    // The same in the version scale of fabric and button-style files.
    bool ReadPresetBinary(FILE* stream, const QString& textureFolder, unsigned int presetVersion, bool hasBack,
                          bool hasSide);
    // The old layout of fabric shapes: one material record and the aspect-ratio lock for the front
    // of every entry.
    bool ReadFrontMaterials(FILE* stream, const QString& textureFolder, unsigned int fileVersion);
    // ---------------------------------------------------------------------------------------------

    // The owner's patterns and graphics take the face materials of the current colorway again
    // (after a change to the faces or their textures). Owners that have patterns override it; the
    // base has none to refresh.
    virtual void RefreshPatternMaterials() {}

    std::vector<Material2D*> m_Colorways;
    std::vector<Material2D*> m_Owned;
    bool m_OwnerFlag = false;

private:
    bool ReadEntries(FILE* stream, const QString& textureFolder, unsigned int version, bool preset, bool hasBack,
                     bool hasSide);
};

} // namespace Velira
