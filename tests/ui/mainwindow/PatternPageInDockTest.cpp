// The pattern page in the main window's property dock: selecting pattern pieces in the editor shows
// it with the pieces bound; a rename typed into its Name row reaches the piece and its twin as one
// undo step; a name no pattern file holds is refused; selecting something else hides it again. Real
// key and mouse events on the real window.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace Velira;

namespace PatternPageInDockTestDetail {

// The undo stack's position as the editor reports it in its dump.
int StackPosition(const Editor2D& editor)
{
    // Reads the number after the marker in the dump text: a line "curStackPos: 4" gives 4. The 13
    // added to the index below is the marker's length, blank included, so the two change together.
    QByteArray dump;
    editor.DumpUndoStack(dump);
    const int at = dump.indexOf("curStackPos: ");
    return dump.mid(at + 13).split('\n').front().trimmed().toInt();
}

// Walks all the page's descendants and returns the first text row whose label reads exactly
// "Name", or null when there is none, so callers assert on the result before using it. The row is
// a template type, hence the dynamic_cast on plain widgets. Rewording the label on the page breaks
// both tests here.
VLEditorT<Element, QString>* NameRow(QWidget& page)
{
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (auto* row = dynamic_cast<VLEditorT<Element, QString>*>(widget);
            row != nullptr && row->ui.label->text() == QStringLiteral("Name"))
            return row;
    return nullptr;
}

} // namespace PatternPageInDockTestDetail

using namespace PatternPageInDockTestDetail;

TEST(PatternPageInDock, SelectedPiecesShowThePatternPageAndARenameIsOneStep)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    auto window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    PatternPropertyWidget* page = window->patternPropertyWidget;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->GetPropertyPage(VeliraRuzivodi::PropertyPagePattern), page);
    // Checked before anything is selected, so that the page being visible further down can only
    // come from ShowPropertyPageFor.
    EXPECT_FALSE(page->isVisible()) << "built hidden";

    Pattern front{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    // Front's outline with x negated. It becomes Front's twin and is never selected, so its rename
    // can only come through the twin link; Back has no twin and is renamed because it is selected.
    Pattern mirror{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Pattern back{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    front.SetName(QStringLiteral("Front"));
    mirror.SetName(QStringLiteral("Front"));
    back.SetName(QStringLiteral("Back"));
    front.SetTwin(&mirror);
    // The editor is shared through Library and outlives this test, so its piece list is copied
    // here and put back at the end.
    const std::vector<Pattern*> before = editor->patterns;
    editor->patterns.insert(editor->patterns.end(), {&front, &mirror, &back});
    Library::DeselectAll();
    front.Select();
    back.Select();
    // Earlier edits may already be on the stack, so the test compares positions with this one and
    // not with zero.
    const int start = StackPosition(*editor);

    // What selecting pieces in the 2D window asks for.
    window->ShowPropertyPageFor(&front);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPagePattern));
    EXPECT_TRUE(page->isVisible());
    // Only Front was passed in, yet both selected pieces are bound: the page takes its targets
    // from the selection. The expected list goes through SortedTargets so that it has the page's
    // order.
    EXPECT_EQ(page->GetTargetElements(), PropertyEditorUtil::SortedTargets({&front, &back}));
    EXPECT_TRUE(page->GetSimulationSection()->isVisible());
    EXPECT_FALSE(page->GetFoldSection()->isVisible());

    auto* name = NameRow(*page);
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    QLineEdit* line = name->ui.lineEdit;
    // The two bound pieces have different names, and the row shows Front's.
    EXPECT_EQ(line->text(), QStringLiteral("Front"));
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    // Selects the old text so that the typed name replaces it; without this the letters would be
    // added to "Front". Return then commits the row.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, QStringLiteral("Sleeve"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(front.GetName(), QStringLiteral("Sleeve"));
    EXPECT_EQ(mirror.GetName(), QStringLiteral("Sleeve")) << "the twin is renamed too";
    EXPECT_EQ(back.GetName(), QStringLiteral("Sleeve")) << "every bound piece";
    // Three names changed, but the position moves by one, so a single Undo has to restore them.
    EXPECT_EQ(StackPosition(*editor) - start, 1);

    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("pattern-page-in-dock"));
    ASSERT_EQ(shot.size(), window->propertyEditorDock->size());
    const QRect caption = WidgetShots::AreaIn(window->propertyEditorDock, page->GetParticleDistance()->label);
    // A caption area filled with one flat colour would count 1; drawn text adds further shades.
    EXPECT_GT(DistinctColours(shot, caption), 2) << "the simulation rows are painted in the dock";

    editor->Undo();
    EXPECT_EQ(front.GetName(), QStringLiteral("Front"));
    EXPECT_EQ(back.GetName(), QStringLiteral("Back"));

    // Another kind of element: the pattern page goes.
    Camera camera;
    window->ShowPropertyPageFor(&camera);
    EXPECT_FALSE(page->isVisible());

    // The pieces and the camera are locals, so the twin link, the selection, the piece list, the
    // undo records and the page let go of them before they are destroyed.
    front.SetTwin(nullptr);
    Library::DeselectAll();
    editor->patterns = before;
    editor->RemoveGarmentUndoRecords();
    window->ShowPropertyPageFor(nullptr);
    MainWindowScreen::ClosePopups();
}

