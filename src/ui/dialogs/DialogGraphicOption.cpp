/*
 * Shows the graphic options popup and moves its values between the settings store, the controls
 * and the shared Velira::GraphicOptions object. The controls are the middle station both ways:
 * ReadSettings fills them from the store, WriteSettings saves them on OK, and both end in the same
 * ApplySettings, which copies them into the options. The constructor only builds and connects, so
 * nothing stored shows until ReadSettings is called. Anti-aliasing travels as a radio id from 0 to
 * 5 and becomes a sample count only on its way into the options.
 */
#include "ui/dialogs/DialogGraphicOption.h"

#include "engine/core/VersionInfo.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/dialogs/PopupOkCancelRow.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QSettings>
#include <QtGui/QPixmap>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitGraphicOptionResources()
{
    // The macro declares an external function, so it has to be expanded outside any namespace;
    // hence this helper at global scope.
    Q_INIT_RESOURCE(popup);
}

namespace detail_graphic_option {

// Indexed by radio id, so id 3 means 8 samples. The order must match the names and captions in the
// constructor.
constexpr int kSampleCounts[] = {0, 2, 4, 8, 16, 32};
// Saved with the values and compared in ReadSettings. Raised to 2 without a new branch there, a
// store saved under 1 would match neither case and read as all off.
constexpr int kLayoutVersion = 1;

QSettings Store()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
}

} // namespace detail_graphic_option

