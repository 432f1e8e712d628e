// The preset row of the button style page as a person uses it: the drop-down button opens the
// popup of the preset folder's styles below or above itself, a second press closes it, and a click
// on a preset gives its look to every selected style in one undo step. Real mouse events;
// screenshots checked.
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/VLPresetSelectWidget.h"

#include "PropertyTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace PresetSelectTestDetail {

const QColor kDiscColour(30, 160, 60);

QString PresetFolder()
{
    return GetAssetFolderPath() + QStringLiteral("Materials/Button/Preset/");
}

// A preset file of two-hole buttons whose picture is a green disc.
QString WritePreset(const QString& name, float width, float size = 0.f)
{
    ButtonHeadStyle style;
    style.name = name;
    style.width = width;
    style.size = size;
    style.holeCount = 2;
    style.holeSpacing = 4.f;
    QImage picture(37, 37, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDiscColour);
    painter.drawEllipse(QRect(3, 3, 31, 31));
    painter.end();
    style.thumbnail = picture;
    QDir().mkpath(PresetFolder());
    const QString path = PresetFolder() + name + QStringLiteral(".btn");
    EXPECT_TRUE(style.SaveToFile(path));
    return path;
}

// A buttonhole preset with its own size, bind position and slit length.
QString WriteHolePreset(const QString& name, float size, float bind, float length)
{
    ButtonHoleStyle style;
    style.name = name;
    style.size = size;
    style.bindPosition = bind;
    style.length = length;
    QDir().mkpath(PresetFolder());
    const QString path = PresetFolder() + name + QStringLiteral(".bth");
    EXPECT_TRUE(style.SaveToFile(path));
    return path;
}

QListWidgetItem* ItemNamed(QListWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->toolTip() == name)
            return list->item(row);
    return nullptr;
}

class PresetSelect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        page.reset();
        Library::DeselectAll();
        editor->RemoveGarmentUndoRecords();
        for (const QString& path : written)
            QFile::remove(path);
    }
    ButtonHeadStyle* AddSelected(const char* name, float width, qint32 holes)
    {
        auto* style = new ButtonHeadStyle;
        style->name = QLatin1String(name);
        style->width = width;
        style->holeCount = holes;
        Library::AddButtonStyle(style, false);
        style->Select();
        return style;
    }
    void ShowAt(QPoint place, const std::vector<Element*>& styles, bool buttonMode = true)
    {
        page = std::make_unique<ButtonStylePropertyWidget>(nullptr, buttonMode);
        page->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        ShowActive(*page, QSize(320, 420));
        page->move(place);
        // Only waited for: the cases check what the page shows wherever it stands.
        (void)QTest::qWaitFor([this, place] { return page->pos() == place; });
        page->SetTargetElements(styles);
        select = page->GetPresetSelect();
        ASSERT_NE(select, nullptr);
    }
    // As a person does: the pointer comes onto the button, then presses it. Clicks, so that two in a
    // row are two presses and not a double click.
    void PointAtButton()
    {
        QToolButton* button = select->GetToolButton();
        QTest::mouseMove(page.get(), QPoint(5, page->height() - 5));
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->styleSheet().contains(QLatin1String("none")); }));
        QTest::mouseMove(button, button->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->styleSheet().contains(QLatin1String("over")); }));
    }
    void PressButton() { QTest::mouseClick(select->GetToolButton(), Qt::LeftButton); }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    std::unique_ptr<ButtonStylePropertyWidget> page;
    VLPresetSelectWidget* select = nullptr;
    std::vector<QString> written;
    int start = 0;
};

} // namespace PresetSelectTestDetail

using namespace PresetSelectTestDetail;

