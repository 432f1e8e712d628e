/*
 * Keeps one set of face materials per colorway in m_Colorways and records in m_Owned the sets it
 * made itself and has to delete. The two lists can differ: InsertMaterial2D and EraseMaterial2D
 * touch only m_Colorways. CopyFrom and ReadEntries cover each colorway that IMaterialLibrary
 * counts and, once done, call UpdateColorwayMaterials. ReadBinary and ReadPresetBinary share
 * ReadEntries, which rebuilds the list, whereas ReadFrontMaterials refills the front materials of
 * the sets already there.
 */
#include "engine/material/Material2DList.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_material2d_list {

// No face record is shorter than the oldest binary material record (colours, shininess, blending,
// transparency, opacity mode and the texture count).
constexpr quint64 kMinEntryBytes = 8 * 16 + 4 * 4 + 16 + 4 + 4;

} // namespace detail_material2d_list

Material2DList::Material2DList(bool ownerFlag)
{
    CreateForAllColorways();
    // Set last, because CreateForAllColorways clears the flag.
    m_OwnerFlag = ownerFlag;
}

Material2DList::~Material2DList()
{
    Clear();
}

void Material2DList::CreateForAllColorways()
{
    const int colorways = IMaterialLibrary::Get().GetColorwayCount();
    for (int i = 0; i < colorways; ++i)
        AddMaterial2D();
    m_OwnerFlag = false;
}

void Material2DList::AddMaterial2D()
{
    auto* entry = new Material2D;
    m_Colorways.push_back(entry);
    m_Owned.push_back(entry);
    m_OwnerFlag = false;
}

// Deletes through m_Owned alone, so inserted sets survive, and sets this list made are freed even
// if EraseMaterial2D has already taken them out of m_Colorways.
void Material2DList::Clear()
{
    m_Colorways.clear();
    for (Material2D* entry : m_Owned)
        delete entry;
    m_Owned.clear();
}

void Material2DList::InsertMaterial2D(int index, Material2D* material2D)
{
    // An index equal to the length is allowed and appends.
    if (!vlAssert(index >= 0 && std::size_t(index) <= m_Colorways.size(), __FILE__, __LINE__))
        return;
    m_Colorways.insert(m_Colorways.begin() + index, material2D);
}

void Material2DList::EraseMaterial2D(int index)
{
    if (index >= 0 && std::size_t(index) < m_Colorways.size())
        m_Colorways.erase(m_Colorways.begin() + index);
}

void Material2DList::MatchColorwayCount(int count)
{
    if (m_Colorways.empty())
        return;
    // At least one set is kept, so a count of 0 acts as 1 and there is still a first set to copy
    // from.
    const std::size_t wanted = std::size_t(std::max(count, 1));
    while (m_Colorways.size() > wanted) {
        Material2D* entry = m_Colorways.back();
        m_Colorways.pop_back();
        const auto owned = std::find(m_Owned.begin(), m_Owned.end(), entry);
        // A removed set is deleted only if this list made it and no other colorway index still
        // points to it; an inserted set is just dropped from the list.
        if (owned != m_Owned.end() && std::find(m_Colorways.begin(), m_Colorways.end(), entry) == m_Colorways.end()) {
            m_Owned.erase(owned);
            delete entry;
        }
    }
    while (m_Colorways.size() < wanted) {
        auto entry = std::make_unique<Material2D>();
        entry->CopyFrom(m_Colorways.front(), Material2D::kOwnTextures);
        m_Colorways.push_back(entry.get());
        m_Owned.push_back(entry.release());
    }
}

Material2D* Material2DList::GetMaterial2D(int index) const
{
    // An empty list is an ordinary case and returns null quietly; only a bad index into a filled
    // list raises the assertion.
    if (m_Colorways.empty())
        return nullptr;
    if (!vlAssert(index >= 0 && std::size_t(index) < m_Colorways.size(), __FILE__, __LINE__))
        return nullptr;
    return m_Colorways[std::size_t(index)];
}

void Material2DList::CollectFaceMaterials(std::vector<Material*>& front, std::vector<Material*>& back,
                                          std::vector<Material*>& side) const
{
    // Each call appends exactly one element to each of the three vectors, null included, so equal
    // positions keep belonging to the same owner when several owners are collected in turn.
    const Material2D* set = GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    front.push_back(set != nullptr ? set->GetFace(Material2D::kFront) : nullptr);
    back.push_back(set != nullptr ? set->GetFace(Material2D::kBack) : nullptr);
    side.push_back(set != nullptr ? set->GetFace(Material2D::kSide) : nullptr);
}

void Material2DList::CopyFrom(const Material2DList& source, int copyMode)
{
    // Read before the loop below, because AddMaterial2D clears the flag of the list it extends,
    // which matters when source is this same list.
    const bool ownerFlag = source.m_OwnerFlag;
    const int colorways = IMaterialLibrary::Get().GetColorwayCount();
    // A list that missed colorways gets face sets for them first.
    while (m_Colorways.size() < std::size_t(std::max(colorways, 0)))
        AddMaterial2D();
    m_OwnerFlag = ownerFlag;
    if (!source.m_Colorways.empty()) {
        for (int i = 0; i < colorways; ++i) {
            // With 2 source entries and 4 colorways, colorways 0 and 1 take entries 0 and 1, and
            // colorways 2 and 3 both take entry 0.
            const std::size_t from = std::size_t(i) < source.m_Colorways.size() ? std::size_t(i) : 0;
            m_Colorways[std::size_t(i)]->CopyFrom(source.m_Colorways[from], copyMode);
        }
    }
    IMaterialLibrary::Get().UpdateColorwayMaterials();
}

