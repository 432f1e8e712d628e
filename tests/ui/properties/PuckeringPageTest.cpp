// The puckering page of a stitch line as a person uses it, on topstitch styles of the program's
// style list: a side or a preset chosen in its combo replaces the puckering of the line in every
// bound style as one undo step that gives back everything (texture included); "None" closes the
// rows under the preset for good until a preset is chosen again; the number rows and the image
// row edit the puckering directly, one step each; a further line is usable only while its
// puckering is on in every style; and "Select All with Same Property" finds the styles' puckering,
// not the copies the undo steps keep. Real mouse and key events, screenshot checked.
#include "support/GlTestContext.h"
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include "engine/core/ElementIdMap.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Texture.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/PagePuckering.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace PuckeringPageTestDetail {

class PuckeringPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The puckering images become textures, which need a current OpenGL context.
        ASSERT_EQ(gl.MakeCurrent(), "");
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        previousList = Library::GetTopStitchStyleList();
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
        first = Add("First");
        second = Add("Second");
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        page.reset();
        editor->RemoveGarmentUndoRecords();
        Library::SetTopStitchStyleList(previousList);
    }
    TopStitchStyleProperty* Add(const char* name)
    {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QLatin1String(name));
        store.push_back(style);
        list.push_back(style);
        return style;
    }
    // A style with only the given number of stitch lines.
    void KeepLines(TopStitchStyleProperty& style, std::size_t lines)
    {
        MultiStitchProperty& multi = *style.stitchDefinition;
        while (multi.m_Puckerings.size() > lines) {
            delete multi.m_Puckerings.back();
            multi.m_Puckerings.pop_back();
        }
    }
    static PuckeringProperty& Line(TopStitchStyleProperty& style, int line)
    {
        return *style.stitchDefinition->GetPuckering(line);
    }
    void Show(int line, const std::vector<Element*>& styles)
    {
        page = std::make_unique<PagePuckering>(nullptr, line, 45);
        // The look of the pages in the property dock.
        page->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        ShowActive(*page, QSize(320, 340));
        page->SetTargetElements(styles);
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    static QString Preset(const char* file)
    {
        return QDir(GetProgramFolderPath())
            .filePath(QStringLiteral("Preset/Sewing/Puckering_Image/inner_puckering/") + QLatin1String(file));
    }

    VeliraTest::GlTestContext gl;
    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    TopStitchStylePropertyLibrary* previousList = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    TopStitchStyleProperty* first = nullptr;
    TopStitchStyleProperty* second = nullptr;
    std::unique_ptr<PagePuckering> page;
    int start = 0;
};

} // namespace PuckeringPageTestDetail

using namespace PuckeringPageTestDetail;

