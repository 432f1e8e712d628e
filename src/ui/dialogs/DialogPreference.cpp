// The preferences dialog's construction: its form, title bar, the pages filled from the settings
// stores before any handler is connected, and then the handlers.
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/VersionInfo.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Velira {

DialogPreference::DialogPreference(QWidget* window) : VLDialog(window), mainWindow(window)
{
    // Creates the form's widgets, which every later step uses, so nothing that touches a control
    // may come before it.
    setupUi(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);

    Shortcut->installEventFilter(this);
    QHeaderView* header = Shortcut->header();
    header->setSectionResizeMode(QHeaderView::Interactive);
    const int widths[] = {230, 100, 60, 40};
    for (int column = 0; column < 4; ++column)
        header->resizeSection(column, widths[column]);

    PreferenceStackedWidget->setCurrentIndex(0);

    antiAliasingGroup = new QButtonGroup(this);
    int id = 0;
    // The ids count up in list order, from 0 for Off to 5 for X32. SamplesToButtonId and
    // OnRegistryAntiAliasing work with these ids, so the order of the list must not change.
    for (QRadioButton* button : {OffButton, XTwoButton, XFourButton, XEightButton, XSixTeenButton, XThirtyTwoButton})
        antiAliasingGroup->addButton(button, id++);
    // An id without a button gives null here, and the form's own choice then stays.
    if (QAbstractButton* button =
            antiAliasingGroup->button(DialogGraphicOption::SamplesToButtonId(GraphicOptions::Get().samples)))
        button->setChecked(true);

    // The tree has to be complete before the shortcuts are loaded below, because ShortcutRows
    // collects its rows from it.
    for (QMenu* menu : MenuBarMenus())
        AddMenuToShortcutTree(menu);

    // The stitch-property choice has no use yet: its section stays out of sight.
    for (QWidget* part :
         std::initializer_list<QWidget*>{propertyFrame, label_23, label_24, checkBoxKeepTheLatestStitchProperties})
        part->hide();
    for (QWidget* part : std::initializer_list<QWidget*>{label_23, label_24, checkBoxKeepTheLatestStitchProperties})
        part->setEnabled(false);

    {
        // Filling the key column completes the store with the shortcut of every command it lacks.
        const QList<QTreeWidgetItem*> rows = ShortcutRows();
        // One store object serves all the menus and is closed at the end of the block. The tree's
        // itemChanged signal is not connected yet, so filling the key column is not taken for an
        // edit by the user.
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        for (QMenu* menu : MenuBarMenus())
            LoadShortcuts(menu, store, rows);
    }

    PrepareViewControlPage();
    LoadGraphicOptions();
    LoadOthersPage();
    LoadDefaultFilesPage();
    // Has to follow LoadGraphicOptions: a stored option could otherwise switch on again what the
    // graphics device lacks.
    ApplyGraphicsCapabilities();

    userPreset = AVPreset();
    userPreset.ReadFromSettings();
    okButton->setEnabled(false);
    okButton->hide();
    // Creates openGroup and resetGroup, which are null until then and are needed as senders in the
    // connections below.
    CreateDefaultFileGroups();
    // The seam allowance and puckering folder is set only by the page reset.
    for (QWidget* part : std::initializer_list<QWidget*>{label_37, SAPPath, SAPOpen, SAPReset})
        part->hide();

    // OnValueChanged has four overloads, so the one for tree rows must be named by its parameter
    // types.
    connect(Shortcut, &QTreeWidget::itemChanged, this,
            qOverload<QTreeWidgetItem*, int>(&DialogPreference::OnValueChanged));
    // idClicked comes from clicks and not from setChecked, so preselecting a button from code
    // stores nothing.
    connect(antiAliasingGroup, &QButtonGroup::idClicked, this, &DialogPreference::OnRegistryAntiAliasing);
    // stateChanged, unlike clicked, is also emitted when code changes a box. Once these
    // connections stand, setting one of the four boxes from code runs its handler too.
    connect(ViewShadow, &QCheckBox::stateChanged, this, &DialogPreference::OnRegistryViewShadow);
    connect(UseShader, &QCheckBox::stateChanged, this, &DialogPreference::OnRegistryUseShader);
    connect(UseVBOs, &QCheckBox::stateChanged, this, &DialogPreference::OnRegistryUseVBOs);
    connect(UseNormalBump, &QCheckBox::stateChanged, this, &DialogPreference::OnRegistryUseNormalBump);
    // Qt emits stateChanged before clicked: the option is stored before the boxes follow it.
    connect(UseShader, &QCheckBox::clicked, this, &DialogPreference::OnUseShader);
    connect(Shortcut, &QTreeWidget::itemClicked, this, &DialogPreference::OnButtonStateChanged);
    ConnectViewControlSignals();
    ConnectOthersPage();
    connect(openGroup, &QButtonGroup::idClicked, this, &DialogPreference::OnOpenDefaultFiles);
    connect(resetGroup, &QButtonGroup::idClicked, this, &DialogPreference::OnResetDefaultFiles);
    ConnectDefaultFileEdits();
    connect(resetButton, &QPushButton::clicked, this, &DialogPreference::OnResetCurrentTab);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The row number is used directly as the page index, so the list entries and the stacked pages
    // must keep the same order.
    connect(SelectListWidget, &QListWidget::currentRowChanged, PreferenceStackedWidget,
            &QStackedWidget::setCurrentIndex);

    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    setStyleSheet(QStringLiteral("QListView#SelectListWidget {background: %1; border: none; color: %2;}"
                                 "QTreeView#Shortcut {background: %1; border: none; color: %2;}"
                                 "QHeaderView {background: %1; color: %2;}")
                      .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR));
    const QString subTitle =
        QStringLiteral("QLabel {font: %1; color: %2;}QLabel:disabled {color: %3;}"
                       "QFrame QLabel {background: transparent; color: %2; border: 0px;}")
            .arg(theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_FONT_LIST_READONLY_COLOR);
    label_33->setStyleSheet(subTitle);
    label_34->setStyleSheet(subTitle);
    line->setStyleSheet(QStringLiteral("border: none; background-image: url(%1); background-repeat: repeat-x;")
                            .arg(theme.VL_LINE_BASE_IMG_PATH));

    InstallSpinBoxFilters();
    ProjectFilePath->setContextMenuPolicy(Qt::NoContextMenu);
}

