/*
 * Defines the global drag-and-drop switch, which is on at start.
 */
#include "ui/mainwindow/VeliraRuzivodiInterface.h"

bool DragDropEnabled = true;
