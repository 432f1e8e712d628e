#include "ui/dialogs/Ui_DialogAvatarSizingLoader.h"

#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// The popup and property pictures live in the ui library's resources, which a static library must
// register by name.
static void InitSizingLoaderResources()
{
    Q_INIT_RESOURCE(popup);
    Q_INIT_RESOURCE(dialogs);
}

namespace avatar_sizing_loader_form {

constexpr const char* kContext = "DialogAvatarSizingLoader";

QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    return Named(new QLabel(parent), name);
}

QPushButton* NewButton(QWidget* parent, const char* name, int minimumWidth, int minimumHeight)
{
    auto* button = Named(new QPushButton(parent), name);
    button->setMinimumSize(minimumWidth, minimumHeight);
    button->setAutoDefault(false);
    return button;
}

// The small button beside a field that opens a choice.
QPushButton* NewOpenButton(QWidget* parent, const char* name)
{
    auto* button = Named(new QPushButton(parent), name);
    button->setFixedSize(19, 19);
    button->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_open_none.png")));
    // Return in a field keeps what was typed: it does not open the first list of the dialog.
    button->setAutoDefault(false);
    return button;
}

QLabel* NewTitleIcon(QWidget* parent, const char* name)
{
    QLabel* label = NewLabel(parent, name);
    label->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    return label;
}

