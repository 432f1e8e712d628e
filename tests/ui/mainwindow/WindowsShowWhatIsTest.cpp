// After every action of a person on the started program (a command, an undo, a redo, a pick), the
// property page, the selection, both windows and their titles show what is: one table of roads,
// each walked with real mouse and key events on the window as the start-up builds it, each checking
// what the window shows afterwards (the page's rows and their "differs" marks, the windows' pixels,
// the titles, the tool tips). A road per kind of element: piece, line, seam, stitch, style, button,
// light, prop.
#include "../properties/PropertyTestSupport.h"
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/light/Light.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/ModalDialogs.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "support/WindowInput.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/dialogs/DialogTranslate.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLStatusBar.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace windows_show_what_is_test {

using namespace Velira;
using started_program::Inside;

class WindowsShowWhatIs;

// One road: what a person does, and what the windows show after it.
struct Road
{
    const char* name;
    void (WindowsShowWhatIs::*walk)();
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

class WindowsShowWhatIs : public garment_on_screen::GarmentOnScreen, public ::testing::WithParamInterface<Road>
{
public:
    void SetUp() override
    {
        StartedProgram::SetUp();
        StartWithNewGarment(editor, sheet);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }

    void TopstitchDeleted();
    void SeamStitchDeleted();
    void LinesPickedOneAfterAnother();
    void FirstLinePickedInAnOpenedGarment();
    void NothingPickedWithTheTextureTool();
    void LineOffsetAsInternalLine();
    void VolumesOpened();
    void SeamHidden();
    void ButtonholeStylesGivenOneSize();
    void LinesGivenOneElastic();
    void SymmetryRemoved();
    void PieceUnfolded();
    void TopstitchStylesEditedAsOneUndone();
    void ButtonUnlocked();
    void SewingLengthCancelled();
    void LightTypeTyped();
    void LightCameraBoxClicked();
    void LightsAttachedDifferently();
    void PropsDeleted();
    void DividedGizmoTookQ();

protected:
    // The first light the scene tree lists, picked there with the mouse.
    void PickFirstLightInTree(Light*& light);
    // Object Browser > A-BV > ADD, with the mouse.
    void AddVolume()
    {
        auto* tab = window->objectBrowserTabs->findChild<QWidget*>(QStringLiteral("tabArrangementBV"));
        ASSERT_NE(tab, nullptr);
        QTabBar* bar = window->objectBrowserTabs->tabBar();
        const int index = window->objectBrowserTabs->indexOf(tab);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        auto* button = tab->findChild<QPushButton*>(QStringLiteral("addButton"));
        ASSERT_TRUE(button != nullptr && QTest::qWaitFor([button] { return button->isVisible(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // ---- What the property dock shows -----------------------------------------------------------
    // The caption label of the row the dock shows with the caption (leading blanks aside); null when
    // it shows none.
    QLabel* CaptionOnPage(const QString& caption) const
    {
        QWidget* contents = window->findChild<QWidget*>(QStringLiteral("PropertyEditorContents"));
        if (contents == nullptr)
            return nullptr;
        for (QLabel* label : contents->findChildren<QLabel*>())
            if (label->isVisible() && label->text().trimmed() == caption)
                return label;
        return nullptr;
    }
    bool RowShown(const QString& caption) const { return CaptionOnPage(caption) != nullptr; }
    // Every caption the dock shows, for the messages of a failed check.
    std::string ShownCaptions() const
    {
        QStringList captions;
        if (QWidget* contents = window->findChild<QWidget*>(QStringLiteral("PropertyEditorContents")))
            for (QLabel* label : contents->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().trimmed().isEmpty())
                    captions.push_back(label->text().trimmed());
        return captions.join(QStringLiteral(" | ")).toStdString();
    }
    // The row's control, the widget its caption sits in.
    QWidget* RowOnPage(const QString& caption) const
    {
        QLabel* label = CaptionOnPage(caption);
        return label != nullptr ? label->parentWidget() : nullptr;
    }
    // Opens the section of the caption with a click on its closed arrow, as a person opens it.
    void OpenSection(const QString& caption)
    {
        QLabel* label = CaptionOnPage(caption);
        ASSERT_NE(label, nullptr) << caption.toStdString() << ": " << ShownCaptions();
        VLPropertyItem* section = nullptr;
        for (QWidget* parent = label->parentWidget(); parent != nullptr && section == nullptr;
             parent = parent->parentWidget())
            section = qobject_cast<VLPropertyItem*>(parent);
        ASSERT_NE(section, nullptr);
        if (section->ui.lbClose->isVisible())
            QTest::mouseClick(section->ui.lbClose, Qt::LeftButton);
        QTest::qWait(50);
    }
    // What the row shows: "on" or "off" for a check box, else the text of its box.
    QString RowValue(const QString& caption) const
    {
        QWidget* row = RowOnPage(caption);
        if (row == nullptr)
            return QStringLiteral("<no row>");
        if (auto* box = row->findChild<QCheckBox*>())
            return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        if (auto* spin = row->findChild<QAbstractSpinBox*>())
            return spin->text();
        if (auto* combo = row->findChild<QComboBox*>())
            return combo->currentText();
        if (auto* edit = row->findChild<QLineEdit*>())
            return edit->text();
        return QString();
    }
    // Whether the row's caption is drawn in the colour that says the bound elements differ.
    bool MarkedDiffering(const QString& caption) const
    {
        QLabel* label = CaptionOnPage(caption);
        if (label == nullptr)
            return false;
        const QImage drawn = label->grab().toImage();
        const QColor mark(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR);
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c(drawn.pixel(x, y));
                count += std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) +
                                     std::abs(c.blue() - mark.blue()) <
                                 60
                             ? 1
                             : 0;
            }
        return count > 5;
    }
    // The row's value once the page shows it, waiting a while for the windows to follow the work.
    QString RowValueOnceShown(const QString& caption, const QString& expected) const
    {
        (void)QTest::qWaitFor([&] { return RowValue(caption) == expected; }, 2000);
        return RowValue(caption);
    }
    // Types the text into the row's box and gives Return, as a person does.
    void TypeIntoRow(const QString& caption, const QString& text)
    {
        QWidget* row = RowOnPage(caption);
        ASSERT_NE(row, nullptr) << caption.toStdString();
        StartedProgram::ScrollTo(row);
        QWidget* box = row->findChild<QAbstractSpinBox*>();
        if (box == nullptr)
            box = row->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr) << caption.toStdString();
        QTest::mouseDClick(box, Qt::LeftButton);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(100);
    }
    // A click on the row's check box.
    void ClickCheckOfRow(const QString& caption)
    {
        QWidget* row = RowOnPage(caption);
        ASSERT_NE(row, nullptr) << caption.toStdString();
        StartedProgram::ScrollTo(row);
        auto* box = row->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr) << caption.toStdString();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::qWait(100);
    }
    // Chooses the entry of the row's combo box with the mouse: the list opened, the entry clicked.
    void ChooseInRow(const QString& caption, const QString& entry)
    {
        QWidget* row = RowOnPage(caption);
        ASSERT_NE(row, nullptr) << caption.toStdString();
        StartedProgram::ScrollTo(row);
        auto* combo = row->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr) << caption.toStdString();
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        // The list opened with a click, walked to the entry with the arrow keys, taken with Return.
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        while (list->currentIndex().row() != index) {
            const int before = list->currentIndex().row();
            QTest::keyClick(list, index > before ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(list->currentIndex().row(), before) << "the list walks on";
        }
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
        QTest::qWait(150);
    }

    // ---- The 2D window ----------------------------------------------------------------------------
    QRect PieceBox(const Pattern& piece) const
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(OnSheet(p), QSize(1, 1));
        return box;
    }
    QPoint TopOf(const Pattern& piece) const
    {
        const QRect box = PieceBox(piece);
        return QPoint(box.center().x(), box.top());
    }
    QPoint LeftOf(const Pattern& piece) const
    {
        const QRect box = PieceBox(piece);
        return QPoint(box.left(), box.center().y());
    }
    QPoint RightOf(const Pattern& piece) const
    {
        const QRect box = PieceBox(piece);
        return QPoint(box.right(), box.center().y());
    }
    // A click on the 2D window, the pointer brought there first as the hand brings it.
    void ClickSheet(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, modifiers, at);
        QTest::qWait(100);
    }
    // A place of the 2D window away from every piece.
    QPoint EmptySpot() const { return QPoint(sheet->width() - 20, sheet->height() - 20); }
    // A rectangle of the size (mm) drawn with the rectangle tool at the fraction of the 2D window.
    Pattern* Rectangle(double x, double y, int width, int height)
    {
        return DrawRectangle(QPoint(int(x * sheet->width()), int(y * sheet->height())), width, height);
    }
    // Two rectangles side by side, the left one's right side sewn to the right one's left side.
    void SewnRectangles(Pattern*& left, Pattern*& right)
    {
        left = Rectangle(0.3, 0.35, 300, 400);
        right = Rectangle(0.7, 0.35, 300, 400);
        ASSERT_TRUE(left != nullptr && right != nullptr);
        Tool(window->ui.actionSegment_Sewing);
        ClickSheet(RightOf(*left));
        ClickSheet(LeftOf(*right));
        ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "the two rectangles are sewn";
        Tool(window->ui.action_PatternEdit);
    }
    // The 2D window as it draws itself now.
    QImage Sheet(const QString& name) const
    {
        window->Redraw2DView();
        return ScreenShot(sheet, name);
    }
    // The 3D window as it draws itself now.
    QImage Stage(const QString& name) const
    {
        window->GetView3D()->Redraw(true);
        return ScreenShot(window->view3DWidget, name);
    }
    // The pixels of the box in the picture drawn in the tack lines' blue (the appearance's
    // TackLineColor, shaded), which nothing else of a white piece on a grey stage is.
    static int PairLinePixels(const QImage& shot, const QRect& box)
    {
        int count = 0;
        const QRect inside = box & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += c.blue() > c.red() + 25 && c.blue() > c.green() + 25 ? 1 : 0;
            }
        return count;
    }
    // Edit > Undo with the mouse, as the menu offers it.
    void EditUndo() { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo); }
    // The topstitch styles of the library, by name.
    static TopStitchStyleProperty* Style(const QString& name)
    {
        if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
            for (TopStitchStyleProperty* style : *styles)
                if (style != nullptr && style->IsVisible() && style->GetName() == name)
                    return style;
        return nullptr;
    }
    // The stitch style list's row of the style of the name, shown.
    VLListItemWidget* StyleRow(const QString& name) const
    {
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        const TopStitchStyleProperty* style = Style(name);
        const auto& list = *window->topStitchStyleList;
        VLListItemWidget* row = nullptr;
        (void)QTest::qWaitFor([&] {
            for (VLListItemWidget* item : list.findChildren<VLListItemWidget*>()) {
                const int entry = list.GetEntryOfRow(item->m_ItemIndex);
                if (item->isVisible() && entry >= 0 && std::size_t(entry) < list.m_Library->size() &&
                    (*list.m_Library)[std::size_t(entry)] == style)
                    row = item;
            }
            return row != nullptr;
        });
        return row;
    }
    // A click on the style's row of the stitch style list (with Ctrl: beside the styles picked), once
    // the list shows it; the style is picked then.
    void PickStyle(const QString& name, Qt::KeyboardModifiers modifiers)
    {
        QTest::qWait(200);
        VLListItemWidget* row = StyleRow(name);
        ASSERT_NE(row, nullptr) << name.toStdString();
        VeliraTest::PointAt(row, QPoint(row->width() / 2, row->height() / 2));
        ClickRow(row, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Style(name)->IsSelected(); })) << name.toStdString();
    }
    void ClickRow(QWidget* row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(row, Qt::LeftButton, modifiers, QPoint(row->width() / 2, row->height() / 2));
        QTest::qWait(150);
    }
};

