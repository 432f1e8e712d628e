/*
 * Builds the memo box and hands back what was typed. The constructor lets setupUi create the
 * controls, which ends by calling retranslateUi for the captions, and only then adds the title bar
 * and the button connections that rely on them. OK and CANCEL end the dialog through accept and
 * reject, and Text reads the edit field directly, so no second copy of the memo is kept.
 */
#include "ui/dialogs/InsertMemoDlg.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitInsertMemoResources()
{
    // The macro declares a global function, so it has to be expanded outside any namespace; this
    // is why the helper stands apart from the anonymous namespace below.
    Q_INIT_RESOURCE(popup);
}

namespace {

QPushButton* MemoButton(QDialog* dialog, const char* name, const char* picture)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

template <typename Frame>
Frame* MemoFrame(QWidget* parent)
{
    auto* frame = new Frame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

void Ui_InsertMemoDlgClass::setupUi(QDialog* dialog)
{
    // Registered before the buttons are made, since their icons are addressed by resource path.
    InitInsertMemoResources();
    dialog->setObjectName(QStringLiteral("InsertMemoDlgClass"));
    dialog->resize(342, 270);
    dialog->setSizeGripEnabled(true);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(10);
    gridLayout->setContentsMargins(4, 4, 4, 10);

    outerFrame = MemoFrame<VLOutterFrame>(dialog);
    gridLayout_2 = new QGridLayout(outerFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    innerFrame = MemoFrame<VLSubFrame>(outerFrame);
    gridLayout_3 = new QGridLayout(innerFrame);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);
    plainTextEdit = new QPlainTextEdit(innerFrame);
    plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    gridLayout_3->addWidget(plainTextEdit, 0, 0);
    gridLayout_2->addWidget(innerFrame, 0, 0);
    gridLayout->addWidget(outerFrame, 0, 0);

    // The 176 is only a preferred height: with an Expanding policy the spacer can shrink to
    // nothing or take up spare height, keeping the buttons at the bottom.
    gridLayout->addItem(new QSpacerItem(20, 176, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = MemoButton(dialog, "okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton =
        MemoButton(dialog, "cancelButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    horizontalLayout->addWidget(okButton);
    horizontalLayout->addWidget(cancelButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 2, 0);

    retranslateUi(dialog);
}

void Ui_InsertMemoDlgClass::retranslateUi(QDialog* dialog)
{
    // The lambda passes a variable to translate, which the string extractor cannot read, so each
    // literal is marked with QT_TRANSLATE_NOOP in the same context.
    const auto tr = [](const char* text) { return QCoreApplication::translate("InsertMemoDlgClass", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("InsertMemoDlgClass", "Memo Insertion")));
    okButton->setText(tr(QT_TRANSLATE_NOOP("InsertMemoDlgClass", "OK")));
    cancelButton->setText(tr(QT_TRANSLATE_NOOP("InsertMemoDlgClass", "CANCEL")));
}

InsertMemoDlg::InsertMemoDlg(QWidget* parent) : VLDialog(parent)
{
    // Must come first: layout(), windowTitle() and both button pointers used below are set here.
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The title bar's close button closes the box as CANCEL does.
    layout()->setMenuBar(new Velira::TitleBar(this, windowTitle(), true, false));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    InstallSpinBoxFilters();
}

InsertMemoDlg::~InsertMemoDlg() = default;

QString InsertMemoDlg::Text() const
{
    // Returned untrimmed, with line breaks as newline characters; empty if nothing was typed. The
    // field lives as long as the dialog object, so this also works after exec() has returned.
    return plainTextEdit->toPlainText();
}
