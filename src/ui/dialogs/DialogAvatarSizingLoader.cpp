/*
 * Shows and edits the sizing data of the edited avatar root: a grid of sample bodies, ranges for
 * lengths and widths, and the body segments. Handlers fetch the root afresh and find the selected
 * entry through the current row of a list or table. Refresh methods copy the data into the
 * widgets, and editing slots write widget values straight back into it. Because filling a widget
 * also fires its signals, the refreshes cut the editing slots off meanwhile. The file commands
 * pause the 3D view and remember the folder used.
 */
#include "ui/dialogs/DialogAvatarSizingLoader.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Body.h"
#include "engine/avatar/BodyModelLoading.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/scene/Transformer3D.h"
#include "ui/dialogs/DialogSelector.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

using Velira::AvatarRoot;
using Velira::Body;
using Velira::BodyLengthDefinition;
using Velira::BodySegment;
using Velira::BodyWidthDefinition;
using Velira::SkinController;

namespace avatar_sizing_loader {

using Dialog = DialogAvatarSizingLoader;

// Read anew on each call, so callers follow a change of the edited avatar instead of holding an
// old pointer. The result can be null.
AvatarRoot* EditedRoot()
{
    return Velira::Avatar::Instance().editedAvatarRoot;
}

SkinController* MainSkin()
{
    AvatarRoot* root = EditedRoot();
    return root != nullptr ? root->GetMainSkinController() : nullptr;
}

// The skin's own name table comes first; the joint node's name is the fallback for an index past
// that table. With 20 stored names, index 19 reads the table and index 20 asks the node. An index
// with neither gives an empty string.
QString JointName(const SkinController& skin, uint32_t index)
{
    if (index < skin.jointNames.size())
        return skin.jointNames[index];
    const Velira::Transformer3D* joint = skin.GetJoint(index);
    return joint != nullptr ? joint->GetName() : QString();
}

QSettings PathStore()
{
    // QSettings cannot be copied. Returning it as a temporary works because C++17 builds the
    // object directly in the caller's place, so this must stay a single return expression.
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

const QString kFolderKey = QStringLiteral("LastAvatarSizingFilePath");

void RememberFolder(const QString& path)
{
    // Keeps the folder and not the file, with a closing slash: /data/sizes/a.avs is stored as
    // /data/sizes/.
    PathStore().setValue(kFolderKey, QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

QString Number(float value)
{
    // Six significant digits, not six decimals: 172.3456 shows as 172.346 and 1234567 as
    // 1.23457e+06. The text can be coarser than the stored value, so a number that was merely
    // shown must not be written back.
    return QString::number(value, 'g', 6);
}

// A row of the current item of a list, when it lies inside count entries.
template <class List>
auto* AtCurrentRow(const QListWidget* widget, List& list)
{
    // Without a current item the row is -1 and the result is null, as it is for row 3 of a
    // three-entry list. Otherwise the pointer is to the list's own element, so writing through it
    // edits the avatar; do not keep it across a change of the list.
    const int row = widget->currentRow();
    return row >= 0 && static_cast<size_t>(row) < list.size() ? &list[static_cast<size_t>(row)] : nullptr;
}

// Stops the 3D view while a file dialog or a file operation runs; starts it again on every way out.
auto PauseView(Velira::MainFrameBase* frame)
{
    if (frame != nullptr)
        frame->SuspendView3DTimer();
    // The caller must hold the returned guard in a named variable. An ignored result would be
    // destroyed at once and restart the view before the file dialog opens. With a null frame both
    // halves do nothing.
    return qScopeGuard([frame] {
        if (frame != nullptr)
            frame->ResumeView3DTimer();
    });
}

} // namespace avatar_sizing_loader

namespace L = avatar_sizing_loader;

DialogAvatarSizingLoader::DialogAvatarSizingLoader(QWidget* parent, Velira::MainFrameBase* mainWindow)
    : VLDialog(parent)
{
    // Has to come first, since everything after it uses the widgets it creates. The search below
    // is recursive, so the line edits inside spin boxes lose their context menus too.
    setupUi(this);
    // The fields' own context menus would offer editing of what is shown read-only.
    for (QLineEdit* edit : findChildren<QLineEdit*>(QString()))
        edit->setContextMenuPolicy(Qt::NoContextMenu);

    // A frameless window gets no system title bar, so a TitleBar widget takes its place. Set as
    // the layout's menu bar, it sits above the dialog's contents.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new Velira::TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);

    this->mainWindow = mainWindow;
    for (QLineEdit* edit : {lineEditVertexCount, lineEditJointIndex0, lineEditJointIndex1, lineEditFatnessIndex,
                            lineEditBodySkinController})
        edit->setReadOnly(true);
    ConnectSignals();

    const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    // Passing all four strings to one arg call replaces the markers in a single pass, so a percent
    // sign inside a theme value is not taken for another marker.
    setStyleSheet(QStringLiteral("QTableView, QListView {background: %1; font: %2; color: %4;}"
                                 "QTableView QTableCornerButton::section {background: %1;}"
                                 "QHeaderView::section {background: %1; font: %3; color: %4;}")
                      .arg(theme.VL_BG_BASE_3DEPTH_COLOR, theme.VL_FONT_BASE_NORMAL_SIZE,
                           theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_BUTTON_NORMAL_COLOR));
    line_4->setStyleSheet(QStringLiteral("border: none; background-image: url(%1); background-repeat: repeat-x;")
                              .arg(theme.VL_LINE_BASE_IMG_PATH));
    InstallSpinBoxFilters();
}

DialogAvatarSizingLoader::~DialogAvatarSizingLoader() = default;

// Filling on each show, and not in the constructor, makes a dialog that is shown again start from
// the avatar root being edited now.
void DialogAvatarSizingLoader::showEvent(QShowEvent* event)
{
    VLDialog::showEvent(event);
    OnUpdateUI();
}

// ---- Connections ------------------------------------------------------------------------------------

namespace avatar_sizing_loader {

// The dialog's connections, one table for making and breaking them.
template <class Each>
void ForEachConnection(Dialog& d, Each each)
{
    // Each entry has its own sender, signal and slot types, so the callable passed in must be
    // generic. The slots take no signal arguments and read the widgets' current state instead. A
    // pair used with Quietly must also be listed here, or Quietly would leave behind a connection
    // that DisconnectSignals cannot break.
    each(d.saveButton, &QPushButton::clicked, &Dialog::OnSave);
    each(d.openButton, &QPushButton::clicked, &Dialog::OnLoad);
    each(d.closeButton, &QPushButton::clicked, &Dialog::close);
    each(d.pushButtonCreateBodyMatrix, &QPushButton::clicked, &Dialog::OnCreateBodyMatrix);
    each(d.pushButtonSetCurrentBody, &QPushButton::clicked, &Dialog::OnSetCurrentBody);
    each(d.pushButtonLoadBody, &QPushButton::clicked, &Dialog::OnLoadBody);
    // In this table currentItemChanged leads to slots that refresh the display, while itemChanged
    // leads to slots that write into the avatar. Swapping the two would turn a mere selection into
    // an edit.
    each(d.tableWidgetBodyMatrix, &QTableWidget::currentItemChanged, &Dialog::OnUpdateBody);
    each(d.tableWidgetBodyMatrix, &QTableWidget::itemChanged, &Dialog::OnSetBodyName);
    each(d.tableWidgetLengthMeasurement, &QTableWidget::itemChanged, &Dialog::OnSetLengthValue);
    each(d.tableWidgetFatnessMeasurement, &QTableWidget::itemChanged, &Dialog::OnSetFatnessValue);
    each(d.listWidgetLength, &QListWidget::currentItemChanged, &Dialog::OnUpdateBodyLength);
    each(d.listWidgetFatness, &QListWidget::currentItemChanged, &Dialog::OnUpdateBodyFatness);
    each(d.doubleSpinBoxLengthMin, &QDoubleSpinBox::valueChanged, &Dialog::OnSetLengthMin);
    each(d.doubleSpinBoxLengthMax, &QDoubleSpinBox::valueChanged, &Dialog::OnSetLengthMax);
    each(d.doubleSpinBoxFatnessMin, &QDoubleSpinBox::valueChanged, &Dialog::OnSetFatnessMin);
    each(d.doubleSpinBoxFatnessMax, &QDoubleSpinBox::valueChanged, &Dialog::OnSetFatnessMax);
    each(d.checkBoxFixFirstJoint, &QCheckBox::toggled, &Dialog::OnSetFixFirstJoint);
    each(d.pushButtonAddJointIndex, &QPushButton::clicked, &Dialog::OnAddJointIndex);
    each(d.pushButtonDeleteJointIndex, &QPushButton::clicked, &Dialog::OnDeleteJointIndex);
    each(d.pushButtonLoadBodySegment, &QPushButton::clicked, &Dialog::OnLoadBodySegment);
    each(d.listWidgetBodySegment, &QListWidget::currentItemChanged, &Dialog::OnUpdateBodySegment);
    each(d.toolButtonSkinControllerList, &QPushButton::clicked, &Dialog::OnSetBodySkinController);
    each(d.toolButtonJointIndex0, &QPushButton::clicked, &Dialog::OnSetJointIndex0);
    each(d.toolButtonJointIndex1, &QPushButton::clicked, &Dialog::OnSetJointIndex1);
    each(d.toolButtonFatnessIndex, &QPushButton::clicked, &Dialog::OnSetFatnessIndex);
}

// Runs change with one connection broken, so that values the dialog shows run no editing slot.
template <class Sender, class Signal, class Slot, class Change>
void Quietly(Dialog& d, Sender* sender, Signal signal, Slot slot, Change change)
{
    // Cuts off this one slot only; blockSignals would silence the sender for all its receivers.
    QObject::disconnect(sender, signal, &d, slot);
    change();
    // Connects again even if the connection was already broken before the call, as it is during
    // OnUpdateUI. The unique flag here and in ConnectSignals keeps such a pair from being
    // connected twice.
    QObject::connect(sender, signal, &d, slot, Qt::UniqueConnection);
}

} // namespace avatar_sizing_loader

void DialogAvatarSizingLoader::ConnectSignals()
{
    // Pairs that Quietly has already restored are refused rather than doubled; a doubled
    // connection would run its slot twice for each signal.
    L::ForEachConnection(*this, [this](auto* sender, auto signal, auto slot) {
        connect(sender, signal, this, slot, Qt::UniqueConnection);
    });
}

void DialogAvatarSizingLoader::DisconnectSignals()
{
    L::ForEachConnection(*this,
                         [this](auto* sender, auto signal, auto slot) { disconnect(sender, signal, this, slot); });
}

// ---- Selections ---------------------------------------------------------------------------------------

BodyLengthDefinition* DialogAvatarSizingLoader::GetSelectedLengthRange() const
{
    AvatarRoot* root = L::EditedRoot();
    return root != nullptr ? L::AtCurrentRow(listWidgetLength, root->lengthDefinitions) : nullptr;
}

BodyWidthDefinition* DialogAvatarSizingLoader::GetSelectedWidthRange() const
{
    AvatarRoot* root = L::EditedRoot();
    return root != nullptr ? L::AtCurrentRow(listWidgetFatness, root->widthDefinitions) : nullptr;
}

BodySegment* DialogAvatarSizingLoader::GetSelectedSegment() const
{
    AvatarRoot* root = L::EditedRoot();
    return root != nullptr ? L::AtCurrentRow(listWidgetBodySegment, root->segments) : nullptr;
}

// With no current cell the result is null and row and column stay untouched, so callers set them
// beforehand. Otherwise both are written before the sample is looked up, and the place is known
// even when the result is null.
Body* DialogAvatarSizingLoader::GetSelectedBody(int* row, int* column) const
{
    const int tableRow = tableWidgetBodyMatrix->currentRow();
    const int tableColumn = tableWidgetBodyMatrix->currentColumn();
    if (tableRow < 0 || tableColumn < 0)
        return nullptr;
    // Body rows count upward from the bottom of the table: with 4 rows, table row 0 is body row 3
    // and table row 3 is body row 0.
    const int bodyRow = tableWidgetBodyMatrix->rowCount() - 1 - tableRow;
    if (row != nullptr)
        *row = bodyRow;
    if (column != nullptr)
        *column = tableColumn;
    AvatarRoot* root = L::EditedRoot();
    return root != nullptr ? root->GetBodySample(bodyRow, tableColumn) : nullptr;
}

// ---- Refreshing -----------------------------------------------------------------------------------------

void DialogAvatarSizingLoader::OnUpdateUI()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    // Must stay below the null test. Only the last line connects again, so leaving between the two
    // would give a dialog whose buttons do nothing.
    DisconnectSignals();
    if (SkinController* skin = root->GetMainSkinController())
        lineEditBodySkinController->setText(skin->GetName());
    // The column count comes from the first row, which stands for all rows. An empty body space
    // leaves both spin boxes as they are.
    if (!root->bodySpace.empty() && !root->bodySpace.front().empty()) {
        spinBoxRow->setValue(static_cast<int>(root->bodySpace.size()));
        spinBoxColumn->setValue(static_cast<int>(root->bodySpace.front().size()));
    }
    OnUpdateBodyMatrix();
    OnUpdateMeasurementList();
    OnUpdateBodySegmentList();
    ConnectSignals();
}

void DialogAvatarSizingLoader::OnUpdateBodyMatrix()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    // Setting items fires itemChanged, and OnSetBodyName could then write a cell's text into a
    // body while the grid is half filled. The return for an empty body space leaves only the
    // lambda: Quietly still reconnects, and OnUpdateBody still runs below.
    L::Quietly(*this, tableWidgetBodyMatrix, &QTableWidget::itemChanged, &DialogAvatarSizingLoader::OnSetBodyName, [&] {
        tableWidgetBodyMatrix->clear();
        if (root->bodySpace.empty() || root->bodySpace.front().empty()) {
            tableWidgetBodyMatrix->setRowCount(0);
            tableWidgetBodyMatrix->setColumnCount(0);
            return;
        }
        const int rows = static_cast<int>(root->bodySpace.size());
        const int columns = static_cast<int>(root->bodySpace.front().size());
        tableWidgetBodyMatrix->setRowCount(rows);
        tableWidgetBodyMatrix->setColumnCount(columns);
        QStringList rowLabels;
        // Labels name body rows, so the highest comes first: three rows are labelled 2, 1, 0 from
        // the top, and table row t is filled from body row rows - 1 - t. GetSelectedBody mirrors
        // rows by the same formula, so the two must change together.
        for (int t = 0; t < rows; ++t)
            rowLabels << QString::number(rows - 1 - t);
        QStringList columnLabels;
        for (int c = 0; c < columns; ++c)
            columnLabels << QString::number(c);
        tableWidgetBodyMatrix->setVerticalHeaderLabels(rowLabels);
        tableWidgetBodyMatrix->setHorizontalHeaderLabels(columnLabels);
        for (int t = 0; t < rows; ++t) {
            for (int c = 0; c < columns; ++c) {
                const Body* body = root->GetBodySample(rows - 1 - t, c);
                tableWidgetBodyMatrix->setItem(t, c, new QTableWidgetItem(body != nullptr ? body->name : QString()));
            }
        }
    });
    OnUpdateBody();
}

// Needs an edited root, which OnUpdateBody has tested before calling. The table gets one row per
// definition even if the body holds fewer values: with 5 definitions and 3 values, rows 3 and 4
// show an empty value cell.
void DialogAvatarSizingLoader::ShowBodyValues(const Body& body, bool widths)
{
    AvatarRoot* root = L::EditedRoot();
    QTableWidget* table = widths ? tableWidgetFatnessMeasurement : tableWidgetLengthMeasurement;
    const auto slot =
        widths ? &DialogAvatarSizingLoader::OnSetFatnessValue : &DialogAvatarSizingLoader::OnSetLengthValue;
    const std::vector<float>& values = widths ? body.widths : body.lengths;
    QStringList names;
    if (widths) {
        for (const BodyWidthDefinition& range : root->widthDefinitions)
            names << range.name;
    } else {
        for (const BodyLengthDefinition& range : root->lengthDefinitions)
            names << range.name;
    }
    table->clear();
    table->setRowCount(static_cast<int>(names.size()));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({widths ? tr("Width") : tr("Length"), tr("Value")});
    // The value slot is cut off while the cells are set, since it could parse the six-digit text
    // back and replace the full float in the body.
    L::Quietly(*this, table, &QTableWidget::itemChanged, slot, [&] {
        for (int i = 0; i < names.size(); ++i) {
            table->setItem(i, 0, new QTableWidgetItem(names[i]));
            const bool known = static_cast<size_t>(i) < values.size();
            table->setItem(i, 1, new QTableWidgetItem(known ? L::Number(values[static_cast<size_t>(i)]) : QString()));
        }
    });
}

// The lengths can be shown without a selected width range, but not the other way round: with no
// current length row this returns before either table is filled.
void DialogAvatarSizingLoader::OnUpdateBody()
{
    AvatarRoot* root = L::EditedRoot();
    if (tableWidgetBodyMatrix->currentItem() == nullptr || listWidgetLength->currentRow() < 0 || root == nullptr)
        return;
    const Body* body = GetSelectedBody();
    if (body == nullptr || static_cast<size_t>(listWidgetLength->currentRow()) >= root->lengthDefinitions.size())
        return;
    ShowBodyValues(*body, false);
    if (GetSelectedWidthRange() != nullptr)
        ShowBodyValues(*body, true);
}

void DialogAvatarSizingLoader::OnUpdateMeasurementList()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    listWidgetLength->clear();
    for (const BodyLengthDefinition& range : root->lengthDefinitions)
        listWidgetLength->addItem(range.name);
    // The signal from setCurrentRow reaches OnUpdateBodyLength only while the connections are up.
    // OnUpdateUI has taken them down, so the method is also called directly. In an empty list
    // there is no row 0, no range is selected, and that call returns at once.
    listWidgetLength->setCurrentRow(0);
    OnUpdateBodyLength();
    listWidgetFatness->clear();
    for (const BodyWidthDefinition& range : root->widthDefinitions)
        listWidgetFatness->addItem(range.name);
    listWidgetFatness->setCurrentRow(0);
    OnUpdateBodyFatness();
}