// ---- Stitch: a deleted topstitch -------------------------------------------------------------------

// A topstitch laid along the top of a piece, picked with Edit Topstitch and deleted: the page that
// showed it goes, so that nothing more can be ticked on it, and one undo brings the line back. The
// page went on showing (and editing) the deleted line, which stayed selected.
void WindowsShowWhatIs::TopstitchDeleted()
{
    Pattern* piece = Rectangle(0.5, 0.4, 500, 500);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.actionSegment_Stitching);
    ClickSheet(TopOf(*piece));
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool laid a topstitch along the top";
    Tool(window->ui.actionEdit_Stitch);
    ClickSheet(TopOf(*piece));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("Curved")); })) << "the topstitch's page";
    ASSERT_TRUE(RowValue(QStringLiteral("Name")).startsWith(QStringLiteral("Stitch_")));

    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(piece->m_ThickLineList.empty()) << "the topstitch is deleted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RowShown(QStringLiteral("Curved")); }, 2000))
        << "the deleted topstitch's page is still shown";
    EXPECT_FALSE(RowValue(QStringLiteral("Name")).startsWith(QStringLiteral("Stitch_")));
    SelectionList selected;
    Library::CollectSelectedElements(selected);
    for (const SelectedElement& entry : selected)
        EXPECT_EQ(dynamic_cast<ThickParametricLine*>(entry.GetElement()), nullptr) << "the topstitch stays selected";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(piece->m_ThickLineList.size(), 1u) << "one undo brings the topstitch back";
}

// ---- Stitch: a deleted stitch along a seam ------------------------------------------------------

