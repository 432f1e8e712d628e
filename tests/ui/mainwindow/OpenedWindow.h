#pragma once

#include "MainWindowScreen.h"
#include "engine/view/View3DBase.h"
#include "support/ModalDialogs.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>
#include <memory>

namespace MainWindowScreen {

// A main window of its own for each test (OpenWindow), with its 3D view, and the dialogs of its
// menus opened as a person opens them.
class OpenedWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = OpenWindow();
        ASSERT_NE(window, nullptr);
        view = window->GetView3D();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        ClosePopups();
        window.reset();
    }

    // Clicks the entry of a menu of the menu bar; whileOpen runs once the modal dialog it opens
    // shows, and must close it.
    template <typename Dialog>
    void Choose(QMenu* menu, QAction* entry, const std::function<void(Dialog&)>& whileOpen)
    {
        bool ran = false;
        VeliraTest::WhenShownLater<Dialog>(whileOpen, ran);
        ClickTitle(window->ui.myMenuBar, menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    }

    std::unique_ptr<VeliraRuzivodi> window;
    Velira::View3DBase* view = nullptr;
};

} // namespace MainWindowScreen
