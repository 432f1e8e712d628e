// The caption-and-text line, the context-menu-free spin boxes and the property-control base.
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLPropertyWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace EditorTestDetail {

// A page with the name line between two other inputs, shown and focused on the name.
class NamePage : public ::testing::Test
{
protected:
    // The inputs are created in the order in which they appear, and Qt's default tab order follows
    // creation. The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    NamePage()
    {
        auto* layout = new QVBoxLayout(&page);
        before = new QLineEdit(&page);
        editor = new VLEditor(QStringLiteral("Name"), &page);
        after = new QLineEdit(&page);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
        editor->SetText(QStringLiteral("Sleeve"));
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        // A widget reports hasFocus() only while its window is active, so the focus checks in the
        // tests depend on this call.
        page.activateWindow();
    }
    QLineEdit* Line() const { return editor->ui.lineEdit; }
    // QLineEdit selects its whole text when the focus comes by Tab; Qt::OtherFocusReason avoids
    // that built-in selection. The wait covers a focus change that arrives only once events are
    // processed.
    void FocusLine()
    {
        Line()->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Line()->hasFocus(); }));
    }

    // Parent of the three inputs, which it deletes with itself; the pointers below do not own
    // them.
    QWidget page;
    QLineEdit* before = nullptr;
    VLEditor* editor = nullptr;
    QLineEdit* after = nullptr;
};

// Counts the context menus that open (and closes each) while it lives.
struct MenuWatch
{
    MenuWatch()
    {
        // A menu opened with exec() blocks its caller in a nested event loop. The timer still
        // fires inside that loop, so closing the menu from here lets the blocked call return.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null when no popup is open and also when the popup is not a menu, so
            // neither is counted.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ++opened;
                menu->close();
            }
        });
        timer.start();
    }
    QTimer timer;
    int opened = 0;
};

} // namespace EditorTestDetail

using namespace EditorTestDetail;

TEST_F(NamePage, LooksLikeALabelUntilItTakesTheFocus)
{
    EXPECT_EQ(editor->ui.label->text(), QStringLiteral("Name"));
    // isVisible() is true only when all parents are shown too, so these checks need the page that
    // the fixture has already shown. The two icon labels trade places: labelNone at rest,
    // labelEdit while the line has the focus.
    EXPECT_TRUE(editor->ui.labelNone->isVisible());
    EXPECT_FALSE(editor->ui.labelEdit->isVisible());
    FocusLine();
    EXPECT_FALSE(editor->ui.labelNone->isVisible());
    EXPECT_TRUE(editor->ui.labelEdit->isVisible());
    EXPECT_TRUE(Line()->styleSheet().contains(QStringLiteral("background: #363638")));
    after->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return after->hasFocus(); }));
    EXPECT_TRUE(editor->ui.labelNone->isVisible());
    EXPECT_TRUE(Line()->styleSheet().contains(QStringLiteral("transparent")));
}

TEST_F(NamePage, EscapeRestoresTheTextItHadWhenEditingBegan)
{
    QSignalSpy finished(editor, &VLEditor::editingFinished);
    FocusLine();
    // Typing replaces the selection, so the line holds just "Cuff" and not the old name with
    // letters added.
    Line()->selectAll();
    QTest::keyClicks(Line(), QStringLiteral("Cuff"));
    EXPECT_EQ(Line()->text(), QStringLiteral("Cuff"));
    QTest::keyClick(Line(), Qt::Key_Escape);
    EXPECT_EQ(Line()->text(), QStringLiteral("Sleeve"));
    // A second Escape finds the text already restored and must leave it as it is.
    QTest::keyClick(Line(), Qt::Key_Escape);
    EXPECT_EQ(Line()->text(), QStringLiteral("Sleeve"));
}

TEST_F(NamePage, ReturnMovesOnAndReportsTheEditOnce)
{
    QSignalSpy finished(editor, &VLEditor::editingFinished);
    // A listener that moves the focus away again cannot cause a second report.
    QObject::connect(editor, &VLEditor::editingFinished, before, [this] { before->setFocus(); });
    FocusLine();
    Line()->selectAll();
    QTest::keyClicks(Line(), QStringLiteral("Collar"));
    QTest::keyClick(Line(), Qt::Key_Return);
    // Lets focus changes still waiting in the event queue take place before the reports are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Line()->hasFocus());
    // Both Return and the loss of the focus can end an edit in a QLineEdit. Here they happen one
    // after the other, yet the listener must hear of a single edit.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(Line()->text(), QStringLiteral("Collar"));
}

