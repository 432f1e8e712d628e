// Material templates copied into a scene: renumbered items and envelopes, the top mask hung under
// the render item and pointed at the material's polygons or UV parts, UV maps renamed, dropped
// links, the shader added when the template brings none, one copy per UV map for a template that
// projects by UV, and a missing template.
#include "LxoReadBack.h"

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoMaterialItems.h"
#include "engine/renderlink/LxoTemplateImport.h"

using namespace Velira;

namespace lxo_template_import_test {

using namespace lxo_read_back;

// The variations of the test template. The defaults give a tagged top mask, no shader and no UV
// projection. Designated initialisers have to name the members in the order declared here.
struct TemplateShape
{
    bool ptag = true;
    bool shader = false;
    bool uvProjection = false;
};

class LxoTemplateImportTest : public LxoReadBackTest
{
protected:
    // A shader-tree fragment as the renderer saves one: a top mask, a material under it, a texture
    // locator and an image map that share one envelope, and parts that stay out of the scene.
    QByteArray Template(const TemplateShape& shape)
    {
        // The index comes from the writer's own name table, not from the template's CHNM, where
        // "enable" stands at 1. The import leaves that CHNM out and copies the index as it is, so
        // it must already suit the scene.
        const std::uint16_t enable =
            LxoWriter(QFile::encodeName(folder.filePath(QStringLiteral("names.lxo")))).FindChannelIndex("enable");
        // Parent 99 names no item of this file. The import puts the scene's render item and the
        // next layer place into this link instead.
        Bytes mask = Bytes().S0("mask").S0("Tmpl").U4(10).Sub("LINK", Bytes().S0("parent").U4(99).U4(0));
        if (shape.ptag)
            mask.Sub("CHNS", Bytes().S0("ptag").S0("Old")).Sub("CHNS", Bytes().S0("ptyp").S0("Material"));
        mask.Sub("CHAN", Bytes().U2(enable).U2(1).U4(1));
        Bytes locator = Bytes().S0("txtrLocator").S0("").U4(12).Sub("CHNS", Bytes().S0("uvMap").S0("Texture"));
        // This channel is what makes the import write a copy per UV map; the uvMap name above does
        // not do it alone.
        if (shape.uvProjection)
            locator.Sub("CHNL", Bytes().S0("projType").U2(3).S0("uv"));
        Bytes chunks;
        // The ids from 10 up and envelope 5 differ from the numbers the scene will give out, so a
        // link or GRAD that is not renumbered shows up in the expected rows. The shadeLoc link to
        // 0xFFFFFFFF points at no item and is expected to be dropped.
        chunks.Chunk("VRSN", Bytes().U4(2).U4(1).S0("saved"))
            .Chunk("CHNM", Bytes().U4(2).S0("unknown").S0("enable"))
            .Chunk("ITEM", mask)
            .Chunk("ITEM", Bytes()
                               .S0("advancedMaterial")
                               .S0("TmplMat")
                               .U4(11)
                               .Sub("LINK", Bytes().S0("parent").U4(10).U4(0))
                               .Sub("LINK", Bytes().S0("shadeLoc").U4(0xFFFFFFFFu).U4(0))
                               .Sub("GRAD", Bytes().S0("diffAmt").U2(5).U4(3)))
            .Chunk("ITEM", locator)
            .Chunk("ITEM", Bytes()
                               .S0("imageMap")
                               .S0("")
                               .U4(13)
                               .Sub("LINK", Bytes().S0("parent").U4(10).U4(3))
                               .Sub("LINK", Bytes().S0("shadeLoc").U4(12).U4(0))
                               .Sub("GRAD", Bytes().S0("opacity").U2(5).U4(4).S0("in").S0("")));
        if (shape.shader)
            chunks.Chunk(
                "ITEM",
                Bytes().S0("defaultShader").S0("TmplShader").U4(14).Sub("LINK", Bytes().S0("parent").U4(10).U4(4)));
        chunks.Chunk("ENVL", Bytes().U2(5).U4(1).Sub("KEY ", Bytes().F4(0.f).F4(1.f)))
            .Chunk("3SRF", Bytes().U4(0).U4(0).U4(2).U4(1).U4(0));
        Bytes file;
        // The FORM size covers the LXOB id as well as the chunks, hence the 4.
        file.Raw("FORM").U4(std::uint32_t(chunks.data.size() + 4)).Raw("LXOB").Raw(chunks.data);
        const QString path = folder.filePath(QStringLiteral("template.lxo"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data);
        // The file is not closed by hand: the destructor of out flushes it as the function
        // returns, before the import opens the path.
        return QFile::encodeName(path);
    }

    // The scene as the render setup leaves it: render item 4, two layers used, six items.
    Reader Imported(const TemplateShape& shape, int uvSets, std::uint32_t* result = nullptr)
    {
        LxoMaterialInfo material;
        material.name = "Denim";
        material.uvSetCount = uvSets;
        material.templatePath = Template(shape);
        return Written([&](LxoWriter& w) {
            // itemCounter holds the last id used and layerOrderCounter the next free place: with 6
            // and 2 the first copied mask becomes item 7 at place 2 under item 4.
            w.renderItemId = 4;
            w.layerOrderCounter = 2;
            w.itemCounter = 6;
            const std::uint32_t status = ImportMaterialTemplate(w, material);
            if (result != nullptr)
                *result = status;
            else
                EXPECT_EQ(status, 0u);
        });
    }
};

TEST_F(LxoTemplateImportTest, OneCopyMasksTheWholeMaterial)
{
    const Reader scene = Imported({}, 1);
    QList<QByteArray> chunkIds;
    for (const auto& [id, body] : scene.Chunks())
        chunkIds << id;
    EXPECT_EQ(Joined(chunkIds), Joined({"ITEM", "ITEM", "ITEM", "ITEM", "ENVL", "ITEM"}))
        << "the template's version, channel names and mesh stay out; the added shader comes last";
    // Read in order: index 1 in place of 5, the four bytes after it, then KEY with its size 8 and
    // the floats 0 and 1. Two GRAD rows of the template share this envelope, and it is copied
    // once.
    EXPECT_EQ(scene.Chunks().value(4).second.toHex().toStdString(), "0001000000014b4559200008000000003f800000")
        << "the envelope under its scene index, its keys as they were";

    const QList<Item> items = scene.Items();
    ASSERT_EQ(items.size(), 5);
    // The template's ids 10 to 13 become 7 to 10 and the links follow: parent 10 turns into 7,
    // shadeLoc 12 into 9, envelope 5 into 1. The added shader takes the next id, 11, and place 4,
    // after the image map's 3.
    const struct
    {
        std::uint32_t id;
        QByteArray type, name;
        QList<QByteArray> rows;
    } expected[] = {
        {7, "mask", "Tmpl", {"LINK parent 4 2", "CHNS ptag Denim", "CHNS ptyp Material", "enable = 1"}},
        {8, "advancedMaterial", "TmplMat", {"LINK parent 7 0", "GRAD diffAmt 1 3"}},
        {9, "txtrLocator", "", {"CHNS uvMap Denim_uv1"}},
        {10, "imageMap", "", {"LINK parent 7 3", "LINK shadeLoc 9 0", "GRAD opacity 1 4 'in' ''"}},
        {11, "defaultShader", "LxpShader", {"LINK parent 7 4"}},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].type.constData());
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].type.toStdString(), expected[i].type.toStdString());
        EXPECT_EQ(items[i].name.toStdString(), expected[i].name.toStdString());
        EXPECT_EQ(Joined(items[i].rows), Joined(expected[i].rows));
    }
}

