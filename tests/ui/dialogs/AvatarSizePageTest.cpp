// The "AVATAR SIZE" page with the program's own avatars in the scene, as a person uses it: values
// shown in a unit of choice, sliders moved and values typed that re-fit the avatar at once, the
// height, the fatness and the four presets blended from the avatar's body space, and avatar size
// files saved and opened through the file dialogs.
#include "AvatarEditorWindow.h"

#include "engine/avatar/Body.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/VersionInfo.h"
#include "support/WidgetShots.h"
#include "ui/wiring/UiWiring.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>

#include <cmath>

using namespace AvatarEditorWindow;
using namespace WidgetShots;
using Velira::AvatarRoot;
using Velira::Body;
using Velira::vec3;

namespace avatar_size_page_test {

// What a spin box with two decimals shows for a value.
double Shown(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// What the box shows for millimetres in centimetres: a value outside the box's range shows at its
// nearer end.
double ShownIn(const QDoubleSpinBox* box, float millimetres)
{
    return std::clamp(Shown(millimetres / 10.0), box->minimum(), box->maximum());
}

int Position(float value, float min, float max)
{
    return static_cast<int>((value - min) / (max - min) * 99.0f);
}

// How far the skin's rest shape moved between two snapshots.
float LargestMove(const std::vector<vec3>& before, const std::vector<vec3>& after)
{
    float largest = 0.0f;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        largest =
            std::max(largest, std::hypot(after[i].x - before[i].x, after[i].y - before[i].y, after[i].z - before[i].z));
    return largest;
}

// Types a value into a spin box as a person does: click, select all, the digits, Return.
void Type(QDoubleSpinBox* box, double value)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value, 'f', 2));
    QTest::keyClick(box, Qt::Key_Return);
}

// A slider driven to one end by the keyboard after a click gave it the focus.
void SliderTo(QSlider* slider, Qt::Key key)
{
    slider->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(slider, key);
}

// A combo box stepped by the keyboard to the item.
void Choose(QComboBox* combo, int index)
{
    combo->setFocus(Qt::TabFocusReason);
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

class AvatarSizePage : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        root = LoadAvatar("Female_A_V0_2_2");
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->HasValidBodySpace(root->bodySpace));
        OpenEditor();
        ClickTab(1);
    }

    const Body& body() const { return root->body; }
    float LengthMin(int i) const { return root->lengthDefinitions[size_t(i)].min; }
    float LengthMax(int i) const { return root->lengthDefinitions[size_t(i)].max; }
    float WidthMin(int i) const { return root->widthDefinitions[size_t(i)].min; }
    float WidthMax(int i) const { return root->widthDefinitions[size_t(i)].max; }
    std::vector<vec3> Skin() const { return root->mainSkinController->restPositions; }

    AvatarRoot* root = nullptr;
};