// Names that some pattern file could not give back as typed are refused where they are typed: the
// user is told why, the row shows the piece's name again and the piece keeps it; a control
// character reaches the row by pasting.
TEST(PatternPageInDock, ANameNoPatternFileHoldsIsRefusedWithItsReason)
{
    VeliraTest::RecordingMessageBoxService boxes;
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    auto window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    Pattern front{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    front.SetName(QStringLiteral("Front"));
    const std::vector<Pattern*> before = editor->patterns;
    editor->patterns.push_back(&front);
    Library::DeselectAll();
    front.Select();
    window->ShowPropertyPageFor(&front);
    auto* name = NameRow(*window->patternPropertyWidget);
    ASSERT_NE(name, nullptr);
    QLineEdit* line = name->ui.lineEdit;
    const int start = StackPosition(*editor);

    // One refused input: how it gets into the row, and the exact message expected in return.
    struct Case
    {
        const char* label;
        QString typed;
        bool pasted;
        const char* reason;
    };
    // Three blanks count as no name at all, and 256 characters is one past the limit. QChar(1) is
    // a control character that typing would not put into the line.
    const std::vector<Case> cases = {
        {"empty", QString(), false, "A piece needs a name."},
        {"blanks only", QStringLiteral("   "), false, "A piece needs a name."},
        {"too long", QString(256, QLatin1Char('x')), false,
         "A piece name holds at most 255 characters; this one has 256."},
        {"control character", QStringLiteral("Front") + QChar(1), true,
         "A piece name cannot hold line breaks, tabs or other control characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied for each case, so the count checked below belongs to this case alone.
        boxes.shown.clear();
        QTest::mouseClick(line, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        if (c.pasted) {
            QApplication::clipboard()->setText(c.typed);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        } else if (c.typed.isEmpty()) {
            // Typing an empty string would send no keys and leave "Front" in place, so the
            // selected text is deleted instead.
            QTest::keyClick(line, Qt::Key_Delete);
        } else {
            QTest::keyClicks(line, c.typed);
        }
        QTest::keyClick(line, Qt::Key_Return);
        // Exactly one box for each refusal. This is an ASSERT because the next line reads the
        // first entry.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QLatin1String(c.reason));
        EXPECT_EQ(front.GetName(), QStringLiteral("Front"));
        EXPECT_EQ(line->text(), QStringLiteral("Front")) << "the row shows the piece's name again";
        // A refused name adds no step, so the one start value serves every case.
        EXPECT_EQ(StackPosition(*editor), start) << "nothing to undo";
    }
    // The longest name taken.
    boxes.shown.clear();
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    // The other side of the limit: 255 characters pass without a message, where 256 were refused
    // above.
    QTest::keyClicks(line, QString(255, QLatin1Char('y')));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(front.GetName(), QString(255, QLatin1Char('y')));

    Library::DeselectAll();
    editor->patterns = before;
    // The accepted name was not undone, so its step is still on the shared editor's stack and is
    // removed before the local piece goes.
    editor->RemoveGarmentUndoRecords();
    window->ShowPropertyPageFor(nullptr);
    MainWindowScreen::ClosePopups();
}
