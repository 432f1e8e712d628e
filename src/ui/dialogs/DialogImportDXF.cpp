/*
 * Builds the options dialog of a DXF import and moves its choices between the widgets, the public
 * result fields and the "DXF" group of the "preference" store. The constructor lays out the form,
 * fills it from the store and only then connects the handlers that turn clicks into field values.
 * Radio choices travel as button ids, which ScaleOfChoice and RotationOfChoice turn into a factor
 * or an angle. OK and RESET write the widgets back to the store, and StoredChoices reads the same
 * keys without a dialog.
 */
#include "ui/dialogs/DialogImportDXF.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/PopupOkCancelRow.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace detail_import_dxf {

// The context has to equal the one in the QT_TRANSLATE_NOOP calls; with another one the lookup
// fails and the source text is shown.
QString DxfText(const char* text)
{
    return QCoreApplication::translate("DialogImportDXF", text);
}

// Loading, saving and StoredChoices all open the store here, so they cannot drift apart. QSettings
// is not copyable; returned as a temporary, it is built directly in the caller's variable.
QSettings DxfStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

// One titled section of radio buttons in a row, their ids in order.
QButtonGroup* AddChoiceSection(QDialog* dialog, QVBoxLayout* page, const QString& title, const QList<QString>& captions,
                               QList<QRadioButton*>& buttons)
{
    page->addWidget(new QLabel(title, dialog));
    auto* frame = new VLSubFrame(dialog);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(dialog);
    // Ids count up from 0 in caption order and are what the store keeps, so a caption put in the
    // middle would change the meaning of choices already stored.
    int id = 0;
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption, frame);
        row->addWidget(button);
        group->addButton(button, id++);
        buttons.append(button);
    }
    page->addWidget(frame);
    return group;
}

} // namespace detail_import_dxf

using namespace detail_import_dxf;

DialogImportDXF::DialogImportDXF(QWidget* parent) : VLDialog(parent)
{
    setObjectName(QStringLiteral("DialogImportDXF"));
    setWindowTitle(DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "DXF Import Options")));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 10);
    auto* outer = new VLOutterFrame(this);
    outer->setFrameShape(QFrame::StyledPanel);
    auto* page = new QVBoxLayout(outer);

    QList<QRadioButton*> scales;
    scaleGroup = AddChoiceSection(this, page, DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Scale")),
                                  {DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Inch")),
                                   DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Millimeter")),
                                   DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Centimeter")),
                                   DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Decimeter"))},
                                  scales);
    // Index 1 is "Millimeter" and matches the fallback 1 in LoadSettings and StoredChoices; the
    // three have to change together.
    defaultScaleButton = scales[1];
    auto* valueRow = new QHBoxLayout();
    valueRow->addWidget(new QLabel(DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Scale (%)")), this));
    scaleValue = new QDoubleSpinBox(this);
    scaleValue->setObjectName(QStringLiteral("scaleValue"));
    // The largest factor, 100 for a decimetre, is shown as 10000 and fits. A maximum below that
    // would clamp the shown value.
    scaleValue->setRange(0.0, 100000.0);
    scaleValue->setDecimals(2);
    valueRow->addWidget(scaleValue);
    page->addLayout(valueRow);

    QList<QRadioButton*> rotations;
    rotationGroup = AddChoiceSection(this, page, DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Rotation")),
                                     {DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "None")),
                                      DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "90 Clockwise")),
                                      DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "90 Counter-clockwise"))},
                                     rotations);
    defaultRotationButton = rotations[0];

    swapOutlineBox = new QCheckBox(DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Swap Outline")), this);
    autoTraceBox = new QCheckBox(DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Auto Trace")), this);
    page->addWidget(swapOutlineBox);
    page->addWidget(autoTraceBox);
    auto* pointsRow = new QHBoxLayout();
    pointsRow->addWidget(new QLabel(DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "Curve Point Count")), this));
    curvePointCount = new QDoubleSpinBox(this);
    curvePointCount->setObjectName(QStringLiteral("curvePointCount"));
    curvePointCount->setRange(2.0, 100.0);
    curvePointCount->setDecimals(0);
    pointsRow->addWidget(curvePointCount);
    page->addLayout(pointsRow);
    top->addWidget(outer);

    auto* buttons = new QHBoxLayout();
    resetButton =
        new QPushButton(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_reset_none.png")),
                        DxfText(QT_TRANSLATE_NOOP("DialogImportDXF", "RESET")), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setMinimumSize(73, 29);
    buttons->addWidget(resetButton);
    buttons->addLayout(MakePopupOkCancelRow(this, okButton, cancelButton));
    top->addLayout(buttons);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, false);
    top->setMenuBar(titleBar);

    // Filling the form comes before the connections, so no handler runs on half-loaded widgets;
    // LoadSettings derives the fields itself.
    LoadSettings();
    connect(scaleGroup, &QButtonGroup::idClicked, this, &DialogImportDXF::OnSelectScale);
    connect(scaleValue, &QDoubleSpinBox::valueChanged, this, &DialogImportDXF::OnChangeScale);
    connect(swapOutlineBox, &QCheckBox::clicked, this, &DialogImportDXF::OnSwapOutLine);
    connect(autoTraceBox, &QCheckBox::clicked, this, &DialogImportDXF::OnAutoTrace);
    connect(rotationGroup, &QButtonGroup::idClicked, this, &DialogImportDXF::OnRotate);
    connect(resetButton, &QPushButton::clicked, this, &DialogImportDXF::OnReset);
    InstallSpinBoxFilters();
}