// The loaded avatar is the one the page edits; the page shows it in centimetres and, after another
// unit is chosen, in that unit, while the avatar keeps its millimetres.
TEST_F(AvatarSizePage, ShowsTheLoadedAvatarInTheChosenUnit)
{
    EXPECT_EQ(Velira::Avatar::Instance().editedAvatarRoot, root);
    ASSERT_EQ(editor->avatarSelectionComboBox->count(), 1);
    EXPECT_TRUE(editor->avatarSelectionComboBox->isEnabled());
    EXPECT_EQ(editor->avatarSelectionComboBox->currentText(), root->GetName());
    EXPECT_TRUE(editor->bodySpaceScrollArea->isEnabled());

    const float height = body().GetTotalHeight();
    const struct
    {
        QDoubleSpinBox* box;
        QSlider* slider;
        float value;
        float min;
        float max;
    } rows[] = {
        {editor->doubleSpinBoxToNeck, editor->horizontalSliderToNeck, body().lengths[Body::kToNeck],
         LengthMin(Body::kToNeck), LengthMax(Body::kToNeck)},
        {editor->doubleSpinBoxArmLength, editor->horizontalSliderArmLength, body().lengths[Body::kLeftArmLength],
         LengthMin(Body::kLeftArmLength), LengthMax(Body::kLeftArmLength)},
        {editor->doubleSpinBoxWaist, editor->horizontalSliderWaist, body().widths[5], WidthMin(5), WidthMax(5)},
        {editor->doubleSpinBoxHeight, editor->sliderHeight, height, root->GetMinimumHeight(), root->GetMaximumHeight()},
        {editor->doubleSpinBoxFatness, editor->sliderFatness, body().widths[5], WidthMin(5), WidthMax(5)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box->objectName().toStdString());
        ASSERT_TRUE(row.value >= row.min && row.value <= row.max);
        EXPECT_NEAR(row.box->value(), Shown(row.value / 10.0), 1e-9);
        EXPECT_NEAR(row.box->minimum(), Shown(row.min / 10.0), 1e-9);
        EXPECT_NEAR(row.box->maximum(), Shown(row.max / 10.0), 1e-9);
        EXPECT_EQ(row.slider->value(), Position(row.value, row.min, row.max));
    }
    // Size data whose foot range lies above this avatar's foot: the box shows the range's end, the
    // slider its start.
    const float foot = body().widths[16];
    root->widthDefinitions[16].min = foot + 20.f;
    root->widthDefinitions[16].max = foot + 120.f;
    editor->RefreshSizePage();
    EXPECT_EQ(editor->doubleSpinBoxFoot->value(), editor->doubleSpinBoxFoot->minimum());
    EXPECT_NEAR(editor->doubleSpinBoxFoot->minimum(), Shown((foot + 20.f) / 10.0), 1e-9);
    EXPECT_EQ(editor->horizontalSliderFoot->value(), 0);
    EXPECT_EQ(body().widths[16], foot) << "showing changes no size";
    EXPECT_NEAR(editor->doubleSpinBoxHeadLength->value(),
                ShownIn(editor->doubleSpinBoxHeadLength, body().lengths[Body::kHeadLength]), 1e-9);
    EXPECT_NEAR(editor->doubleSpinBoxBackLength->value(), Shown(body().GetNeckToWaistLength() / 10.0), 1e-9);

    const QImage shot = Grab(editor, QStringLiteral("avatar_editor_size_page"));
    EXPECT_GT(DistinctColours(shot, AreaIn(editor, editor->widthScrollArea)), 12) << "the width rows show";
    EXPECT_GT(PixelsNear(shot, AreaIn(editor, editor->widthScrollArea), QColor(0x19, 0x19, 0x1a), 3), 1000);

    const std::vector<float> lengths = body().lengths;
    Choose(editor->unitComboBox, 1);
    EXPECT_EQ(editor->displayUnit, 2);
    EXPECT_NEAR(editor->doubleSpinBoxHeight->value(), Shown(height / 25.4), 1e-9);
    EXPECT_NEAR(editor->doubleSpinBoxToNeck->value(), Shown(body().lengths[Body::kToNeck] / 25.4), 1e-9);
    Choose(editor->unitComboBox, 3);
    EXPECT_EQ(editor->displayUnit, 4);
    EXPECT_NEAR(editor->doubleSpinBoxHeight->value(), Shown(height), 1e-9);
    // The back length shows whole in millimetres too.
    EXPECT_NEAR(editor->doubleSpinBoxBackLength->value(), Shown(body().GetNeckToWaistLength()), 1e-9);
    Choose(editor->unitComboBox, 0);
    EXPECT_EQ(editor->displayUnit, 1);
    EXPECT_NEAR(editor->doubleSpinBoxHeight->value(), Shown(height / 304.8), 1e-9);
    EXPECT_EQ(body().lengths, lengths) << "a unit changes no stored value";
    // A height of 1750 mm in inches; metres, which the list does not offer, convert as well.
    editor->displayUnit = 2;
    EXPECT_NEAR(Shown(editor->ToDisplayUnit(1750.0f)), 68.90, 1e-9);
    editor->displayUnit = 0;
    EXPECT_FLOAT_EQ(editor->ToDisplayUnit(1750.0f), 1.75f);

    // A range without width puts its slider at the start.
    editor->displayUnit = 3;
    root->lengthDefinitions[Body::kToKnee].max = LengthMin(Body::kToKnee);
    window->RefreshAvatarEditor();
    EXPECT_EQ(editor->horizontalSliderToKnee->value(), 0);
    EXPECT_NEAR(editor->doubleSpinBoxToKnee->value(), Shown(LengthMin(Body::kToKnee) / 10.0), 1e-9);
}

