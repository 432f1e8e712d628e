// The garment, its overlays and the avatar's meshes written as FBX meshes with their materials, the
// file read back by the program's own FBX readers, and the materials of FBX files read in.
#include "FbxReadBack.h"
#include "InterchangeTestFiles.h"

#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/FBXExport.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/fbx/FbxDocument.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "support/BlenderRead.h"
#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QScopeGuard>
#include <QtGui/QImage>
#include <assimp/cimport.h>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <set>

using namespace Velira;
using namespace ClothGarmentTest;

namespace FbxMeshExportTestDetail {

// The polygons and material names of the meshes of the nodes of that name read from a file.
struct WrittenMeshes
{
    int polygons = 0;
    std::set<QString> materials;
};
WrittenMeshes MeshesOf(const FbxScene& scene, const QString& name)
{
    WrittenMeshes found;
    for (const FbxNode* node : scene.Nodes()) {
        if (node->GetName() != name || node->GetMesh() == nullptr)
            continue;
        found.polygons += node->GetMesh()->GetPolygonCount();
        found.materials.insert(node->materialNames.begin(), node->materialNames.end());
    }
    return found;
}

// The records of the written file.
std::unique_ptr<FbxRecord> Records(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto root = std::make_unique<FbxRecord>();
    QString error;
    EXPECT_TRUE(ReadFbxDocument(file.readAll(), *root, error)) << qPrintable(error);
    return root;
}

// The value of a property of a Properties70 record, or null.
const FbxRecord* Property(const FbxRecord& object, const char* name)
{
    const FbxRecord* properties = object.Child("Properties70");
    if (properties == nullptr)
        return nullptr;
    for (const auto& p : properties->children)
        if (!p->values.empty() && p->values[0].text == name)
            return p.get();
    return nullptr;
}

double Number(const FbxRecord* property, std::size_t index = 4)
{
    const FbxRecordValue* value = property != nullptr ? property->Value(index) : nullptr;
    return value != nullptr ? value->AsReal() : -1.0;
}

// The file's objects of a record name whose name value starts with the text.
std::vector<const FbxRecord*> Objects(const FbxRecord& root, const char* kind)
{
    std::vector<const FbxRecord*> found;
    if (const FbxRecord* objects = root.Child("Objects"))
        for (const auto& object : objects->children)
            if (object->name == kind)
                found.push_back(object.get());
    return found;
}

// Two sewn pieces (5 x 3 vertices each, three of them on the seam) of a garment shown thin.
struct SewnGarment
{
    SewnGarment()
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        cloth = &garment.Build({}, false);
        cloth->displayMode = 1;
        for (Pattern* piece : {a, b})
            cloth->CreatePatternMatShape(*piece);
        a->matShape->name = QStringLiteral("Front");
        b->matShape->name = QStringLiteral("Back");
    }
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
};

float* CopyOf(std::initializer_list<float> values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// An avatar's mesh: four corners of a square its skin drives, two triangles in a first material mesh
// and one in a second.
struct DrivenSquare
{
    DrivenSquare()
    {
        shape.sources.push_back(new Source(3, 4, CopyOf({0, 0, 0, 100, 0, 0, 100, 100, 0, 0, 100, 0})));
        shape.SetPositionSource(0);
        shape.sources.push_back(new Source(3, 4, CopyOf({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1})));
        shape.SetNormalSource(1);
        shape.sources.push_back(new Source(2, 4, CopyOf({0, 0, 1, 0, 1, 1, 0, 1})));
        const unsigned int first[] = {0, 1, 2, 0, 2, 3};
        const unsigned int second[] = {1, 2, 3};
        shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, first, true));
        shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, 3, second, true));
        skin.name = QStringLiteral("Skin");
        nails.name = QStringLiteral("Nails");
        matShape = std::make_unique<MatShape>(&shape, std::vector<Material*>{&skin, &nails});
        matShape->name = QStringLiteral("Body");
        shape.owner = &driver;
    }
    Shape shape;
    SkinController driver;
    Material skin;
    Material nails;
    std::unique_ptr<MatShape> matShape;
};

} // namespace FbxMeshExportTestDetail

using namespace FbxMeshExportTestDetail;