TEST_F(PuckeringPage, ASideOrPresetChoiceReplacesEveryStylesPuckeringAsOneStep)
{
    ASSERT_TRUE(QFileInfo::exists(Preset("cotton_inner_puckering.jpg"))) << "the presets lie beside the program";
    for (TopStitchStyleProperty* style : {first, second}) {
        Line(*style, 0).m_LineCount = 2;
        Line(*style, 0).SetPreset(1);
    }
    Show(0, {first, second});
    auto* side = page->GetSideControl();
    auto* preset = page->GetPresetControl();
    EXPECT_EQ(side->comboBox->count(), 5) << "two lines offer inside and outside";
    EXPECT_EQ(side->comboBox->itemText(4), QStringLiteral("Outside"));
    EXPECT_EQ(preset->comboBox->itemText(0), QStringLiteral("None"));
    EXPECT_TRUE(preset->comboBox->itemText(1).isEmpty()) << "a separator after None";
    EXPECT_EQ(preset->comboBox->itemText(2), QStringLiteral("Default"));
    EXPECT_EQ(preset->comboBox->currentText(), QStringLiteral("Cotton")) << "preset 1 is the cotton picture";
    EXPECT_TRUE(page->GetIntensityControl()->isVisible()) << "a preset opens the rows under it";
    {
        const QImage shot = Grab(page.get(), QStringLiteral("PuckeringPageDefault"));
        EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), page->GetIntensityControl()->label), kNormal, 40), 5);
    }

    ChooseComboItem(side->comboBox, 2);
    for (TopStitchStyleProperty* style : {first, second})
        EXPECT_EQ(Line(*style, 0).GetSide(), 2);
    EXPECT_EQ(Steps(), 1);

    // "Denim" is row 4, behind the separator: preset 2, with the denim picture on the material.
    ChooseComboItem(preset->comboBox, 4);
    EXPECT_EQ(preset->comboBox->currentText(), QStringLiteral("Denim"));
    EXPECT_EQ(Steps(), 2);
    for (TopStitchStyleProperty* style : {first, second}) {
        PuckeringProperty& puckering = Line(*style, 0);
        EXPECT_EQ(puckering.m_Preset, 2);
        EXPECT_EQ(puckering.GetSide(), 2) << "the preset keeps the side";
        EXPECT_EQ(puckering.m_ImagePath, puckering.GetPresetImagePath());
        ASSERT_NE(puckering.GetTexture(), nullptr);
        EXPECT_EQ(puckering.GetTexture()->GetImagePath(), puckering.GetPresetImagePath());
        EXPECT_EQ(puckering.m_ImagePath, Preset("jean_inner_puckering.jpg"));
    }

    // "None": no texture, and the rows under the preset closed without an arrow.
    ChooseComboItem(preset->comboBox, 0);
    EXPECT_EQ(Line(*first, 0).m_Preset, 0);
    EXPECT_EQ(Line(*first, 0).GetTexture(), nullptr);
    EXPECT_FALSE(page->GetIntensityControl()->isVisible());
    EXPECT_FALSE(page->GetPresetRow()->ui.lbClose->isVisible());
    EXPECT_FALSE(page->GetPresetRow()->ui.lbOpen->isVisible());
    {
        const QImage shot = Grab(page.get(), QStringLiteral("PuckeringPageNone"));
        EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), page->GetPresetRow())), 2);
    }

    // Undo brings the whole cotton puckering back, texture included; redo takes it again.
    editor->Undo();
    EXPECT_EQ(Line(*second, 0).m_Preset, 2);
    ASSERT_NE(Line(*second, 0).GetTexture(), nullptr);
    editor->Redo();
    EXPECT_EQ(Line(*second, 0).GetTexture(), nullptr);
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(Line(*first, 0).m_Preset, 1);
    EXPECT_EQ(Line(*first, 0).GetSide(), 2);
    editor->Undo();
    EXPECT_EQ(Line(*first, 0).GetSide(), 0);

    // One line only: three sides.
    Line(*first, 0).m_LineCount = 1;
    page->SetTargetElements({first});
    EXPECT_EQ(side->comboBox->count(), 3);
}

