// The dialogs' styled panels and collapsible sections as a form builds them and a person clicks
// them: fixed names whatever the form says, theme-coloured panels, arrows that open and close.
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLFrame.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;
using namespace WidgetShots;

namespace {

// Pictures are compared by their image contents. A null first picture never matches, so two
// missing arrows cannot pass as equal.
bool SamePicture(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

// The search stops at direct children, so a label of the same name deeper inside the contents is
// not taken for the section's arrow. The result is null when there is no such label, which the
// title test below relies on.
QLabel* Arrow(QWidget* section)
{
    return section->findChild<QLabel*>(QStringLiteral("subLabel"), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(Frames, PanelsKeepTheirNamesAndPaintTheThemeColours)
{
    QWidget window;
    window.resize(240, 180);
    auto* windowLayout = new QVBoxLayout(&window);
    // Without margins the outer panel reaches the window's edge, so the square sampled from (2, 2)
    // lies on that panel.
    windowLayout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new VLOutterFrame(&window);
    auto* sub = new VLSubFrame(outer);
    auto* inner = new VLSubInnerFrame(sub);
    // The generated form code names its promoted frames; the names must not stick.
    outer->setObjectName(QStringLiteral("frame"));
    sub->setObjectName(QStringLiteral("frame_2"));
    inner->setObjectName(QStringLiteral("frame_3"));
    windowLayout->addWidget(outer);
    (new QVBoxLayout(outer))->addWidget(sub);
    auto* subLayout = new QVBoxLayout(sub);
    // The wide margins leave a band of the section's own fill around the inner panel. The 8 by 8
    // sample starts 5 pixels in and ends 13 pixels in, well short of the inner panel at 20.
    subLayout->setContentsMargins(20, 20, 20, 20);
    subLayout->addWidget(inner);

    const struct
    {
        QFrame* frame;
        const char* name;
    } cases[] = {{outer, "frame_Outter"}, {sub, "frame_Sub"}, {inner, "frame_SubInner"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.frame->objectName().toStdString(), c.name);

    window.show();
    const QImage shot = Grab(&window, QStringLiteral("styled-frames"));
    // The samples below use widget coordinates as image coordinates, which only holds while the
    // shot has one pixel for each unit of the window's size.
    ASSERT_EQ(shot.size(), window.size());
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    const QRect subArea = AreaIn(&window, sub);
    const QRect innerArea = AreaIn(&window, inner);
    // The outer panel's fill between the window edge and the section.
    EXPECT_GT(PixelsNear(shot, QRect(2, 2, 4, 4), QColor(theme.VL_BG_BASE_1DEPTH_COLOR), 2), 10);
    // The section: its own fill inside, light top and left edges, dark bottom and right edges.
    EXPECT_GT(
        PixelsNear(shot, QRect(subArea.left() + 5, subArea.top() + 5, 8, 8), QColor(theme.VL_BG_POPUP_3DEPTH_COLOR), 2),
        50);
    const QColor top(theme.VL_BORDER_TOP_POPUP_COLOR), bottom(theme.VL_BORDER_BOTTOM_POPUP_COLOR);
    // Each edge is sampled at its middle, away from the corners where the light and dark tones
    // meet. QRect's bottom() and right() name the last row and column inside the rectangle, so
    // those samples lie on the border itself.
    EXPECT_EQ(QColor(shot.pixel(subArea.center().x(), subArea.top())), top);
    EXPECT_EQ(QColor(shot.pixel(subArea.left(), subArea.center().y())), top);
    EXPECT_EQ(QColor(shot.pixel(subArea.center().x(), subArea.bottom())), bottom);
    EXPECT_EQ(QColor(shot.pixel(subArea.right(), subArea.center().y())), bottom);
    // The inner panel: its fill and its own two-tone edge.
    EXPECT_EQ(QColor(shot.pixel(innerArea.center())), QColor(theme.VL_BG_BASE_2DEPTH_COLOR));
    EXPECT_EQ(QColor(shot.pixel(innerArea.center().x(), innerArea.top())), top);
    EXPECT_EQ(QColor(shot.pixel(innerArea.right(), innerArea.center().y())), bottom);
}

// SetTitle is tried on a box with a grid layout, a box with no layout and a frame with a grid
// layout. In each case no arrow appears and the title does not become the object name.
TEST(Frames, TitlesNeedABoxLayout)
{
    VLGroupBox gridBox;
    // The layout installs itself on the box and is owned by it, so the pointer need not be kept.
    new QGridLayout(&gridBox);
    gridBox.SetTitle(QStringLiteral("Scale"));
    VLGroupBox bareBox;
    bareBox.SetTitle(QStringLiteral("Scale"));
    VLGroupFrame gridFrame;
    new QGridLayout(&gridFrame);
    gridFrame.SetTitle(QStringLiteral("Scale"));
    // The casts give the braced list one element type; the loop could not deduce it from a mix of
    // box and frame pointers.
    for (QFrame* section :
         {static_cast<QFrame*>(&gridBox), static_cast<QFrame*>(&bareBox), static_cast<QFrame*>(&gridFrame)}) {
        EXPECT_EQ(Arrow(section), nullptr);
        EXPECT_NE(section->objectName(), QStringLiteral("Scale"));
    }
    EXPECT_EQ(gridBox.objectName(), QStringLiteral("VLGroupBox"));
    EXPECT_EQ(gridFrame.objectName(), QStringLiteral("VLGroupFrame"));
    // A frame with a box layout reports open once it is titled, as the last test shows; here the
    // refused title leaves it closed.
    EXPECT_FALSE(gridFrame.IsOpen());
}

TEST(Frames, GroupBoxOpensByItsArrowAndReportsItsCheckBox)
{
    QWidget window;
    window.resize(260, 160);
    auto* windowLayout = new QVBoxLayout(&window);
    auto* box = new VLGroupBox(&window);
    box->setObjectName(QStringLiteral("groupBox")); // from the form: ignored
    EXPECT_EQ(box->objectName(), QStringLiteral("VLGroupBox"));
    windowLayout->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    auto* contents = new VLSubInnerFrame(box);
    contents->setMinimumHeight(40);
    // This label has no object name, so Arrow() cannot return it. It is here to show that the
    // arrow picture goes to every label directly in the box.
    auto* looseLabel = new QLabel(box);
    auto* button = new QPushButton(QStringLiteral("Apply"), box);
    boxLayout->addWidget(contents);
    boxLayout->addWidget(looseLabel);
    boxLayout->addWidget(button);

    // The title is set once the layout holds its three widgets, and the title row still has to
    // land above them, at index 0.
    box->SetTitle(QStringLiteral("Animation"));
    EXPECT_EQ(box->objectName(), QStringLiteral("Animation"));
    EXPECT_EQ(box->TitleCheckBox()->text(), QStringLiteral("Animation"));
    EXPECT_EQ(boxLayout->itemAt(0)->layout()->objectName(), QStringLiteral("titleLayout"));
    QLabel* arrow = Arrow(box);
    ASSERT_NE(arrow, nullptr);
    // Every later check on an arrow tells open from closed by its picture, which would prove
    // nothing if the two pictures were alike.
    ASSERT_FALSE(SamePicture(VLFrames::OpenArrow(), VLFrames::CloseArrow()));
    window.show();
    // isVisible() is true only when the parents are shown as well, so the visibility checks have
    // to wait for the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Closed at first: frames hidden, the bare button still there, every direct label showing the
    // arrow that opens.
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(contents->isVisible());
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(box->TitleCheckBox()->isVisible());
    EXPECT_TRUE(SamePicture(arrow->pixmap(), VLFrames::OpenArrow()));
    EXPECT_TRUE(SamePicture(looseLabel->pixmap(), VLFrames::OpenArrow()));

    // The spies start after the title is set and the window is shown, so they count only what the
    // clicks below cause.
    QSignalSpy visible(box, &VLGroupBox::ChangeVisibleStatus);
    QSignalSpy checked(box, &VLGroupBox::ChangeCheckStatus);
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(contents->isVisible());
    EXPECT_TRUE(SamePicture(arrow->pixmap(), VLFrames::CloseArrow()));
    EXPECT_TRUE(SamePicture(looseLabel->pixmap(), VLFrames::CloseArrow()));
    const QImage shot = Grab(&window, QStringLiteral("group-box-open"));
    EXPECT_EQ(QColor(shot.pixel(AreaIn(&window, contents).center())),
              QColor(g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR));
    EXPECT_GT(DistinctColours(shot, AreaIn(&window, box->TitleCheckBox())), 3); // the title text is drawn
    EXPECT_GT(DistinctColours(shot, AreaIn(&window, arrow)), 1);                // so is the arrow

    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(contents->isVisible());
    // Two arrow clicks give two signals, each carrying the new state: true for opening, then false
    // for closing.
    ASSERT_EQ(visible.count(), 2);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    EXPECT_FALSE(visible.at(1).at(0).toBool());
    EXPECT_EQ(checked.count(), 0);

    // The title check box reports its state and leaves the open state alone.
    QCheckBox* check = box->TitleCheckBox();
    // The point lies near the left end, on the check mark's square. A check box reacts only over
    // its mark and text, so the centre of a wide one could miss.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    ASSERT_EQ(checked.count(), 2);
    // The values are Qt's check states, 2 for checked and 0 for unchecked.
    EXPECT_EQ(checked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(checked.at(1).at(0).toInt(), 0);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_FALSE(box->IsOpen());

    // A dialog closes a box it opened through the public call; no signal for that.
    box->SetOpen(true);
    box->SetOpen(false);
    EXPECT_FALSE(contents->isVisible());
    EXPECT_EQ(visible.count(), 2);
}

TEST(Frames, GroupFrameStartsOpenAndFoldsItsContents)
{
    QWidget window;
    window.resize(260, 140);
    auto* windowLayout = new QVBoxLayout(&window);
    auto* section = new VLGroupFrame(&window);
    section->setObjectName(QStringLiteral("frame_import"));
    windowLayout->addWidget(section);
    auto* layout = new QVBoxLayout(section);
    auto* contents = new VLSubInnerFrame(section);
    contents->setMinimumHeight(40);
    layout->addWidget(contents);
    section->SetTitle(QStringLiteral("Import"));
    // Unlike the group box, the frame does not take its title as object name; the text goes only
    // to the title label.
    EXPECT_EQ(section->objectName(), QStringLiteral("VLGroupFrame"));
    auto* title = section->findChild<QLabel*>(QStringLiteral("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Import"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSize(), 9);
    QLabel* arrow = Arrow(section);
    ASSERT_NE(arrow, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The frame is open as soon as it has its title, where the group box starts closed, so the
    // arrow offers closing first.
    EXPECT_TRUE(section->IsOpen());
    EXPECT_TRUE(contents->isVisible());
    EXPECT_TRUE(SamePicture(arrow->pixmap(), VLFrames::CloseArrow()));
    const QImage shot = Grab(&window, QStringLiteral("group-frame-open"));
    EXPECT_GT(DistinctColours(shot, AreaIn(&window, title)), 2);

    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(section->IsOpen());
    EXPECT_FALSE(contents->isVisible());
    EXPECT_TRUE(title->isVisible()); // labels are not contents
    EXPECT_TRUE(SamePicture(arrow->pixmap(), VLFrames::OpenArrow()));
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(contents->isVisible());

    // Showing or hiding the contents leaves the arrow and the flag as they are.
    section->SetContentsVisible(false);
    EXPECT_FALSE(contents->isVisible());
    // The flag can say open while the contents are hidden, so IsOpen() does not tell whether the
    // contents can be seen.
    EXPECT_TRUE(section->IsOpen());
    EXPECT_TRUE(SamePicture(arrow->pixmap(), VLFrames::CloseArrow()));
}