// A stitch laid along a seam with the seam line topstitch tool, picked with Edit Topstitch and
// deleted: its page goes too, and one undo brings the stitch back. The page went on showing the
// deleted stitch, which stayed selected.
void WindowsShowWhatIs::SeamStitchDeleted()
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(SewnRectangles(left, right));
    SeamLinePair* seam = editor->seamLinePairs.front();
    // The tool's button on the topstitch bar, which has room beside the others with the 2D window
    // alone (the status bar's 2D button).
    const int narrow = sheet->width();
    QTest::mouseClick(window->statusBar->Get2DViewButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this, narrow] { return sheet->width() > narrow; }));
    QTest::qWait(100);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ClickTool(window->ui.actionSeamLine_Stitching); }));
    const QRect box = PieceBox(*left);
    const auto down = [&box](double fraction) { return QPoint(box.right(), box.top() + int(fraction * box.height())); };
    ClickSheet(down(0.3));
    ClickSheet(down(0.7));
    ASSERT_EQ(seam->stitches.size(), 1u) << "the tool laid a stitch along the seam";
    Tool(window->ui.actionEdit_Stitch);
    ClickSheet(down(0.5));
    const QString direction = QStringLiteral("Stitch Style Direction");
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(direction); })) << "the stitch's page: " << ShownCaptions();

    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(seam->stitches.empty()) << "the stitch is deleted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RowShown(direction); }, 2000))
        << "the deleted stitch's page is still shown";
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seam->stitches.size(), 1u) << "one undo brings the stitch back";
}

// ---- Line: the Selected Line rows of each line picked --------------------------------------------

// A piece of 300 by 800 picked whole with Transform Pattern, then with Edit Curve Point its left
// side and its top side one after the other: the Selected Line rows give the length of the line
// picked, as the 2D window's label does. The rows kept the length of the line picked before.
void WindowsShowWhatIs::LinesPickedOneAfterAnother()
{
    Pattern* piece = Rectangle(0.5, 0.4, 300, 800);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_TransformShape);
    ClickSheet(OnSheet(Inside(*piece)));
    EXPECT_EQ(RowValueOnceShown(QStringLiteral("2D Line Length"), QStringLiteral("2200.00mm")),
              QStringLiteral("2200.00mm"))
        << "the whole outline";
    Tool(window->ui.action_Edit_Curve_Point);
    const struct
    {
        const char* side;
        QPoint at;
        const char* length;
    } picks[] = {{"left", LeftOf(*piece), "800.00mm"}, {"top", TopOf(*piece), "300.00mm"}};
    for (const auto& [side, at, length] : picks) {
        SCOPED_TRACE(side);
        ClickSheet(at);
        EXPECT_EQ(RowValueOnceShown(QStringLiteral("2D Line Length"), QLatin1String(length)), QLatin1String(length));
    }
}

// A garment opened with File > Open > Garment (the pose not loaded), Edit Curvature chosen and a
// side of a piece clicked once: the page shows the Selected Line rows with the side's length at
// that first click. The dock stayed blank until a second click.
void WindowsShowWhatIs::FirstLinePickedInAnOpenedGarment()
{
    Open(QFileInfo(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")).absoluteFilePath(),
         false);
    ASSERT_FALSE(editor->patterns.empty());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    Pattern* piece = editor->patterns.front();
    ASSERT_FALSE(piece->m_LineList.empty());
    Line* side = piece->m_LineList.front();
    const QPoint at = OnSheet(piece->GetGlobalMatrix().TransformPoint(side->GetPointAt(0.5f)));
    ASSERT_TRUE(sheet->rect().contains(at));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Tool(window->ui.action_ChangeToCurve);
    ClickSheet(at);
    ASSERT_TRUE(side->IsSelected()) << "the click picked the side";
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("2D Line Length")); }, 2000))
        << "the Selected Line rows at the first click: " << ShownCaptions();
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowValue(QStringLiteral("2D Line Length")).toStdString(), page->Get2DLineLengthText().toStdString());
}

// A garment with a button opened (the pose not loaded), a piece picked with Edit Pattern (Z), then
// Transform 2D Texture (T) and a click on empty space: the piece lets go and the dock shows the
// empty page, also back in Edit Pattern; a band around everything takes the pieces, not the button.
// Every band, even the click's band of no size, took the button, whose cached box is empty, for one
// wholly inside it: the button was selected and its page shown.
void WindowsShowWhatIs::NothingPickedWithTheTextureTool()
{
    Open(QFileInfo(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")).absoluteFilePath(),
         false);
    ASSERT_FALSE(editor->patterns.empty());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    Pattern* piece = nullptr;
    for (Pattern* candidate : editor->patterns)
        if (piece == nullptr && candidate != nullptr && !candidate->IsButtonHead())
            piece = candidate;
    ASSERT_NE(piece, nullptr);
    const bool hasButton = std::any_of(editor->patterns.begin(), editor->patterns.end(),
                                       [](Pattern* p) { return p != nullptr && p->IsButtonHead(); });
    ASSERT_TRUE(hasButton) << "the garment has a button";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const auto press = [this](Qt::Key key, QAction* action) {
        QTest::keyClick(frame->windowHandle(), key);
        ASSERT_TRUE(action->isChecked()) << action->objectName().toStdString();
    };
    press(Qt::Key_Z, window->ui.action_PatternEdit);
    ClickSheet(OnSheet(Inside(*piece)));
    ASSERT_TRUE(piece->IsSelected()) << "the click picked the piece";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ShownCaptions().empty(); }, 2000)) << "the piece's page";

    press(Qt::Key_T, window->ui.action_EditTexture);
    ClickSheet(EmptySpot());
    EXPECT_FALSE(piece->IsSelected()) << "the click on nothing let the piece go";
    EXPECT_FALSE(Library::IsAnySelected()) << "nothing is selected after the click on nothing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownCaptions().empty(); }, 2000))
        << "the empty page, not: " << ShownCaptions();
    EXPECT_FALSE(RowShown(QStringLiteral("Thread Length (mm)")));

    press(Qt::Key_Z, window->ui.action_PatternEdit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownCaptions().empty(); }, 2000))
        << "still the empty page back in Edit Pattern, not: " << ShownCaptions();

    // A band around the whole window with the texture tool takes the pieces and leaves the button:
    // the page is the pieces', not the button's. First farther out with the wheel, till the piece
    // lies well inside the window.
    const QRect margins = sheet->rect().adjusted(30, 30, -30, -30);
    for (int notch = 0; notch < 6 && !margins.contains(PieceBox(*piece)); ++notch) {
        const QPoint at = sheet->rect().center();
        QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &wheel);
    }
    ASSERT_TRUE(margins.contains(PieceBox(*piece))) << "the piece lies well inside the window";
    press(Qt::Key_T, window->ui.action_EditTexture);
    DragOnSheet(QPoint(4, 4), QPoint(sheet->width() - 4, sheet->height() - 4));
    EXPECT_TRUE(piece->IsSelected()) << "the band took the piece";
    for (Pattern* candidate : editor->patterns)
        if (candidate != nullptr && candidate->IsButtonHead())
            EXPECT_FALSE(candidate->IsSelected()) << "the band took no button";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ShownCaptions().empty(); }, 2000)) << "the pieces' page";
    EXPECT_FALSE(RowShown(QStringLiteral("Thread Length (mm)"))) << ShownCaptions();
}

