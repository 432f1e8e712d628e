// A button style saved with a model that comes with MTL materials: the style's fabric takes the
// model's material into the front of every colorway.
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Services.h"
#include "engine/interchange/ModelFileReaders.h"
#include "engine/material/Fabric.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

// Saving a style whose model comes with an MTL file dresses the front of every colorway of the
// style's fabric in the model's material, and the file carries it; a model without one leaves the
// fabric's look alone.
TEST(ButtonModelMaterials, SavingTakesTheModelsMtlMaterialIntoEveryColorway)
{
    RecordingMessageBoxService messages;
    ScopedService<ButtonModelReader> reader(&ReadButtonModelFile);
    ScopedService<ButtonModelMaterialReader> looks(&ReadButtonModelMaterials);
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    const QByteArray triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    write(QStringLiteral("shell.mtl"), "newmtl plain\nKd 0.1 0.1 0.1\nnewmtl horn\nKd 0.8 0.2 0.1\n");
    write(QStringLiteral("dressed.obj"), "mtllib shell.mtl\n" + triangle + "g head\nusemtl horn\nf 1 2 3\n");
    write(QStringLiteral("bare.obj"), triangle + "g head\nf 1 2 3\n");

    const auto frontColour = [](const ButtonHeadStyle& style, int colorway) {
        const Material* front = style.GetFabric()->GetFaceMaterial(colorway, Material2D::kFront);
        return front == nullptr ? Material::Rgba{-1.f, -1.f, -1.f, -1.f} : front->m_DiffuseFront;
    };
    constexpr int kColorways = 3;

    ButtonHeadStyle bare;
    bare.GetFabric()->MatchColorwayCount(kColorways);
    bare.sourceFile = folder.filePath(QStringLiteral("bare.obj"));
    const Material::Rgba before = frontColour(bare, 0);
    ASSERT_TRUE(bare.SaveToFile(folder.filePath(QStringLiteral("Bare.btn"))));
    for (int colorway = 0; colorway < kColorways; ++colorway)
        EXPECT_EQ(frontColour(bare, colorway), before) << "colorway " << colorway;

    ButtonHeadStyle dressed;
    dressed.GetFabric()->MatchColorwayCount(kColorways);
    dressed.sourceFile = folder.filePath(QStringLiteral("dressed.obj"));
    ASSERT_NE(before[0], 0.8f);
    const QString path = folder.filePath(QStringLiteral("Dressed.btn"));
    ASSERT_TRUE(dressed.SaveToFile(path));
    for (int colorway = 0; colorway < kColorways; ++colorway) {
        SCOPED_TRACE(colorway);
        const Material::Rgba colour = frontColour(dressed, colorway);
        EXPECT_FLOAT_EQ(colour[0], 0.8f);
        EXPECT_FLOAT_EQ(colour[1], 0.2f);
        EXPECT_FLOAT_EQ(colour[2], 0.1f);
    }
    // Every colorway keeps a front of its own.
    EXPECT_NE(dressed.GetFabric()->GetFaceMaterial(0, Material2D::kFront),
              dressed.GetFabric()->GetFaceMaterial(1, Material2D::kFront));

    bool loaded = false;
    const ButtonHeadStyle read(path, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(frontColour(read, 0)[0], 0.8f);
    EXPECT_FLOAT_EQ(frontColour(read, 0)[2], 0.1f);
}