void DialogAvatarSizingLoader::OnUpdateBodyLength()
{
    SkinController* skin = L::MainSkin();
    BodyLengthDefinition* range = GetSelectedLengthRange();
    if (skin == nullptr || range == nullptr)
        return;
    // A spin box rounds to its decimals and clamps to its limits. With the editing slot connected,
    // merely selecting a range would store the altered number: in a two-decimal box 1.234 would
    // come back as 1.23. The maximum and the check box are filled the same quiet way.
    L::Quietly(*this, doubleSpinBoxLengthMin, &QDoubleSpinBox::valueChanged, &DialogAvatarSizingLoader::OnSetLengthMin,
               [&] { doubleSpinBoxLengthMin->setValue(range->min); });
    L::Quietly(*this, doubleSpinBoxLengthMax, &QDoubleSpinBox::valueChanged, &DialogAvatarSizingLoader::OnSetLengthMax,
               [&] { doubleSpinBoxLengthMax->setValue(range->max); });
    L::Quietly(*this, checkBoxFixFirstJoint, &QCheckBox::toggled, &DialogAvatarSizingLoader::OnSetFixFirstJoint,
               [&] { checkBoxFixFirstJoint->setChecked(range->pivotMode); });
    listWidgetJointIndex->clear();
    // The signed 64-bit type keeps the comparison below signed. With 20 joints, indices 0 to 19
    // are listed, while -1 and 20 are reported in a message.
    const int64_t jointCount = skin->GetJointCount();
    for (const int32_t index : range->joints) {
        if (index >= 0 && index < jointCount) {
            listWidgetJointIndex->addItem(QString::number(index) + QLatin1Char(' ') +
                                          L::JointName(*skin, static_cast<uint32_t>(index)));
        } else {
            Velira::ShowMessage(tr("Invalid Joint Index: ") + QString::number(index) + QLatin1Char(' '));
        }
    }
    // Joints are added in index order without gaps, so a row number in this list is the joint
    // index. OnAddJointIndex depends on that, and sorting or filtering the list would break it.
    listWidgetAvatarJoint->clear();
    for (uint32_t i = 0; i < skin->GetJointCount(); ++i)
        listWidgetAvatarJoint->addItem(L::JointName(*skin, i));
}

