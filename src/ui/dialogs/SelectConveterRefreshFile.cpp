#include "ui/dialogs/SelectConveterRefreshFile.h"

#include "ui/widgets/TitleBar.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

SelectConveterRefreshFile::SelectConveterRefreshFile(QWidget* parent, const QStringList& paths) : VLDialog(parent)
{
    setObjectName(QStringLiteral("SelectConveterRefreshFile"));
    setWindowTitle(tr("Update Pattern"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(new Velira::TitleBar(this, windowTitle(), true, false));
    auto* group = new QGroupBox(tr("File Name"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* list = new QVBoxLayout(group);
    buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    for (int i = 0; i < paths.size(); ++i) {
        auto* button = new QRadioButton(paths[i], group);
        button->setObjectName(paths[i]);
        list->addWidget(button);
        buttons->addButton(button, i);
    }
    if (QAbstractButton* first = buttons->button(0))
        first->setChecked(true);
    outer->addWidget(group);

    auto* row = new QHBoxLayout();
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setMinimumSize(73, 29);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("CANCEL"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setMinimumSize(73, 29);
    row->addWidget(ok);
    row->addWidget(cancel);
    outer->addLayout(row);
    // The path is taken before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &SelectConveterRefreshFile::OnSelectedFilePath);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(std::max(316, sizeHint().width()), std::max(139, sizeHint().height()));
}

SelectConveterRefreshFile::~SelectConveterRefreshFile() = default;

void SelectConveterRefreshFile::OnSelectedFilePath()
{
    if (QAbstractButton* checked = buttons->checkedButton())
        selectedFilePath = checked->text();
}