// A piece of 300 by 800, its left side picked with Edit Pattern (its page: 800 mm), then Offset As
// Internal Line from the side's context menu, its offset confirmed: the new internal line is picked
// and the page is its page, not the side's picked before the command.
void WindowsShowWhatIs::LineOffsetAsInternalLine()
{
    Pattern* piece = Rectangle(0.5, 0.4, 300, 800);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_TransformShape);
    ClickSheet(OnSheet(Inside(*piece)));
    Tool(window->ui.action_PatternEdit);
    ClickSheet(LeftOf(*piece));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("2D Line Length")); }, 2000))
        << "the side's page: " << ShownCaptions();
    bool asked = false;
    VeliraTest::WhenShownLater<DialogCopyAsInternalShapeWithOffset>(
        [](DialogCopyAsInternalShapeWithOffset& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        asked);
    const std::string menus = VeliraTest::RightClickMenus(sheet, LeftOf(*piece), [this](QMenu* menu) {
        QAction* offset = window->ui.action_Copy_As_Internal_Polygon_With_Offset;
        if (menu->actions().contains(offset))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(offset).center());
    });
    ASSERT_NE(menus.find("Offset As Internal Line"), std::string::npos) << menus;
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && !piece->InternalShapes.empty(); })) << "the offset line";
    ASSERT_TRUE(piece->InternalShapes.front()->IsSelected()) << "the new line is picked";
    EXPECT_FALSE(piece->m_LineList[0]->IsSelected() || piece->IsSelected());
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("Fold Strength")); }, 2000))
        << "the internal line's page: " << ShownCaptions();
    EXPECT_FALSE(RowShown(QStringLiteral("2D Line Length"))) << "the side's rows are gone: " << ShownCaptions();
}

// ---- Arrangement volume: a file of volumes opened ---------------------------------------------------

// The avatar's volumes saved to a file, a volume added with the Object Browser's A-BV ADD and named on
// its page, then the file opened: the added volume is gone, and so is its page; Ctrl+Z brings both
// back.
void WindowsShowWhatIs::VolumesOpened()
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("volumes.pan"));
    if (Library::CurrentPans().empty()) {
        ASSERT_NO_FATAL_FAILURE(AddVolume());
    }
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(path));
    const std::size_t saved = Library::CurrentPans().size();
    ASSERT_NO_FATAL_FAILURE(AddVolume());
    ASSERT_EQ(Library::CurrentPans().size(), saved + 1);
    // The added volume's name typed into its page, so that its page tells it from the others.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("Height (mm)")); }, 2000))
        << "the added volume's page: " << ShownCaptions();
    TypeIntoRow(QStringLiteral("Name"), QStringLiteral("Added"));
    ASSERT_EQ(Library::CurrentPans().back()->name, QStringLiteral("Added"));
    ASSERT_EQ(RowValue(QStringLiteral("Name")), QStringLiteral("Added"));

    ASSERT_TRUE(window->OpenFileByPath(path));
    ASSERT_EQ(Library::CurrentPans().size(), saved) << "the file's volumes";
    for (const Pan* volume : Library::CurrentPans())
        ASSERT_NE(volume->name, QStringLiteral("Added"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowValue(QStringLiteral("Name")) != QStringLiteral("Added"); }, 2000))
        << "the gone volume's page: " << ShownCaptions();

    // Ctrl+Z brings the volume back, picked as it was, and its page.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Library::CurrentPans().size(), saved + 1);
    EXPECT_EQ(RowValueOnceShown(QStringLiteral("Name"), QStringLiteral("Added")), QStringLiteral("Added"));
}

// ---- Seam: Hide Sewing (Selected) -------------------------------------------------------------------

// A seam picked with Edit Sewing and hidden from its context menu's Hide Sewing (Selected): the
// seam's page shows Show unticked, and the 2D window no longer draws the seam's length label beside
// the pointer. It kept Show ticked though both windows hid the seam, and the label stayed drawn.
void WindowsShowWhatIs::SeamHidden()
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(SewnRectangles(left, right));
    SeamLinePair* seam = editor->seamLinePairs.front();
    Tool(window->ui.action_SeamModify);
    ClickSheet(RightOf(*left));
    ASSERT_TRUE(seam->IsSelected()) << "the click picked the seam";
    ASSERT_EQ(RowValueOnceShown(QStringLiteral("Show"), QStringLiteral("on")), QStringLiteral("on"));
    // The label stands to the right of the pointer, in the blue of sides of one length (both are
    // 400 mm); the outlines and seam lines of the two pieces' facing sides are left out.
    const QPoint pointer = RightOf(*left);
    const int sides[] = {pointer.x(), LeftOf(*right).x()};
    const auto labelPixels = [&](const QImage& shot) {
        int count = 0;
        const QRect beside = QRect(pointer + QPoint(8, -80), QSize(240, 160)) & shot.rect();
        for (int y = beside.top(); y <= beside.bottom(); ++y)
            for (int x = beside.left(); x <= beside.right(); ++x) {
                if (std::abs(x - sides[0]) <= 5 || std::abs(x - sides[1]) <= 5)
                    continue;
                const QColor c(shot.pixel(x, y));
                count += std::abs(c.red() - 10) < 30 && std::abs(c.green() - 22) < 30 && std::abs(c.blue() - 190) < 40;
            }
        return count;
    };
    ASSERT_GT(labelPixels(Sheet(QStringLiteral("show-what-is-seam-labelled"))), 30) << "the seam's length label";

    const std::string menus = VeliraTest::RightClickMenus(sheet, RightOf(*left), [this](QMenu* menu) {
        QAction* hide = window->ui.actionHide_Seam_Line;
        if (menu->actions().contains(hide))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(hide).center());
    });
    ASSERT_NE(menus.find("Hide Sewing (Selected)"), std::string::npos) << menus;
    ASSERT_TRUE(QTest::qWaitFor([seam] { return !seam->show; })) << "the seam is hidden";
    EXPECT_EQ(RowValueOnceShown(QStringLiteral("Show"), QStringLiteral("off")), QStringLiteral("off"));
    EXPECT_LT(labelPixels(Sheet(QStringLiteral("show-what-is-seam-hidden"))), 5)
        << "the hidden seam's length label is still drawn";
}

