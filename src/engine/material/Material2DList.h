#pragma once

#include <QtCore/QString>

#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

class Material;
class Material2D;

// ---- Stand-in until Per-colorway face materials: one face set per colorway of the document;
// the real class replaces this block.
class Material2DList
{
public:
    explicit Material2DList(bool ownerFlag);
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;
    virtual ~Material2DList();

    // The document's colorways: one, the current one, until the colorway list exists.
    static int GetColorwayCount() { return 1; }
    static int GetCurrentColorway() { return 0; }

    void CreateForAllColorways();
    void Clear();
    // Null when the list is empty.
    Material2D* GetMaterial2D(int index) const;
    void CopyFrom(const Material2DList& source, int copyMode);
    bool IsEqual(const Material2DList& other) const;
    // The image paths of every texture of every face of every colorway.
    void CollectTextures(std::set<QString>& imagePaths) const;
    void WriteBinary(FILE* stream) const;
    // False for a damaged record.
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int version, bool hasBack, bool hasSide);
    bool ReadPresetBinary(FILE* stream, const QString& folder, unsigned int version, bool hasBack, bool hasSide);
    virtual Material* GetFaceMaterial(int colorway, int side);

    std::vector<Material2D*> m_Colorways;
    std::vector<Material2D*> m_Owned;
    bool m_OwnerFlag = false;

private:
    bool Read(FILE* stream, const QString& folder, unsigned int version, bool presetScale, bool hasBack, bool hasSide);
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