// A slider shows the 99th of its range where the value lies, truncated, and stays at its ends for a
// value outside the range. A slider moved by a step takes the value its spin box shows, rounded to
// two decimals, so that it may come to rest one step short.
TEST_F(AvatarSizePage, SlidersShowWhereAValueLiesInItsRange)
{
    root->lengthDefinitions[Body::kToNeck].min = 1200.0f;
    root->lengthDefinitions[Body::kToNeck].max = 1600.0f;
    const struct
    {
        float toNeck;
        int position;
    } cases[] = {{1400.0f, 49}, {1200.0f, 0}, {1600.0f, 99}, {1100.0f, 0}, {1700.0f, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toNeck);
        root->body.lengths[Body::kToNeck] = c.toNeck;
        window->RefreshAvatarEditor();
        EXPECT_EQ(editor->horizontalSliderToNeck->value(), c.position);
        EXPECT_EQ(editor->doubleSpinBoxToNeck->minimum(), 120.0);
        EXPECT_EQ(editor->doubleSpinBoxToNeck->maximum(), 160.0);
    }

    // Step by step from the start: position 1 is 120.40 cm, which lies at 0.99 of a step.
    SliderTo(editor->horizontalSliderToNeck, Qt::Key_Home);
    ASSERT_EQ(editor->horizontalSliderToNeck->value(), 0);
    QTest::keyClick(editor->horizontalSliderToNeck, Qt::Key_Right);
    EXPECT_EQ(editor->doubleSpinBoxToNeck->value(), 120.40);
    EXPECT_NEAR(body().lengths[Body::kToNeck], 1204.0f, 0.01f);
    EXPECT_EQ(editor->horizontalSliderToNeck->value(), 0);
}