void DialogAvatarSizingLoader::OnUpdateBodyFatness()
{
    BodyWidthDefinition* range = GetSelectedWidthRange();
    if (L::MainSkin() == nullptr || range == nullptr)
        return;
    L::Quietly(*this, doubleSpinBoxFatnessMin, &QDoubleSpinBox::valueChanged,
               &DialogAvatarSizingLoader::OnSetFatnessMin, [&] { doubleSpinBoxFatnessMin->setValue(range->min); });
    L::Quietly(*this, doubleSpinBoxFatnessMax, &QDoubleSpinBox::valueChanged,
               &DialogAvatarSizingLoader::OnSetFatnessMax, [&] { doubleSpinBoxFatnessMax->setValue(range->max); });
}

void DialogAvatarSizingLoader::OnUpdateBodySegmentList()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    listWidgetBodySegment->clear();
    for (const BodySegment& segment : root->segments)
        listWidgetBodySegment->addItem(segment.name);
    // Selects the first segment, then refreshes directly for the same reason as the measurement
    // lists: during OnUpdateUI the selection signal has no receiver here.
    listWidgetBodySegment->setCurrentRow(0);
    OnUpdateBodySegment();
}

void DialogAvatarSizingLoader::OnUpdateBodySegment()
{
    AvatarRoot* root = L::EditedRoot();
    const BodySegment* segment = GetSelectedSegment();
    if (root == nullptr || segment == nullptr)
        return;
    lineEditVertexCount->setText(QString::number(segment->vertices.size()));
    lineEditJointIndex0->setText(QString::number(segment->joint0));
    lineEditJointIndex1->setText(QString::number(segment->joint1));
    lineEditFatnessIndex->setText(QString::number(segment->widthIndex));
    // An index that names nothing (a joint not chosen yet is -1) shows no name: the name of the
    // segment shown before would belong to another segment.
    const SkinController* skin = root->GetMainSkinController();
    const auto jointName = [skin](std::int32_t joint) {
        if (skin == nullptr || joint < 0 || joint >= static_cast<int64_t>(skin->GetJointCount()))
            return QString();
        return L::JointName(*skin, static_cast<uint32_t>(joint));
    };
    lineEditJointName0->setText(jointName(segment->joint0));
    lineEditJointName1->setText(jointName(segment->joint1));
    // The comparison is unsigned, so one test catches every index out of range: with 4 width
    // definitions, index 3 has a name and index 4 shows none.
    lineEditFatnessName->setText(segment->widthIndex < root->widthDefinitions.size()
                                     ? root->widthDefinitions[segment->widthIndex].name
                                     : QString());
}