DialogPreference::~DialogPreference()
{
    // The groups are children of the dialog. Deleting a child takes it off its parent's list, so
    // the base destructor does not delete it a second time. The buttons in a group belong to their
    // own parents and outlive it. Deleting a null pointer does nothing, which covers row buttons
    // that do not exist.
    delete antiAliasingGroup;
    antiAliasingGroup = nullptr;
    delete openGroup;
    openGroup = nullptr;
    delete resetGroup;
    resetGroup = nullptr;
    delete rowResetButton;
    rowResetButton = nullptr;
    delete rowDeleteButton;
    rowDeleteButton = nullptr;
}

QMenuBar* DialogPreference::MainMenuBar() const
{
    // The program's frame carries the main window's menu bar in its title bar: it is found from the
    // top-level window, which is the main window itself when nothing frames it.
    return mainWindow == nullptr ? nullptr : mainWindow->window()->findChild<QMenuBar*>(QStringLiteral("myMenuBar"));
}

QList<QMenu*> DialogPreference::MenuBarMenus() const
{
    // Without a menu bar the list stays empty, and the shortcut tree then gets no rows. Only
    // direct children of the bar count: a menu added to the bar but owned by another object is not
    // found. The enabled state is read at each call, so two calls can give different lists.
    QList<QMenu*> menus;
    if (QMenuBar* bar = MainMenuBar())
        for (QObject* child : bar->children())
            if (auto* menu = qobject_cast<QMenu*>(child); menu != nullptr && menu->isEnabled())
                menus.append(menu);
    return menus;
}

} // namespace Velira
