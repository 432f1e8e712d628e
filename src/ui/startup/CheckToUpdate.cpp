/*
 * Builds a frameless dialog that shows a message above two buttons and opens an address in the
 * browser when the accepting button is chosen. The constructor lays out title bar, message and
 * buttons from top to bottom and disables the download button if the stored address fails
 * IsWebServiceUrl. A click travels through the button box's accepted signal, which runs
 * UpdateVelira first and closes the dialog afterwards. UpdateVelira tests the address once more,
 * because a public slot can also be called without the button.
 */
#include "ui/startup/CheckToUpdate.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PopupButtonStyle.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

// The dialog has no parent, so whoever creates it also has to delete it. The address is kept as a
// member so that the test below and the later one in UpdateVelira judge the same text.
CheckToUpdate::CheckToUpdate(int /*mode*/, const QString& address, const QString& message)
    : VLDialog(nullptr), downloadAddress(address)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    // The selectors find their widgets by object name, so a widget renamed below without a change
    // here loses its style. %2 occurs twice and gives the inner frame and the scroll area the same
    // border colour.
    setStyleSheet(QStringLiteral("QFrame#messageFrame {background-color: transparent;}QFrame#messageInnerFrame "
                                 "{background-color: %1; border-width: 1px; border-color: %2; border-style: "
                                 "solid;}QScrollArea {background-color: %3; border-width: 1px; border-color: %2; "
                                 "border-style: solid;}QLabel#messageLabel {background-color: transparent; color: "
                                 "%4;}QFrame#buttonFrame {background-color: transparent;}")
                      .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR,
                           theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR));
    setFixedHeight(240);
    // Without a system frame there is no system title bar either, which is why the layout starts
    // with a TitleBar widget.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QStringLiteral("outerLayout"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    titleBar->setObjectName(QStringLiteral("checkToUpdateTitleBar"));
    titleBar->SetTitle(tr("Question") +
                       QStringLiteral(" - Version %1").arg(GetVersionInfo().GetVersionStringWithRevision()));
    outerLayout->addWidget(titleBar);

    auto* messageFrame = new QFrame(this);
    messageFrame->setObjectName(QStringLiteral("messageFrame"));
    messageFrame->setContentsMargins(5, 5, 5, 0);
    auto* frameLayout = new QVBoxLayout(messageFrame);
    frameLayout->setObjectName(QStringLiteral("frameLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* innerFrame = new QFrame(messageFrame);
    innerFrame->setObjectName(QStringLiteral("messageInnerFrame"));
    auto* innerLayout = new QVBoxLayout(innerFrame);
    innerLayout->setObjectName(QStringLiteral("frameInnerLayout"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(20, 20, 20, 20);
    frameLayout->addWidget(innerFrame);
    outerLayout->addWidget(messageFrame);

    // The dialog's height is fixed, so a long message has to scroll. The label wraps at a fixed
    // width and grows only downwards: 260 pixels less the margins of 10 on the left and right
    // leave 240 for a line of text.
    auto* scrollArea = new QScrollArea(innerFrame);
    scrollArea->setObjectName(QStringLiteral("messageScrollArea"));
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messageLabel = new QLabel(scrollArea);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setMargin(0);
    messageLabel->setContentsMargins(10, 10, 10, 10);
    // The service's message is shown as text: it cannot make the dialog load or open anything.
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setText(message);
    messageLabel->setWordWrap(true);
    messageLabel->setFixedWidth(260);
    scrollArea->setWidget(messageLabel);
    innerLayout->addWidget(scrollArea);

    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    buttonFrame->setContentsMargins(10, 10, 10, 10);
    auto* buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setObjectName(QStringLiteral("buttonBoxLayout"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonBox = new QDialogButtonBox(Qt::Horizontal, buttonFrame);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setCenterButtons(true);
    buttonLayout->addWidget(buttonBox);
    outerLayout->addWidget(buttonFrame);

    // The role decides which signal a click raises: YesRole makes the button box emit accepted,
    // NoRole makes it emit rejected. The connections at the end of the constructor depend on these
    // roles and not on the buttons themselves.
    downloadButton = buttonBox->addButton(tr("Download"), QDialogButtonBox::YesRole);
    downloadButton->setIcon(QIcon(PopupPicture("pop_txtbtn1_icon_down_none.png")));
    skipButton = buttonBox->addButton(tr("Skip"), QDialogButtonBox::NoRole);
    skipButton->setIcon(QIcon(PopupPicture("pop_txtbtn1_icon_skip_none.png")));
    // Only a download page of the web service itself may be opened.
    if (!IsWebServiceUrl(QUrl(downloadAddress))) {
        // A disabled button takes no click, so it cannot raise accepted. The message stays
        // readable and Skip still closes the dialog.
        downloadButton->setEnabled(false);
        downloadButton->setToolTip(tr("The web service named no download page."));
    }
    buttonBox->setStyleSheet(PopupButtonStyleSheet(
        QStringLiteral(
            "QPushButton {font: %1; color:%2; width: 92px; height: 29px; dialogbuttonbox-buttons-have-icons: "
            "1;border: none; border-image: none; border-color: none; background-image: none; background-color: "
            "none;background-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_none.png); "
            "background-repeat: none; background-position: top left; }QPushButton:hover { background-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_over.png); background-repeat: none; "
            "background-position: top left; }QPushButton:pressed { background-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_press.png); background-repeat: none; "
            "background-position: top left; }")
            .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_BUTTON_NORMAL_COLOR)));

    // Slots run in the order of their connection. UpdateVelira therefore records the choice and
    // opens the page before accept closes the dialog and its caller goes on.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &CheckToUpdate::UpdateVelira);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Lets pending events such as layout and painting run now. User input is held back, so no
    // click or key press reaches the dialog while its constructor is still at work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    InstallSpinBoxFilters();
}

// If the address fails the test, nothing is opened and downloadChosen stays false, yet the second
// connection to accepted closes the dialog all the same. To learn whether a download was chosen,
// ask IsDownloadChosen and not the dialog's result code.
void CheckToUpdate::UpdateVelira()
{
    const QUrl page(downloadAddress);
    if (!IsWebServiceUrl(page))
        return;
    // Set before the browser is called, so it stands for the user's choice and not for the
    // browser's success.
    downloadChosen = true;
    QDesktopServices::openUrl(page);
}

} // namespace Velira