TEST_F(PuckeringPage, NumberRowsAndFurtherLinesFollowTheStylesThatHaveThem)
{
    // Line 2 of a style with two lines and of one with three: only the latter's changes.
    KeepLines(*first, 2);
    KeepLines(*second, 3);
    Line(*second, 2).SetActive(true);
    Line(*second, 2).SetPreset(1);
    Show(2, {first, second});
    auto* intensity = page->GetIntensityControl();
    EXPECT_EQ(intensity->spinBox->minimum(), -100);
    EXPECT_EQ(intensity->hSlider->pageStep(), 20);
    EXPECT_EQ(page->GetDensityControl()->hSlider->pageStep(), 10);
    ASSERT_TRUE(intensity->isVisible());
    TypeAndCommit(intensity->spinBox, QStringLiteral("40"));
    EXPECT_EQ(Line(*second, 2).GetIntensity(), 40);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 4);
    ChooseComboItem(page->GetSideControl()->comboBox, 1);
    EXPECT_EQ(Line(*second, 2).GetSide(), 1);
    EXPECT_EQ(Steps(), 2);
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(Line(*second, 2).GetIntensity(), 5);

    // Line 1 with its puckering off in one style: only the preset row stays usable.
    const struct
    {
        int line;
        bool firstActive;
        bool usable;
    } cases[] = {{1, false, false}, {1, true, true}, {0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        for (TopStitchStyleProperty* style : {first, second}) {
            Line(*style, c.line).SetPreset(1);
            Line(*style, c.line).SetActive(true);
        }
        Line(*first, c.line).SetActive(c.firstActive);
        Show(c.line, {first, second});
        EXPECT_EQ(page->GetSideRow()->isEnabled(), c.usable);
        EXPECT_EQ(page->GetIntensityRow()->isEnabled(), c.usable);
        EXPECT_EQ(page->GetTextureRow()->isEnabled(), c.usable);
        EXPECT_EQ(page->GetIntensityControl()->spinBox->isReadOnly(), !c.usable);
        EXPECT_TRUE(page->GetPresetRow()->isEnabled());
    }
    // The stitch page switches a line on for every bound style.
    page->SetPuckeringActive({first, second}, false);
    EXPECT_FALSE(Line(*first, 0).IsActive());
    EXPECT_FALSE(Line(*second, 0).IsActive());
}

TEST_F(PuckeringPage, TheImageRowSetsAndRemovesThePuckeringTextureAndSameValueSkipsUndoCopies)
{
    for (TopStitchStyleProperty* style : {first, second})
        Line(*style, 0).SetPreset(1);
    Show(0, {first, second});
    QStringList forwarded;
    QObject::connect(page.get(), &PagePuckering::PuckeringTextureImageChanged,
                     [&forwarded](const QString& path) { forwarded << path; });
    const QString image = Preset("jean_inner_puckering.jpg");
    // What the file dialog of the thumbnail reports.
    emit page->GetTextureControl()->ImageChanged(image);
    EXPECT_EQ(forwarded, QStringList{image});
    for (TopStitchStyleProperty* style : {first, second}) {
        ASSERT_NE(Line(*style, 0).GetTexture(), nullptr);
        EXPECT_EQ(Line(*style, 0).GetTexture()->GetImagePath(), image);
        EXPECT_EQ(Line(*style, 0).m_ImagePath, image);
    }
    EXPECT_EQ(Steps(), 1);

    // The delete button: the textures go, as one step; the preset stays.
    QTest::mouseClick(page->GetTextureControl()->ui.btDelete, Qt::LeftButton);
    EXPECT_EQ(Line(*first, 0).GetTexture(), nullptr);
    EXPECT_EQ(Line(*first, 0).m_Preset, 1);
    EXPECT_EQ(Steps(), 2);
    // Nothing left to delete records nothing.
    QTest::mouseClick(page->GetTextureControl()->ui.btDelete, Qt::LeftButton);
    EXPECT_EQ(Steps(), 2);
    editor->Undo();
    EXPECT_NE(Line(*first, 0).m_FaceMaterial->FindTexture(Texture::kBaseTexture), nullptr);

    // The undo steps above keep copies of the puckering with the same intensity; the walk selects
    // only the styles' own.
    auto* intensity = page->GetIntensityControl();
    ASSERT_TRUE(intensity->isVisible());
    AnswerContextMenu(true);
    QTest::mouseClick(intensity, Qt::RightButton, {}, QPoint(5, intensity->height() / 2));
    std::vector<Element*> selected;
    for (const auto& [id, element] : ElementIdMap::Entries())
        if (element->IsSelected() && dynamic_cast<PuckeringProperty*>(element) != nullptr)
            selected.push_back(element);
    const int withIntensity = 2 * 5; // the default slots of both styles share the intensity
    EXPECT_EQ(int(selected.size()), withIntensity);
    for (Element* element : selected) {
        std::vector<TopStitchStyleProperty*> users;
        Library::CollectStylesUsingPuckering({static_cast<PuckeringProperty*>(element)}, users);
        EXPECT_FALSE(users.empty()) << "an undo copy was selected";
    }
}
