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

QString DxfText(const char* text)
{
    return QCoreApplication::translate("DialogImportDXF", text);
}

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
    setWindowTitle(DxfText("DXF Import Options"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 10);
    auto* outer = new VLOutterFrame(this);
    outer->setFrameShape(QFrame::StyledPanel);
    auto* page = new QVBoxLayout(outer);

    QList<QRadioButton*> scales;
    scaleGroup =
        AddChoiceSection(this, page, DxfText("Scale"),
                         {DxfText("Inch"), DxfText("Millimeter"), DxfText("Centimeter"), DxfText("Decimeter")}, scales);
    defaultScaleButton = scales[1];
    auto* valueRow = new QHBoxLayout();
    valueRow->addWidget(new QLabel(DxfText("Scale (%)"), this));
    scaleValue = new QDoubleSpinBox(this);
    scaleValue->setObjectName(QStringLiteral("scaleValue"));
    scaleValue->setRange(0.0, 100000.0);
    scaleValue->setDecimals(2);
    valueRow->addWidget(scaleValue);
    page->addLayout(valueRow);

    QList<QRadioButton*> rotations;
    rotationGroup =
        AddChoiceSection(this, page, DxfText("Rotation"),
                         {DxfText("None"), DxfText("90 Clockwise"), DxfText("90 Counter-clockwise")}, rotations);
    defaultRotationButton = rotations[0];

    swapOutlineBox = new QCheckBox(DxfText("Swap Outline"), this);
    autoTraceBox = new QCheckBox(DxfText("Auto Trace"), this);
    page->addWidget(swapOutlineBox);
    page->addWidget(autoTraceBox);
    auto* pointsRow = new QHBoxLayout();
    pointsRow->addWidget(new QLabel(DxfText("Curve Point Count"), this));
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
                        DxfText("RESET"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setMinimumSize(73, 29);
    buttons->addWidget(resetButton);
    buttons->addLayout(MakePopupOkCancelRow(this, "DialogImportDXF", okButton, cancelButton));
    top->addLayout(buttons);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, false);
    top->setMenuBar(titleBar);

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
    OnSelectScale();
    OnRotate();
    autoTrace = autoTraceBox->isChecked();
    curvePoints = static_cast<float>(curvePointCount->value());
}

void DialogImportDXF::OnSelectScale()
{
    const float factors[] = {25.4f, 1.0f, 10.0f, 100.0f};
    const int id = scaleGroup->checkedId();
    if (id >= 0 && id < 4)
        scaleFactor = factors[id];
    scaleValue->setValue(scaleFactor * 100.0);
}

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
    const int id = rotationGroup->checkedId();
    rotationAngle = id == 0 ? 0.0f : id == 1 ? -90.0f : 90.0f;
}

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
    QSettings store = DxfStore();
    store.beginGroup(QStringLiteral("DXF"));
    store.setValue(QStringLiteral("Scale"), scaleGroup->checkedId());
    store.setValue(QStringLiteral("Rotation"), rotationGroup->checkedId());
    store.setValue(QStringLiteral("AutoTrace"), autoTraceBox->isChecked());
    store.setValue(QStringLiteral("CurvePointCount"), curvePointCount->value());
    store.endGroup();
}

} // namespace Velira
