/*
 * Builds the program's message boxes, runs them modally and turns the clicked button into a result
 * number. Run makes one box per request; SetupDialog builds it, and the box type selects title,
 * buttons and extra fields. The button's text, not its role, decides the result, which OnClicked
 * stores before the dialog closes. A plain box closes with the click, while a report box first
 * hands its text to the shared sender and closes when the sender signals that it has finished. The
 * two types with a "Do not show again" box keep the tick in the settings, and Run consults it
 * before showing anything.
 */
#include "ui/startup/DialogMessageBox.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/SendDefaultDataToServer.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PopupButtonStyle.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace detail_message_box {

constexpr const char* kOk = "pop_txtbtn1_icon_ok_none.png";
constexpr const char* kCancel = "pop_txtbtn1_icon_cancel_none.png";
constexpr const char* kNew = "pop_txtbtn1_icon_new_none.png";
constexpr const char* kAdd = "pop_txtbtn1_icon_add_none.png";
constexpr const char* kReset = "pop_txtbtn1_icon_reset_none.png";

// A standard button of the box, or a text button in the accept role.
constexpr bool kStandard = true;
constexpr bool kText = false;

QString Versioned(const QString& title)
{
    return title + QStringLiteral(" - Version ") + GetVersionInfo().GetVersionStringWithRevision();
}

} // namespace detail_message_box

// The members are set before SetupDialog runs, because it reads the type, the key and the
// attachment path while it builds the box.
DialogMessageBox::DialogMessageBox(const QString& text, int boxType, const QString& boxKey, const QString& code,
                                   const QString& attachment, Qt::TextFormat format)
    : QDialog(nullptr), type(boxType), key(boxKey), errorCode(code), attachmentPath(attachment)
{
    SetupDialog(text, format);
}

DialogMessageBox::~DialogMessageBox() = default;

// Compares the exact text, including case, so the labels in AddButtons and this table must agree;
// a translated or reworded label would no longer be found. -1 means the text stands for no result,
// as with "REPORT" and "Report and Quit".
int DialogMessageBox::ResultOfButtonText(const QString& text)
{
    static const struct
    {
        const char* text;
        int result;
    } kResults[] = {{"OK", MessageBoxResult::Ok},
                    {"YES", MessageBoxResult::Yes},
                    {"NO", MessageBoxResult::No},
                    {"CANCEL", MessageBoxResult::Cancel},
                    {"OVERWRITE", MessageBoxResult::Overwrite},
                    {"SAVE AS", MessageBoxResult::SaveAs},
                    {"NEW", MessageBoxResult::New},
                    {"ADD", MessageBoxResult::Add},
                    {"RESET", MessageBoxResult::Reset}};
    for (const auto& entry : kResults) {
        if (text == QLatin1String(entry.text))
            return entry.result;
    }
    return -1;
}