// ---- Editing ----------------------------------------------------------------------------------------------

void DialogAvatarSizingLoader::OnCreateBodyMatrix()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    // The grid is rebuilt after the resize because its labels and mirrored rows depend on the new
    // row count: going from 2 to 3 rows, the top table row becomes body row 2 instead of 1.
    root->ResizeBodySpace(spinBoxRow->value(), spinBoxColumn->value());
    OnUpdateBodyMatrix();
    OnUpdateMeasurementList();
}

void DialogAvatarSizingLoader::OnSetCurrentBody()
{
    AvatarRoot* root = L::EditedRoot();
    int row = 0;
    int column = 0;
    if (root == nullptr || tableWidgetBodyMatrix->currentItem() == nullptr)
        return;
    // Called only for the place it writes; the returned body is not used. The current item tested
    // above means there is a current cell, so both numbers get set.
    GetSelectedBody(&row, &column);
    root->UseSampleBody(row, column, false);
}

void DialogAvatarSizingLoader::OnSetBodyName()
{
    // Takes the text from the current cell, since the slot receives no item. The setText in
    // OnLoadBody also arrives here and stores the same name once more.
    QTableWidgetItem* cell = tableWidgetBodyMatrix->currentItem();
    Body* body = GetSelectedBody();
    if (cell != nullptr && body != nullptr)
        body->name = cell->text();
}