DialogImportDXF::~DialogImportDXF() = default;

void DialogImportDXF::LoadSettings()
{
    QSettings store = DxfStore();
    store.beginGroup(QStringLiteral("DXF"));
    // A stored id no button has leaves the built-in choice.
    QAbstractButton* scale = scaleGroup->button(store.value(QStringLiteral("Scale"), 1).toInt());
    (scale != nullptr ? scale : defaultScaleButton)->setChecked(true);
    QAbstractButton* rotation = rotationGroup->button(store.value(QStringLiteral("Rotation"), 0).toInt());
    (rotation != nullptr ? rotation : defaultRotationButton)->setChecked(true);
    autoTraceBox->setChecked(store.value(QStringLiteral("AutoTrace"), false).toBool());
    curvePointCount->setValue(store.value(QStringLiteral("CurvePointCount"), 5.0).toDouble());
    store.endGroup();
    // setChecked emits no idClicked, so the factor and the angle are derived from the checked
    // buttons by direct calls.
    OnSelectScale();
    OnRotate();
    autoTrace = autoTraceBox->isChecked();
    curvePoints = static_cast<float>(curvePointCount->value());
}

// An id outside 0 to 3, such as the -1 of a group with nothing checked, gives the caller's
// fallback. Id 0 gives 25.4 and id 2 gives 10.
float DialogImportDXF::ScaleOfChoice(int id, float otherwise)
{
    const float factors[] = {25.4f, 1.0f, 10.0f, 100.0f};
    return id >= 0 && id < 4 ? factors[id] : otherwise;
}

// Every id other than 0 and 1 ends at 90 degrees, so a caller with an unchecked id has to test the
// range first, as StoredChoices does.
float DialogImportDXF::RotationOfChoice(int id)
{
    return id == 0 ? 0.0f : id == 1 ? -90.0f : 90.0f;
}

// Uses the same keys and defaults as LoadSettings, so an import without the dialog gets what the
// dialog would open with.
void DialogImportDXF::StoredChoices(float& scale, float& rotation, bool& autoTracing)
{
    QSettings store = DxfStore();
    store.beginGroup(QStringLiteral("DXF"));
    scale = ScaleOfChoice(store.value(QStringLiteral("Scale"), 1).toInt(), 1.0f);
    const int turn = store.value(QStringLiteral("Rotation"), 0).toInt();
    // A stored 7 would come out of RotationOfChoice as 90 degrees; the range test makes it 0, as
    // the dialog does by falling back to its default button.
    rotation = turn >= 0 && turn <= 2 ? RotationOfChoice(turn) : 0.0f;
    autoTracing = store.value(QStringLiteral("AutoTrace"), false).toBool();
    store.endGroup();
}

// Stores before closing, so the new choices are already in the store when the dialog's closing
// signals go out.
void DialogImportDXF::accept()
{
    StoreChoices();
    VLDialog::accept();
}

// Reads the widgets, not the result fields, and stores the radio choices as ids. The keys have to
// stay those that LoadSettings and StoredChoices read.
void DialogImportDXF::StoreChoices()
{
    QSettings store = DxfStore();
    store.beginGroup(QStringLiteral("DXF"));
    store.setValue(QStringLiteral("Scale"), scaleGroup->checkedId());
    store.setValue(QStringLiteral("Rotation"), rotationGroup->checkedId());
    store.setValue(QStringLiteral("AutoTrace"), autoTraceBox->isChecked());
    store.setValue(QStringLiteral("CurvePointCount"), curvePointCount->value());
    store.endGroup();
}

void DialogImportDXF::OnSelectScale()
{
    // With nothing checked the present factor is passed as the fallback and so stays. A centimetre
    // gives 10 and is shown as 1000 percent.
    scaleFactor = ScaleOfChoice(scaleGroup->checkedId(), scaleFactor);
    scaleValue->setValue(scaleFactor * 100.0);
}

// The factor follows the scale choice only (OnSelectScale); a typed value is shown, not taken.
void DialogImportDXF::OnChangeScale() {}

void DialogImportDXF::OnSwapOutLine()
{
    swapOutline = swapOutlineBox->isChecked();
}

void DialogImportDXF::OnAutoTrace()
{
    autoTrace = autoTraceBox->isChecked();
}

void DialogImportDXF::OnRotate()
{
    rotationAngle = RotationOfChoice(rotationGroup->checkedId());
}

// Checking a button or box from code emits no clicked signal, so each field is set along with its
// widget. The result is stored at once, without waiting for OK.
void DialogImportDXF::OnReset()
{
    defaultScaleButton->setChecked(true);
    OnSelectScale();
    defaultRotationButton->setChecked(true);
    OnRotate();
    autoTraceBox->setChecked(false);
    autoTrace = false;
    curvePointCount->setValue(5.0);
    curvePoints = 5.0f;
    StoreChoices();
}

} // namespace Velira
