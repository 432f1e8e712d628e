#include "FuzzTarget.h"

#include "engine/project/ColladaLoader.h"

#include "support/ColladaStrip.h"

using namespace Velira;

namespace VeliraFuzz {

namespace ColladaDocumentTarget {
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

// Nothing in the program writes COLLADA: the seeds are the skinned strip the import tests read, with
// its faces as triangles, as a polylist and as polygons, and written with Z up in centimetres.
void WriteColladaSeeds(std::vector<QByteArray>& seeds)
{
    const QByteArray strip = VeliraTest::ColladaStrip();
    seeds.push_back(strip);
    const QByteArray triangles = "<triangles count=\"4\">\n"
                                 "          <input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>\n"
                                 "          <p>0 1 3 0 3 2 2 3 5 2 5 4</p>\n"
                                 "        </triangles>";
    const QByteArray input = "<input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>";
    for (const QByteArray& faces :
         {"<polylist count=\"2\">" + input + "<vcount>4 4</vcount><p>0 1 3 2 2 3 5 4</p></polylist>",
          "<polygons count=\"2\">" + input + "<p>0 1 3 2</p><ph><p>2 3 5 4</p><h>2 3 5</h></ph></polygons>"}) {
        QByteArray document = strip;
        seeds.push_back(document.replace(triangles, faces));
    }
    QByteArray turned = strip;
    seeds.push_back(
        turned.replace("<up_axis>Y_UP</up_axis>", "<up_axis>Z_UP</up_axis>").replace("meter=\"1\"", "meter=\"0.01\""));
}

} // namespace
} // namespace ColladaDocumentTarget

const Target kColladaDocument = {"collada_document", ColladaDocumentTarget::RunCollada,
                                 ColladaDocumentTarget::WriteColladaSeeds};

} // namespace VeliraFuzz