void DialogAvatarSizingLoader::SetBodyValue(bool length)
{
    if (tableWidgetBodyMatrix->currentItem() == nullptr) {
        Velira::ShowMessageBox(tr("Select Body first."), 2);
        return;
    }
    QTableWidget* table = length ? tableWidgetLengthMeasurement : tableWidgetFatnessMeasurement;
    const QTableWidgetItem* item = table->currentItem();
    Body* body = GetSelectedBody();
    if (item == nullptr || item->column() != 1 || body == nullptr)
        return;
    // Only column 1 holds values, so changes in the name column have been turned away above. An
    // edit replaces a value the body already has and never lengthens the vector: with 3 values,
    // rows 0 to 2 can be written.
    std::vector<float>& values = length ? body->lengths : body->widths;
    const auto row = static_cast<size_t>(item->row());
    if (item->row() >= 0 && row < values.size())
        values[row] = item->text().toFloat(); // 0 for a text that is no number
}

void DialogAvatarSizingLoader::OnSetLengthValue()
{
    SetBodyValue(true);
}

void DialogAvatarSizingLoader::OnSetFatnessValue()
{
    SetBodyValue(false);
}

// Like the other range setters, it stores the box's double, narrowed to float, straight into the
// selected range; without a selection nothing is written.
void DialogAvatarSizingLoader::OnSetLengthMin()
{
    if (BodyLengthDefinition* range = GetSelectedLengthRange())
        range->min = static_cast<float>(doubleSpinBoxLengthMin->value());
}

