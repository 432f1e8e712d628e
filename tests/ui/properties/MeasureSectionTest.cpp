// The measure rows of the general page as a person uses them: the kind and both lengths in the
// display unit, the length the measure follows in the highlight colour, the type chosen in the open
// list and "Show" clicked, each one undo step on the pattern editor.
#include "support/WidgetShots.h"

#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace MeasureSectionTestDetail {

// Looked for in two ways: as the text "#20e040" in a line edit's style sheet and as pixels near
// this green in the screenshots.
const QColor kHighlight(0x20, 0xe0, 0x40);

class MeasureSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The unit and the highlight colour are globals that other tests read too, so both are
        // kept here and put back in TearDown.
        savedUnit = Library::GetState().lengthUnit;
        savedHighlight = g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR;
        // Set before the page is built, so that whatever the page reads while it is built or bound
        // is already this colour.
        g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR = kHighlight.name();
        page = std::make_unique<PropertyEditorWidget>();
        ShowActive(*page, QSize(300, 420));
        // The editor is not the fixture's own and may already hold records. Steps therefore counts
        // from this position and not from 0.
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // The measures were locals of the test body and are gone by now, while the editor lives
        // on. Their undo records must not stay behind in it.
        editor->RemoveGarmentUndoRecords();
        page.reset();
        Library::GetState().lengthUnit = savedUnit;
        g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR = savedHighlight;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    // Finds a control by its exact type and its exact caption. The first match wins, and nullptr
    // comes back when none fits, so a caller that dereferences the result at once relies on the
    // row being there.
    template <typename C>
    C* Row(const QString& caption)
    {
        for (QWidget* widget : page->findChildren<QWidget*>())
            // The controls are templates without meta-objects of their own.
            if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }
    // Does the same as Row for text rows, which keep their label inside ui and so do not fit that
    // template.
    VLEditorT<Measure, QString>* Text(const QString& caption)
    {
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<VLEditorT<Measure, QString>*>(widget);
                control != nullptr && control->ui.label->text() == caption)
                return control;
        return nullptr;
    }
    // Reads the style sheet and not the painted result, so it works for hidden rows as well.
    static bool Highlighted(VLEditorT<Measure, QString>* row)
    {
        return row->ui.lineEdit->styleSheet().contains(kHighlight.name());
    }

    PatternEditor* editor = nullptr;
    std::unique_ptr<PropertyEditorWidget> page;
    std::uint32_t savedUnit = 4;
    QString savedHighlight;
    int start = 0;
};

} // namespace MeasureSectionTestDetail

using namespace MeasureSectionTestDetail;

TEST_F(MeasureSectionTest, ATapeShowsItsLengthsAndTheChosenTypeMovesTheHighlight)
{
    Library::GetState().lengthUnit = 3; // centimetres
    TapeMeasure tape;
    // The first entry is the basic length and the second the surface length, both in millimetres.
    // In centimetres 1500 becomes "150.00cm", and 1612.34 becomes 161.234, shown as "161.23cm".
    tape.lengths = {1500.f, 1612.34f};
    page->SetTargetElements({&tape});

    auto* type = Row<VLComboBoxT<Measure, int>>(QStringLiteral("Measurement Type"));
    auto* show = Row<VLCheckboxT<Measure, bool>>(QStringLiteral("Show"));
    auto* kind = Text(QStringLiteral("Measurement Infomation"));
    // Checked together before any of them is dereferenced, so a missing row ends the test here and
    // does not crash it.
    ASSERT_TRUE(type && show && kind && page->basicLength && page->surfaceLength && page->length);
    EXPECT_TRUE(page->measurementTypeRow->isVisible());
    EXPECT_EQ(type->comboBox->currentText(), QStringLiteral("Basic"));
    EXPECT_EQ(kind->ui.lineEdit->text(), QStringLiteral("Tape"));
    EXPECT_TRUE(kind->ui.lineEdit->isReadOnly());
    EXPECT_EQ(page->basicLength->ui.lineEdit->text(), QStringLiteral("150.00cm"));
    EXPECT_EQ(page->surfaceLength->ui.lineEdit->text(), QStringLiteral("161.23cm"));
    EXPECT_TRUE(page->basicLengthRow->isVisible());
    EXPECT_TRUE(page->surfaceLengthRow->isVisible());
    // The single length row stands in for the pair of basic and surface length, so it is hidden
    // while the pair shows.
    EXPECT_FALSE(page->lengthRow->isVisible());
    EXPECT_TRUE(show->checkBox->isChecked());
    EXPECT_TRUE(Highlighted(page->basicLength));
    EXPECT_FALSE(Highlighted(page->surfaceLength));
    // No section of the other selections.
    for (VLPropertyItem* section : {page->arrangementSection, page->matrixSection, page->arrangementBVSection,
                                    page->windSection, page->lightSection, page->cameraSection})
        EXPECT_FALSE(section->isVisible());

    const QImage shot = Grab(page.get(), QStringLiteral("property-editor-tape-measure"));
    // The grabbed image counts device pixels and the page size logical ones, hence the factor.
    EXPECT_EQ(shot.size(), page->size() * page->devicePixelRatio());
    // The style sheet could name the colour without it being painted. The pixel counts prove that
    // it reaches the screen in this field and not in the other one.
    EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), page->basicLength->ui.lineEdit), kHighlight, 60), 0);
    EXPECT_EQ(PixelsNear(shot, AreaIn(page.get(), page->surfaceLength->ui.lineEdit), kHighlight, 60), 0);

    // "Surface" chosen in the open list: one step, and the page binds itself again.
    ChooseComboItem(type->comboBox, 1);
    EXPECT_EQ(tape.measurementType, 1);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);
    EXPECT_TRUE(Highlighted(page->surfaceLength));
    EXPECT_FALSE(Highlighted(page->basicLength));
    const QImage after = Grab(page.get(), QStringLiteral("property-editor-tape-measure-surface"));
    EXPECT_GT(PixelsNear(after, AreaIn(page.get(), page->surfaceLength->ui.lineEdit), kHighlight, 60), 0);

    // "Show" clicked off: the measure is not drawn any more.
    QTest::mouseClick(show->checkBox, Qt::LeftButton, {}, QPoint(8, show->checkBox->height() / 2));
    EXPECT_FALSE(tape.IsShown());
    EXPECT_EQ(show->checkBox->text(), QStringLiteral("Off"));
    // The second step is the click on "Show"; the first was the chosen type.
    EXPECT_EQ(Steps(), 2);

    // Undo runs backwards: the first call brings the measure back, the second the type. The single
    // Redo then repeats the type change and leaves the click on "Show" undone.
    editor->Undo();
    EXPECT_TRUE(tape.IsShown());
    editor->Undo();
    EXPECT_EQ(tape.measurementType, 0);
    editor->Redo();
    EXPECT_EQ(tape.measurementType, 1);
}

