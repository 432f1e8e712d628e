#pragma once

#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <map>
#include <utility>

namespace Velira {

// The ordered pattern pieces of a garment, with the cloth controller's maps from a piece's mesh
// vertices and triangles to the solver's, and the garment's grading sizes.
class PatternList : public TransformerVector<Pattern*>
{
public:
    // (position of the piece in the list, vertex or triangle index in its mesh)
    using IndexKey = std::pair<qint32, qint32>;
    using IndexMap = std::map<IndexKey, qint32>;

    explicit PatternList(bool owningElements = false) : TransformerVector<Pattern*>(owningElements) {}
    PatternList(const PatternList&) = default;
    PatternList& operator=(const PatternList&) = default;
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

    IndexMap vertexIndexMap;   // piece vertex -> solver vertex
    IndexMap triangleIndexMap; // piece triangle -> solver triangle
    QStringList sizeNames;
    qint32 currentSizeIndex = 0;
};

} // namespace Velira