DialogGraphicOption::DialogGraphicOption() : VLDialog(nullptr)
{
    setObjectName(QStringLiteral("DialogGraphicOption"));
    setWindowTitle(tr("Graphic Options"));
    resize(335, 277);
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog {background-color: %1;} QCheckBox, QRadioButton, QLabel {color: %2;}")
                      .arg(Velira::g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR,
                           Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(4, 4, 4, 10);
    // A layout's menu bar sits above its contents and outside its margins, which suits a title bar
    // for a frameless window. The title is read here, so it has to be set before.
    outer->setMenuBar(new Velira::TitleBar(this, windowTitle(), true, true));
    // Has to precede the heading's QPixmap, which loads from these resources as it is constructed.
    InitGraphicOptionResources();
    auto* frame = new VLOutterFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(20, 20, 20, 20);
    viewShadow = new QCheckBox(tr("Show Shadow"), frame);
    viewShadow->setObjectName(QStringLiteral("ViewShadow"));
    useShader = new QCheckBox(tr("Use Shader"), frame);
    useShader->setObjectName(QStringLiteral("UseShader"));
    useVBOs = new QCheckBox(tr("Use VBOs"), frame);
    useVBOs->setObjectName(QStringLiteral("UseVBOs"));
    rows->addWidget(viewShadow);
    rows->addWidget(useShader);
    rows->addWidget(useVBOs);
    // The anti-aliasing choice has a section heading of its own, as the popups' sections do.
    auto* heading = new QHBoxLayout();
    auto* headingPicture = new QLabel(frame);
    headingPicture->setObjectName(QStringLiteral("label"));
    headingPicture->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    auto* samplesLabel = new QLabel(tr("Antialising"), frame);
    samplesLabel->setObjectName(QStringLiteral("label_2"));
    heading->addWidget(headingPicture);
    heading->addWidget(samplesLabel);
    heading->addStretch();
    rows->addLayout(heading);
    auto* radioFrame = new VLSubFrame(frame);
    radioFrame->setFrameShape(QFrame::StyledPanel);
    radioFrame->setFrameShadow(QFrame::Raised);
    auto* radios = new QHBoxLayout(radioFrame);
    samples = new QButtonGroup(this);
    const char* const names[] = {"OffButton",    "XTwoButton",     "XFourButton",
                                 "XEightButton", "XSixTeenButton", "XThirtyTwoButton"};
    const QStringList captions = {tr("Off"), tr("X2"), tr("X4"), tr("X8"), tr("X16"), tr("X32")};
    for (int id = 0; id < 6; ++id) {
        auto* radio = new QRadioButton(captions[id], radioFrame);
        radio->setObjectName(QLatin1String(names[id]));
        // The explicit id is what checkedId() returns and what the store keeps, so it must stay an
        // index into kSampleCounts.
        samples->addButton(radio, id);
        radios->addWidget(radio);
    }
    rows->addWidget(radioFrame);
    outer->addWidget(frame);
    turnOffOption = new QCheckBox(tr("Don't show again"), this);
    turnOffOption->setObjectName(QStringLiteral("TurnOffOption"));
    outer->addWidget(turnOffOption);
    // Fills okButton and cancelButton, so it must come before the connect to okButton.
    outer->addLayout(Velira::MakePopupOkCancelRow(this, okButton, cancelButton));

    // clicked comes from the user only, not from setChecked; ReadSettings therefore calls
    // OnUseShader itself.
    connect(useShader, &QCheckBox::clicked, this, &DialogGraphicOption::OnUseShader);
    // The OK row accepts; the settings are written after it.
    connect(okButton, &QPushButton::clicked, this, &DialogGraphicOption::WriteSettings);
    InstallSpinBoxFilters();
}

DialogGraphicOption::~DialogGraphicOption() = default;

// The search starts at 1, so 8 gives id 3, while 0 and a count that is not in the table, such as
// 3, give 0 (Off).
int DialogGraphicOption::SamplesToButtonId(int count)
{
    for (int id = 1; id < 6; ++id) {
        if (detail_graphic_option::kSampleCounts[id] == count)
            return id;
    }
    return 0;
}

int DialogGraphicOption::GetSamples()
{
    // A negative count in the options reads as 0.
    return std::max(Velira::GraphicOptions::Get().samples, 0);
}

int DialogGraphicOption::ButtonIdToSamples(int id)
{
    // Id 4 gives 16. The range check also covers the -1 that checkedId() returns when no radio is
    // checked.
    return id >= 1 && id <= 5 ? detail_graphic_option::kSampleCounts[id] : 0;
}

void DialogGraphicOption::ReadSettings()
{
    const QSettings store = detail_graphic_option::Store();
    // A store that was never written has no version and reads as 0, which leads to the first-run
    // defaults below.
    const int version = store.value(QStringLiteral("registryVersion"), 0).toInt();
    bool shadow = false, shader = false, vbos = false, turnedOff = false;
    int id = 0;
    if (version == detail_graphic_option::kLayoutVersion) {
        shadow = store.value(QStringLiteral("viewShadow"), false).toBool();
        shader = store.value(QStringLiteral("useShader"), false).toBool();
        vbos = store.value(QStringLiteral("UseVBOs"), false).toBool();
        turnedOff = store.value(QStringLiteral("turnOffOption"), false).toBool();
        id = store.value(QStringLiteral("samples"), 0).toInt();
    } else if (version <= 0) {
        // First-run defaults: everything on and radio id 2, which is 4 samples.
        shadow = store.value(QStringLiteral("viewShadow"), true).toBool();
        shader = store.value(QStringLiteral("useShader"), true).toBool();
        vbos = store.value(QStringLiteral("UseVBOs"), true).toBool();
        turnedOff = store.value(QStringLiteral("turnOffOption"), false).toBool();
        id = store.value(QStringLiteral("samples"), 2).toInt();
    }
    // A stored id such as 7 has no button, and button(id) would return null below.
    if (id < 0 || id > 5)
        id = 0;
    viewShadow->setChecked(shadow);
    useShader->setChecked(shader);
    useVBOs->setChecked(vbos);
    turnOffOption->setChecked(turnedOff);
    samples->button(id)->setChecked(true);
    // Must follow the setChecked calls, since it reads the shader box to enable or grey the shadow
    // box.
    OnUseShader();
    ApplySettings();
    // This option has no control: it is read whatever the layout version, WriteSettings leaves its
    // key alone, and only the exact text "true" turns it on.
    Velira::GraphicOptions::Get().useNormalBump =
        store.contains(QStringLiteral("useNormalBump")) &&
        store.value(QStringLiteral("useNormalBump")).toString() == QLatin1String("true");
}

bool DialogGraphicOption::IsTurnedOff() const
{
    return turnOffOption->isChecked();
}

void DialogGraphicOption::WriteSettings()
{
    QSettings store = detail_graphic_option::Store();
    // With the version written, the next ReadSettings takes the stored values instead of the
    // first-run defaults. The keys below must match the ones read there.
    store.setValue(QStringLiteral("registryVersion"), detail_graphic_option::kLayoutVersion);
    store.setValue(QStringLiteral("viewShadow"), viewShadow->isChecked());
    store.setValue(QStringLiteral("useShader"), useShader->isChecked());
    store.setValue(QStringLiteral("UseVBOs"), useVBOs->isChecked());
    store.setValue(QStringLiteral("samples"), samples->checkedId());
    store.setValue(QStringLiteral("turnOffOption"), turnOffOption->isChecked());
    ApplySettings();
}

void DialogGraphicOption::OnUseShader()
{
    // Only greys the shadow box; its tick stays and is saved and applied as it stands.
    viewShadow->setEnabled(useShader->isChecked());
}

void DialogGraphicOption::ApplySettings()
{
    Velira::GraphicOptions& options = Velira::GraphicOptions::Get();
    options.viewShadow = viewShadow->isChecked();
    options.useShader = useShader->isChecked();
    options.useVBOs = useVBOs->isChecked();
    options.turnOffOption = turnOffOption->isChecked();
    options.samples = ButtonIdToSamples(samples->checkedId());
}
