#include "FuzzTarget.h"

#include "engine/project/ColladaLoader.h"

#include "support/ColladaStrip.h"

using namespace Velira;

namespace VeliraFuzz {

namespace {

// What the tree builder relies on: every index of an accepted document names something it has.
bool RunCollada(const std::uint8_t* data, std::size_t size)
{
    ColladaLoader loader;
    if (!loader.Parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return false;
    for (const ColladaLoader::Mesh& mesh : loader.meshes) {
        if (mesh.positions.size() % 3 != 0 || mesh.triangles.size() % 3 != 0)
            OracleFailed("collada_document", "an accepted mesh has no whole positions or triangles");
        for (const uint32_t index : mesh.triangles) {
            if (index >= mesh.positions.size() / 3)
                OracleFailed("collada_document", "an accepted triangle names a position the mesh does not have");
        }
    }
    for (const ColladaLoader::Skin& skin : loader.skins) {
        if (skin.mesh >= loader.meshes.size() ||
            skin.influenceCounts.size() != loader.meshes[skin.mesh].positions.size() / 3 ||
            skin.inverseBinds.size() != skin.jointNames.size() || skin.joints.size() != skin.weights.size())
            OracleFailed("collada_document", "an accepted skin does not match its mesh or its joints");
        std::size_t influences = 0;
        for (const uint32_t count : skin.influenceCounts)
            influences += count;
        if (influences != skin.joints.size())
            OracleFailed("collada_document", "the influence counts of an accepted skin do not add up");
        for (const uint32_t joint : skin.joints) {
            if (joint >= skin.jointNames.size())
                OracleFailed("collada_document", "an accepted influence names a joint the skin does not have");
        }
    }
    for (std::size_t n = 0; n < loader.nodes.size(); ++n) {
        const ColladaLoader::Node& node = loader.nodes[n];
        if (node.parent >= static_cast<int>(n))
            OracleFailed("collada_document", "an accepted node comes before its parent");
        for (const uint32_t mesh : node.meshes) {
            if (mesh >= loader.meshes.size())
                OracleFailed("collada_document", "an accepted node names a mesh the document does not have");
        }
        for (const uint32_t skin : node.skins) {
            if (skin >= loader.skins.size())
                OracleFailed("collada_document", "an accepted node names a skin the document does not have");
        }
    }
    return true;
}

// Nothing in the program writes COLLADA: the seed is the skinned strip the import tests read.
void WriteColladaSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back(VeliraTest::ColladaStrip());
}

} // namespace

const Target kColladaDocument = {"collada_document", RunCollada, WriteColladaSeeds};

} // namespace VeliraFuzz