// One object: the pieces merge into one mesh named after the file up to its first dot; welding
// joins the seam's vertices into one control point each, which the triangles on both sides share,
// and the file read back holds the merged mesh.
TEST(FbxMeshExport, TheGarmentMergesIntoOneMeshWeldedAcrossItsSeams)
{
    InterchangeTest::Folder folder;
    for (const int weld : {0, 2}) {
        SCOPED_TRACE(weld);
        SewnGarment garment;
        MeshExportOption options;
        options.singleObject = true;
        options.weldType = weld;
        options.scale = 0.5f;
        options.objects = {garment.a->matShape, garment.b->matShape};
        const QString path = folder.Path(QStringLiteral("dress.final.fbx"));
        FBXWriter writer(path, options, false);
        writer.InitScene();
        ASSERT_TRUE(writer.ok);
        writer.ExportMeshes(options);
        FbxNode* node = InterchangeTest::FindFbxNode(writer.scene->GetRootNode(), QStringLiteral("dress"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(writer.clothNodes[garment.cloth], node);
        const FbxMesh* mesh = node->GetMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetControlPointsCount(), weld == 0 ? 30 : 27);
        EXPECT_EQ(mesh->GetPolygonCount(), 32);
        // A's seam corner (its vertex 4, at x = 40) and B's (its vertex 0) are one point when welded.
        std::set<int> seamCorner;
        for (int p = 0; p < mesh->GetPolygonCount(); ++p)
            for (int k = 0; k < mesh->GetPolygonSize(p); ++k) {
                const FbxVector4& at = mesh->controlPoints[static_cast<std::size_t>(mesh->GetPolygonVertex(p, k))];
                if (std::abs(at[0] - 20.0) < 1e-6 && std::abs(at[1]) < 1e-6)
                    seamCorner.insert(mesh->GetPolygonVertex(p, k));
            }
        EXPECT_EQ(seamCorner.size(), weld == 0 ? 2u : 1u);
        // Both pieces are of the garment's fabric: two Phongs of its material on the node, which
        // the pieces' polygons are drawn with.
        ASSERT_EQ(node->GetMaterialCount(), 2);
        EXPECT_EQ(mesh->GetMaterialIndex(0), 0);
        EXPECT_EQ(mesh->GetMaterialIndex(31), 1);
        ASSERT_TRUE(writer.Write());

        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
        ASSERT_NE(back, nullptr);
        // The file keeps the merged mesh, every polygon of it.
        EXPECT_EQ(MeshesOf(*back, QStringLiteral("dress")).polygons, 32);
    }
}

// One object of pieces whose fabric has a picture: each piece of the merged mesh has a
// texture-coordinate set of its own, "<piece>_Material", holding its own corners' coordinates (the
// other piece's corners get none), and the pictures of a piece's Phong are laid by its set, in the
// writer's scene and in the file; Blender reads a UV layer for each piece, given on its polygons.
TEST(FbxMeshExport, EachPieceOfTheMergedMeshHasATextureCoordinateSetOfItsOwn)
{
    InterchangeTest::Folder folder;
    SewnGarment garment;
    auto image = std::make_unique<Image>();
    image->m_FilePath = QStringLiteral("/pictures/denim.png");
    auto texture = std::make_unique<Texture>();
    texture->SetImageElement(image.get());
    texture->m_Type = Texture::kBaseTexture;
    Material* fabric = garment.garment.fabric.GetMaterial(0);
    ASSERT_NE(fabric, nullptr);
    fabric->SetTexture(texture.get());
    const auto release = qScopeGuard([fabric] { fabric->ReleaseTextures(); });
    MeshExportOption options;
    options.singleObject = true;
    options.objects = {garment.a->matShape, garment.b->matShape};
    const QString path = folder.Path(QStringLiteral("dress.fbx"));
    FBXWriter writer(path, options, false);
    writer.InitScene();
    writer.ExportMeshes(options);
    FbxNode* node = InterchangeTest::FindFbxNode(writer.scene->GetRootNode(), QStringLiteral("dress"));
    ASSERT_NE(node, nullptr);
    const FbxMesh& mesh = *node->GetMesh();
    const QString names[2] = {QStringLiteral("Front_Material"), QStringLiteral("Back_Material")};
    EXPECT_EQ(mesh.uvSetName, names[0]);
    ASSERT_EQ(mesh.furtherUVSets.size(), 1u);
    EXPECT_EQ(mesh.furtherUVSets[0].name, names[1]);
    // The polygons of piece k are those of its Phong, material k.
    const std::vector<std::array<double, 2>>* sets[2] = {&mesh.uvs, &mesh.furtherUVSets[0].uvs};
    for (int piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(names[piece].toStdString());
        ASSERT_EQ(sets[piece]->size(), mesh.polygonVertices.size());
        int given = 0;
        for (int p = 0; p < mesh.GetPolygonCount(); ++p)
            for (int k = 0; k < mesh.GetPolygonSize(p); ++k) {
                const std::array<double, 2>& uv = (*sets[piece])[std::size_t(mesh.GetPolygonVertexIndex(p) + k)];
                const bool zero = uv[0] == 0.0 && uv[1] == 0.0;
                if (mesh.GetMaterialIndex(p) == piece)
                    given += zero ? 0 : 1;
                else
                    EXPECT_TRUE(zero) << "polygon " << p << " of the other piece";
            }
        EXPECT_GT(given, 0);
    }
    ASSERT_EQ(node->materials.size(), 2u);
    for (std::size_t piece = 0; piece < 2; ++piece) {
        ASSERT_EQ(node->materials[piece]->textures.size(), 2u);
        for (const auto& [property, file] : node->materials[piece]->textures)
            EXPECT_EQ(file->uvSet, names[piece]);
    }
    ASSERT_TRUE(writer.Write());

    const std::unique_ptr<FbxRecord> records = Records(path);
    std::set<QByteArray> layers;
    for (const FbxRecord* geometry : Objects(*records, "Geometry"))
        for (const auto& child : geometry->children)
            if (child->name == "LayerElementUV")
                if (const FbxRecord* name = child->Child("Name"); name != nullptr && name->Value(0) != nullptr)
                    layers.insert(name->Value(0)->text);
    EXPECT_EQ(layers, (std::set<QByteArray>{"Front_Material", "Back_Material"}));
    const std::vector<const FbxRecord*> pictures = Objects(*records, "Texture");
    ASSERT_EQ(pictures.size(), 4u);
    std::map<QByteArray, int> laidBy;
    for (const FbxRecord* picture : pictures) {
        const FbxRecord* set = Property(*picture, "UVSet");
        ASSERT_NE(set, nullptr);
        ASSERT_NE(set->Value(4), nullptr);
        ++laidBy[set->Value(4)->text];
    }
    EXPECT_EQ(laidBy, (std::map<QByteArray, int>{{"Front_Material", 2}, {"Back_Material", 2}}));

    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(path, why);
    ASSERT_FALSE(read.isEmpty()) << why.toStdString();
    const QJsonObject uvLayers = read.value(QStringLiteral("meshes"))
                                     .toObject()
                                     .value(QStringLiteral("dress"))
                                     .toObject()
                                     .value(QStringLiteral("uv_layers"))
                                     .toObject();
    ASSERT_EQ(uvLayers.size(), 2);
    for (int piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(names[piece].toStdString());
        const QJsonArray given = uvLayers.value(names[piece]).toArray();
        ASSERT_EQ(given.size(), 2);
        EXPECT_GT(given[piece].toInt(), 0) << "its own piece's corners";
        EXPECT_EQ(given[1 - piece].toInt(), 0) << "the other piece's corners";
    }
}

// Many objects: a node per shape, named after it and standing where its node puts it, its points
// and its translation in the file's unit (centimetres at a tenth); a shape nothing drives gets no
// node; an avatar mesh's polygons name the material mesh they come from.
TEST(FbxMeshExport, EveryShapeBecomesANodeOfItsOwn)
{
    InterchangeTest::Folder folder;
    SewnGarment garment;
    DrivenSquare body;
    Transformer3D place;
    place.SetLocalTransform(Matrix4::Translation(vec3(100.f, 0.f, 0.f)));
    garment.a->matShape->parent = &place;
    Shape loose;
    loose.sources.push_back(new Source(3, 1, CopyOf({0, 0, 0})));
    loose.SetPositionSource(0);
    MatShape prop(&loose, {});
    prop.name = QStringLiteral("Prop");

    MeshExportOption options;
    options.scale = 0.1f;
    options.objects = {body.matShape.get(), &prop, garment.a->matShape, garment.b->matShape};
    const QString path = folder.Path(QStringLiteral("apart.fbx"));
    FBXWriter writer(path, options, false);
    writer.InitScene();
    writer.ExportMeshes(options);
    FbxNode* root = writer.scene->GetRootNode();
    ASSERT_EQ(root->GetChildCount(), 3);
    EXPECT_EQ(root->GetChild(0)->GetName(), QStringLiteral("Front"));
    EXPECT_EQ(root->GetChild(1)->GetName(), QStringLiteral("Back"));
    EXPECT_EQ(root->GetChild(2)->GetName(), QStringLiteral("Body"));
    EXPECT_EQ(InterchangeTest::FindFbxNode(root, QStringLiteral("Prop")), nullptr);
    EXPECT_NEAR(root->GetChild(0)->GetLclTranslation()[0], 10.0, 1e-6) << "100 mm at a tenth";
    const FbxMesh* front = root->GetChild(0)->GetMesh();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetControlPointsCount(), 15);
    EXPECT_NEAR(front->controlPoints[4][0], 4.0, 1e-6) << "40 mm at a tenth";
    const FbxMesh* mesh = root->GetChild(2)->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetControlPointsCount(), 4);
    ASSERT_EQ(mesh->GetPolygonCount(), 3);
    EXPECT_EQ(mesh->GetMaterialIndex(0), 0);
    EXPECT_EQ(mesh->GetMaterialIndex(1), 0);
    EXPECT_EQ(mesh->GetMaterialIndex(2), 1);
    double u = 0.0, v = 0.0;
    ASSERT_TRUE(mesh->GetPolygonVertexUV(2, 1, u, v));
    EXPECT_DOUBLE_EQ(u, 1.0);
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_EQ(mesh->uvSetName, QStringLiteral("Body_Material"));
    ASSERT_TRUE(writer.Write());

    const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
    ASSERT_NE(back, nullptr);
    const WrittenMeshes written = MeshesOf(*back, QStringLiteral("Body"));
    EXPECT_EQ(written.polygons, 3);
    EXPECT_EQ(written.materials, (std::set<QString>{QStringLiteral("Skin"), QStringLiteral("Nails")}));
}