// ---- Style: one size given to two buttonhole styles -----------------------------------------------

// Two buttonhole styles of 18 and 30 mm picked together (the Size caption says they differ), 25
// typed into Size: both are 25 mm and the caption no longer says they differ. It stayed red until
// the styles were picked again.
void WindowsShowWhatIs::ButtonholeStylesGivenOneSize()
{
    ButtonStyleListWidget* list = window->buttonHoleStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    list->UpdateStyleList();
    // A second style of its own, with the list's ADD button.
    for (QPushButton* button : list->findChildren<QPushButton*>())
        if (button->isVisible() && button->text().contains(QStringLiteral("ADD")) && list->GetRows().size() < 2)
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->GetRows().size() >= 2; })) << "two buttonhole styles";
    ButtonStyleItemWidget* first = list->GetRows()[0];
    ButtonStyleItemWidget* second = list->GetRows()[1];
    const QString size = QStringLiteral("Size (%1)").arg(Library::GetUnitSuffix());
    for (const auto& [row, millimetres] : {std::pair{first, "18"}, std::pair{second, "30"}}) {
        ASSERT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }));
        ClickRow(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(size); }))
            << "the buttonhole style's page: " << ShownCaptions();
        ASSERT_NO_FATAL_FAILURE(TypeIntoRow(size, QLatin1String(millimetres)));
    }
    ClickRow(first);
    ClickRow(second, Qt::ControlModifier);
    auto* a = dynamic_cast<ButtonHoleStyle*>(list->GetStyleAt(0));
    auto* b = dynamic_cast<ButtonHoleStyle*>(list->GetStyleAt(1));
    ASSERT_TRUE(a != nullptr && b != nullptr && a->IsSelected() && b->IsSelected()) << "both styles picked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkedDiffering(size); })) << "18 and 30 differ";

    ASSERT_NO_FATAL_FAILURE(TypeIntoRow(size, QStringLiteral("25")));
    EXPECT_FLOAT_EQ(a->GetSizeInDisplayUnits(), 25.f);
    EXPECT_FLOAT_EQ(b->GetSizeInDisplayUnits(), 25.f);
    QTest::qWait(300);
    EXPECT_FALSE(MarkedDiffering(size)) << "both are 25 mm, the caption still says they differ";
    EXPECT_TRUE(RowValue(size).startsWith(QStringLiteral("25")));
}

// ---- Line: one Elastic given to two lines -----------------------------------------------------------

// The left side of a piece made elastic, then both its sides picked (the Elastic caption says they
// differ) and the Elastic box clicked: both lines take the flag and the caption no longer says they
// differ. It stayed red until the pick changed.
void WindowsShowWhatIs::LinesGivenOneElastic()
{
    Pattern* piece = Rectangle(0.5, 0.4, 400, 600);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_PatternEdit);
    ClickSheet(EmptySpot());
    ClickSheet(LeftOf(*piece));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("Elastic")); })) << "the line's page";
    ASSERT_NO_FATAL_FAILURE(ClickCheckOfRow(QStringLiteral("Elastic")));
    ASSERT_EQ(RowValue(QStringLiteral("Elastic")), QStringLiteral("on"));
    ClickSheet(RightOf(*piece), Qt::ShiftModifier);
    ASSERT_EQ(piece->CountSelectedLines(), 2) << "both sides picked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkedDiffering(QStringLiteral("Elastic")); })) << "on and off differ";

    // The box shows the first line's flag; a click gives both lines the other one.
    const bool given = RowValue(QStringLiteral("Elastic")) != QStringLiteral("on");
    ASSERT_NO_FATAL_FAILURE(ClickCheckOfRow(QStringLiteral("Elastic")));
    for (const Line* line : piece->m_LineList)
        if (line->IsSelected())
            EXPECT_EQ(line->m_Elastic, given) << "both lines take the flag";
    QTest::qWait(300);
    EXPECT_EQ(RowValue(QStringLiteral("Elastic")), given ? QStringLiteral("on") : QStringLiteral("off"));
    EXPECT_FALSE(MarkedDiffering(QStringLiteral("Elastic"))) << "both lines agree, the caption still says they differ";
}

// ---- Piece: Remove Symmetry ------------------------------------------------------------------------

// A piece pasted as its own symmetric twin, its top side picked (the page adds the twin's length),
// then 2D Pattern > Edit > Remove Symmetry: the page no longer shows the symmetric rows. They stayed
// until the pick changed.
void WindowsShowWhatIs::SymmetryRemoved()
{
    Pattern* piece = Rectangle(0.3, 0.4, 300, 400);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_TransformShape);
    ClickSheet(OnSheet(Inside(*piece)));
    PressKey(Qt::Key_C, Qt::ControlModifier);
    UseCommand(window->ui.action_EditSymmetricPaste);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
    ClickSheet(QPoint(int(0.7 * sheet->width()), int(0.4 * sheet->height())));
    ASSERT_EQ(editor->patterns.size(), 2u);
    ASSERT_EQ(piece->GetTwin(), editor->patterns.back()) << "the paste is the piece's twin";
    Tool(window->ui.action_PatternEdit);
    ClickSheet(EmptySpot());
    ClickSheet(TopOf(*piece));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("+ Symmetric Line Length")); }))
        << "the twin's length is on the page";

    UseCommand(window->ui.action_RemoveSymmetry);
    ASSERT_EQ(piece->GetTwin(), nullptr) << "the symmetry is removed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RowShown(QStringLiteral("+ Symmetric Line Length")); }, 2000))
        << "the page still adds the twin's length";
    EXPECT_TRUE(RowShown(QStringLiteral("2D Line Length")));
}

// ---- Piece: Unfold ----------------------------------------------------------------------------------

// A piece's left side unfolded from its context menu: the page shows the unfolded piece's face and
// vertex counts and its side's length. It kept the counts of the piece before the unfolding and
// "0.00mm" until the pick changed.
void WindowsShowWhatIs::PieceUnfolded()
{
    Pattern* piece = Rectangle(0.5, 0.4, 300, 400);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_PatternEdit);
    ClickSheet(EmptySpot());
    ClickSheet(LeftOf(*piece));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(QStringLiteral("Miscellaneous")); }))
        << "the piece's page: " << ShownCaptions();
    ASSERT_NO_FATAL_FAILURE(OpenSection(QStringLiteral("Miscellaneous")));
    ASSERT_TRUE(RowShown(QStringLiteral("Face Count"))) << ShownCaptions();
    const QString facesBefore = RowValue(QStringLiteral("Face Count"));
    const std::string menus = VeliraTest::RightClickMenus(sheet, LeftOf(*piece), [this](QMenu* menu) {
        QAction* unfold = window->ui.action_FlipMirror;
        if (menu->actions().contains(unfold) && unfold->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(unfold).center());
    });
    ASSERT_NE(menus.find("Unfold"), std::string::npos) << menus;
    ASSERT_TRUE(QTest::qWaitFor([&] { return piece->m_LineList.size() > 4; })) << "the piece is unfolded";
    QTest::qWait(300);
    const QString faces = piece->GetFaceCountText();
    const QString vertices = piece->GetVertexCountText();
    ASSERT_NE(faces, facesBefore) << "the unfolded piece has a mesh of its own";
    EXPECT_EQ(RowValueOnceShown(QStringLiteral("Face Count"), faces), faces);
    EXPECT_EQ(RowValue(QStringLiteral("Vertex Count")), vertices);
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowValue(QStringLiteral("2D Line Length")).toStdString(), page->Get2DLineLengthText().toStdString())
        << "the Selected Line rows are those of the unfolded piece";
}

