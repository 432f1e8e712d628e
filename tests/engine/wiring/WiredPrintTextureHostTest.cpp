// The graphics' host as the wired engine serves it: the garment's cloth controller, while it exists,
// tells the graphics on which faces of the cloth they print.
#include "../cloth/ClothGarmentTestSupport.h"
#include "../material/graphic/GraphicTestSupport.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/IPrintTextureHost.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;

namespace WiredPrintTextureHostTestDetail {

// A garment of one flat piece and the controller over it, made the scene's; the controller goes
// first when the garment goes.
struct OnePieceGarment
{
    OnePieceGarment() { piece->SetFabric(&fabric); }
    ~OnePieceGarment()
    {
        Library::SetClothController(nullptr);
        controller.reset();
    }
    ClothController& Build(qint32 displayMode)
    {
        ClothItems items;
        items.patterns.push_back(piece.get());
        ClothControllerDisplayState display;
        display.displayMode = displayMode;
        controller = std::make_unique<ClothController>(items, std::vector<Mesh*>{}, display);
        Library::SetClothController(controller.get());
        return *controller;
    }

    Fabric fabric;
    std::unique_ptr<Pattern> piece = ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f);
    std::unique_ptr<ClothController> controller;
};

} // namespace WiredPrintTextureHostTestDetail

using namespace WiredPrintTextureHostTestDetail;

// The controller fills the host slot while it exists and a later one takes it over; the switch is
// off in the thick two-sided display (mode 0) and on in every one-sided display.
TEST(WiredPrintTextureHost, TheClothControllerIsTheHostWhileItExists)
{
    ASSERT_EQ(Services::Get<IPrintTextureHost>(), nullptr) << "no garment, no host";
    {
        OnePieceGarment garment;
        ClothController& cloth = garment.Build(1);
        EXPECT_EQ(Services::Get<IPrintTextureHost>(), static_cast<IPrintTextureHost*>(&cloth));
        for (const qint32 mode : {0, 1, 2, 3, 4, 6, 10}) {
            cloth.displayMode = mode;
            EXPECT_EQ(Services::Get<IPrintTextureHost>()->GetPrintSideSwitch(), mode != 0) << "display mode " << mode;
        }
        {
            OnePieceGarment later;
            ClothController& next = later.Build(0);
            EXPECT_EQ(Services::Get<IPrintTextureHost>(), static_cast<IPrintTextureHost*>(&next));
        }
        EXPECT_EQ(Services::Get<IPrintTextureHost>(), nullptr) << "the later controller took its slot with it";
    }
    EXPECT_EQ(Services::Get<IPrintTextureHost>(), nullptr);
}

// A graphic's render mesh gets the texture coordinates of the faces it prints on, as the garment's
// display shows the cloth: one-sided, each face as set; two-sided, the same faces on the thick cloth.
TEST(WiredPrintTextureHost, AGraphicPrintsOnTheFacesTheClothDisplayShows)
{
    OnePieceGarment garment;
    ClothController& cloth = garment.Build(1);
    PrintTexture graphic(nullptr, 20.f, 10.f, vec2(70.f, 20.f), false, false);
    MatShape shape;
    auto* overlay = new PrintOverlayMatMesh();
    shape.matMeshes.push_back(overlay);
    graphic.matShape = &shape;
    PrintTextureTestDetail::SquareOfTwo().Map(graphic);
    ASSERT_EQ(graphic.triangleCount, 2u);

    struct Case
    {
        const char* what;
        qint32 displayMode;
        qint32 face;
        std::size_t frontIndices;
        std::size_t backIndices;
    };
    const Case cases[] = {
        {"textured, front", 1, PrintTexture::kFrontFace, 6, 0},
        {"textured, back", 1, PrintTexture::kBackFace, 0, 0},
        {"mesh display, both faces", 4, PrintTexture::kBothFaces, 6, 0},
        {"thick, front", 0, PrintTexture::kFrontFace, 6, 0},
        {"thick, back", 0, PrintTexture::kBackFace, 0, 6},
        {"thick, both faces", 0, PrintTexture::kBothFaces, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cloth.displayMode = c.displayMode;
        graphic.SetFace(c.face);
        graphic.UpdateMaterialMesh(0);
        EXPECT_EQ(overlay->printDrawMode, c.displayMode != 0 ? c.face : c.face + 3);
        EXPECT_EQ(overlay->frontIndices.size(), c.frontIndices);
        EXPECT_EQ(overlay->backIndices.size(), c.backIndices);
    }
    graphic.matShape = nullptr;
}

// A piece record that holds a graphic reads back with its graphic while a garment is open: the
// graphic list of the pattern record is written and read through the wired services.
TEST(WiredPrintTextureHost, APieceRecordHoldingAGraphicReads)
{
    if (Services::Get<IPatternItems>() == nullptr)
        GTEST_SKIP() << "the piece items are not wired yet; the wiring test names their slot";
    OnePieceGarment garment;
    garment.Build(1);
    auto* graphic = new PrintTexture(nullptr, 30.f, 20.f, vec2(50.f, 50.f), false, false);
    graphic->SetFace(PrintTexture::kBackFace);
    PrintTextureList written(true);
    written.push_back(graphic);

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    written.Write(file.get());
    std::rewind(file.get());
    Pattern reader({vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(100.f, 100.f), vec2(0.f, 100.f)});
    PrintTextureList read(true);
    ASSERT_TRUE(read.Read(file.get(), SceneGraph::kGarmentVersion, reader, IPatternItems::GraphicRecordBases()));
    ASSERT_EQ(read.size(), 1u);
    auto* back = dynamic_cast<PrintTexture*>(read.front());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFace(), PrintTexture::kBackFace);
    EXPECT_FLOAT_EQ(back->width, 30.f);
    EXPECT_FLOAT_EQ(back->height, 20.f);
}
