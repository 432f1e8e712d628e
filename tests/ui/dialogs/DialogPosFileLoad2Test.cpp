// The question how a pose or motion goes onto the avatar, used with the mouse: it offers the answer
// remembered in the store "Dialog", group "LoadMotion", clamped to its ranges; only OK writes the
// answer back, and the main window turns it into the load code.
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "engine/core/VersionInfo.h"
#include "support/ModalDialogs.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <optional>

using namespace Velira;

namespace DialogPosFileLoad2TestDetail {

struct Stored
{
    std::optional<int> motionType;
    std::optional<bool> createTransition;
    std::optional<double> fpsValue;
};

QSettings Store()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Dialog"));
}

void Write(const Stored& values)
{
    QSettings store = Store();
    store.remove(QStringLiteral("LoadMotion"));
    store.beginGroup(QStringLiteral("LoadMotion"));
    if (values.motionType)
        store.setValue(QStringLiteral("motionType"), *values.motionType);
    if (values.createTransition)
        store.setValue(QStringLiteral("createTransition"), *values.createTransition);
    if (values.fpsValue)
        store.setValue(QStringLiteral("fpsValue"), *values.fpsValue);
}

QVariant Read(const char* key)
{
    QSettings store = Store();
    store.beginGroup(QStringLiteral("LoadMotion"));
    return store.value(QLatin1String(key));
}

void ClickOn(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Runs action on the question once it shows modally.
void WhenAsked(std::function<void(DialogPosFileLoad2&)> action)
{
    VeliraTest::WhenShown<DialogPosFileLoad2>(std::move(action));
}

// What the store holds is offered, within the dialog's ranges: no store gives everything with a
// transition at 30 FPS; a frame rate of 0 shows 0.001 and 20000 shows 10000; any motion type other
// than 0 means joint rotations only, written back as 1 after OK.
TEST(DialogPosFileLoad2, OffersTheRememberedAnswerWithinItsRanges)
{
    const struct
    {
        Stored stored;
        bool all;
        bool create;
        double fps;
    } cases[] = {{{}, true, true, 30.0},
                 {{0, true, 0.0}, true, true, 0.001},
                 {{5, false, 20000.0}, false, false, 10000.0},
                 {{1, true, 24.5}, false, true, 24.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        Write(c.stored);
        DialogPosFileLoad2 dialog(nullptr, QStringLiteral("Load Motion Type"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Motion Type"));
        EXPECT_EQ(dialog.loadAll->isChecked(), c.all);
        EXPECT_EQ(dialog.rotationOnly->isChecked(), !c.all);
        EXPECT_EQ(dialog.createTransition->isChecked(), c.create);
        EXPECT_EQ(dialog.framesPerSecond->isEnabled(), c.create);
        EXPECT_DOUBLE_EQ(dialog.framesPerSecond->value(), c.fps);
        ClickOn(dialog.okButton);
        EXPECT_EQ(dialog.LoadCode(), c.all ? 0 : 1);
        EXPECT_EQ(Read("motionType").toInt(), c.all ? 0 : 1);
        EXPECT_EQ(Read("createTransition").toBool(), c.create);
        EXPECT_DOUBLE_EQ(Read("fpsValue").toDouble(), c.fps);
    }
}

// "Create" switches the frame rate on and off; RESET chooses everything with a transition at
// 30 FPS without storing it; CANCEL keeps the store and answers 2, the choices as shown.
TEST(DialogPosFileLoad2, ResetAndCancelLeaveTheStoreAlone)
{
    Write({1, false, 12.0});
    DialogPosFileLoad2 dialog(nullptr, QStringLiteral("Load Motion Type"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.framesPerSecond->isEnabled());
    ClickOn(dialog.createTransition);
    EXPECT_TRUE(dialog.framesPerSecond->isEnabled());
    ClickOn(dialog.createTransition);
    EXPECT_FALSE(dialog.framesPerSecond->isEnabled());
    ClickOn(dialog.resetButton);
    EXPECT_TRUE(dialog.loadAll->isChecked());
    EXPECT_TRUE(dialog.createTransition->isChecked());
    EXPECT_TRUE(dialog.framesPerSecond->isEnabled());
    EXPECT_DOUBLE_EQ(dialog.framesPerSecond->value(), 30.0);
    const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("load-motion-type"));
    EXPECT_EQ(shot.size(), dialog.size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
    ClickOn(dialog.cancelButton);
    EXPECT_EQ(dialog.LoadCode(), 2);
    EXPECT_EQ(Read("motionType").toInt(), 1);
    EXPECT_FALSE(Read("createTransition").toBool());
    EXPECT_DOUBLE_EQ(Read("fpsValue").toDouble(), 12.0);
}

// The main window asks with the dialog: a motion with its transition controls, a pose without; the
// answer comes back as the load code with the transition choice, also after CANCEL, and a pose's
// OK keeps the stored transition values.
TEST(DialogPosFileLoad2, TheMainWindowTurnsTheAnswerIntoALoadCode)
{
    Write({0, false, 50.0});
    VeliraRuzivodi window;
    WhenAsked([](DialogPosFileLoad2& dialog) {
        EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("label_2"))->isVisible());
        ClickOn(dialog.rotationOnly);
        ClickOn(dialog.createTransition);
        ClickOn(dialog.okButton);
    });
    bool transition = false;
    double rate = 0.0;
    EXPECT_EQ(window.ShowPoseLoadDialog(QStringLiteral("Load Motion Type"), false, transition, rate), 1);
    EXPECT_TRUE(transition);
    EXPECT_DOUBLE_EQ(rate, 50.0);

    WhenAsked([](DialogPosFileLoad2& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Pose Type"));
        EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("label_2"))->isVisible());
        EXPECT_FALSE(dialog.createTransition->isVisible());
        ClickOn(dialog.loadAll);
        ClickOn(dialog.okButton);
    });
    EXPECT_EQ(window.AskPoseType(QString(), nullptr, false), 0);
    EXPECT_EQ(Read("motionType").toInt(), 0);
    EXPECT_TRUE(Read("createTransition").toBool());
    EXPECT_DOUBLE_EQ(Read("fpsValue").toDouble(), 50.0);

    WhenAsked([](DialogPosFileLoad2& dialog) { ClickOn(dialog.cancelButton); });
    transition = false;
    EXPECT_EQ(window.ShowPoseLoadDialog(QStringLiteral("Load Motion Type"), false, transition, rate), 2);
    EXPECT_TRUE(transition);
}

} // namespace DialogPosFileLoad2TestDetail
