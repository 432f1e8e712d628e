/*
 * Holds the single definition of the switch that the widgets share.
 */
#include "ui/widgets/VeliraRuzivodiInterface.h"

bool DragDropEnabled = true;