QLabel* NewHeading(QWidget* parent, const char* name)
{
    QLabel* label = NewLabel(parent, name);
    QFont font;
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* NewLine(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* frame = Named(new QFrame(parent), name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

VLCustomDoubleSpinBox* NewRangeBox(QWidget* parent, const char* name)
{
    auto* box = Named(new VLCustomDoubleSpinBox(parent), name);
    box->setMaximum(1e8);
    return box;
}

QSpacerItem* Stretch(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* VerticalStretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

template <class Layout>
Layout* NewLayout(const char* name, int spacing = -1)
{
    auto* layout = new Layout();
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// A heading row: the title icon, the bold caption and a stretch.
QHBoxLayout* HeadingRow(const char* name, QLabel* icon, QLabel* caption)
{
    auto* row = NewLayout<QHBoxLayout>(name);
    row->addWidget(icon);
    row->addWidget(caption);
    row->addItem(Stretch());
    return row;
}

// A table of two columns whose last section takes the rest of the width.
QTableWidget* NewValueTable(QWidget* parent, const char* name)
{
    auto* table = Named(new QTableWidget(parent), name);
    table->setColumnCount(2);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem());
    table->setHorizontalHeaderItem(1, new QTableWidgetItem());
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace avatar_sizing_loader_form

namespace L = avatar_sizing_loader_form;

void Ui_DialogAvatarSizingLoader::setupUi(QDialog* dialog)
{
    InitSizingLoaderResources();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogAvatarSizingLoader"));
    dialog->resize(606, 749);
    dialog->setSizeGripEnabled(true);
    dialog->setStyleSheet(QString());

    verticalLayout_4 = new QVBoxLayout(dialog);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(10);
    verticalLayout_4->setContentsMargins(4, 4, 4, 10);

    frame_Outter = new VLOutterFrame(dialog);
    frame_Outter->setFrameShape(QFrame::StyledPanel);
    frame_Outter->setFrameShadow(QFrame::Raised);
    verticalLayout_3 = new QVBoxLayout(frame_Outter);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(10);
    verticalLayout_3->setContentsMargins(20, 20, 20, 10);

    // Main skin controller.
    label_26 = L::NewTitleIcon(frame_Outter, "label_26");
    label_22 = L::NewHeading(frame_Outter, "label_22");
    horizontalLayout_3 = L::HeadingRow("horizontalLayout_3", label_26, label_22);
    verticalLayout_3->addLayout(horizontalLayout_3);

    frame_Main_Inner = new VLSubFrame(frame_Outter);
    frame_Main_Inner->setFrameShape(QFrame::StyledPanel);
    frame_Main_Inner->setFrameShadow(QFrame::Raised);
    horizontalLayout_8 = new QHBoxLayout(frame_Main_Inner);
    horizontalLayout_8->setObjectName(QStringLiteral("horizontalLayout_8"));
    horizontalLayout_8->addItem(L::Stretch(209));
    lineEditBodySkinController = L::Named(new QLineEdit(frame_Main_Inner), "lineEditBodySkinController");
    lineEditBodySkinController->setReadOnly(true);
    horizontalLayout_8->addWidget(lineEditBodySkinController);
    toolButtonSkinControllerList = L::NewOpenButton(frame_Main_Inner, "toolButtonSkinControllerList");
    horizontalLayout_8->addWidget(toolButtonSkinControllerList);
    verticalLayout_3->addWidget(frame_Main_Inner);

    // Body space.
    label_27 = L::NewTitleIcon(frame_Outter, "label_27");
    label_23 = L::NewHeading(frame_Outter, "label_23");
    horizontalLayout_18 = L::HeadingRow("horizontalLayout_18", label_27, label_23);
    verticalLayout_3->addLayout(horizontalLayout_18);

    frame_BodySpace_Inner = new VLSubFrame(frame_Outter);
    frame_BodySpace_Inner->setFrameShape(QFrame::StyledPanel);
    frame_BodySpace_Inner->setFrameShadow(QFrame::Raised);
    QWidget* space = frame_BodySpace_Inner;
    verticalLayout = new QVBoxLayout(space);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout_11 = L::NewLayout<QHBoxLayout>("horizontalLayout_11");
    horizontalLayout_11->addItem(L::Stretch());
    label_12 = L::NewLabel(space, "label_12");
    horizontalLayout_11->addWidget(label_12);
    spinBoxRow = L::Named(new VLCustomSpinBox(space), "spinBoxRow");
    spinBoxRow->setStyleSheet(QString());
    horizontalLayout_11->addWidget(spinBoxRow);
    label_13 = L::NewLabel(space, "label_13");
    horizontalLayout_11->addWidget(label_13);
    spinBoxColumn = L::Named(new VLCustomSpinBox(space), "spinBoxColumn");
    horizontalLayout_11->addWidget(spinBoxColumn);
    pushButtonCreateBodyMatrix = L::NewButton(space, "pushButtonCreateBodyMatrix", 73, 21);
    horizontalLayout_11->addWidget(pushButtonCreateBodyMatrix);
    horizontalLayout_11->addItem(L::Stretch());
    verticalLayout->addLayout(horizontalLayout_11);

    tableWidgetBodyMatrix = L::Named(new QTableWidget(space), "tableWidgetBodyMatrix");
    tableWidgetBodyMatrix->horizontalHeader()->setVisible(false);
    tableWidgetBodyMatrix->horizontalHeader()->setCascadingSectionResizes(false);
    tableWidgetBodyMatrix->horizontalHeader()->setSortIndicatorShown(false);
    tableWidgetBodyMatrix->horizontalHeader()->setStretchLastSection(true);
    tableWidgetBodyMatrix->verticalHeader()->setVisible(false);
    tableWidgetBodyMatrix->verticalHeader()->setStretchLastSection(true);
    verticalLayout->addWidget(tableWidgetBodyMatrix);

    horizontalLayout = L::NewLayout<QHBoxLayout>("horizontalLayout", 1);
    horizontalLayout->addItem(L::Stretch());
    pushButtonLoadBody = L::NewButton(space, "pushButtonLoadBody", 140, 21);
    horizontalLayout->addWidget(pushButtonLoadBody);
    pushButtonSetCurrentBody = L::NewButton(space, "pushButtonSetCurrentBody", 110, 21);
    horizontalLayout->addWidget(pushButtonSetCurrentBody);
    horizontalLayout->addItem(L::Stretch());
    verticalLayout->addLayout(horizontalLayout);

    line_4 = L::NewLine(space, "line_4", QFrame::HLine);
    verticalLayout->addWidget(line_4);

    gridLayout = L::NewLayout<QGridLayout>("gridLayout");
    label_24 = L::NewTitleIcon(space, "label_24");
    label_20 = L::NewHeading(space, "label_20");
    horizontalLayout_10 = L::HeadingRow("horizontalLayout_10", label_24, label_20);
    gridLayout->addLayout(horizontalLayout_10, 0, 0);
    label_25 = L::NewTitleIcon(space, "label_25");
    label_21 = L::NewHeading(space, "label_21");
    horizontalLayout_17 = L::HeadingRow("horizontalLayout_17", label_25, label_21);
    gridLayout->addLayout(horizontalLayout_17, 0, 1);
    tableWidgetLengthMeasurement = L::NewValueTable(space, "tableWidgetLengthMeasurement");
    gridLayout->addWidget(tableWidgetLengthMeasurement, 1, 0);
    tableWidgetFatnessMeasurement = L::NewValueTable(space, "tableWidgetFatnessMeasurement");
    gridLayout->addWidget(tableWidgetFatnessMeasurement, 1, 1);
    verticalLayout->addLayout(gridLayout);
    verticalLayout_3->addWidget(frame_BodySpace_Inner);

    // The measurement and segment tabs.
    tabWidget_2 = L::Named(new QTabWidget(frame_Outter), "tabWidget_2");
    tab_3 = L::Named(new QWidget(), "tab_3");
    verticalLayout_10 = new QVBoxLayout(tab_3);
    verticalLayout_10->setObjectName(QStringLiteral("verticalLayout_10"));
    tabWidget = L::Named(new QTabWidget(tab_3), "tabWidget");

    // Tab "Length".
    tab = L::Named(new QWidget(), "tab");
    horizontalLayout_5 = new QHBoxLayout(tab);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    verticalLayout_6 = L::NewLayout<QVBoxLayout>("verticalLayout_6");
    label_5 = L::NewLabel(tab, "label_5");
    verticalLayout_6->addWidget(label_5);
    listWidgetLength = L::Named(new QListWidget(tab), "listWidgetLength");
    listWidgetLength->setMinimumWidth(120);
    listWidgetLength->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_6->addWidget(listWidgetLength);
    horizontalLayout_4 = L::NewLayout<QHBoxLayout>("horizontalLayout_4");
    verticalLayout_6->addLayout(horizontalLayout_4);
    horizontalLayout_5->addLayout(verticalLayout_6);
    line_2 = L::NewLine(tab, "line_2", QFrame::VLine);
    horizontalLayout_5->addWidget(line_2);
    verticalLayout_5 = L::NewLayout<QVBoxLayout>("verticalLayout_5");
    horizontalLayout_16 = L::NewLayout<QHBoxLayout>("horizontalLayout_16");
    label_17 = L::NewLabel(tab, "label_17");
    horizontalLayout_16->addWidget(label_17);
    doubleSpinBoxLengthMin = L::NewRangeBox(tab, "doubleSpinBoxLengthMin");
    horizontalLayout_16->addWidget(doubleSpinBoxLengthMin);
    label_18 = L::NewLabel(tab, "label_18");
    horizontalLayout_16->addWidget(label_18);
    doubleSpinBoxLengthMax = L::NewRangeBox(tab, "doubleSpinBoxLengthMax");
    horizontalLayout_16->addWidget(doubleSpinBoxLengthMax);
    horizontalLayout_16->addItem(L::Stretch());
    verticalLayout_5->addLayout(horizontalLayout_16);
    horizontalLayout_6 = L::NewLayout<QHBoxLayout>("horizontalLayout_6");
    checkBoxFixFirstJoint = L::Named(new QCheckBox(tab), "checkBoxFixFirstJoint");
    horizontalLayout_6->addWidget(checkBoxFixFirstJoint);
    horizontalLayout_6->addItem(L::Stretch());
    verticalLayout_5->addLayout(horizontalLayout_6);
    horizontalLayout_7 = L::NewLayout<QHBoxLayout>("horizontalLayout_7");
    verticalLayout_7 = L::NewLayout<QVBoxLayout>("verticalLayout_7");
    label_7 = L::NewLabel(tab, "label_7");
    verticalLayout_7->addWidget(label_7);
    listWidgetJointIndex = L::Named(new QListWidget(tab), "listWidgetJointIndex");
    verticalLayout_7->addWidget(listWidgetJointIndex);
    horizontalLayout_7->addLayout(verticalLayout_7);
    verticalLayout_8 = L::NewLayout<QVBoxLayout>("verticalLayout_8");
    pushButtonAddJointIndex = L::NewButton(tab, "pushButtonAddJointIndex", 73, 21);
    verticalLayout_8->addWidget(pushButtonAddJointIndex);
    pushButtonDeleteJointIndex = L::NewButton(tab, "pushButtonDeleteJointIndex", 73, 21);
    verticalLayout_8->addWidget(pushButtonDeleteJointIndex);
    horizontalLayout_7->addLayout(verticalLayout_8);
    verticalLayout_9 = L::NewLayout<QVBoxLayout>("verticalLayout_9");
    label_8 = L::NewLabel(tab, "label_8");
    verticalLayout_9->addWidget(label_8);
    listWidgetAvatarJoint = L::Named(new QListWidget(tab), "listWidgetAvatarJoint");
    listWidgetAvatarJoint->setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalLayout_9->addWidget(listWidgetAvatarJoint);
    horizontalLayout_7->addLayout(verticalLayout_9);
    verticalLayout_5->addLayout(horizontalLayout_7);
    horizontalLayout_5->addLayout(verticalLayout_5);
    tabWidget->addTab(tab, QString());

    // Tab "Width".
    tab_2 = L::Named(new QWidget(), "tab_2");
    verticalLayout_12 = new QVBoxLayout(tab_2);
    verticalLayout_12->setObjectName(QStringLiteral("verticalLayout_12"));
    horizontalLayout_9 = L::NewLayout<QHBoxLayout>("horizontalLayout_9");
    verticalLayout_2 = L::NewLayout<QVBoxLayout>("verticalLayout_2");
    label_9 = L::NewLabel(tab_2, "label_9");
    verticalLayout_2->addWidget(label_9);
    listWidgetFatness = L::Named(new QListWidget(tab_2), "listWidgetFatness");
    verticalLayout_2->addWidget(listWidgetFatness);
    horizontalLayout_9->addLayout(verticalLayout_2);
    label_15 = L::NewLabel(tab_2, "label_15");
    horizontalLayout_9->addWidget(label_15);
    doubleSpinBoxFatnessMin = L::NewRangeBox(tab_2, "doubleSpinBoxFatnessMin");
    horizontalLayout_9->addWidget(doubleSpinBoxFatnessMin);
    label_16 = L::NewLabel(tab_2, "label_16");
    horizontalLayout_9->addWidget(label_16);
    doubleSpinBoxFatnessMax = L::NewRangeBox(tab_2, "doubleSpinBoxFatnessMax");
    horizontalLayout_9->addWidget(doubleSpinBoxFatnessMax);
    verticalLayout_12->addLayout(horizontalLayout_9);
    tabWidget->addTab(tab_2, QString());
    verticalLayout_10->addWidget(tabWidget);
    tabWidget_2->addTab(tab_3, QString());

    // Tab "Segment List".
    tab_4 = L::Named(new QWidget(), "tab_4");
    gridLayout_7 = new QGridLayout(tab_4);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    label_11 = L::NewLabel(tab_4, "label_11");
    gridLayout_7->addWidget(label_11, 0, 0);
    line = L::NewLine(tab_4, "line", QFrame::VLine);
    gridLayout_7->addWidget(line, 0, 1);
    formLayout = L::NewLayout<QFormLayout>("formLayout");
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setItem(0, QFormLayout::FieldRole, L::VerticalStretch());
    const auto fieldRow = [&](int row, QLabel*& caption, const char* captionName, QLineEdit*& field,
                              const char* fieldName, bool readOnly) {
        caption = L::NewLabel(tab_4, captionName);
        field = L::Named(new QLineEdit(tab_4), fieldName);
        field->setReadOnly(readOnly);
        formLayout->setWidget(row, QFormLayout::LabelRole, caption);
    };
    const auto choiceRow = [&](int row, QLabel*& caption, const char* captionName, QHBoxLayout*& rowLayout,
                               const char* layoutName, QLineEdit*& field, const char* fieldName, QPushButton*& button,
                               const char* buttonName) {
        fieldRow(row, caption, captionName, field, fieldName, false);
        rowLayout = L::NewLayout<QHBoxLayout>(layoutName);
        rowLayout->addWidget(field);
        button = L::NewOpenButton(tab_4, buttonName);
        rowLayout->addWidget(button);
        formLayout->setLayout(row, QFormLayout::FieldRole, rowLayout);
    };
    const auto nameRow = [&](int row, QLabel*& caption, const char* captionName, QLineEdit*& field,
                             const char* fieldName) {
        fieldRow(row, caption, captionName, field, fieldName, true);
        formLayout->setWidget(row, QFormLayout::FieldRole, field);
    };
    nameRow(1, label, "label", lineEditVertexCount, "lineEditVertexCount");
    lineEditVertexCount->setReadOnly(false);
    choiceRow(2, label_2, "label_2", horizontalLayout_12, "horizontalLayout_12", lineEditJointIndex0,
              "lineEditJointIndex0", toolButtonJointIndex0, "toolButtonJointIndex0");
    nameRow(3, label_6, "label_6", lineEditJointName0, "lineEditJointName0");
    choiceRow(4, label_3, "label_3", horizontalLayout_13, "horizontalLayout_13", lineEditJointIndex1,
              "lineEditJointIndex1", toolButtonJointIndex1, "toolButtonJointIndex1");
    nameRow(5, label_10, "label_10", lineEditJointName1, "lineEditJointName1");
    choiceRow(6, label_4, "label_4", horizontalLayout_14, "horizontalLayout_14", lineEditFatnessIndex,
              "lineEditFatnessIndex", toolButtonFatnessIndex, "toolButtonFatnessIndex");
    nameRow(7, label_14, "label_14", lineEditFatnessName, "lineEditFatnessName");
    formLayout->setItem(8, QFormLayout::FieldRole, L::VerticalStretch());
    gridLayout_7->addLayout(formLayout, 0, 2, 3, 1);
    listWidgetBodySegment = L::Named(new QListWidget(tab_4), "listWidgetBodySegment");
    gridLayout_7->addWidget(listWidgetBodySegment, 1, 0, 1, 2);
    horizontalLayout_2 = L::NewLayout<QHBoxLayout>("horizontalLayout_2");
    pushButtonLoadBodySegment = L::NewButton(tab_4, "pushButtonLoadBodySegment", 190, 21);
    horizontalLayout_2->addWidget(pushButtonLoadBodySegment);
    gridLayout_7->addLayout(horizontalLayout_2, 2, 0);
    tabWidget_2->addTab(tab_4, QString());
    verticalLayout_3->addWidget(tabWidget_2);

    label_19 = L::NewLabel(frame_Outter, "label_19");
    verticalLayout_3->addWidget(label_19);
    verticalLayout_4->addWidget(frame_Outter);

    // The button row.
    horizontalLayout_15 = L::NewLayout<QHBoxLayout>("horizontalLayout_15", 1);
    horizontalLayout_15->addItem(L::Stretch());
    const auto textButton = [&](const char* name, const char* icon) {
        QPushButton* button = L::NewButton(dialog, name, 73, 29);
        button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        button->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + QLatin1String(icon)));
        horizontalLayout_15->addWidget(button);
        return button;
    };
    saveButton = textButton("saveButton", "pop_txtbtn1_icon_save_none.png");
    openButton = textButton("openButton", "pop_txtbtn1_icon_open_none.png");
    closeButton = textButton("closeButton", "pop_txtbtn1_icon_cancel_none.png");
    closeButton->setStyleSheet(QString());
    horizontalLayout_15->addItem(L::Stretch());
    verticalLayout_4->addLayout(horizontalLayout_15);

    retranslateUi(dialog);
    tabWidget_2->setCurrentIndex(0);
    tabWidget->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DialogAvatarSizingLoader::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Avatar Size Loader")));
    for (QLabel* icon : {label_26, label_27, label_24, label_25})
        icon->setText(QString());
    for (QPushButton* button :
         {toolButtonSkinControllerList, toolButtonJointIndex0, toolButtonJointIndex1, toolButtonFatnessIndex})
        button->setText(QString());
    const struct
    {
        QLabel* label;
        const char* text;
    } labels[] = {
        {label_22, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Main Skin Controller")},
        {label_23, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Body Space")},
        {label_12, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Row")},
        {label_13, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Column")},
        {label_20, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Length Measurments")},
        {label_21, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Width Measurements")},
        {label_5, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "List")},
        {label_17, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Min")},
        {label_18, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Max")},
        {label_7, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Joint Index List")},
        {label_8, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Avatar Joint List")},
        {label_9, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "List")},
        {label_15, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Min")},
        {label_16, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Max")},
        {label_11, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "List")},
        {label, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Vertex Count")},
        {label_2, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Joint Index 0")},
        {label_6, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Joint Name 0")},
        {label_3, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Joint Index 1")},
        {label_10, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Joint Name 1")},
        {label_4, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Width Index")},
        {label_14, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Width Name")},
        {label_19, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader",
                                     "All measurements shoulde be given in milimeter as the default unit is "
                                     "milimeter.")},
    };
    for (const auto& entry : labels)
        entry.label->setText(L::Translate(entry.text));
    const struct
    {
        QPushButton* button;
        const char* text;
    } buttons[] = {
        {pushButtonCreateBodyMatrix, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Create")},
        {pushButtonLoadBody, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Load Body File (.dae)")},
        {pushButtonSetCurrentBody, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Set Current Body")},
        {pushButtonAddJointIndex, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "<")},
        {pushButtonDeleteJointIndex, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Delete")},
        {pushButtonLoadBodySegment, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Load Body Segment File (.dae)")},
        {saveButton, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "SAVE")},
        {openButton, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "OPEN")},
        {closeButton, QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "CLOSE")},
    };
    for (const auto& entry : buttons)
        entry.button->setText(L::Translate(entry.text));
    checkBoxFixFirstJoint->setText(L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Fix First Joint")));
    tableWidgetLengthMeasurement->horizontalHeaderItem(0)->setText(
        L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Length")));
    tableWidgetLengthMeasurement->horizontalHeaderItem(1)->setText(
        L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Value")));
    tableWidgetFatnessMeasurement->horizontalHeaderItem(0)->setText(
        L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Width")));
    tableWidgetFatnessMeasurement->horizontalHeaderItem(1)->setText(
        L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Value")));
    tabWidget->setTabText(tabWidget->indexOf(tab),
                          L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Length")));
    tabWidget->setTabText(tabWidget->indexOf(tab_2),
                          L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Width")));
    tabWidget_2->setTabText(tabWidget_2->indexOf(tab_3),
                            L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Measurement List")));
    tabWidget_2->setTabText(tabWidget_2->indexOf(tab_4),
                            L::Translate(QT_TRANSLATE_NOOP("DialogAvatarSizingLoader", "Segment List")));
}
