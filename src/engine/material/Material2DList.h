#pragma once

#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/StreamBytes.h"
#include "engine/material/Material2D.h"

#include <vector>

namespace Velira {

// Stand-in until Per-colorway face materials: one face-material set per colorway. The record is the
// entry count, the current colorway index and the front face of every entry; the document's
// colorways are a count and a current index kept here until the colorway list exists.
class Material2DList
{
public:
    explicit Material2DList(bool ownerFlag = false)
    {
        CreateForAllColorways();
        m_OwnerFlag = ownerFlag;
    }
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;
    virtual ~Material2DList() { Clear(); }

    static int GetColorwayCount() { return colorwayCount; }
    static int GetCurrentColorwayIndex() { return currentColorway; }
    static void SetColorways(int count, int current)
    {
        colorwayCount = count;
        currentColorway = current;
    }

    void CreateForAllColorways()
    {
        for (int i = 0; i < colorwayCount; ++i)
            AddMaterial2D();
        m_OwnerFlag = false;
    }
    void AddMaterial2D()
    {
        auto* set = new Material2D;
        m_Colorways.push_back(set);
        m_Owned.push_back(set);
        m_OwnerFlag = false;
    }
    void Clear()
    {
        m_Colorways.clear();
        for (Material2D* set : m_Owned)
            delete set;
        m_Owned.clear();
    }
    Material2D* GetMaterial2D(int index) const
    {
        if (m_Colorways.empty() || index < 0 || index >= static_cast<int>(m_Colorways.size()))
            return nullptr;
        return m_Colorways[index];
    }
    void CopyFrom(const Material2DList& source, int copyMode)
    {
        m_OwnerFlag = source.m_OwnerFlag;
        if (source.m_Colorways.empty())
            return;
        for (std::size_t i = 0; i < m_Colorways.size(); ++i) {
            const std::size_t from = i < source.m_Colorways.size() ? i : 0;
            m_Colorways[i]->CopyFrom(*source.m_Colorways[from], copyMode);
        }
    }
    bool IsEqual(const Material2DList& other) const
    {
        if (m_Colorways.size() != other.m_Colorways.size() || m_OwnerFlag != other.m_OwnerFlag)
            return false;
        for (std::size_t i = 0; i < m_Colorways.size(); ++i) {
            if (!m_Colorways[i]->IsEqual(*other.m_Colorways[i]))
                return false;
        }
        return true;
    }
    void WriteBinary(FILE* stream) const
    {
        BinaryRecord::Write(stream, static_cast<qint32>(m_Colorways.size()));
        BinaryRecord::Write(stream, static_cast<qint32>(currentColorway));
        for (const Material2D* set : m_Colorways)
            set->m_Front->WriteBinary(stream);
    }
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int fileVersion, bool /*hasBack*/, bool /*hasSide*/)
    {
        qint32 stored = 0;
        qint32 current = 0;
        if (!BinaryRecord::Read(stream, stored) || !BinaryRecord::Read(stream, current) || stored < 0 ||
            !BinaryRecord::Fits(stream, quint64(stored), 17))
            return false;
        Clear();
        for (qint32 i = 0; i < stored; ++i) {
            auto set = std::make_unique<Material2D>();
            if (!set->m_Front->ReadBinary(stream, folder, fileVersion))
                return false;
            if (i < colorwayCount) {
                m_Colorways.push_back(set.get());
                m_Owned.push_back(set.release());
            }
        }
        while (static_cast<int>(m_Colorways.size()) < colorwayCount) {
            auto* set = new Material2D;
            if (!m_Colorways.empty())
                set->CopyFrom(*m_Colorways.front(), 1);
            m_Colorways.push_back(set);
            m_Owned.push_back(set);
        }
        return true;
    }

    std::vector<Material2D*> m_Colorways;
    std::vector<Material2D*> m_Owned;
    bool m_OwnerFlag = false;

private:
    static inline int colorwayCount = 1;
    static inline int currentColorway = 0;
};

} // namespace Velira