// One mesh per shape, each polygon carrying the material it is drawn with: an avatar's mesh of two
// material meshes written as an object of its own, and the merged garment whose two pieces are of
// two fabrics. The program's importer, assimp and Blender each read one mesh of the node with the
// materials on the polygons they were written with.
TEST(FbxMeshExport, EachPolygonCarriesItsMaterialInTheOneMeshOfItsShape)
{
    InterchangeTest::Folder folder;
    DrivenSquare body;
    // Before the garment, whose piece holds it until the garment goes.
    Fabric lining;
    lining.GetMaterial(0)->name = QStringLiteral("Lining");
    SewnGarment garment;
    garment.garment.fabric.GetMaterial(0)->name = QStringLiteral("Shell");
    garment.b->SetFabric(&lining);
    MeshExportOption apart;
    apart.objects = {body.matShape.get()};
    MeshExportOption merged;
    merged.singleObject = true;
    merged.objects = {garment.a->matShape, garment.b->matShape};
    using Counts = std::map<QString, int>;
    const struct
    {
        const char* file;
        const MeshExportOption& options;
        const char* node;
        Counts polygons;
    } exports[] = {{"body.fbx", apart, "Body", {{QStringLiteral("Skin"), 2}, {QStringLiteral("Nails"), 1}}},
                   {"dress.fbx", merged, "dress", {{QStringLiteral("Shell"), 16}, {QStringLiteral("Lining"), 16}}}};
    QStringList files;
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        files << folder.Path(QLatin1String(e.file));
        ASSERT_TRUE(ExportFbxFile(files.back(), e.options, false, false, nullptr));

        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(files.back());
        ASSERT_NE(back, nullptr);
        const FbxNode* node = InterchangeTest::FindFbxNode(back->GetRootNode(), QLatin1String(e.node));
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetMesh(), nullptr);
        EXPECT_EQ(node->GetChildCount(), 0) << "no node below the shape's for a material";
        Counts read;
        for (int p = 0; p < node->GetMesh()->GetPolygonCount(); ++p) {
            const int material = node->GetMesh()->GetMaterialIndex(p);
            ASSERT_TRUE(material >= 0 && material < int(node->materialNames.size())) << p;
            ++read[node->materialNames[std::size_t(material)]];
        }
        EXPECT_EQ(read, e.polygons);

        const aiScene* independent = aiImportFile(QFile::encodeName(files.back()).constData(), 0);
        ASSERT_NE(independent, nullptr) << aiGetErrorString();
        const auto release = qScopeGuard([independent] { aiReleaseImport(independent); });
        const aiNode* holder = independent->mRootNode->FindNode(e.node);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->mNumChildren, 0u);
        Counts faces;
        for (unsigned int m = 0; m < holder->mNumMeshes; ++m) {
            const aiMesh* part = independent->mMeshes[holder->mMeshes[m]];
            aiString name;
            independent->mMaterials[part->mMaterialIndex]->Get(AI_MATKEY_NAME, name);
            faces[QString::fromUtf8(name.C_Str())] += int(part->mNumFaces);
        }
        EXPECT_EQ(faces, e.polygons);
    }

    VELIRA_REQUIRE_BLENDER();
    QString why;
    const std::vector<QJsonObject> reads = VeliraTest::ReadFbxFilesWithBlender(files, why);
    ASSERT_EQ(reads.size(), files.size()) << why.toStdString();
    for (std::size_t k = 0; k < reads.size(); ++k) {
        SCOPED_TRACE(exports[k].file);
        const QJsonObject meshes = reads[k].value(QStringLiteral("meshes")).toObject();
        ASSERT_EQ(meshes.size(), 1) << "one mesh object for the shape";
        const QJsonObject polygons =
            meshes.value(QLatin1String(exports[k].node)).toObject().value(QStringLiteral("polygons")).toObject();
        Counts read;
        for (auto it = polygons.begin(); it != polygons.end(); ++it)
            read[it.key()] = it.value().toInt();
        EXPECT_EQ(read, exports[k].polygons);
    }
}

