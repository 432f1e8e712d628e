/*
 * Lets the user pick one file path out of several by radio button. The constructor builds nested
 * panels, fills the innermost with one button per path and checks the first. Pressing OK runs
 * OnSelectedFilePath, which copies the checked button's text into selectedFilePath, and then
 * accepts the dialog. The caller reads the result through the getter, where an empty string means
 * that nothing was taken.
 */
#include "ui/dialogs/SelectConveterRefreshFile.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitRefreshFileResources()
{
    // The macro declares an external function, so it has to be used outside any namespace; that is
    // why this helper is a plain static function and not in the unnamed namespace below.
    Q_INIT_RESOURCE(popup);
}

namespace {

// Only creates and styles the panel; the parent owns it, and the caller still has to put it into a
// layout.
QFrame* RefreshFilePanel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Passing the owner to the constructor installs the grid as its layout, so it may be called once
// per widget. Returning the grid lets the caller add the content in the same statement.
QGridLayout* RefreshFileGrid(QWidget* owner, const char* name)
{
    auto* grid = new QGridLayout(owner);
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

// The text comes in translated, as the tr calls are made in the dialog's constructor.
QPushButton* RefreshFileButton(QWidget* parent, const char* name, const QString& text, const char* picture)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

} // namespace

// The pictures are registered first, as the button icons below are loaded from them. The title is
// set before the title bar, which is given windowTitle().
SelectConveterRefreshFile::SelectConveterRefreshFile(QWidget* parent, const QStringList& paths) : VLDialog(parent)
{
    InitRefreshFileResources();
    setObjectName(QStringLiteral("SelectConveterRefreshFile"));
    resize(316, 139);
    setWindowTitle(tr("Update Pattern"));
    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_4"));

    // Two panels around the "File Name" group, whose inner frame holds one button per path.
    QFrame* frame = RefreshFilePanel(this, "frame");
    // The nesting is frame, frame_2, group box, inner frame; each is the parent of the next and
    // holds it in a grid without margins.
    QFrame* frame2 = RefreshFilePanel(frame, "frame_2");
    RefreshFileGrid(frame, "gridLayout_3")->addWidget(frame2, 0, 0);
    auto* group = new QGroupBox(tr("File Name"), frame2);
    group->setObjectName(QStringLiteral("groupBox"));
    RefreshFileGrid(frame2, "gridLayout_2")->addWidget(group, 0, 0);
    auto* inner = new VLSubFrame(group);
    inner->setFrameShape(QFrame::StyledPanel);
    inner->setFrameShadow(QFrame::Raised);
    RefreshFileGrid(group, "gridLayout")->addWidget(inner, 0, 0);
    top->addWidget(frame, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("hboxLayout"));
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton* ok =
        RefreshFileButton(this, "okButton", tr("OK"), ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    QPushButton* cancel = RefreshFileButton(this, "cancelButton", tr("CANCEL"),
                                            ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    row->addWidget(ok);
    row->addWidget(cancel);
    top->addLayout(row, 1, 0);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    top->setMenuBar(new Velira::TitleBar(this, windowTitle(), true, false));

    auto* list = new QVBoxLayout(inner);
    // Makes the buttons exclusive and gives each one its index in paths as id, so that button(0)
    // below is the first path.
    buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    for (int i = 0; i < paths.size(); ++i) {
        auto* button = new QRadioButton(paths[i], inner);
        button->setObjectName(paths[i]);
        list->addWidget(button);
        buttons->addButton(button, i);
    }
    // With an empty list there is no button 0 and nothing gets checked.
    if (QAbstractButton* first = buttons->button(0))
        first->setChecked(true);
    // The path is taken before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &SelectConveterRefreshFile::OnSelectedFilePath);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

SelectConveterRefreshFile::~SelectConveterRefreshFile() = default;

// The button's text is the path itself, so no index has to be mapped back. Without a checked
// button the stored path stays as it was, empty at first.
void SelectConveterRefreshFile::OnSelectedFilePath()
{
    if (QAbstractButton* checked = buttons->checkedButton())
        selectedFilePath = checked->text();
}