// A measurement re-fits the avatar at once and moves its own row only: the height row stays, and
// the back length follows "To Neck" and "To Waist", not "To Hip". The arms are one value for both.
TEST_F(AvatarSizePage, AMeasurementRefitsTheAvatarAndMovesOnlyItsRow)
{
    const std::vector<vec3> before = Skin();
    const double shownHeight = editor->doubleSpinBoxHeight->value();
    const double shownWaist = editor->doubleSpinBoxToWaist->value();

    SliderTo(editor->horizontalSliderToNeck, Qt::Key_End);
    EXPECT_EQ(editor->horizontalSliderToNeck->value(), 99);
    EXPECT_EQ(editor->doubleSpinBoxToNeck->value(), editor->doubleSpinBoxToNeck->maximum());
    EXPECT_NEAR(body().lengths[Body::kToNeck], LengthMax(Body::kToNeck), 0.06f);
    EXPECT_GT(LargestMove(before, Skin()), 5.0f) << "the body follows the new neck height";
    EXPECT_NEAR(editor->doubleSpinBoxBackLength->value(), Shown(body().GetNeckToWaistLength() / 10.0), 1e-9);
    EXPECT_EQ(editor->doubleSpinBoxHeight->value(), shownHeight);
    EXPECT_EQ(editor->doubleSpinBoxToWaist->value(), shownWaist);

    const double back = editor->doubleSpinBoxBackLength->value();
    SliderTo(editor->horizontalSliderToHip, Qt::Key_Home);
    EXPECT_EQ(editor->doubleSpinBoxToHip->value(), editor->doubleSpinBoxToHip->minimum());
    EXPECT_NEAR(body().lengths[Body::kToHip], LengthMin(Body::kToHip), 0.06f);
    EXPECT_EQ(editor->doubleSpinBoxBackLength->value(), back);

    SliderTo(editor->horizontalSliderToWaist, Qt::Key_Home);
    EXPECT_NEAR(editor->doubleSpinBoxBackLength->value(), Shown(body().GetNeckToWaistLength() / 10.0), 1e-9);
    EXPECT_NE(editor->doubleSpinBoxBackLength->value(), back);

    // A typed arm length: both arms, and the slider where the value lies in its range.
    const float armMiddle = std::round((LengthMin(Body::kLeftArmLength) + LengthMax(Body::kLeftArmLength)) / 2.0f);
    Type(editor->doubleSpinBoxArmLength, armMiddle / 10.0);
    EXPECT_NEAR(body().lengths[Body::kLeftArmLength], armMiddle, 0.01f);
    EXPECT_EQ(body().lengths[Body::kRightArmLength], body().lengths[Body::kLeftArmLength]);
    EXPECT_EQ(editor->horizontalSliderArmLength->value(),
              Position(body().lengths[Body::kLeftArmLength], LengthMin(Body::kLeftArmLength),
                       LengthMax(Body::kLeftArmLength)));
    EXPECT_EQ(editor->doubleSpinBoxHeight->value(), shownHeight);
}

// Height and fatness blend the whole body from the body space; each leaves the other's row alone.
TEST_F(AvatarSizePage, HeightAndFatnessBlendTheBodyFromItsBodySpace)
{
    const double shownFatness = editor->doubleSpinBoxFatness->value();
    const int fatnessPosition = editor->sliderFatness->value();
    const float low = root->GetMinimumHeight();
    const float high = root->GetMaximumHeight();
    const double typed = std::round((low + 0.3f * (high - low)) / 10.0f * 10.0f) / 10.0;
    Type(editor->doubleSpinBoxHeight, typed);
    EXPECT_NEAR(body().GetTotalHeight(), typed * 10.0, 10.0);
    EXPECT_EQ(editor->sliderHeight->value(), Position(body().GetTotalHeight(), low, high));
    EXPECT_NEAR(editor->doubleSpinBoxToNeck->value(), Shown(body().lengths[Body::kToNeck] / 10.0), 1e-9);
    EXPECT_EQ(editor->doubleSpinBoxFatness->value(), shownFatness);
    EXPECT_EQ(editor->sliderFatness->value(), fatnessPosition);

    const double shownHeight = editor->doubleSpinBoxHeight->value();
    const std::vector<vec3> before = Skin();
    const float waist = body().widths[5];
    SliderTo(editor->sliderFatness, Qt::Key_End);
    EXPECT_EQ(editor->doubleSpinBoxFatness->value(), editor->doubleSpinBoxFatness->maximum());
    // The blend reaches only so far beyond the body space's samples; the slider shows where it got.
    EXPECT_GT(body().widths[5], waist + 100.0f);
    EXPECT_EQ(editor->sliderFatness->value(), Position(body().widths[5], WidthMin(5), WidthMax(5)));
    EXPECT_NEAR(editor->doubleSpinBoxWaist->value(), ShownIn(editor->doubleSpinBoxWaist, body().widths[5]), 1e-9);
    EXPECT_EQ(editor->doubleSpinBoxHeight->value(), shownHeight);
    EXPECT_GT(LargestMove(before, Skin()), 5.0f);
}

