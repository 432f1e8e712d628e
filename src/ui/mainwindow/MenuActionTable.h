#pragma once

#include "ui/mainwindow/VeliraRuzivodiClass.h"

#include <span>
#include <variant>

class QtView2D;
class QtView3D;
class VeliraRuzivodi;

// The menu entries of the form that the main window connects in one place
// (VeliraRuzivodi::ConnectMenuActions), each to the one command that carries it out: a command of
// the main window, of the 3D window's scene or of the 2D window's scene. An entry appears once, and
// no other connect function connects it again.
namespace MenuActionTable {

using FormAction = QAction* Ui::VeliraRuzivodiClass::*;
using Command = std::variant<void (VeliraRuzivodi::*)(), void (QtView3D::*)(), void (QtView2D::*)()>;

// An entry whose triggered() goes to its command.
struct Triggered
{
    FormAction action;
    Command command;
};

// A check entry whose toggled(bool) goes to a command of the main window that takes the state.
struct Toggled
{
    FormAction action;
    void (VeliraRuzivodi::*command)(bool);
};

std::span<const Triggered> TriggeredEntries();
std::span<const Toggled> ToggledEntries();
// The check entries whose tick the window sets from the work (the locks): a person's choice,
// triggered(bool) with the state it gives the entry, goes to the command, and setting the tick
// runs nothing.
std::span<const Toggled> ChosenEntries();

} // namespace MenuActionTable