// ---- Style: two topstitch styles edited as one, undone -------------------------------------------

// Basic_Topstitch set to SPI-10 (Length 2.54 mm) alone, then Basic_Topstitch and Double_Topstitch
// picked together and another SPI chosen, then Edit > Undo: each style is given back its own
// stitch. Double_Topstitch picked alone shows N/A, 3.00 and Basic again; it had taken Basic's.
void WindowsShowWhatIs::TopstitchStylesEditedAsOneUndone()
{
    VLListItemWidget* basicRow = StyleRow(QStringLiteral("Basic_Topstitch"));
    ASSERT_NE(basicRow, nullptr);
    ClickRow(basicRow);
    const QString spi = QStringLiteral("Length (SPI)");
    const QString length = QStringLiteral("(Length-%1)").arg(Library::GetUnitSuffix());
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowShown(spi); })) << "the style's page";
    ASSERT_NO_FATAL_FAILURE(OpenSection(spi));
    ASSERT_NO_FATAL_FAILURE(ChooseInRow(spi, QStringLiteral("SPI-10")));
    ASSERT_EQ(RowValueOnceShown(length, QStringLiteral("2.54")).toStdString(), "2.54")
        << RowValue(spi).toStdString() << ": " << ShownCaptions();

    VLListItemWidget* doubleRow = StyleRow(QStringLiteral("Double_Topstitch"));
    ASSERT_NE(doubleRow, nullptr);
    ClickRow(doubleRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowValue(length) == QStringLiteral("3.00"); }));
    const QString spiBefore = RowValue(spi);
    const QString presetBefore = RowValue(QString());
    ASSERT_EQ(spiBefore, QStringLiteral("N/A"));

    ASSERT_NO_FATAL_FAILURE(PickStyle(QStringLiteral("Basic_Topstitch"), Qt::NoModifier));
    ASSERT_NO_FATAL_FAILURE(PickStyle(QStringLiteral("Double_Topstitch"), Qt::ControlModifier));
    ASSERT_TRUE(Style(QStringLiteral("Basic_Topstitch"))->IsSelected() &&
                Style(QStringLiteral("Double_Topstitch"))->IsSelected())
        << "both styles picked";
    ASSERT_NO_FATAL_FAILURE(ChooseInRow(spi, QStringLiteral("SPI-6")));
    EditUndo();

    ASSERT_NO_FATAL_FAILURE(PickStyle(QStringLiteral("Double_Topstitch"), Qt::NoModifier));
    EXPECT_EQ(RowValueOnceShown(spi, spiBefore), spiBefore);
    EXPECT_EQ(RowValue(length), QStringLiteral("3.00"));
    EXPECT_EQ(RowValue(QString()), presetBefore);
    ASSERT_NO_FATAL_FAILURE(PickStyle(QStringLiteral("Basic_Topstitch"), Qt::NoModifier));
    EXPECT_EQ(RowValueOnceShown(spi, QStringLiteral("SPI-10")), QStringLiteral("SPI-10"));
    EXPECT_EQ(RowValue(length), QStringLiteral("2.54"));
}

// ---- Button: Button Unlock ----------------------------------------------------------------------------

// A button fastened to a buttonhole with Fasten Button, then right-clicked with the 3D select tool
// and let go of with its menu's Button Unlock: the pair is undone and the 3D window no longer draws
// its line; undo and redo put the button where the buttonhole holds it and back. The right click
// picked the button without selecting it, so that Button Unlock, which works on the selected
// buttons, left the pair and its line as they were; an undone unlock left the button where it is
// placed, the pair's line drawn to it.
void WindowsShowWhatIs::ButtonUnlocked()
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    auto* button =
        dynamic_cast<ButtonHead*>(PlaceTrim(window->ui.actionCreate_Button, OnStage(piece->GetMeshCentre3D())));
    ASSERT_NE(button, nullptr) << "the button tool placed a button";
    auto* hole = dynamic_cast<ButtonHole*>(
        PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece->GetMeshCentre3D()) + QPoint(0, -45)));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole";
    UseCommand(window->ui.actionButton_Lock);
    QWidget* stage = window->view3DWidget;
    for (const vec3& at : {button->anchors[1].GetPosition3D(), hole->topLockPoint.GetPosition3D()})
        ClickStage(OnStage(at));
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), hole) << "the tool fastened the button";
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();

    // The pair's line runs between the button and its buttonhole's lock point.
    const QPoint from = OnStage(button->anchors[1].GetPosition3D());
    const QPoint to = OnStage(hole->topLockPoint.GetPosition3D());
    const QRect between = QRect(from, to).normalized().adjusted(-6, -6, 6, 6);
    const int fastened = PairLinePixels(Stage(QStringLiteral("show-what-is-fastened")), between);
    ASSERT_GT(fastened, 3) << "the 3D window draws the pair's line";
    const QPoint fastenedAt = OnStage(button->GetMeshCentre3D());

    // A right click on the button with the select tool, and its menu's Button Unlock.
    UseCommand(window->ui.actionMove_Pattern);
    const std::string menus =
        VeliraTest::RightClickMenus(stage, OnStage(button->GetMeshCentre3D()), [this](QMenu* menu) {
            QAction* unlock = window->ui.actionButton_Unlock;
            if (menu->actions().contains(unlock))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(unlock).center());
        });
    ASSERT_NE(menus.find("Button Unlock"), std::string::npos) << menus;
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), nullptr) << "the button is let go of";
    Library::DeselectAll();
    QTest::qWait(300);
    EXPECT_LT(PairLinePixels(Stage(QStringLiteral("show-what-is-unlocked")), between), fastened / 3 + 1)
        << "the 3D window still draws the pair's line";
    const QPoint placed = OnStage(button->GetMeshCentre3D());

    // Undone, the button is fastened again and drawn where its buttonhole holds it, the pair's line
    // with it; redone, it is let go of again.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), hole) << "the undo fastens the button again";
    QTest::qWait(300);
    EXPECT_GT(PairLinePixels(Stage(QStringLiteral("show-what-is-unlock-undone")), between), fastened / 3)
        << "the pair's line is drawn again";
    const QPoint held = OnStage(button->GetMeshCentre3D());
    EXPECT_LT((held - fastenedAt).manhattanLength(), 4) << "the button is drawn where the buttonhole holds it";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), nullptr) << "the redo lets the button go again";
    EXPECT_LT((OnStage(button->GetMeshCentre3D()) - placed).manhattanLength(), 4)
        << "the button is drawn where it is placed";
}