void DialogAvatarSizingLoader::OnSetLengthMax()
{
    if (BodyLengthDefinition* range = GetSelectedLengthRange())
        range->max = static_cast<float>(doubleSpinBoxLengthMax->value());
}

void DialogAvatarSizingLoader::OnSetFatnessMin()
{
    if (BodyWidthDefinition* range = GetSelectedWidthRange())
        range->min = static_cast<float>(doubleSpinBoxFatnessMin->value());
}

void DialogAvatarSizingLoader::OnSetFatnessMax()
{
    if (BodyWidthDefinition* range = GetSelectedWidthRange())
        range->max = static_cast<float>(doubleSpinBoxFatnessMax->value());
}

void DialogAvatarSizingLoader::OnSetFixFirstJoint()
{
    if (BodyLengthDefinition* range = GetSelectedLengthRange())
        range->pivotMode = checkBoxFixFirstJoint->isChecked();
}

void DialogAvatarSizingLoader::OnAddJointIndex()
{
    BodyLengthDefinition* range = GetSelectedLengthRange();
    const QList<QListWidgetItem*> chosen = listWidgetAvatarJoint->selectedItems();
    if (range == nullptr || chosen.isEmpty())
        return;
    // The row is the joint index. One already in the range is skipped: choosing 4 and 7 when 4 is
    // present adds just 7. New indices go to the end in the order the selection returns them,
    // which need not be the order of the list.
    for (const QListWidgetItem* item : chosen) {
        const int32_t index = listWidgetAvatarJoint->row(item);
        if (std::find(range->joints.begin(), range->joints.end(), index) == range->joints.end())
            range->joints.push_back(index);
    }
    OnUpdateBodyLength();
}