TEST_F(PresetSelect, ThePopupOpensBelowOrAboveTheButtonAndASecondPressClosesIt)
{
    written.push_back(WritePreset(QStringLiteral("Test_Green"), 12.f));
    ButtonHeadStyle* style = AddSelected("Mine", 15.f, 4);
    ShowAt(QPoint(60, 60), {style});
    QToolButton* button = select->GetToolButton();
    VLPresetListWidget* popup = select->GetPopup();

    struct Case
    {
        const char* where;
        int pageTop;
        bool above;
    };
    const int screenHeight = page->screen()->geometry().height();
    // The row sits near the top of the page: a page moved down until its row is within the popup's
    // height of the screen's bottom must open upwards.
    const int rowFromTop = button->mapTo(page.get(), QPoint(0, 0)).y();
    const Case cases[] = {{"top of the screen", 60, false},
                          {"bottom of the screen", screenHeight - rowFromTop - 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        page->move(60, c.pageTop);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->pos().y() == c.pageTop; }));
        PointAtButton();
        PressButton();
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->parentWidget(), page.get()) << "the popup lies on the page";
        const QPoint bottomRight = button->mapTo(page.get(), button->rect().bottomRight());
        const QPoint topRight = button->mapTo(page.get(), button->rect().topRight());
        EXPECT_EQ(popup->geometry().x() + popup->width(), bottomRight.x()) << "right-aligned with the button";
        EXPECT_EQ(popup->geometry().y(), c.above ? topRight.y() - popup->height() : bottomRight.y());
        EXPECT_NE(ItemNamed(popup->GetList(), QStringLiteral("Test_Green")), nullptr);

        // A second press closes it without reading the folder again.
        written.push_back(WritePreset(QStringLiteral("Test_Later"), 20.f));
        PressButton();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(ItemNamed(popup->GetList(), QStringLiteral("Test_Later")), nullptr);
        QFile::remove(written.back());
        written.pop_back();
    }

    // A preset added while the program runs is offered at the next opening.
    written.push_back(WritePreset(QStringLiteral("Test_Later"), 20.f));
    page->move(60, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pos().y() == 60; }));
    PointAtButton();
    PressButton();
    EXPECT_NE(ItemNamed(popup->GetList(), QStringLiteral("Test_Later")), nullptr);
    EXPECT_EQ(style->holeCount, 4) << "opening and closing changes no style";
    EXPECT_EQ(Steps(), 0);
}

TEST_F(PresetSelect, APresetGivesEverySelectedStyleItsLookInOneStep)
{
    written.push_back(WritePreset(QStringLiteral("Test_Green"), 12.f));
    ButtonHeadStyle* first = AddSelected("Coat", 25.f, 4);
    ButtonHeadStyle* second = AddSelected("Cuff", 11.f, 0);
    ButtonHeadStyle* other = new ButtonHeadStyle;
    other->name = QStringLiteral("Unselected");
    other->holeCount = 4;
    Library::AddButtonStyle(other, false);
    ShowAt(QPoint(60, 60), {first, second});

    PointAtButton();
    PressButton();
    QListWidget* list = select->GetPopup()->GetList();
    QListWidgetItem* item = ItemNamed(list, QStringLiteral("Test_Green"));
    ASSERT_NE(item, nullptr);
    const QImage open = Grab(page.get(), QStringLiteral("preset-popup"));
    QRect icon = list->visualItemRect(item);
    icon.moveTopLeft(list->viewport()->mapTo(page.get(), icon.topLeft()));
    EXPECT_GT(PixelsNear(open, icon, kDiscColour, 30), 100) << "the preset shows its picture";

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_FALSE(select->GetPopup()->isVisible());
    for (ButtonHeadStyle* style : {first, second}) {
        EXPECT_EQ(style->holeCount, 2);
        EXPECT_FLOAT_EQ(style->width, 12.f);
    }
    EXPECT_EQ(first->name, QStringLiteral("Coat")) << "a preset gives no name";
    EXPECT_EQ(second->name, QStringLiteral("Cuff"));
    EXPECT_EQ(other->holeCount, 4) << "an unselected style stays";
    EXPECT_EQ(Steps(), 1);

    page->SetTargetElements({first, second});
    const QImage applied = Grab(page.get(), QStringLiteral("preset-applied"));
    EXPECT_GT(PixelsNear(applied, AreaIn(page.get(), select->GetThumbnailLabel()), kDiscColour, 30), 150)
        << "the row shows the first style's new picture";

    editor->Undo();
    EXPECT_EQ(first->holeCount, 4);
    EXPECT_FLOAT_EQ(first->width, 25.f);
    EXPECT_EQ(second->holeCount, 0);
    EXPECT_FLOAT_EQ(second->width, 11.f);
    EXPECT_TRUE(first->thumbnail.isNull()) << "the picture goes back with the look";
}