// Each preset takes its corner of the body space: short or tall, slim or heavy.
TEST_F(AvatarSizePage, EachPresetTakesItsCornerOfTheBodySpace)
{
    const struct
    {
        QPushButton* button;
        int row;
        int column;
    } presets[] = {{editor->slimShortPushButton, 0, 0},
                   {editor->heavyShortPushButton, 0, 1},
                   {editor->slimTallPushButton, 1, 0},
                   {editor->heavyTallPushButton, 1, 1}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.button->objectName().toStdString());
        const Body* sample = root->GetBodySample(preset.row, preset.column);
        ASSERT_NE(sample, nullptr);
        QTest::mouseClick(preset.button, Qt::LeftButton);
        ASSERT_EQ(body().lengths.size(), sample->lengths.size());
        for (size_t i = 0; i < sample->lengths.size(); ++i)
            EXPECT_NEAR(body().lengths[i], sample->lengths[i], 0.5f) << "length " << i;
        EXPECT_NEAR(body().widths[5], sample->widths[5], 0.5f);
        EXPECT_NEAR(editor->doubleSpinBoxHeight->value(), ShownIn(editor->doubleSpinBoxHeight, body().GetTotalHeight()),
                    1e-9);
        EXPECT_NEAR(editor->doubleSpinBoxWaist->value(), ShownIn(editor->doubleSpinBoxWaist, body().widths[5]), 1e-9);
    }
    EXPECT_GT(root->GetBodySample(1, 1)->GetTotalHeight(), root->GetBodySample(0, 1)->GetTotalHeight());
    EXPECT_GT(root->GetBodySample(1, 1)->widths[5], root->GetBodySample(1, 0)->widths[5]);
}

// Without body-space data the page is disabled; it says so only while the user looks at it.
TEST_F(AvatarSizePage, WithoutSizeDataThePageIsDisabledAndSaysSoWhileShown)
{
    const auto bodySpace = root->bodySpace;
    root->bodySpace.clear();
    {
        VeliraTest::RecordingMessageBoxService boxes;
        window->RefreshAvatarEditor();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("No avatar size data found."));
    }
    for (QWidget* part :
         std::initializer_list<QWidget*>{editor->bodySpaceScrollArea, editor->heightScrollArea,
                                         editor->lengthScrollArea, editor->widthScrollArea, editor->unitComboBox})
        EXPECT_FALSE(part->isEnabled()) << part->objectName().toStdString();
    EXPECT_TRUE(editor->avatarSelectionComboBox->isEnabled());
    {
        VeliraTest::RecordingMessageBoxService boxes;
        ClickTab(0);
        window->RefreshAvatarEditor();
        QTest::keyClick(editor, Qt::Key_Escape);
        window->RefreshAvatarEditor();
        EXPECT_TRUE(boxes.shown.empty());
    }
    root->bodySpace = bodySpace;
    OpenEditor();
    ClickTab(1);
    EXPECT_TRUE(editor->widthScrollArea->isEnabled());

    // A body that lacks some of the values the page shows is not edited either: the page is disabled
    // and a change that still arrives leaves the body as it is.
    root->body.widths.resize(10);
    const std::vector<float> lengths = body().lengths;
    {
        VeliraTest::RecordingMessageBoxService boxes;
        window->RefreshAvatarEditor();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("No avatar size data found."));
    }
    EXPECT_FALSE(editor->widthScrollArea->isEnabled());
    editor->doubleSpinBoxToNeck->setValue(editor->doubleSpinBoxToNeck->value() + 1.0);
    editor->doubleSpinBoxHeight->setValue(editor->doubleSpinBoxHeight->value() + 1.0);
    EXPECT_EQ(body().widths.size(), 10u);
    EXPECT_EQ(body().lengths, lengths);
}

// Answers the next file dialog: the name typed and Return, or Escape for none. Notes whether the 3D
// window's timer ran while the dialog was open.
void AnswerFileDialog(const QString& name, QtView3D* scene, bool* timerRan)
{
    auto* poll = new QTimer();
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        *timerRan = scene->IsTimerActive();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    poll->start();
}

QString StoredSizeFolder()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
        .value(QStringLiteral("LastAvatarSizingFilePath"))
        .toString();
}