TEST_F(NamePage, SetTextNeverReportsAndLeavesTheLineConnected)
{
    QSignalSpy finished(editor, &VLEditor::editingFinished);
    editor->SetText(QStringLiteral("A long front panel name"));
    EXPECT_EQ(Line()->text(), QStringLiteral("A long front panel name"));
    // QLineEdit::setText() leaves the caret at the end, which scrolls a long text to its tail.
    // Position 0 keeps the beginning of the name in view.
    EXPECT_EQ(Line()->cursorPosition(), 0);
    EXPECT_EQ(finished.count(), 0);
    // A typed edit afterwards is still reported.
    FocusLine();
    Line()->selectAll();
    QTest::keyClicks(Line(), QStringLiteral("Back"));
    QTest::keyClick(Line(), Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(NamePage, FirstClickSelectsAllAndTheRenameIconStartsEditing)
{
    const QPoint inside(10, Line()->height() / 2);
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("Sleeve"));
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_FALSE(Line()->hasSelectedText());

    // Taking the focus away ends the first visit, so the icon click below starts a new one.
    after->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return after->hasFocus(); }));
    // With nothing selected beforehand, the full selection checked at the end must come from the
    // click on the icon.
    Line()->deselect();
    QTest::mouseClick(editor->ui.labelNone, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line()->hasFocus(); }));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("Sleeve"));
}

TEST_F(NamePage, ReadOnlyLineIgnoresFocusKeysAndClicks)
{
    editor->SetReadOnly();
    // Only the picture is removed; the label that carried it stays visible.
    EXPECT_TRUE(editor->ui.labelNone->pixmap().isNull());
    EXPECT_TRUE(editor->ui.labelNone->isVisible());
    // Taken before the focus arrives, so the comparison shows that the editing look is not
    // applied.
    const QString style = Line()->styleSheet();
    // Read-only does not keep the line from getting the focus, as this helper itself expects it
    // to. What must stay away is the change of style and icons.
    FocusLine();
    EXPECT_EQ(Line()->styleSheet(), style);
    EXPECT_TRUE(editor->ui.labelNone->isVisible());
    EXPECT_FALSE(editor->ui.labelEdit->isVisible());
    Line()->setSelection(0, 2);
    QTest::keyClick(Line(), Qt::Key_Escape);
    EXPECT_EQ(Line()->text(), QStringLiteral("Sleeve"));
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(30, Line()->height() / 2));
    // Asks only that the click does not select the whole name; what it does to the two letters
    // selected before is left open.
    EXPECT_NE(Line()->selectedText(), QStringLiteral("Sleeve"));
}

