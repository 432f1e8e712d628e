#pragma once

class QDialog;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace Velira {

// The centred row of the small choice dialogs: "okButton" (accepts) and "cancelButton" (rejects),
// 73 x 29 at least, with the popup pictures, their texts "OK" and "CANCEL" translated once for
// every such dialog, one pixel apart between two stretches.
QHBoxLayout* MakePopupOkCancelRow(QDialog* dialog, QPushButton*& okButton, QPushButton*& cancelButton);

// A grid layout of the given name around the frame's one child.
void PutInGrid(QFrame* frame, QWidget* child, const char* layoutName, bool tight);

} // namespace Velira