void DialogMessageBox::SetupDialog(const QString& text, Qt::TextFormat format)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogMessageBox"));
    setSizeGripEnabled(true);
    // Only a starting size: the inner frame below asks for at least 400 by 120, and the layout
    // enlarges the box to fit it.
    resize(300, 80);

    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QStringLiteral("OuterLayout"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    outerLayout->addWidget(titleBar);

    messageFrame = new QFrame(this);
    messageFrame->setObjectName(QStringLiteral("MessageFrame"));
    messageFrame->setContentsMargins(5, 5, 5, 0);
    messageFrameLayout = new QVBoxLayout(messageFrame);
    messageFrameLayout->setObjectName(QStringLiteral("MessageFrameLayout"));
    messageFrameLayout->setSpacing(10);
    messageFrameLayout->setContentsMargins(0, 0, 0, 0);
    messageInnerFrame = new QFrame(messageFrame);
    messageInnerFrame->setObjectName(QStringLiteral("MessageInnerFrame"));
    messageInnerFrame->setMinimumSize(400, 120);
    auto* innerLayout = new QVBoxLayout(messageInnerFrame);
    innerLayout->setObjectName(QStringLiteral("MessageInnerFrameLayout"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(20, 20, 20, 20);
    messageFrameLayout->addWidget(messageInnerFrame);

    // A text edit in spite of its name, so a long message can scroll and be selected.
    // HandOverReport later reads the message back from here.
    messageLabel = new QTextEdit(messageInnerFrame);
    messageLabel->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel->setReadOnly(true);
    messageLabel->setContentsMargins(20, 0, 20, 0);
    // A message that merely looks like rich text (a file's name holding "<h1>") shows its characters.
    if (format == Qt::RichText)
        messageLabel->setHtml(text);
    else
        messageLabel->setPlainText(text);
    innerLayout->addWidget(messageLabel);
    outerLayout->addWidget(messageFrame);

    if (type == MessageBoxType::InformationOnce) {
        doNotShowAgain = new QCheckBox(tr("Do not show again"), messageInnerFrame);
        innerLayout->addWidget(doNotShowAgain, 0, Qt::AlignRight);
    }

    buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("ButtonBoxFrame"));
    auto* buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setObjectName(QStringLiteral("ButtonBoxLayout"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(4, 10, 4, 10);
    buttonBox = new QDialogButtonBox(Qt::Horizontal, buttonFrame);
    buttonBox->setObjectName(QStringLiteral("ButtonBox"));
    buttonBox->setCenterButtons(true);
    buttonLayout->addWidget(buttonBox);
    outerLayout->addWidget(buttonFrame);

    // The rules go by object name and also reach widgets added later. That is how the description
    // widgets made by SetupReportFrame get their look, and why only the report types make use of
    // those rules.
    setStyleSheet(
        QStringLiteral(
            "QFrame#MessageFrame {background-color: transparent;}QFrame#MessageInnerFrame, QFrame#DescriptionFrame "
            "{background-color: %1; border: 1px solid %2;}QTextEdit#MessageLabel, QTextEdit#DescriptionLabel "
            "{background-color: %5; font: %3; color: %4;}QTextEdit#DescriptionLabel {font: italic; "
            "selection-background-color: %6; selection-color: %5;}QLabel#DescriptionTitleLabel {background-color: "
            "transparent; font: "
            "%3; color: %4;}QFrame#ButtonBoxFrame {background: transparent;}")
            .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_FONT_MENU_NORMAL_SIZE,
                 theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_BG_POPUP_3DEPTH_COLOR,
                 theme.VL_HIGHLIGHT_GROUP_2DEPTH_COLOR));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    buttonBox->clear();
    AddButtons();
    // Has to come before the signals are connected: SetupReportFrame sets isReportBox, which
    // decides below whether accepted closes the box.
    if (type == MessageBoxType::ReportAndQuit)
        SetupReportFrame(true, true);
    else if (type == MessageBoxType::ProblemReport)
        SetupReportFrame(false, !attachmentPath.isEmpty());
    if (type == MessageBoxType::YesNoOnce) {
        doNotShowAgain = new QCheckBox(tr("Do not show again"), messageInnerFrame);
        innerLayout->addWidget(doNotShowAgain, 0, Qt::AlignRight);
    }
    // The stored tick is loaded before the signal is connected, so restoring it does not write it
    // straight back to the settings.
    if (doNotShowAgain != nullptr) {
        LoadDoNotShowAgain();
        connect(doNotShowAgain, &QCheckBox::stateChanged, this, &DialogMessageBox::OnCheckDoNotShowAgain);
    }
    // The answer for a box that is closed without a button. A click on a button with a known text
    // replaces it.
    result = InitialMessageBoxResult(type);

    buttonBox->setStyleSheet(PopupButtonStyleSheet(
        QStringLiteral(
            "QPushButton { width: 90px; height: 25px; font: %1; color: %2; "
            "dialogbuttonbox-buttons-have-icons: 1; border-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_none.png) 3; border-width: 3px; "
            "}QPushButton:hover { border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_over.png) "
            "3;}QPushButton:pressed { border-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_press.png) 3;}")
            .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_BUTTON_NORMAL_COLOR)));

    // The button box emits clicked before accepted or rejected, so OnClicked has stored the result
    // by the time the dialog closes.
    connect(buttonBox, &QDialogButtonBox::clicked, this, &DialogMessageBox::OnClicked);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A report box closes when its report's reply has come, or at once when nothing is sent.
    if (!isReportBox)
        connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The box watches itself only in unattended mode; eventFilter then answers it, since nobody is
    // there to click.
    if (UnattendedMode)
        installEventFilter(this);
}

// standardOrRole is a StandardButton when standard is true and a ButtonRole otherwise. Both arrive
// as a plain int, so a wrong pairing is not caught by the compiler. The button box owns the new
// button.
QPushButton* DialogMessageBox::AddButton(const QString& text, int standardOrRole, bool standard, const char* icon)
{
    QPushButton* button = standard
                              ? buttonBox->addButton(static_cast<QDialogButtonBox::StandardButton>(standardOrRole))
                              : buttonBox->addButton(text, static_cast<QDialogButtonBox::ButtonRole>(standardOrRole));
    // Replaces the text Qt gives a standard button, since OnClicked looks up the result by the
    // text. A standard Ok button labelled "RESET" therefore answers Reset.
    button->setText(text);
    if (icon != nullptr)
        button->setIcon(QIcon(PopupPicture(icon)));
    return button;
}

// Sets the title and the buttons for the type. A new label needs an entry in ResultOfButtonText,
// or a click on it leaves the result unchanged. An unknown type gets an empty title and no
// buttons.
void DialogMessageBox::AddButtons()
{
    using namespace detail_message_box;
    const QString product = GetVersionInfo().GetProductFullName();
    QString title;
    const QString ok = QStringLiteral("OK");
    const QString yes = QStringLiteral("YES");
    const QString no = QStringLiteral("NO");
    const QString cancel = QStringLiteral("CANCEL");
    switch (type) {
    case MessageBoxType::Information:
    case MessageBoxType::InformationOnce:
        title = tr("Information");
        AddButton(ok, QDialogButtonBox::Ok, kStandard, kOk);
        break;
    case MessageBoxType::WarningReport: {
        title = Versioned(tr("Warning"));
        auto* report = new QPushButton(QStringLiteral("REPORT"));
        // The action role raises neither accepted nor rejected, so the box stays open while the
        // support page is shown. The button box takes ownership of the button.
        buttonBox->addButton(report, QDialogButtonBox::ActionRole);
        report->setEnabled(!GetWebSiteUrl().isEmpty());
        connect(report, &QPushButton::pressed, this, &DialogMessageBox::OnReport);
        AddButton(ok, QDialogButtonBox::Ok, kStandard, kOk);
        break;
    }
    case MessageBoxType::YesNo:
    case MessageBoxType::YesNoOnce:
        title = Versioned(product);
        AddButton(yes, QDialogButtonBox::Yes, kStandard, kOk);
        AddButton(no, QDialogButtonBox::No, kStandard, kCancel);
        break;
    case MessageBoxType::YesNoCancel:
        title = Versioned(product);
        AddButton(yes, QDialogButtonBox::Yes, kStandard, kOk);
        AddButton(no, QDialogButtonBox::No, kStandard, kCancel);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    case MessageBoxType::OverwriteSaveAsNoCancel:
        title = Versioned(product);
        // Both buttons have the accept role; only their texts tell OVERWRITE from SAVE AS.
        AddButton(QStringLiteral("OVERWRITE"), QDialogButtonBox::AcceptRole, kText, kOk);
        AddButton(QStringLiteral("SAVE AS"), QDialogButtonBox::AcceptRole, kText, kOk);
        AddButton(no, QDialogButtonBox::No, kStandard, kCancel);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    case MessageBoxType::SaveAsNoCancel:
        title = Versioned(product);
        AddButton(QStringLiteral("SAVE AS"), QDialogButtonBox::AcceptRole, kText, kOk);
        AddButton(no, QDialogButtonBox::No, kStandard, kCancel);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    case MessageBoxType::ProblemReport:
        // Gives "Information - <product> - Version <version>".
        title = tr("Information") + QStringLiteral(" - ") + Versioned(product);
        AddButton(ok, QDialogButtonBox::Ok, kStandard, kOk);
        // With the accept role CANCEL raises accepted, which is left unconnected in a report box.
        // OnClicked alone closes the box, here and for ReportAndQuit.
        AddButton(cancel, QDialogButtonBox::AcceptRole, kText, kCancel);
        break;
    case MessageBoxType::ReportAndQuit:
        title = Versioned(tr("Error"));
        // OnClicked compares with this very text to recognise the button, so change both together.
        // The label gets a fixed width of its own because it is longer than the others.
        AddButton(QStringLiteral("Report and Quit"), QDialogButtonBox::Ok, kStandard, kOk)->setFixedWidth(120);
        AddButton(cancel, QDialogButtonBox::AcceptRole, kText, kCancel);
        break;
    case MessageBoxType::OpenPalette:
    case MessageBoxType::CopyToCustomPalette:
        title = type == MessageBoxType::OpenPalette ? tr("Open Palette") : tr("Copy to Custom Palette");
        AddButton(QStringLiteral("NEW"), QDialogButtonBox::Yes, kStandard, kNew);
        // As a standard No button, ADD raises rejected and the dialog ends as rejected. The caller
        // still gets Add, because Run returns the stored result and ignores the return value of
        // exec.
        AddButton(QStringLiteral("ADD"), QDialogButtonBox::No, kStandard, kAdd);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    case MessageBoxType::ResetCustomPalette:
        title = tr("Reset Custom Palette");
        AddButton(QStringLiteral("RESET"), QDialogButtonBox::Ok, kStandard, kReset);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    case MessageBoxType::WarningYesCancel:
        title = tr("Warning");
        // The label decides here too: a click answers Ok, although the button is a standard Yes
        // button.
        AddButton(ok, QDialogButtonBox::Yes, kStandard, kOk);
        AddButton(cancel, QDialogButtonBox::Cancel, kStandard, kCancel);
        break;
    default:
        break;
    }
    titleBar->SetTitle(title);
}

// Without a key there is nothing to look up and the box stays unticked. The same goes for a key
// that was never stored, which reads as 0.
void DialogMessageBox::LoadDoNotShowAgain()
{
    if (key.isEmpty())
        return;
    const QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore));
    doNotShowAgain->setChecked(store.value(key, 0).toInt() == kMessageBoxDoNotShowAgain);
}