// ---- Seam: a sewing length given up -------------------------------------------------------------------

// With Edit Sewing an end of a seam dragged, then the menu's button pressed: the length box comes;
// its CANCEL ends the drag, and the 2D window no longer draws the dragged end and its length labels.
// They stayed drawn until the next click.
void WindowsShowWhatIs::SewingLengthCancelled()
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(SewnRectangles(left, right));
    Tool(window->ui.action_SeamModify);
    ClickSheet(EmptySpot());
    const QRect box = PieceBox(*left);
    const QPoint end(box.right(), box.top() + 2);
    const QPoint dragged(box.right(), box.top() + box.height() / 3);
    VeliraTest::PointAt(sheet, end);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, end);
    // The seam as the press picked it, its end where it was.
    const QImage before = Sheet(QStringLiteral("show-what-is-sewing-before"));
    for (int step = 1; step <= 6; ++step) {
        VeliraTest::PointAt(sheet, end + (dragged - end) * step / 6, Qt::LeftButton);
        QTest::qWait(20);
    }
    ASSERT_TRUE(editor->m_IsDragging) << "the seam's end is dragged";
    bool asked = false;
    VeliraTest::WhenShownLater<DialogTranslate>(
        [&asked](DialogTranslate& box) {
            asked = true;
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->text().contains(QStringLiteral("CANCEL")))
                    QTest::mouseClick(button, Qt::LeftButton);
        },
        asked);
    // The menu's button pressed while the left one still holds the end.
    const auto send = [this, dragged](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(dragged), sheet->mapToGlobal(QPointF(dragged)), button, held, Qt::NoModifier);
        QApplication::sendEvent(sheet, &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(asked) << "the length box came";
    QTest::qWait(300);
    const QImage after = Sheet(QStringLiteral("show-what-is-sewing-cancelled"));
    // The dragged end and its labels would stand about the point the drag reached.
    const QRect labels = QRect(dragged - QPoint(90, 40), QSize(180, 80));
    int changed = 0;
    for (int y = labels.top(); y <= labels.bottom(); ++y)
        for (int x = labels.left(); x <= labels.right(); ++x)
            changed += before.rect().contains(x, y) && before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    EXPECT_LT(changed, 40) << "the 2D window still draws the dragged end";
    EXPECT_FALSE(editor->m_IsDragging);
}

// ---- Light: a text typed into Light Type -----------------------------------------------------------

// A light picked in the scene tree and "Point Light" typed into its Light Type row (the row only
// shows the light's type): the row shows the light's own type again at once. It showed the typed
// text until the light was picked again.
void WindowsShowWhatIs::LightTypeTyped()
{
    Light* light = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickFirstLightInTree(light));
    const QString type = QStringLiteral("Light Type");
    ASSERT_EQ(RowValueOnceShown(type, light->GetTypeText()), light->GetTypeText()) << "the light's page";
    const QString typed = light->GetTypeText() == QStringLiteral("Point Light") ? QStringLiteral("Directional Light")
                                                                                : QStringLiteral("Point Light");
    ASSERT_NO_FATAL_FAILURE(TypeIntoRow(type, typed));
    EXPECT_EQ(RowValue(type), light->GetTypeText()) << "the row shows a type the light does not have";
}

// A light picked in the scene tree and its Attached On Camera box clicked: the box goes on showing
// the light's own flag, and the click is no step of the work. The box flipped and recorded an edit
// that changed nothing, which undo then took back with nothing to show.
void WindowsShowWhatIs::LightCameraBoxClicked()
{
    Light* light = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickFirstLightInTree(light));
    const QString attached = QStringLiteral("Attached On Camera");
    const QString flag = light->IsAttachedToCamera() ? QStringLiteral("on") : QStringLiteral("off");
    ASSERT_EQ(RowValueOnceShown(attached, flag), flag) << "the light's page";
    const int steps = UndoStackPosition(*editor);
    for (int click = 0; click < 2; ++click) {
        ASSERT_NO_FATAL_FAILURE(ClickCheckOfRow(attached));
        EXPECT_EQ(RowValue(attached), flag) << "click " << click;
    }
    EXPECT_EQ(light->IsAttachedToCamera(), flag == QStringLiteral("on"));
    EXPECT_EQ(UndoStackPosition(*editor), steps) << "a click on the box became a step of the work";
}

// The scene's two lights, one on the camera and one not, picked in the scene tree (the first
// clicked, the second ctrl+clicked): the Attached On Camera caption is drawn in the colour of
// differing values, which one light alone does not take. It stayed in the normal colour.
void WindowsShowWhatIs::LightsAttachedDifferently()
{
    SelectTreeCtrl* tree = window->objectBrowserTree;
    window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
    std::vector<Light*> lights;
    window->GetView3D()->CollectLights(lights);
    std::vector<std::pair<Light*, QTreeWidgetItem*>> listed;
    for (Light* light : lights)
        if (QTreeWidgetItem* row = tree->FindItem(light))
            listed.emplace_back(light, row);
    ASSERT_GE(listed.size(), 2u) << "the scene tree lists two lights";
    const auto other = std::find_if(listed.begin() + 1, listed.end(), [&](const auto& entry) {
        return entry.first->IsAttachedToCamera() != listed.front().first->IsAttachedToCamera();
    });
    ASSERT_NE(other, listed.end()) << "a light attached otherwise than the first";
    const QString attached = QStringLiteral("Attached On Camera");
    const QString flag = listed.front().first->IsAttachedToCamera() ? QStringLiteral("on") : QStringLiteral("off");
    tree->scrollToItem(listed.front().second);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(listed.front().second).center());
    ASSERT_EQ(RowValueOnceShown(attached, flag), flag) << "the first light's page";
    EXPECT_FALSE(MarkedDiffering(attached)) << "one light";
    tree->scrollToItem(other->second);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      tree->visualItemRect(other->second).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return MarkedDiffering(attached); }, 2000)) << "their flags differ";
    EXPECT_EQ(RowValue(attached), flag) << "the box shows the first light's flag";
}