// Each material mesh's material becomes a Phong of its node: colours times their factors, the
// see-through value from the opacity (whole for the placeholder names), and file textures of the
// maps' pictures by file name, laid by the shape's texture-coordinate set.
TEST(FbxMeshExport, MaterialsBecomePhongsWithTheirPictures)
{
    InterchangeTest::Folder folder;
    const struct
    {
        const char* name;
        float opacity;
        double transparency;
    } cases[] = {{"Skin", 0.8f, 0.2}, {"dummy", 1.f, 1.0}, {"Opaque", 1.f, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A base texture over a picture file (no picture is loaded: only its path is written); the
        // material lets go of it before it goes.
        auto image = std::make_unique<Image>();
        image->m_FilePath = QStringLiteral("/pictures/denim.png");
        auto texture = std::make_unique<Texture>();
        texture->SetImageElement(image.get());
        texture->m_Type = Texture::kBaseTexture;
        DrivenSquare body;
        body.skin.name = QString::fromLatin1(c.name);
        body.skin.m_DiffuseFront[3] = c.opacity;
        body.skin.m_BaseColor = {1.f, 0.f, 0.f};
        body.skin.SetAmbientFactor(0.5f);
        body.skin.m_ShininessFront = 30.f;
        body.skin.SetTexture(texture.get());

        MeshExportOption options;
        options.objects = {body.matShape.get()};
        const QString path = folder.Path(QStringLiteral("materials.fbx"));
        FBXWriter writer(path, options, false);
        writer.InitScene();
        writer.ExportMeshes(options);
        FbxNode* node = InterchangeTest::FindFbxNode(writer.scene->GetRootNode(), QStringLiteral("Body"));
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->materials.size(), 2u);
        const FbxSurfacePhong& phong = *node->materials[0];
        EXPECT_EQ(phong.name, QString::fromLatin1(c.name));
        EXPECT_EQ(phong.shadingModel, QStringLiteral("Phong"));
        EXPECT_NEAR(phong.ambient[0], 0.25, 1e-6);
        EXPECT_NEAR(phong.ambientFactor, 0.5, 1e-6);
        EXPECT_NEAR(phong.transparencyFactor, c.transparency, 1e-6);
        EXPECT_NEAR(phong.transparentColor[1], c.transparency, 1e-6);
        EXPECT_NEAR(phong.shininess, 30.0, 1e-6);
        EXPECT_NEAR(phong.reflectionFactor, 0.0, 1e-9);
        ASSERT_EQ(phong.textures.size(), 2u);
        EXPECT_EQ(phong.textures[0].first, FbxSurfacePhong::eDiffuse);
        EXPECT_EQ(phong.textures[1].first, FbxSurfacePhong::eAmbient);
        for (const auto& [property, file] : phong.textures) {
            EXPECT_EQ(file->name, QStringLiteral("denim"));
            EXPECT_EQ(file->GetFileName(), QStringLiteral("denim.png"));
            EXPECT_EQ(file->uvSet, QStringLiteral("Body_Material"));
            EXPECT_NEAR(file->alpha, c.transparency, 1e-6);
        }
        EXPECT_TRUE(node->materials[1]->textures.empty());
        ASSERT_TRUE(writer.Write());

        // The file holds the Phong's values and the picture connected to its colours: the
        // see-through value as the transparent colour at a factor of 1, and the opacity beside it.
        const std::unique_ptr<FbxRecord> records = Records(path);
        const FbxRecord* written = nullptr;
        for (const FbxRecord* material : Objects(*records, "Material"))
            if (material->Value(1) != nullptr &&
                material->Value(1)->text == QByteArray(c.name) + QByteArray("\0\1Material", 10))
                written = material;
        ASSERT_NE(written, nullptr);
        EXPECT_NEAR(Number(Property(*written, "AmbientColor")), 0.25, 1e-6);
        EXPECT_NEAR(Number(Property(*written, "TransparentColor")), c.transparency, 1e-6);
        EXPECT_NEAR(Number(Property(*written, "TransparencyFactor")), 1.0, 1e-6);
        EXPECT_NEAR(Number(Property(*written, "Opacity")), 1.0 - c.transparency, 1e-6);
        EXPECT_NEAR(Number(Property(*written, "ShininessExponent")), 30.0, 1e-6);
        std::set<std::int64_t> pictures;
        for (const FbxRecord* file : Objects(*records, "Texture"))
            if (const FbxRecord* name = file->Child("FileName");
                name != nullptr && name->Value(0) != nullptr && name->Value(0)->text == "denim.png")
                pictures.insert(file->Value(0)->AsInteger());
        EXPECT_EQ(pictures.size(), 2u);
        std::set<QByteArray> coloured;
        if (const FbxRecord* connections = records->Child("Connections"))
            for (const auto& connection : connections->children)
                if (connection->values.size() >= 4 && connection->values[0].text == "OP" &&
                    pictures.count(connection->values[1].AsInteger()) > 0 &&
                    connection->values[2].AsInteger() == written->Value(0)->AsInteger())
                    coloured.insert(connection->values[3].text);
        EXPECT_EQ(coloured, (std::set<QByteArray>{"DiffuseColor", "AmbientColor"}));
    }
}