// Saves each change at once and not when the box closes, so the tick holds whichever way the box
// is left. Organisation and store name must match those in LoadDoNotShowAgain, or the value is not
// found again.
void DialogMessageBox::OnCheckDoNotShowAgain(int state)
{
    if (key.isEmpty())
        return;
    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore));
    store.setValue(key, state == Qt::Checked ? kMessageBoxDoNotShowAgain : 0);
}

// Creates the description field even if it is not to be shown, because HandOverReport reads it for
// both report types. When hidden, the frame is also kept out of the layout and takes no space.
void DialogMessageBox::SetupReportFrame(bool showDescription, bool /*hasAttachment*/)
{
    descriptionCleared = false;
    descriptionFrame = new QFrame(messageFrame);
    descriptionFrame->setObjectName(QStringLiteral("DescriptionFrame"));
    auto* layout = new QVBoxLayout(descriptionFrame);
    layout->setObjectName(QStringLiteral("DescriptionFrameLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);
    descriptionLabel = new QTextEdit(descriptionFrame);
    descriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    descriptionLabel->setMinimumSize(400, 120);
    descriptionLabel->setPlainText(tr("Please describe what you were working on when the problem occurred."));
    descriptionLabel->selectAll();
    // Lets eventFilter see the first focus, which clears the prompt.
    descriptionLabel->installEventFilter(this);
    descriptionTitleLabel = new QLabel(tr("Description") + QStringLiteral(" : "), descriptionFrame);
    descriptionTitleLabel->setObjectName(QStringLiteral("DescriptionTitleLabel"));
    isReportBox = true;
    layout->addWidget(descriptionTitleLabel);
    layout->addWidget(descriptionLabel);
    if (showDescription)
        messageFrameLayout->addWidget(descriptionFrame);
    else
        descriptionFrame->setVisible(false);
}

// Returns true if the sender took the report, in which case its finished signal closes the box. On
// false no signal will close it, and the caller has to.
bool DialogMessageBox::HandOverReport(bool isOk)
{
    SendDefaultDataToServer& sender = GetSendDefaultDataToServer();
    const QString typed = descriptionLabel->toPlainText();
    sender.description = typed.isEmpty() ? QStringLiteral("Crash Issue Report by App!!") : typed;
    // The caller's log may be a note that the bug report could not be written rather than a file:
    // the report then goes without a file instead of not at all.
    const QString attachment = QFileInfo(attachmentPath).isFile() ? attachmentPath : QString();
    // Connected before sending, so a reply that comes while SendReport is still running is not
    // missed. The sender is shared, so the connection ends after one signal and a later report
    // does not reach this box.
    const QMetaObject::Connection finished =
        connect(&sender, &SendDefaultDataToServer::SendDataFinished, this, &QDialog::accept, Qt::SingleShotConnection);
    if (!sender.SendReport(messageLabel->toPlainText(), false, isOk, errorCode, attachment)) {
        // The single-shot connection is still waiting here; left in place, the end of some other
        // report would close this box.
        disconnect(finished);
        return false;
    }
    return true;
}

// For a plain box this only stores the result; the accepted and rejected connections do the
// closing. A report box has to be closed from here or by the sender's signal.
void DialogMessageBox::OnClicked(QAbstractButton* button)
{
    const int chosen = ResultOfButtonText(button->text());
    if (!isReportBox) {
        if (chosen >= 0)
            result = chosen;
        return;
    }
    // A report goes out only when the user chose to send one; CANCEL closes the box at once.
    if (chosen >= 0)
        result = chosen;
    if (chosen == MessageBoxResult::Cancel) {
        accept();
        return;
    }
    // True for ReportAndQuit's button and false for ProblemReport's OK. "Report and Quit" is not
    // in the result table, so the initial result stays in force for it.
    const bool isOk = button->text() == QLatin1String("Report and Quit");
    if (!HandOverReport(isOk)) {
        accept();
        return;
    }
    // Waits, nearly invisible and still modal, for the reply; no button sends a second report.
    buttonBox->setEnabled(false);
    // Hiding the dialog would end exec and return to the caller too early, so it is only made
    // transparent: 0.004 of 255 is about one step of opacity.
    setWindowOpacity(0.004);
}

void DialogMessageBox::OnReport()
{
    // The support page the installation names, as a web address even when written without scheme.
    const QUrl page = QUrl::fromUserInput(GetWebSiteUrl());
    if (page.isValid() && !page.isEmpty())
        QDesktopServices::openUrl(page);
}

void DialogMessageBox::closeEvent(QCloseEvent* event)
{
    // Closing the window counts as a reject and leaves the result as it stands, which is the
    // initial one if no button was clicked.
    QDialog::closeEvent(event);
}

// Serves two watched objects: the description field of a report box and, in unattended mode, the
// box itself.
bool DialogMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == descriptionLabel && event->type() == QEvent::FocusIn && !descriptionCleared) {
        // The user types over an empty field in the normal font.
        descriptionLabel->setFocus();
        descriptionLabel->clear();
        // Makes the clearing happen once. Without it, leaving the field and coming back would
        // erase what the user has typed.
        descriptionCleared = true;
        descriptionLabel->setStyleSheet(QStringLiteral("QTextEdit#DescriptionLabel {font: normal;}"));
        // The event is passed on, so the field still handles its own focus change.
        return false;
    }
    if (watched == this && event->type() == QEvent::WindowActivate) {
        // One second after activation the box answers Ok whatever its type, replacing the initial
        // result. With the box as its context, the timer cannot fire once the box is destroyed.
        QTimer::singleShot(1000, this, [this] {
            result = MessageBoxResult::Ok;
            accept();
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int DialogMessageBoxService::Run(const MessageBoxRequest& request)
{
    // The box is built completely even if it is not shown afterwards, because its check box is
    // what loads the stored tick.
    DialogMessageBox box(request.text, request.boxType, request.key, request.code, request.log, request.format);
    // A box the user asked never to see again answers as if closed without a button.
    if (box.doNotShowAgain != nullptr && box.doNotShowAgain->isChecked())
        return box.result;
    box.exec();
    return box.result;
}

} // namespace Velira