void WindowsShowWhatIs::PickFirstLightInTree(Light*& light)
{
    SelectTreeCtrl* tree = window->objectBrowserTree;
    window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
    std::vector<Light*> lights;
    window->GetView3D()->CollectLights(lights);
    QTreeWidgetItem* row = nullptr;
    for (Light* candidate : lights)
        if (row == nullptr && (row = tree->FindItem(candidate)) != nullptr)
            light = candidate;
    ASSERT_NE(row, nullptr) << "the scene tree lists a light";
    tree->scrollToItem(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
}

// ---- Prop: the 3D window's title after the props are deleted ---------------------------------------

// An OBJ imported as a prop names the 3D window; once File > Delete All Scenes/Props took it away,
// the 3D window takes back the title it had before. It kept the prop's name.
void WindowsShowWhatIs::PropsDeleted()
{
    QDockWidget* dock3D = window->dockWidget_Avatar;
    const QString before = dock3D->windowTitle();
    const QString prop = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-textured.obj"));
    QImage shot;
    MainWindowScreen::AnswerFileDialog(prop, QStringLiteral("show-what-is-prop"), shot);
    bool answered = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&answered](DialogImportOBJ& options) {
            QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
            QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
            answered = true;
            QTest::mouseClick(options.okButton, Qt::LeftButton);
        },
        answered);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportOBJ);
    ASSERT_TRUE(answered) << "the import's options";
    ASSERT_EQ(Library::GetScenePropCount(), 1u) << "the OBJ came in as a prop";
    ASSERT_EQ(dock3D->windowTitle(), QStringLiteral("props-textured.obj")) << "the prop names the 3D window";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionClear_Scenes_Props);
    ASSERT_EQ(Library::GetScenePropCount(), 0u) << "the props are deleted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return dock3D->windowTitle() == before; }, 2000))
        << dock3D->windowTitle().toStdString() << " instead of " << before.toStdString();
}

// ---- Field: the tool tip of Select/Move after the divided gizmo took Q -------------------------------

// The divided gizmo, chosen on the Others page of the user settings, takes Q from Select/Move: its
// tool tip no longer names Q, and the unified gizmo chosen again gives both back. The tool tip went
// on saying "( Q )".
void WindowsShowWhatIs::DividedGizmoTookQ()
{
    QAction* move = window->ui.actionMove_Pattern;
    ASSERT_EQ(move->shortcut(), QKeySequence(QStringLiteral("Q")));
    ASSERT_TRUE(move->toolTip().contains(QStringLiteral("( Q )"))) << move->toolTip().toStdString();
    const auto choose = [this](bool divided) {
        bool shown = false;
        VeliraTest::WhenShownLater<DialogPreference>(
            [divided](DialogPreference& dialog) {
                QListWidget* pages = dialog.SelectListWidget;
                QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pages->visualItemRect(pages->item(4)).center());
                QAbstractButton* gizmo = divided ? static_cast<QAbstractButton*>(dialog.Gizmo_Divided)
                                                 : static_cast<QAbstractButton*>(dialog.Gizmo_Unified);
                QTest::mouseClick(gizmo, Qt::LeftButton, Qt::NoModifier, QPoint(6, gizmo->height() / 2));
                QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
            },
            shown);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPreference);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; }));
    };
    choose(true);
    ASSERT_TRUE(move->shortcut().isEmpty()) << "the divided gizmo took Q";
    EXPECT_FALSE(move->toolTip().contains(QLatin1Char('Q'))) << move->toolTip().toStdString();
    choose(false);
    EXPECT_EQ(move->shortcut(), QKeySequence(QStringLiteral("Q")));
    EXPECT_TRUE(move->toolTip().contains(QStringLiteral("( Q )"))) << move->toolTip().toStdString();
    Library::GetState().gizmoType = 0;
}

// ---- The table ---------------------------------------------------------------------------------------

const Road kRoads[] = {
    {"ADeletedTopstitchLeavesItsPage", &WindowsShowWhatIs::TopstitchDeleted},
    {"ADeletedStitchAlongASeamLeavesItsPage", &WindowsShowWhatIs::SeamStitchDeleted},
    {"TheSelectedLineRowsGiveEachLinePicked", &WindowsShowWhatIs::LinesPickedOneAfterAnother},
    {"TheFirstLinePickedInAnOpenedGarmentShowsItsRows", &WindowsShowWhatIs::FirstLinePickedInAnOpenedGarment},
    {"AnOpenedFileOfVolumesTakesTheGoneVolumesPageOff", &WindowsShowWhatIs::VolumesOpened},
    {"NothingPickedWithTheTextureToolShowsTheEmptyPage", &WindowsShowWhatIs::NothingPickedWithTheTextureTool},
    {"AnInternalLineOffsetFromASideShowsItsOwnPage", &WindowsShowWhatIs::LineOffsetAsInternalLine},
    {"AHiddenSeamShowsShowUntickedAndNoLengthLabel", &WindowsShowWhatIs::SeamHidden},
    {"TwoButtonholeStylesGivenOneSizeNoLongerDiffer", &WindowsShowWhatIs::ButtonholeStylesGivenOneSize},
    {"TwoLinesGivenOneElasticNoLongerDiffer", &WindowsShowWhatIs::LinesGivenOneElastic},
    {"RemovedSymmetryTakesTheSymmetricRowsOff", &WindowsShowWhatIs::SymmetryRemoved},
    {"AnUnfoldedPieceShowsItsNewCounts", &WindowsShowWhatIs::PieceUnfolded},
    {"TwoTopstitchStylesEditedAsOneAreUndoneEachToItsOwn", &WindowsShowWhatIs::TopstitchStylesEditedAsOneUndone},
    {"AnUnlockedButtonsPairLineLeavesThe3DWindow", &WindowsShowWhatIs::ButtonUnlocked},
    {"ACancelledSewingLengthTakesTheDraggedEndOff", &WindowsShowWhatIs::SewingLengthCancelled},
    {"TheLightTypeRowShowsTheLightsTypeAgain", &WindowsShowWhatIs::LightTypeTyped},
    {"TheAttachedOnCameraBoxShowsTheLightsFlagThroughAClick", &WindowsShowWhatIs::LightCameraBoxClicked},
    {"TwoLightsAttachedDifferentlyMarkTheirCameraRow", &WindowsShowWhatIs::LightsAttachedDifferently},
    {"The3DWindowsTitleLeavesTheDeletedProps", &WindowsShowWhatIs::PropsDeleted},
    {"SelectMovesToolTipLosesTheKeyTheDividedGizmoTook", &WindowsShowWhatIs::DividedGizmoTookQ},
};

TEST_P(WindowsShowWhatIs, AfterTheRoad)
{
    (this->*GetParam().walk)();
    ExpectNoBox();
}

INSTANTIATE_TEST_SUITE_P(Roads, WindowsShowWhatIs, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace windows_show_what_is_test
