/*
 * Builds a small dialog in code: a face row and a sewing-layer row, one above the other, with the
 * two buttons below. setupUi creates and names the widgets without captions, then lets
 * retranslateUi fill them in, and connects slots last. The widgets get the dialog or the row
 * widget as parent and the layouts are nested in each other, so Qt deletes them with the dialog.
 */
#include "ui/dialogs/Ui_DialogCreateButtonHeadHole.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {

// Grows to take the spare width, which pushes whatever follows it to the right edge. The layout
// that receives the item owns it, so each place needs a new one.
QSpacerItem* Spacer()
{
    return new QSpacerItem(20, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

// The default side margins of the style, without the top one.
void DropTopMargin(QLayout* layout)
{
    // A layout takes its four margins together, so the other three are read first and written back
    // unchanged.
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    layout->setContentsMargins(margins);
}

} // namespace

void Ui_DialogCreateButtonHeadHole::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogCreateButtonHeadHole"));
    dialog->resize(248, 103);

    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // A layout installed on a widget brings the style's margins with it. Without the zeros the
    // face row would be indented against the layer row, which is a plain nested layout.
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_2 = new QLabel(widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout->addWidget(label_2);
    horizontalLayout->addItem(Spacer());
    comboBoxFace = new QComboBox(widget);
    // Two blank entries hold the places 0 and 1. retranslateUi sets texts by index, and
    // setItemText does nothing for an index that does not exist.
    comboBoxFace->addItem(QString());
    comboBoxFace->addItem(QString());
    comboBoxFace->setObjectName(QStringLiteral("comboBoxFace"));
    comboBoxFace->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    comboBoxFace->setMinimumWidth(55);
    horizontalLayout->addWidget(comboBoxFace);
    horizontalLayout_3->addLayout(horizontalLayout);
    verticalLayout->addWidget(widget);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    label_4 = new QLabel(dialog);
    label_4->setObjectName(QStringLiteral("label_4"));
    horizontalLayout_4->addWidget(label_4);
    horizontalLayout_4->addItem(Spacer());
    spinBoxNOL = new QSpinBox(dialog);
    spinBoxNOL->setObjectName(QStringLiteral("spinBoxNOL"));
    // The upper end stays at QSpinBox's default of 99, so the box accepts 1 to 99.
    spinBoxNOL->setMinimum(1);
    spinBoxNOL->setValue(1);
    spinBoxNOL->setMinimumWidth(55);
    horizontalLayout_4->addWidget(spinBoxNOL);
    verticalLayout->addLayout(horizontalLayout_4);
    verticalLayout_2->addLayout(verticalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(Spacer());
    pushButtonOK = new QPushButton(dialog);
    pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    pushButtonOK->setFixedSize(70, 25);
    horizontalLayout_2->addWidget(pushButtonOK);
    pushButtonCancel = new QPushButton(dialog);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonCancel->setFixedSize(70, 25);
    horizontalLayout_2->addWidget(pushButtonCancel);
    verticalLayout_2->addLayout(horizontalLayout_2);

    DropTopMargin(verticalLayout);
    DropTopMargin(horizontalLayout_4);

    retranslateUi(dialog);
    // Finds slots by the object names of the children, so it has to run after they are created and
    // named.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DialogCreateButtonHeadHole::retranslateUi(QDialog* dialog)
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; the lookup happens here,
    // and both must use the same context string.
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogCreateButtonHeadHole", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Form")));
    label_2->setText(tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Face")));
    comboBoxFace->setItemText(0, tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Front")));
    comboBoxFace->setItemText(1, tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Back")));
    label_4->setText(tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Number of Sewing layers")));
    pushButtonOK->setText(tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "OK")));
    pushButtonCancel->setText(tr(QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "CANCEL")));
}