// The pictures of the materials are written beside the file, which names them there, once the
// export asked about them, and are listed among the files written; two pictures of one name from
// different folders take a name each. A second export into the folder finds them there and asks
// about nothing; one into a folder holding another picture of the name writes nothing when the
// answer is no; one into the folder of one of the pictures leaves it as it is and gives the other
// a name of its own. Moved to another folder with its pictures, their first place gone, the file
// is read back by the program's importer and by Blender with every picture found.
TEST(FbxMeshExport, ThePicturesGoBesideTheFileAndMoveWithIt)
{
    InterchangeTest::Folder folder;
    QDir root(folder.Path(QString()));
    ASSERT_TRUE(root.mkpath(QStringLiteral("first/a")) && root.mkpath(QStringLiteral("first/b")) &&
                root.mkpath(QStringLiteral("out")));
    const struct
    {
        const char* source;
        int type;
        QSize size;
        const char* beside;
    } pictures[] = {{"first/a/denim.png", Texture::kBaseTexture, {8, 8}, "denim.png"},
                    {"first/b/denim.png", Texture::kDiffuseMap, {4, 2}, "denim_2.png"}};
    std::vector<std::unique_ptr<Image>> images;
    std::vector<std::unique_ptr<Texture>> textures;
    for (const auto& picture : pictures) {
        QImage pixels(picture.size, QImage::Format_RGB32);
        pixels.fill(Qt::darkBlue);
        ASSERT_TRUE(pixels.save(folder.Path(QLatin1String(picture.source))));
        images.push_back(std::make_unique<Image>());
        images.back()->m_FilePath = folder.Path(QLatin1String(picture.source));
        textures.push_back(std::make_unique<Texture>());
        textures.back()->SetImageElement(images.back().get());
        textures.back()->m_Type = picture.type;
    }
    DrivenSquare body;
    body.skin.SetTexture(textures[0].get());
    body.nails.SetTexture(textures[1].get());
    const auto release = qScopeGuard([&body] {
        body.skin.ReleaseTextures();
        body.nails.ReleaseTextures();
    });
    MeshExportOption options;
    options.objects = {body.matShape.get()};
    const QString out = folder.Path(QStringLiteral("out"));
    QStringList asked;
    ExportOutcome outcome;
    ASSERT_TRUE(ExportFbxFile(out + QStringLiteral("/body.fbx"), options, false, false, nullptr, &outcome,
                              [&asked](const QStringList& planned) {
                                  asked = planned;
                                  return true;
                              }))
        << outcome.failure.toStdString();
    const QStringList beside = {out + QStringLiteral("/denim.png"), out + QStringLiteral("/denim_2.png")};
    EXPECT_EQ(asked, beside);
    EXPECT_EQ(outcome.written, QStringList{out + QStringLiteral("/body.fbx")} + beside);
    ExportOutcome again;
    ASSERT_TRUE(ExportFbxFile(out + QStringLiteral("/again.fbx"), options, false, false, nullptr, &again,
                              [&asked](const QStringList& planned) {
                                  asked = planned;
                                  return true;
                              }));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(again.written, QStringList{out + QStringLiteral("/again.fbx")});
    ASSERT_TRUE(root.mkpath(QStringLiteral("taken")));
    const QString other = folder.Write(QStringLiteral("taken/denim.png"), "another picture");
    ExportOutcome declined;
    EXPECT_TRUE(ExportFbxFile(folder.Path(QStringLiteral("taken/body.fbx")), options, false, false, nullptr, &declined,
                              [](const QStringList&) { return false; }));
    EXPECT_TRUE(declined.written.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("taken/body.fbx"))));
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("taken/denim_2.png"))));
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("another picture"));
    const QString own = folder.Path(QStringLiteral("first/b"));
    ExportOutcome home;
    ASSERT_TRUE(ExportFbxFile(own + QStringLiteral("/body.fbx"), options, false, false, nullptr, &home,
                              [&asked](const QStringList& planned) {
                                  asked = planned;
                                  return true;
                              }));
    EXPECT_EQ(asked, QStringList{own + QStringLiteral("/denim_2.png")});
    EXPECT_EQ(QImage(own + QStringLiteral("/denim.png")).size(), QSize(4, 2));
    EXPECT_EQ(QImage(own + QStringLiteral("/denim_2.png")).size(), QSize(8, 8));

    const QString moved = folder.Path(QStringLiteral("moved"));
    ASSERT_TRUE(root.rename(QStringLiteral("out"), QStringLiteral("moved")));
    ASSERT_TRUE(QDir(folder.Path(QStringLiteral("first"))).removeRecursively());
    const QString path = moved + QStringLiteral("/body.fbx");
    const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
    ASSERT_NE(back, nullptr);
    const FbxNode* node = InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Body"));
    ASSERT_NE(node, nullptr);
    std::map<QString, QSize> read;
    for (const auto& phong : node->materials)
        for (const auto& [property, texture] : phong->textures)
            read[texture->GetFileName()] = QImage(texture->sourcePath).size();
    EXPECT_EQ(read, (std::map<QString, QSize>{{QStringLiteral("denim.png"), QSize(8, 8)},
                                              {QStringLiteral("denim_2.png"), QSize(4, 2)}}));

    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject meshes = VeliraTest::ReadFbxWithBlender(path, why).value(QStringLiteral("meshes")).toObject();
    ASSERT_TRUE(meshes.contains(QStringLiteral("Body"))) << why.toStdString();
    const QJsonObject shown =
        meshes.value(QStringLiteral("Body")).toObject().value(QStringLiteral("pictures")).toObject();
    for (const auto& [material, picture] : {std::pair{"Skin", pictures[0]}, std::pair{"Nails", pictures[1]}}) {
        SCOPED_TRACE(material);
        const QJsonArray files = shown.value(QLatin1String(material)).toArray();
        ASSERT_FALSE(files.isEmpty());
        for (const QJsonValue file : files) {
            EXPECT_EQ(file[QStringLiteral("file")].toString(), QLatin1String(picture.beside));
            EXPECT_TRUE(file[QStringLiteral("found")].toBool());
            const QJsonArray size = file[QStringLiteral("size")].toArray();
            EXPECT_EQ(QSize(size[0].toInt(), size[1].toInt()), picture.size);
        }
    }
}