TEST_F(LxoTemplateImportTest, ATemplateProjectingByUvIsCopiedOncePerUvMap)
{
    const QList<Item> items = Imported({.uvProjection = true}, 3).Items();
    ASSERT_EQ(items.size(), 15);
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy);
        const QByteArray uv = "_uv" + QByteArray::number(copy + 1);
        const Item& mask = items[copy * 5];
        // A copy has five items, its added shader included, and the counter runs on: the masks are
        // 7, 12 and 17, at places 2, 3 and 4 under the render item.
        const std::uint32_t first = 7 + std::uint32_t(copy) * 5;
        EXPECT_EQ(mask.id, first) << "each copy its own ids";
        EXPECT_EQ(mask.name.toStdString(), ("Tmpl" + uv).toStdString());
        EXPECT_EQ(Joined(mask.rows.mid(0, 3)),
                  Joined({"LINK parent 4 " + QByteArray::number(2 + copy), "CHNS ptag Denim" + uv, "CHNS ptyp Part"}));
        EXPECT_EQ(items[copy * 5 + 1].rows.value(1).toStdString(), "GRAD diffAmt " + std::to_string(copy + 1) + " 3")
            << "each copy its own envelope";
        EXPECT_EQ(items[copy * 5 + 2].rows.value(0).toStdString(), ("CHNS uvMap Denim" + uv).toStdString());
        EXPECT_EQ(items[copy * 5 + 4].rows.value(0).toStdString(), "LINK parent " + std::to_string(first) + " 4");
    }

    // Without a UV projection, one copy for the whole material.
    const QList<Item> single = Imported({}, 3).Items();
    ASSERT_EQ(single.size(), 5);
    EXPECT_EQ(single[0].name.toStdString(), "Tmpl");
    EXPECT_EQ(single[0].rows.value(2).toStdString(), "CHNS ptyp Material");
}

// A count of 0 UV maps still gives one copy. The mask has no tags to overwrite, so they go after
// its last row, while in the first test they were replaced where they stood. The template's shader
// keeps place 4 and gets its parent renumbered.
TEST_F(LxoTemplateImportTest, TheTopMaskGetsItsTagsAndATemplateShaderIsKept)
{
    const QList<Item> items = Imported({.ptag = false, .shader = true}, 0).Items();
    ASSERT_EQ(items.size(), 5) << "no shader added to a template that brings one";
    EXPECT_EQ(Joined(items[0].rows), Joined({"LINK parent 4 2", "enable = 1", "CHNS ptag Denim", "CHNS ptyp Material"}))
        << "the tags appended, ptag first";
    EXPECT_EQ(items[4].name.toStdString(), "TmplShader");
    EXPECT_EQ(Joined(items[4].rows), Joined({"LINK parent 7 4"}));

    LxoMaterialInfo missing;
    missing.name = "Denim";
    missing.templatePath = QFile::encodeName(folder.filePath(QStringLiteral("none.lxo")));
    // Keeps what the import prints about the missing file out of the test report. The capture has
    // to be ended before another can start; the text itself is not checked.
    testing::internal::CaptureStdout();
    std::uint32_t result = 0;
    Written([&](LxoWriter& w) { result = ImportMaterialTemplate(w, missing); });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, LxoReader::kNoFile);
}

} // namespace lxo_template_import_test