TEST(ContextMenus, NoneOpensInTheSpinBoxesOrTheNameLine)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* spin = new VLCustomSpinBox(&page);
    auto* doubleSpin = new VLCustomDoubleSpinBox(&page);
    auto* editor = new VLEditor(QStringLiteral("Name"), &page);
    auto* plain = new QSpinBox(&page);
    for (QWidget* widget : {static_cast<QWidget*>(spin), static_cast<QWidget*>(doubleSpin),
                            static_cast<QWidget*>(editor), static_cast<QWidget*>(plain)})
        layout->addWidget(widget);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(spin->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(doubleSpin->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(editor->ui.lineEdit->contextMenuPolicy(), Qt::NoContextMenu);

    // A right click as the window system delivers it: press, then the context-menu request.
    auto rightClick = [](QWidget* widget) {
        MenuWatch watch;
        // A spin box is clicked through its inner line edit. The name line is a line edit with no
        // other inside it, so the search finds nothing and the widget itself is the target.
        QWidget* target = widget->findChild<QLineEdit*>() != nullptr ? widget->findChild<QLineEdit*>() : widget;
        const QPoint at(5, target->height() / 2);
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
        // QTest::mouseClick() sends only a press and a release, so the request that opens a menu
        // has to be sent separately.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
        // Leaves time for several of the watch's 20 ms ticks, so a menu that opens without
        // blocking is counted too.
        QTest::qWait(60);
        return watch.opened;
    };
    EXPECT_EQ(rightClick(spin), 0);
    EXPECT_EQ(rightClick(doubleSpin), 0);
    EXPECT_EQ(rightClick(editor->ui.lineEdit), 0);
    // The check can see a menu: Qt's own spin box opens one.
    EXPECT_EQ(rightClick(plain), 1);
}

namespace EditorTestDetail {

// A control that overrides only the index slot.
class IndexControl : public VLPropertyWidget
{
public:
    using VLPropertyWidget::OnCurrentIndexChanged;
    using VLPropertyWidget::VLPropertyWidget;
    // Declaring this overload hides the inherited ones of the same name; the using declaration
    // above brings the QString one back into reach.
    void OnCurrentIndexChanged(int index) override { indexes.push_back(index); }
    std::vector<int> indexes;
};

} // namespace EditorTestDetail

using namespace EditorTestDetail;

TEST(PropertyWidget, ControlsReactOnlyToTheSlotsTheyOverride)
{
    VLPropertyWidget base(nullptr);
    IndexControl control(nullptr);
    QComboBox source;
    source.addItems({QStringLiteral("Cotton"), QStringLiteral("Silk"), QStringLiteral("Wool")});
    // Both widgets are connected through pointers to the base's slots. The slots are virtual, so
    // the call on the control still ends in its override, while its text slot stays that of the
    // base.
    for (VLPropertyWidget* widget : {&base, static_cast<VLPropertyWidget*>(&control)}) {
        QObject::connect(&source, qOverload<int>(&QComboBox::currentIndexChanged), widget,
                         qOverload<int>(&VLPropertyWidget::OnCurrentIndexChanged));
        QObject::connect(&source, &QComboBox::currentTextChanged, widget,
                         qOverload<QString>(&VLPropertyWidget::OnCurrentIndexChanged));
        widget->ConnectSignals(false);
    }
    // The combo box chose index 0 by itself when the items were added, before anything was
    // connected, so the record starts with 2.
    source.setCurrentIndex(2);
    source.setCurrentIndex(1);
    EXPECT_EQ(control.indexes, (std::vector<int>{2, 1}));
    // The shared signals reach any listener through the base.
    QSignalSpy slider(&control, qOverload<VLPropertyRowControl::SliderEventType>(&VLPropertyWidget::SliderChanged));
    emit control.SliderChanged(VLPropertyRowControl::SliderReleased);
    ASSERT_EQ(slider.count(), 1);
    // The spy keeps each argument as a QVariant, so the event type has to be taken out by its own
    // type.
    EXPECT_EQ(slider.at(0).at(0).value<VLPropertyRowControl::SliderEventType>(), VLPropertyRowControl::SliderReleased);
}

TEST(PropertyWidget, ComboFormLaysOutCaptionAndBoxAndKeepsAGivenName)
{
    // setupUi() gives the form its default name only when it has none: the empty name becomes
    // "VLComboBox", while "fabricKind" stays.
    for (const QString& name : {QString(), QStringLiteral("fabricKind")}) {
        // Each round needs a new form, because a widget can hold only one layout.
        QWidget form;
        form.setObjectName(name);
        Ui::VLComboBox ui;
        ui.setupUi(&form);
        EXPECT_EQ(form.objectName(), name.isEmpty() ? QStringLiteral("VLComboBox") : name);
        EXPECT_EQ(form.size(), QSize(148, 27));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Form"));
        // Equal minimum and maximum sizes fix the box at 106 x 25, whatever the width of the form.
        EXPECT_EQ(ui.comboBox->minimumSize(), QSize(106, 25));
        EXPECT_EQ(ui.comboBox->maximumSize(), QSize(106, 25));
        EXPECT_EQ(ui.comboBox->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(ui.label->minimumSize(), QSize(15, 25));
        EXPECT_EQ(ui.label->text(), QString());
        EXPECT_EQ(ui.horizontalLayout->indexOf(ui.label), 0);
        // The box has index 2, not 1, because another layout item stands between it and the
        // caption.
        EXPECT_EQ(ui.horizontalLayout->indexOf(ui.comboBox), 2);
        EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("comboBox")), ui.comboBox);
    }
}