// A mesh of many triangles tells the progress bar each whole percent of its polygons once, in
// order, rather than once a triangle.
TEST(FbxMeshExport, PolygonProgressComesInWholePercents)
{
    InterchangeTest::Folder folder;
    constexpr unsigned int kTriangles = 1000;
    Shape shape;
    shape.sources.push_back(new Source(3, 3, CopyOf({0, 0, 0, 10, 0, 0, 0, 10, 0})));
    shape.SetPositionSource(0);
    std::vector<unsigned int> indices;
    for (unsigned int t = 0; t < kTriangles; ++t)
        indices.insert(indices.end(), {0u, 1u, 2u});
    shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, static_cast<unsigned int>(indices.size()),
                                           indices.data(), true));
    SkinController driver;
    shape.owner = &driver;
    Material skin;
    MatShape matShape(&shape, {&skin});
    matShape.name = QStringLiteral("Many");

    std::vector<int> shown;
    const auto previous = VLProgressManager::InstallHandler([&shown](const QString& text, int percentage) {
        if (text == QLatin1String("Export Index"))
            shown.push_back(percentage);
    });
    const auto restore = qScopeGuard([&previous] { VLProgressManager::InstallHandler(previous); });
    MeshExportOption options;
    options.objects = {&matShape};
    FBXWriter writer(folder.Path(QStringLiteral("many.fbx")), options, false);
    writer.InitScene();
    writer.ExportMeshes(options);
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(shown, expected);
    const FbxNode* node = InterchangeTest::FindFbxNode(writer.scene->GetRootNode(), QStringLiteral("Many"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetMesh()->GetPolygonCount(), static_cast<int>(kTriangles));
}