// Saving writes the edited avatar's sizes (".avs" added to a bare name) and remembers the folder;
// opening reads a file into the current avatar, the one loaded last, whichever the page shows. The
// 3D window's timer stands still while a dialog is open and runs again afterwards; a cancelled
// dialog saves, opens and remembers nothing.
TEST_F(AvatarSizePage, SizeFilesSaveAndOpenThroughTheFileDialogs)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Velira::WireUi(window.get());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The store lives as long as the test program: the test starts without a remembered folder,
    // whichever test ran before it.
    QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
        .remove(QStringLiteral("LastAvatarSizingFilePath"));
    Scene()->CreateTimer();
    const auto click = [&](QPushButton* button, const QString& answer) {
        bool timerRan = true;
        Scene()->SetTimerRunning(true);
        AnswerFileDialog(answer, Scene(), &timerRan);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(timerRan) << "the timer stands still under the dialog";
        EXPECT_TRUE(Scene()->IsTimerActive()) << "and runs again after it";
        Scene()->SetTimerRunning(false);
    };

    click(editor->avatarSizeSaveButton, QString());
    EXPECT_TRUE(StoredSizeFolder().isEmpty());
    click(editor->avatarSizeOpenButton, QString());
    EXPECT_TRUE(StoredSizeFolder().isEmpty());

    const QString female = folder.filePath(QStringLiteral("female sizes"));
    click(editor->avatarSizeSaveButton, female);
    EXPECT_TRUE(QFileInfo::exists(female + QStringLiteral(".avs")));
    EXPECT_EQ(StoredSizeFolder(), folder.path() + QLatin1Char('/'));

    const float waist = body().widths[5];
    Type(editor->doubleSpinBoxWaist, Shown((WidthMin(5) + waist) / 20.0));
    ASSERT_GT(std::abs(body().widths[5] - waist), 1.0f);
    click(editor->avatarSizeOpenButton, female + QStringLiteral(".avs"));
    EXPECT_NEAR(body().widths[5], waist, 0.01f);
    EXPECT_NEAR(editor->doubleSpinBoxWaist->value(), Shown(waist / 10.0), 1e-9);

    // A second avatar is the current one; the page may show the first while a file opens into the
    // second.
    AvatarRoot* male = LoadAvatar("Male_A_V0_1_8", true);
    ASSERT_NE(male, nullptr);
    window->RefreshAvatarEditor();
    ASSERT_EQ(editor->avatarSelectionComboBox->count(), 2);
    EXPECT_EQ(editor->avatarSelectionComboBox->currentIndex(), 1);
    EXPECT_EQ(Velira::Avatar::Instance().editedAvatarRoot, male);
    const QString maleSizes = folder.filePath(QStringLiteral("male.avs"));
    click(editor->avatarSizeSaveButton, maleSizes);
    const float maleWaist = male->body.widths[5];
    Type(editor->doubleSpinBoxWaist, Shown((male->widthDefinitions[5].max + maleWaist) / 20.0));
    ASSERT_GT(std::abs(male->body.widths[5] - maleWaist), 1.0f);

    Choose(editor->avatarSelectionComboBox, 0);
    EXPECT_EQ(Velira::Avatar::Instance().editedAvatarRoot, root);
    EXPECT_NEAR(editor->doubleSpinBoxHeight->value(), Shown(body().GetTotalHeight() / 10.0), 1e-9);
    const std::vector<float> femaleWidths = body().widths;
    click(editor->avatarSizeOpenButton, maleSizes);
    EXPECT_NEAR(male->body.widths[5], maleWaist, 0.01f);
    EXPECT_EQ(body().widths, femaleWidths);
    EXPECT_EQ(editor->avatarSelectionComboBox->currentIndex(), 0);
    EXPECT_NEAR(editor->doubleSpinBoxWaist->value(), Shown(body().widths[5] / 10.0), 1e-9);
}

} // namespace avatar_size_page_test
