#include "engine/core/Assert.h"
#include "engine/core/VLProgressManager.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/VertexIndexes.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <set>
#include <vector>

namespace Velira {

void Shape::OptimizeGeometry(bool showProgress)
{
    if (AreMeshesBound())
        return;

    std::vector<std::unique_ptr<VertexIndexes>> records;
    std::set<VertexIndexes*, VertexIndexesLess> distinct;
    int vertexTotal = 0;
    const int meshCount = static_cast<int>(meshes.size());
    for (int m = 0; m < meshCount; ++m) {
        IndexedMesh* mesh = meshes[m];
        for (unsigned int j = 0; j < mesh->indexCount; ++j) {
            records.push_back(std::make_unique<VertexIndexes>());
            VertexIndexes* record = records.back().get();
            if (mesh->positionIndices != nullptr)
                record->indices[mesh->positionSource] = static_cast<int>(mesh->positionIndices[j]);
            if (mesh->normalIndices != nullptr)
                record->indices[mesh->normalSource] = static_cast<int>(mesh->normalIndices[j]);
            if (mesh->colorIndices != nullptr)
                record->indices[mesh->colorSource] = static_cast<int>(mesh->colorIndices[j]);
            for (size_t s = 0; s < mesh->texCoordIndices.size() && s < mesh->texCoordSources.size(); ++s)
                record->indices[mesh->texCoordSources[s]] = static_cast<int>(mesh->texCoordIndices[s][j]);

            auto [it, inserted] = distinct.insert(record);
            if (inserted) {
                record->vertex = vertexTotal++;
            } else {
                (*it)->Merge(*record);
            }
            if (mesh->positionIndices != nullptr)
                mesh->positionIndices[j] = static_cast<unsigned int>((*it)->vertex);
        }
        if (showProgress)
            VLProgressManager::SetProgress(QCoreApplication::translate("Shape", "Optimizing Geometry"),
                                           static_cast<int>(static_cast<float>(m) / meshCount * 80.f));
    }
    vlAssert(vertexTotal == static_cast<int>(distinct.size()), __FILE__, __LINE__);
    const QString updating = QCoreApplication::translate("Shape", "Updating Geometry");
    if (showProgress)
        VLProgressManager::SetProgress(updating, 80);
    // Meshes without index positions give no vertex at all; a source cannot be empty.
    if (vertexTotal == 0)
        return;

    const unsigned int n = static_cast<unsigned int>(vertexTotal);
    SuperVector<Source*> rebuilt(true);
    for (int s = 0; s < static_cast<int>(sources.size()); ++s) {
        const Source* old = sources[s];
        const int c = old->GetComponentCount();
        if (!vlAssert(c >= 1 && c <= 4, __FILE__, __LINE__))
            return;
        auto* data = new float[static_cast<size_t>(n) * c]();
        const float* oldData = old->GetData();
        for (const VertexIndexes* record : distinct) {
            auto entry = record->indices.find(s);
            if (entry == record->indices.end() || oldData == nullptr || entry->second < 0 ||
                static_cast<unsigned int>(entry->second) >= old->GetCount())
                continue;
            std::copy_n(oldData + static_cast<size_t>(entry->second) * c, c,
                        data + static_cast<size_t>(record->vertex) * c);
        }
        rebuilt.push_back(new Source(c, n, data));
    }
    if (showProgress)
        VLProgressManager::SetProgress(updating, 85);

    // The vertex maps follow the new vertices. With an owner (whose vertices the shape was built
    // from) each vertex takes the position it was made from; without one, whatever drives the shape
    // later (a skin set up on it) numbers the shape's own vertices, and the maps are the identity.
    // A map of the old size would be read past its end by the first skin update, as texture seams
    // make more vertices than there were positions.
    baseVertexMap = std::make_unique<unsigned int[]>(n);
    clothVertexMap = std::make_unique<unsigned int[]>(n);
    for (unsigned int v = 0; v < n; ++v)
        baseVertexMap[v] = clothVertexMap[v] = v;
    if (owner != nullptr) {
        for (const VertexIndexes* record : distinct) {
            auto entry = record->indices.find(positionSource);
            baseVertexMap[record->vertex] =
                entry != record->indices.end() ? static_cast<unsigned int>(entry->second) : 0u;
        }
    }
    if (showProgress)
        VLProgressManager::SetProgress(updating, 90);

    sources.Clear(true);
    sources.swap(rebuilt);
    sources.owning = true;
    rebuilt.owning = false;
    for (IndexedMesh* mesh : meshes)
        mesh->RebindToSources();

    records.clear();
    ReleaseVertexBuffers();
    CreateVertexBuffers();
}

} // namespace Velira