// The export into the kept scene of an avatar imported from FBX writes the avatar's file with the
// exported meshes added, and leaves the kept scene as it was read: a second export writes them once.
TEST(FbxMeshExport, AnExportIntoTheKeptSceneLeavesItAsItWasRead)
{
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    const QString source = folder.Path(QStringLiteral("strip.fbx"));
    ASSERT_TRUE(VeliraTest::WriteTwoBoneStripFbx(source));
    FBXLoader loader(source);
    QStringList errors;
    ASSERT_TRUE(loader.Load(errors, true, 1.0f));
    const int children = loader.GetScene()->GetRootNode()->GetChildCount();
    DrivenSquare body;
    body.matShape->name = QStringLiteral("Square");
    MeshExportOption options;
    options.objects = {body.matShape.get()};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QString path = folder.Path(QStringLiteral("again.fbx"));
        ASSERT_TRUE(ExportFbxFile(path, options, false, false, &loader));
        EXPECT_EQ(loader.GetScene()->GetRootNode()->GetChildCount(), children);
        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(MeshesOf(*back, QStringLiteral("Square")).polygons, 3);
        EXPECT_NE(InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Knee")), nullptr)
            << "the avatar's skeleton";
    }
}

// A file's material channels: the colour times its factor, the diffuse and ambient factors kept
// (within 0..1), black for a colour the material does not have, the shininess kept within 1..128
// and the opacity marked given by a transparency factor.
TEST(FbxMaterialImport, ChannelsGiveColoursFactorsAndShininess)
{
    const struct
    {
        const char* what;
        double diffuseFactor;
        double shininess;
        bool specular;
        std::array<float, 3> diffuse;
        float storedFactor;
        float storedShininess;
    } cases[] = {
        {"half the diffuse", 0.5, 20.0, true, {0.4f, 0.2f, 0.1f}, 0.5f, 20.f},
        {"more than all", 1.5, 0.0, true, {1.2f, 0.6f, 0.3f}, 1.f, 1.f},
        {"no specular", 1.0, 200.0, false, {0.8f, 0.4f, 0.2f}, 1.f, 128.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FbxSurfacePhong phong;
        phong.diffuse = {0.8, 0.4, 0.2};
        phong.diffuseFactor = c.diffuseFactor;
        phong.specular = {0.5, 0.5, 0.5};
        phong.shininess = c.shininess;
        phong.given = {QStringLiteral("Diffuse"), QStringLiteral("DiffuseFactor"), QStringLiteral("Shininess"),
                       QStringLiteral("TransparencyFactor"), QStringLiteral("SpecularFactor")};
        if (c.specular)
            phong.given.insert(QStringLiteral("Specular"));
        VDFbxSkeletonMesh converter(QStringLiteral("/nowhere/file.fbx"));
        const std::unique_ptr<Material> material(converter.CreateMaterial(phong));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(material->m_DiffuseFront[i], c.diffuse[i], 1e-6f) << i;
            EXPECT_NEAR(material->m_DiffuseBack[i], c.diffuse[i], 1e-6f) << i;
            EXPECT_NEAR(material->m_SpecularFront[i], c.specular ? 0.5f : 0.f, 1e-6f) << i;
        }
        EXPECT_FLOAT_EQ(material->m_SpecularFront[3], 1.f);
        EXPECT_FLOAT_EQ(material->m_DiffuseFactor, c.storedFactor);
        EXPECT_FLOAT_EQ(material->m_ShininessFront, c.storedShininess);
        EXPECT_FLOAT_EQ(material->m_ShininessBack, c.storedShininess);
        EXPECT_TRUE(material->m_OpacityExplicit);
        EXPECT_FLOAT_EQ(material->GetOpacity(), 1.f);
    }
}