void DialogAvatarSizingLoader::OnDeleteJointIndex()
{
    BodyLengthDefinition* range = GetSelectedLengthRange();
    const int row = listWidgetJointIndex->currentRow();
    if (range == nullptr || row < 0)
        return;
    if (static_cast<size_t>(row) < range->joints.size())
        range->joints.erase(range->joints.begin() + row);
    OnUpdateBodyLength();
}

// Returns a position in names, which callers can use as an index. The result is -1 both for a
// cancelled dialog and for one accepted with no current item, and chosenText is then left alone.
// The text is copied out while the selector, which owns the items, still exists.
int DialogAvatarSizingLoader::ChooseRow(const QStringList& names, QWidget* parent, QString* chosenText)
{
    DialogSelector selector(parent);
    selector.listWidget->addItems(names);
    if (selector.exec() != QDialog::Accepted || selector.listWidget->currentItem() == nullptr)
        return -1;
    if (chosenText != nullptr)
        *chosenText = selector.listWidget->currentItem()->text();
    return selector.listWidget->currentRow();
}

void DialogAvatarSizingLoader::OnSetBodySkinController()
{
    std::vector<SkinController*> skins;
    if (Velira::Transformer3D* node = Velira::Avatar::Instance().GetAvatarNode())
        node->CollectControllers(skins);
    QStringList names;
    for (const SkinController* skin : skins)
        names << skin->GetName();
    QString chosen;
    if (ChooseRow(names, this, &chosen) < 0)
        return;
    for (const SkinController* skin : skins) {
        if (skin->GetName() == chosen) {
            lineEditBodySkinController->setText(skin->GetName());
            OnUpdateMeasurementList();
            return;
        }
    }
}

void DialogAvatarSizingLoader::ChooseSegmentJoint(bool second)
{
    const SkinController* skin = L::MainSkin();
    if (skin == nullptr)
        return;
    QStringList names;
    for (uint32_t i = 0; i < skin->GetJointCount(); ++i)
        names << L::JointName(*skin, i);
    const int row = ChooseRow(names, this);
    // Looked up after the selector has closed, so no segment pointer is held while that dialog
    // runs its own event loop. After a cancel, row is -1 and the segment keeps its joint.
    BodySegment* segment = GetSelectedSegment();
    if (row >= 0 && segment != nullptr)
        (second ? segment->joint1 : segment->joint0) = row;
    OnUpdateBodySegment();
}

void DialogAvatarSizingLoader::OnSetJointIndex0()
{
    ChooseSegmentJoint(false);
}

void DialogAvatarSizingLoader::OnSetJointIndex1()
{
    ChooseSegmentJoint(true);
}

void DialogAvatarSizingLoader::OnSetFatnessIndex()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    QStringList names;
    for (const BodyWidthDefinition& range : root->widthDefinitions)
        names << range.name;
    // Names were added in definition order, so the chosen row is the width index itself: the third
    // name gives index 2.
    const int row = ChooseRow(names, this);
    BodySegment* segment = GetSelectedSegment();
    if (row >= 0 && segment != nullptr)
        segment->widthIndex = static_cast<uint32_t>(row);
    OnUpdateBodySegment();
}

// ---- Files --------------------------------------------------------------------------------------------

QString DialogAvatarSizingLoader::AskOpenFile(const QString& caption, const QString& filter)
{
    // Starts in the folder remembered last, which OnSave shares. A cancelled dialog returns an
    // empty path and leaves that folder unchanged.
    const QString path =
        QFileDialog::getOpenFileName(this, caption, L::PathStore().value(L::kFolderKey).toString(), filter);
    if (!path.isEmpty())
        L::RememberFolder(path);
    return path;
}

