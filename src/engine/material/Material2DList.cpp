#include "engine/material/Material2DList.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"

#include <memory>

namespace Velira {

// ---- Stand-in until Per-colorway face materials ---------------------------------------------

Material2DList::Material2DList(bool ownerFlag)
{
    CreateForAllColorways();
    m_OwnerFlag = ownerFlag;
}

Material2DList::~Material2DList()
{
    Clear();
}

void Material2DList::CreateForAllColorways()
{
    for (int i = 0; i < GetColorwayCount(); ++i) {
        auto* set = new Material2D();
        m_Colorways.push_back(set);
        m_Owned.push_back(set);
    }
    m_OwnerFlag = false;
}

void Material2DList::Clear()
{
    m_Colorways.clear();
    for (Material2D* set : m_Owned)
        delete set;
    m_Owned.clear();
}

Material2D* Material2DList::GetMaterial2D(int index) const
{
    if (m_Colorways.empty() || index < 0 || std::size_t(index) >= m_Colorways.size())
        return nullptr;
    return m_Colorways[std::size_t(index)];
}

Material* Material2DList::GetFaceMaterial(int /*colorway*/, int /*side*/)
{
    return nullptr;
}

void Material2DList::CopyFrom(const Material2DList& source, int copyMode)
{
    m_OwnerFlag = source.m_OwnerFlag;
    for (std::size_t i = 0; i < m_Colorways.size(); ++i) {
        const std::size_t from = i < source.m_Colorways.size() ? i : 0;
        if (from < source.m_Colorways.size())
            m_Colorways[i]->CopyFrom(source.m_Colorways[from], copyMode);
    }
}

bool Material2DList::IsEqual(const Material2DList& other) const
{
    if (m_Colorways.size() != other.m_Colorways.size() || m_OwnerFlag != other.m_OwnerFlag)
        return false;
    for (std::size_t i = 0; i < m_Colorways.size(); ++i) {
        if (!m_Colorways[i]->IsEqual(*other.m_Colorways[i]))
            return false;
    }
    return true;
}

void Material2DList::CollectTextures(std::set<QString>& imagePaths) const
{
    for (const Material2D* set : m_Colorways) {
        for (int side = 0; side < 3; ++side) {
            if (const FaceMaterial* face = set->GetFace(side))
                face->CollectTextures(imagePaths);
        }
    }
}

void Material2DList::WriteBinary(FILE* stream) const
{
    BinaryRecord::Write(stream, qint32(m_Colorways.size()));
    BinaryRecord::Write(stream, qint32(GetCurrentColorway()));
    for (const Material2D* set : m_Colorways)
        set->WriteBinary(stream);
}

bool Material2DList::ReadBinary(FILE* stream, const QString& folder, unsigned int version, bool hasBack, bool hasSide)
{
    return Read(stream, folder, version, false, hasBack, hasSide);
}

bool Material2DList::ReadPresetBinary(FILE* stream, const QString& folder, unsigned int version, bool hasBack,
                                      bool hasSide)
{
    return Read(stream, folder, version, true, hasBack, hasSide);
}

bool Material2DList::Read(FILE* stream, const QString& folder, unsigned int version, bool presetScale, bool hasBack,
                          bool hasSide)
{
    qint32 stored = 1;
    qint32 current = 0;
    const bool counted = presetScale ? version > 7 : version > 248;
    // Each face record holds at least its flag, three colours and a texture count.
    constexpr quint64 kLeastFaceRecord = 1 + 11 * 4 + 4;
    if (counted && (!BinaryRecord::Read(stream, stored) || !BinaryRecord::Read(stream, current) || stored < 0 ||
                    !BinaryRecord::Fits(stream, quint64(stored), kLeastFaceRecord)))
        return false;
    std::vector<std::unique_ptr<Material2D>> read;
    for (qint32 i = 0; i < stored; ++i) {
        read.push_back(std::make_unique<Material2D>());
        if (!read.back()->ReadBinary(stream, folder, version, presetScale, hasBack, hasSide))
            return false;
    }
    Clear();
    // A record without face sets stays without them (it writes back the same).
    const int count = stored == 0 ? 0 : GetColorwayCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Material2D> set;
        if (std::size_t(i) < read.size()) {
            set = std::move(read[std::size_t(i)]);
        } else {
            // Colorways the record does not hold take own copies of its first one (or defaults).
            set = std::make_unique<Material2D>();
            if (!read.empty() && read[0] != nullptr)
                set->CopyFrom(read[0].get(), 1);
            else if (!m_Colorways.empty())
                set->CopyFrom(m_Colorways[0], 1);
        }
        m_Colorways.push_back(set.get());
        m_Owned.push_back(set.release());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

} // namespace Velira