bool Material2DList::IsEqual(const Material2DList& other) const
{
    // Lists of different length are not expected here: they raise the assertion and count as
    // unequal.
    if (!vlAssert(m_Colorways.size() == other.m_Colorways.size(), __FILE__, __LINE__))
        return false;
    if (m_OwnerFlag != other.m_OwnerFlag)
        return false;
    for (std::size_t i = 0; i < m_Colorways.size(); ++i)
        if (!m_Colorways[i]->IsEqual(*other.m_Colorways[i]))
            return false;
    return true;
}

void Material2DList::CollectTextures(std::set<Image*>& images) const
{
    for (int i = 0; i < int(m_Colorways.size()); ++i) {
        const Material2D* entry = GetMaterial2D(i);
        for (const int face : {Material2D::kFront, Material2D::kBack, Material2D::kSide})
            if (const FaceMaterial* material = entry->GetFace(face))
                material->CollectTextures(images);
    }
}

void Material2DList::WriteBinary(FILE* stream, bool hasBack, bool hasSide) const
{
    BinaryRecord::Write(stream, qint32(m_Colorways.size()));
    BinaryRecord::Write(stream, qint32(IMaterialLibrary::Get().GetCurrentColorwayIndex()));
    for (const Material2D* entry : m_Colorways)
        entry->WriteBinary(stream, hasBack, hasSide);
}

bool Material2DList::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion, bool hasBack,
                                bool hasSide)
{
    return ReadEntries(stream, textureFolder, fileVersion, false, hasBack, hasSide);
}

bool Material2DList::ReadPresetBinary(FILE* stream, const QString& textureFolder, unsigned int presetVersion,
                                      bool hasBack, bool hasSide)
{
    return ReadEntries(stream, textureFolder, presetVersion, true, hasBack, hasSide);
}

// Builds the new sets in a local list and moves them into the members only after the whole record
// has been read. Since Clear runs first, a failure at any point leaves the list empty, and the
// unique pointers free what was read so far. The owner flag is not touched.
bool Material2DList::ReadEntries(FILE* stream, const QString& textureFolder, unsigned int version, bool preset,
                                 bool hasBack, bool hasSide)
{
    using BinaryRecord::Read;
    Clear();
    qint32 stored = 1;
    qint32 currentColorway = 0;
    // Records up to version 248, or 7 on the preset scale, have no header: the defaults stand and
    // exactly one entry is read. Later ones begin with the two numbers WriteBinary puts first.
    if (version > (preset ? 7u : 248u) && (!Read(stream, stored) || !Read(stream, currentColorway)))
        return false;
    // The count comes from the file, so it is checked together with the smallest entry size before
    // it drives the loop.
    if (stored < 0 || !BinaryRecord::Fits(stream, quint64(stored), detail_material2d_list::kMinEntryBytes))
        return false;
    const int colorways = std::max(IMaterialLibrary::Get().GetColorwayCount(), 0);
    std::vector<std::unique_ptr<Material2D>> collected;
    const auto readEntry = [&]() -> std::unique_ptr<Material2D> {
        auto entry = std::make_unique<Material2D>();
        if (!entry->ReadBinary(stream, textureFolder, version, preset, hasBack, hasSide))
            return nullptr;
        return entry;
    };
    const int read = stored;
    // With 5 stored entries and 3 colorways, entries 3 and 4 are still read, so that the stream
    // ends up behind the record for whatever follows it.
    for (int i = 0; i < read; ++i) {
        std::unique_ptr<Material2D> entry = readEntry();
        if (!entry)
            return false;
        // Entries beyond the document's colorways are read through and dropped.
        if (i < colorways)
            collected.push_back(std::move(entry));
    }
    // Colorways the record does not cover take copies of its first entry with textures of their
    // own; a record of no entries gives them new face sets with the faces the owner has, so that
    // they are written as the owner reads them.
    for (int i = stored; i < colorways; ++i) {
        auto entry = std::make_unique<Material2D>();
        if (!collected.empty()) {
            entry->CopyFrom(collected.front().get(), Material2D::kOwnTextures);
        } else {
            if (hasBack)
                entry->SetFace(Material2D::kBack, new FaceMaterial);
            if (hasSide)
                entry->SetFace(Material2D::kSide, new FaceMaterial);
        }
        collected.push_back(std::move(entry));
    }
    // Ownership passes from the unique pointers to m_Owned, which Clear deletes from later.
    for (std::unique_ptr<Material2D>& entry : collected) {
        m_Colorways.push_back(entry.get());
        m_Owned.push_back(entry.release());
    }
    IMaterialLibrary::Get().UpdateColorwayMaterials();
    return true;
}

// The number of records read is the length of the current list, so the sets must exist beforehand.
// Back and side faces stay as they are, and after a failure the entries already read keep their
// new values.
bool Material2DList::ReadFrontMaterials(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    for (Material2D* entry : m_Colorways) {
        FaceMaterial* front = entry->GetFace(Material2D::kFront);
        if (!vlAssert(front != nullptr, __FILE__, __LINE__))
            return false;
        // Old textures and values go first, so that nothing from the former material mixes with
        // the record; the type is then set again after the defaults.
        front->ReleaseTextures();
        front->InitializeDefaults();
        front->type = ElementType::FaceMaterial;
        // The qualified call selects Material's own reader regardless of what FaceMaterial
        // declares, and the aspect-ratio lock is read separately behind it.
        if (!front->Material::ReadBinary(stream, textureFolder, fileVersion) ||
            !BinaryRecord::ReadFlag(stream, front->m_LockAspectRatio))
            return false;
    }
    return true;
}

} // namespace Velira