namespace avatar_sizing_loader {

// Reads the body file and puts the user's choice of its skins into the body-space place when that
// skin has the main skin controller's skeleton. The read scene is deleted again in every case.
bool LoadBodyInto(AvatarRoot& root, int row, int column, const QString& path)
{
    SkinController* mainSkin = root.GetMainSkinController();
    if (mainSkin == nullptr)
        return false;
    Velira::Transformer3D* model = Velira::LoadBodyModel(path);
    if (model == nullptr)
        return false;
    // The guard runs as the function ends, after SetSampleBody has returned, so the loaded model
    // still exists while its joints and positions are being passed on.
    const auto dropModel = qScopeGuard([model] { Velira::DeleteBodyModel(model); });
    std::vector<SkinController*> skins;
    model->CollectControllers(skins);
    QStringList names;
    for (const SkinController* skin : skins)
        names << skin->GetName();
    DialogSelector selector(nullptr);
    selector.listWidget->addItems(names);
    if (selector.exec() != QDialog::Accepted || selector.listWidget->currentItem() == nullptr)
        return false;
    const QString chosen = selector.listWidget->currentItem()->text();
    const auto found =
        std::find_if(skins.begin(), skins.end(), [&](const SkinController* skin) { return skin->GetName() == chosen; });
    if (found == skins.end())
        return false;
    SkinController* skin = *found;
    if (skin->GetJointCount() != mainSkin->GetJointCount())
        return false;
    // An equal count is not enough, because joints correspond by index. The same joints in another
    // order are refused: root, hip, knee against root, knee, hip fails at index 1.
    for (uint32_t i = 0; i < skin->GetJointCount(); ++i) {
        if (JointName(*skin, i) != JointName(*mainSkin, i))
            return false;
    }
    // SetSampleBody gets bare pointers with separate counts, so each array must hold at least as
    // many entries as its count claims; 100 positions for 120 vertices are refused.
    if (skin->jointNodes.size() < skin->GetJointCount() || skin->positions.size() < skin->vertexCount)
        return false;
    skin->UpdateSkinning(true, 0.0333f);
    root.SetSampleBody(row, column, QFileInfo(path).fileName(), static_cast<int>(skin->GetJointCount()),
                       skin->jointNodes.data(), static_cast<int>(skin->vertexCount), skin->positions.data());
    return true;
}

} // namespace avatar_sizing_loader

void DialogAvatarSizingLoader::OnLoadBody()
{
    if (tableWidgetBodyMatrix->currentItem() == nullptr) {
        Velira::ShowMessage(tr("Select Body first."));
        return;
    }
    const auto resume = L::PauseView(mainWindow);
    const QString path = AskOpenFile(tr("Open File"), QStringLiteral("COLLADA File (*.dae)"));
    if (path.isEmpty())
        return;
    int row = 0;
    int column = 0;
    GetSelectedBody(&row, &column);
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    if (!L::LoadBodyInto(*root, row, column, path)) {
        Velira::ShowMessage(tr("Failed to Load"));
        return;
    }
    Velira::ShowMessage(tr("Completed succesfully"));
    if (QTableWidgetItem* cell = tableWidgetBodyMatrix->currentItem()) {
        // The cell still shows the earlier name, so the new one is read back from the sample just
        // stored. Row and column are body coordinates, already mirrored by GetSelectedBody.
        if (const Body* body = root->GetBodySample(row, column))
            cell->setText(body->name);
    }
    OnUpdateBody();
}

void DialogAvatarSizingLoader::OnLoadBodySegment()
{
    AvatarRoot* root = L::EditedRoot();
    if (root == nullptr)
        return;
    const auto resume = L::PauseView(mainWindow);
    const QString path = AskOpenFile(tr("Open File"), QStringLiteral("COLLADA File (*.dae)"));
    if (path.isEmpty())
        return;
    // Only a successful load rebuilds the segment list, which also moves the selection to the
    // first segment; after a failure the list and its selection stay as they were.
    if (root->LoadBodySegments(path)) {
        Velira::ShowMessage(tr("Completed succesfully"));
        OnUpdateBodySegmentList();
    } else {
        Velira::ShowMessage(tr("Failed to Load"));
    }
}

void DialogAvatarSizingLoader::OnSave()
{
    const auto resume = L::PauseView(mainWindow);
    const QString path = Velira::GetSaveFileName(this, tr("Save File"), L::PathStore().value(L::kFolderKey).toString(),
                                                 QStringLiteral("Avatar Size File (*.avs)"), {QStringLiteral("avs")});
    // A cancelled dialog leaves here, before the folder is remembered and before anything is
    // written.
    if (path.isEmpty())
        return;
    L::RememberFolder(path);
    const Velira::Avatar& avatar = Velira::Avatar::Instance();
    if (AvatarRoot* current = avatar.GetCurrentAvatarRoot())
        current->SaveAvatarSize(path);
}

void DialogAvatarSizingLoader::OnLoad()
{
    const auto resume = L::PauseView(mainWindow);
    const QString path = AskOpenFile(tr("Load Avatar Size File"), QStringLiteral("Avatar Size File (*.avs)"));
    if (path.isEmpty())
        return;
    Velira::Avatar& avatar = Velira::Avatar::Instance();
    if (avatar.GetAvatarNode() != nullptr)
        avatar.LoadAvatarSize(path, false);
    // Refills the grid, the ranges and the segments together, whatever the load has changed.
    // Without an edited root it returns at once.
    OnUpdateUI();
}