// A click on a preset is one undo step whatever it changed: with no style selected any more, and
// with a preset file spoiled after the list was read, where the buttonhole style keeps its look and
// remembers the file.
TEST_F(PresetSelect, AClickOnAPresetIsOneStepEvenWhenItChangesNothing)
{
    written.push_back(WritePreset(QStringLiteral("Test_Green"), 12.f));
    ButtonHeadStyle* button = AddSelected("Coat", 25.f, 4);
    ShowAt(QPoint(60, 60), {button});
    PointAtButton();
    PressButton();
    QListWidget* list = select->GetPopup()->GetList();
    QListWidgetItem* item = ItemNamed(list, QStringLiteral("Test_Green"));
    ASSERT_NE(item, nullptr);
    Library::DeselectAll();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(button->holeCount, 4) << "an unselected style stays";
    EXPECT_EQ(Steps(), 1);

    const QString spoiled = WriteHolePreset(QStringLiteral("Test_Spoiled"), 9.f, 80.f, 21.f);
    written.push_back(spoiled);
    auto* hole = new ButtonHoleStyle;
    hole->name = QStringLiteral("Placket");
    hole->length = 12.f;
    Library::AddButtonHoleStyle(hole, false);
    hole->Select();
    ShowAt(QPoint(60, 60), {hole}, false);
    PointAtButton();
    PressButton();
    list = select->GetPopup()->GetList();
    item = ItemNamed(list, QStringLiteral("Test_Spoiled"));
    ASSERT_NE(item, nullptr);
    {
        QFile file(spoiled);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a buttonhole style");
    }
    VeliraTest::RecordingMessageBoxService boxes;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_FLOAT_EQ(hole->length, 12.f) << "the style keeps its look";
    EXPECT_EQ(hole->GetFilePath(), spoiled);
    EXPECT_EQ(Steps(), 2);
}

// A preset gives its look and keeps the size the user gave the style: the page's Size row (and the
// buttonhole's bind position) read as before the click, and the preset's other values came.
TEST_F(PresetSelect, APresetKeepsTheSizeOfTheStylesItDresses)
{
    written.push_back(WritePreset(QStringLiteral("Test_Sized"), 12.f, 18.f));
    ButtonHeadStyle* button = AddSelected("Coat", 25.f, 4);
    button->size = 25.f;
    ShowAt(QPoint(60, 60), {button});
    const double shownBefore = page->GetSizeBox()->value();
    PointAtButton();
    PressButton();
    QListWidget* list = select->GetPopup()->GetList();
    QListWidgetItem* item = ItemNamed(list, QStringLiteral("Test_Sized"));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(button->holeCount, 2) << "the preset's look came";
    EXPECT_FLOAT_EQ(button->size, 25.f);
    page->SetTargetElements({button});
    EXPECT_DOUBLE_EQ(page->GetSizeBox()->value(), shownBefore);
    editor->Undo();
    EXPECT_EQ(button->holeCount, 4);
    EXPECT_FLOAT_EQ(button->size, 25.f);

    Library::DeselectAll();
    written.push_back(WriteHolePreset(QStringLiteral("Test_Slit"), 9.f, 80.f, 21.f));
    auto* hole = new ButtonHoleStyle;
    hole->name = QStringLiteral("Placket");
    hole->size = 14.f;
    hole->bindPosition = 30.f;
    hole->length = 12.f;
    Library::AddButtonHoleStyle(hole, false);
    hole->Select();
    ShowAt(QPoint(60, 60), {hole}, false);
    const double holeShownBefore = page->GetSizeBox()->value();
    PointAtButton();
    PressButton();
    list = select->GetPopup()->GetList();
    item = ItemNamed(list, QStringLiteral("Test_Slit"));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_FLOAT_EQ(hole->length, 21.f) << "the preset's look came";
    EXPECT_FLOAT_EQ(hole->size, 14.f);
    EXPECT_FLOAT_EQ(hole->bindPosition, 30.f);
    page->SetTargetElements({hole});
    EXPECT_DOUBLE_EQ(page->GetSizeBox()->value(), holeShownBefore);
}
