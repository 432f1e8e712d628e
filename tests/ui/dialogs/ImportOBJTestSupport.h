#pragma once

#include "engine/avatar/Avatar.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include "engine/core/VersionInfo.h"

#include <QtCore/QSettings>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <memory>

namespace Velira {
class Transformer3D;
}

// What the tests of the import and export options dialog share.
namespace ImportOBJTest {

// The dialog shown on the screen and active, as a command opens it; none when the screen does not
// show it.
inline std::unique_ptr<Velira::DialogImportOBJ> Open(int mode, Velira::Transformer3D* root = nullptr,
                                                     QWidget* parent = nullptr)
{
    auto dialog = std::make_unique<Velira::DialogImportOBJ>(parent, mode, root);
    dialog->move(40, 20);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

// A click on a button's box or dot.
inline void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// The dialog remembers the choices accepted last per mode: every test starts and ends with none, so
// that a test's OK does not change what the next one opens with.
class NoRememberedChoices
{
public:
    NoRememberedChoices() { Forget(); }
    ~NoRememberedChoices() { Forget(); }
    NoRememberedChoices(const NoRememberedChoices&) = delete;
    NoRememberedChoices& operator=(const NoRememberedChoices&) = delete;

    static QSettings Store()
    {
        return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("DialogOBJ"));
    }

private:
    static void Forget() { Store().clear(); }
};

// The scene's avatar node for the scope of a test (none stands for a scene no avatar was imported
// into); the node that was there before comes back afterwards.
class SceneAvatarNode
{
public:
    explicit SceneAvatarNode(Velira::Transformer3D* node) : previous(Velira::Avatar::Instance().GetAvatarNode())
    {
        Velira::Avatar::Instance().SetAvatarNode(node);
    }
    ~SceneAvatarNode() { Velira::Avatar::Instance().SetAvatarNode(previous); }
    SceneAvatarNode(const SceneAvatarNode&) = delete;
    SceneAvatarNode& operator=(const SceneAvatarNode&) = delete;

private:
    Velira::Transformer3D* previous;
};

} // namespace ImportOBJTest