// Which rows the first measure's kind shows, and which length it highlights.
TEST_F(MeasureSectionTest, TheFirstMeasuresKindDecidesTheRows)
{
    Library::GetState().lengthUnit = 4;
    // Keep this declaration above the tape. The case {&tape, &height} lists the tape first and
    // still expects the height measure's kind, because the height measure was made earlier.
    HeightMeasure height;
    height.lengths = {0.f, 1720.f};
    TapeMeasure tape;
    CircumMeasure circumference;
    circumference.measurementType = 1;
    Measure plain;
    // The kind is set by hand on the base class, and the page names this kind "DrawLine".
    plain.kind = Measure::KindPlain;

    struct Case
    {
        std::vector<Element*> selection;
        const char* kind;
        bool typeRow;
        bool bothLengths;
        // The one length row that must carry the highlight, or nullptr when none of the three may.
        VLEditorT<Measure, QString>* highlighted;
    };
    // The height measure was made first: it comes first wherever it is selected.
    const Case cases[] = {
        {{&height}, "Height", false, false, nullptr},
        {{&tape, &height}, "Height", true, false, nullptr},
        {{&circumference}, "Circumference", true, true, page->surfaceLength},
        {{&plain}, "DrawLine", true, true, nullptr},
    };
    for (const Case& c : cases) {
        page->SetTargetElements(c.selection);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Text(QStringLiteral("Measurement Infomation"))->ui.lineEdit->text(), QLatin1String(c.kind));
        // The type row does not follow the first measure alone. The height measure by itself hides
        // it, but with the tape selected too it shows, although the kind still reads "Height".
        EXPECT_EQ(page->measurementTypeRow->isVisible(), c.typeRow);
        EXPECT_EQ(page->basicLengthRow->isVisible(), c.bothLengths);
        EXPECT_EQ(page->surfaceLengthRow->isVisible(), c.bothLengths);
        EXPECT_EQ(page->lengthRow->isVisible(), !c.bothLengths);
        // Compares all three rows with the expected one, so a highlight left over from the case
        // before is caught as well.
        for (auto* row : {page->basicLength, page->surfaceLength, page->length})
            EXPECT_EQ(Highlighted(row), row == c.highlighted) << row->ui.label->text().toStdString();
    }
    // The height is the height measure's surface path.
    page->SetTargetElements({&height});
    // The lengths are 0 and 1720, so the text can only come from the second entry.
    EXPECT_EQ(page->length->ui.lineEdit->text(), QStringLiteral("1720.00mm"));

    // A type chosen with the height measure first (it shows its "Surface") reaches both measures.
    tape.measurementType = 1;
    // The tape was set to 1 first, so choosing entry 0 has to change it.
    page->SetTargetElements({&tape, &height});
    ChooseComboItem(Row<VLComboBoxT<Measure, int>>(QStringLiteral("Measurement Type"))->comboBox, 0);
    EXPECT_EQ(tape.measurementType, 0);
    EXPECT_EQ(height.measurementType, 0);
    // Two measures changed by one choice are one step. The selections bound earlier in this test
    // have recorded nothing, or the count would be higher.
    EXPECT_EQ(Steps(), 1);
}

TEST_F(MeasureSectionTest, LengthsFollowTheDisplayUnit)
{
    TapeMeasure tape;
    tape.lengths = {254.f, 254.f};
    // One length of 254 mm in five units: 254 / 25.4 gives "10.00in" and 254 / 10 gives "25.40cm".
    // Units 0 and 1 print the bare number, rounded to two decimals like the others.
    const struct
    {
        std::uint32_t unit;
        const char* text;
    } cases[] = {{0, "0.25"}, {1, "0.83"}, {2, "10.00in"}, {3, "25.40cm"}, {4, "254.00mm"}};
    for (const auto& c : cases) {
        Library::GetState().lengthUnit = c.unit;
        // The same tape is bound again after the unit changed, and this binding writes the text in
        // the new unit.
        page->SetTargetElements({&tape});
        EXPECT_EQ(page->basicLength->ui.lineEdit->text(), QLatin1String(c.text)) << c.unit;
    }
}
