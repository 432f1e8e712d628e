#pragma once

// The program's modal dialogs as a person answers them: found once they show, their number fields
// typed into.
#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QWidget>

#include <functional>

namespace VeliraTest {

// Runs action on the dialog of type T as soon as it shows modally (the caller's exec blocks the
// test meanwhile).
template <typename T>
void WhenShown(std::function<void(T&)> action)
{
    QTimer::singleShot(0, [action] {
        T* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        }));
        action(*dialog);
    });
}

// Runs whileOpen on the modal dialog of type T once it shows, its window exposed, and sets ran. It
// looks again every 20 ms without blocking, so that the menu that opens the dialog meanwhile is not
// held up. whileOpen must close the dialog.
template <typename T>
void WhenShownLater(std::function<void(T&)> whileOpen, bool& ran)
{
    QTimer::singleShot(20, [whileOpen, &ran] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            WhenShownLater<T>(whileOpen, ran);
            return;
        }
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        whileOpen(*dialog);
    });
}

// The dialog's number field of the object name.
inline QDoubleSpinBox* Field(QWidget& dialog, const char* name)
{
    auto* field = dialog.findChild<QDoubleSpinBox*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Replaces the field's text by typing, as a person does after the first click selected it.
inline void Type(QAbstractSpinBox* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace VeliraTest