// The materials the export writes come back with the avatar read from the file: each material
// mesh of the imported shape has its material by name, with its diffuse colour and shininess.
TEST(FbxMaterialImport, ExportedMaterialsComeBackWithTheAvatar)
{
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    DrivenSquare body;
    body.skin.SetBaseColor(0.5f, 0.25f, 1.f);
    body.skin.SetDiffuseFactor(0.8f);
    body.skin.m_ShininessFront = 40.f;
    MeshExportOption options;
    options.objects = {body.matShape.get()};
    const QString path = folder.Path(QStringLiteral("round.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, options, false, false, nullptr));

    const InterchangeTest::FbxAvatar back(path);
    ASSERT_NE(back.root, nullptr);
    std::vector<MatShape*> shapes;
    back.root->CollectOwnMatShapes(shapes);
    std::map<QString, const Material*> byName;
    for (const MatShape* shape : shapes)
        for (const MatMesh* mesh : shape->matMeshes)
            if (mesh->GetMaterial() != nullptr)
                byName[mesh->GetMaterial()->name] = mesh->GetMaterial();
    ASSERT_EQ(byName.count(QStringLiteral("Skin")), 1u);
    ASSERT_EQ(byName.count(QStringLiteral("Nails")), 1u);
    const Material& skin = *byName[QStringLiteral("Skin")];
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(skin.m_DiffuseFront[i], body.skin.m_DiffuseFront[i] * body.skin.m_DiffuseFactor, 1e-5f) << i;
    EXPECT_FLOAT_EQ(skin.m_ShininessFront, 40.f);
}
