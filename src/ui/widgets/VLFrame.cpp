/*
 * Builds the dialogs' styled panels and the sections that fold at a press on an arrow. Each
 * constructor sets a fixed object name and writes it into its style sheet's selector, which keeps
 * the border and background off frames of other names inside. A section gets its arrow only in
 * SetTitle, which needs a box layout to be in place already. SetTitle makes the section the event
 * filter of the arrow label, so presses reach eventFilter, which flips the open flag and shows or
 * hides the direct child frames.
 */
#include "ui/widgets/VLFrame.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"

#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

using Velira::g_colorAndStyleSheet;

namespace {

// A picture from the resources; where they lack it, the icon theme's stand-in.
QPixmap SectionPicture(const char* path, Velira::VLIcons::Icon standIn)
{
    QPixmap picture(QString::fromLatin1(path));
    if (picture.isNull())
        picture = Velira::VLIcons::Get(standIn).pixmap(12, 12);
    return picture;
}

QLabel* SectionArrowLabel(QWidget* owner, const QPixmap& picture)
{
    auto* label = new QLabel(owner);
    // IsSectionArrowPress recognises the arrow by this name, so the two strings must stay equal.
    label->QObject::setObjectName(QStringLiteral("subLabel"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(15, 10);
    label->setMaximumSize(20, 12);
    label->setPixmap(picture);
    return label;
}

QHBoxLayout* SectionTitleLayout()
{
    auto* layout = new QHBoxLayout();
    layout->setObjectName(QStringLiteral("titleLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

bool IsSectionArrowPress(QObject* watched, QEvent* event)
{
    // The filter sees every event of the arrow, so the cheap type test comes first and the name is
    // compared only for presses. Any mouse button counts.
    return event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("subLabel");
}

} // namespace

namespace Velira::VLFrames {

QPixmap OpenArrow()
{
    // The path has no file extension; QPixmap then tries those of the image formats it can read.
    return SectionPicture(":/VeliraRuzivodi/Resources/Popup/pop_btn_section_open_none", VLIcons::RowClosed);
}

QPixmap CloseArrow()
{
    return SectionPicture(":/VeliraRuzivodi/Resources/Popup/pop_btn_section_close_none", VLIcons::RowOpen);
}

} // namespace Velira::VLFrames

VLOutterFrame::VLOutterFrame(QWidget* parent) : QFrame(parent)
{
    // The class hides setObjectName with a version that does nothing, so the base one must be
    // called by its qualified name. It has to come before the style sheet, which reads the name
    // back through objectName().
    QObject::setObjectName(QStringLiteral("frame_Outter"));
    setStyleSheet(QStringLiteral("QFrame#%1 {background: %2; border: 1px solid %3;}")
                      .arg(objectName(), g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR,
                           g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
}

VLSubFrame::VLSubFrame(QWidget* parent) : QFrame(parent)
{
    QObject::setObjectName(QStringLiteral("frame_Sub"));
    // border-color colours all four edges, so the bottom and right rules must come after it or
    // they would be overridden. Both use %4, which gives those two edges one colour.
    setStyleSheet(QStringLiteral("QFrame#%1 {background-color: %2; border: 1px solid; border-color: %3; "
                                 "border-bottom-color: %4; border-right-color: %4;}")
                      .arg(objectName(), g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR,
                           g_colorAndStyleSheet.VL_BORDER_TOP_POPUP_COLOR,
                           g_colorAndStyleSheet.VL_BORDER_BOTTOM_POPUP_COLOR));
}

VLSubInnerFrame::VLSubInnerFrame(QWidget* parent) : QFrame(parent)
{
    QObject::setObjectName(QStringLiteral("frame_SubInner"));
    setStyleSheet(QStringLiteral("QFrame#%1 {background: %2; border: 1px solid; border-color: %3; "
                                 "border-bottom-color: %4; border-right-color: %4;}")
                      .arg(objectName(), g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR,
                           g_colorAndStyleSheet.VL_BORDER_TOP_POPUP_COLOR,
                           g_colorAndStyleSheet.VL_BORDER_BOTTOM_POPUP_COLOR));
}

VLGroupBox::VLGroupBox(QWidget* parent) : QFrame(parent)
{
    QObject::setObjectName(QStringLiteral("VLGroupBox"));
    setStyleSheet(QStringLiteral("QFrame#%1 {border: none;}").arg(objectName()));
    titleCheckBox = new QCheckBox(this);
    titleCheckBox->QObject::setObjectName(QStringLiteral("titleCheckBox"));
    titleCheckBox->setMinimumSize(150, 15);
    titleCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    titleCheckBox->setChecked(false);
    // The check box's state is only passed on as ChangeCheckStatus; checking it neither opens nor
    // closes the section.
    connect(titleCheckBox, &QCheckBox::stateChanged, this, &VLGroupBox::OnChangeCheckStatus);
}

// Call it once, after the layout is set: each call that finds a box layout inserts a further title
// line with its own arrow.
void VLGroupBox::SetTitle(const QString& title)
{
    auto* boxLayout = qobject_cast<QBoxLayout*>(layout());
    if (boxLayout == nullptr)
        return;
    QObject::setObjectName(title);
    QHBoxLayout* titleLayout = SectionTitleLayout();
    titleCheckBox->setText(title);
    titleLayout->addWidget(titleCheckBox);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QLabel* arrow = SectionArrowLabel(this, Velira::VLFrames::OpenArrow());
    titleLayout->addWidget(arrow);
    // Runs once the arrow exists as a child, so that the arrow's picture and the frames already
    // added both agree with the flag. Frames added later keep their own visibility until the next
    // SetOpen.
    SetOpen(open);
    arrow->installEventFilter(this);
    // Index 0 puts the title line ahead of whatever the layout already holds.
    boxLayout->insertLayout(0, titleLayout);
}

void VLGroupBox::SetOpen(bool isOpen)
{
    open = isOpen;
    for (QObject* child : children()) {
        // QLabel derives from QFrame, so labels must be tested first; otherwise closing the
        // section would hide the arrow needed to open it again. The check box is no QFrame and
        // stays visible as well.
        if (auto* label = qobject_cast<QLabel*>(child))
            label->setPixmap(open ? Velira::VLFrames::CloseArrow() : Velira::VLFrames::OpenArrow());
        else if (auto* frame = qobject_cast<QFrame*>(child))
            frame->setVisible(open);
    }
}

void VLGroupBox::OnChangeCheckStatus(int state)
{
    emit ChangeCheckStatus(state);
}

bool VLGroupBox::eventFilter(QObject* watched, QEvent* event)
{
    if (IsSectionArrowPress(watched, event)) {
        // The flag and the frames change before the signal goes out, so a receiver that asks
        // IsOpen gets the new state.
        SetOpen(!open);
        emit ChangeVisibleStatus(open);
        // The press ends here and does not reach the label.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

VLGroupFrame::VLGroupFrame(QWidget* parent) : QFrame(parent)
{
    QObject::setObjectName(QStringLiteral("VLGroupFrame"));
    setStyleSheet(QStringLiteral("QFrame#%1 {border: none;}").arg(objectName()));
}

void VLGroupFrame::SetTitle(const QString& title)
{
    auto* boxLayout = qobject_cast<QBoxLayout*>(layout());
    // With no box layout the frame gets no title and no arrow, and its open flag stays false.
    if (boxLayout == nullptr)
        return;
    QHBoxLayout* titleLayout = SectionTitleLayout();
    auto* image = new QLabel(this);
    image->QObject::setObjectName(QStringLiteral("imgLabel"));
    image->setPixmap(
        SectionPicture(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png", Velira::VLIcons::LibraryFolder));
    titleLayout->addWidget(image);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->QObject::setObjectName(QStringLiteral("titleLabel"));
    QFont font;
    font.setPointSize(9);
    font.setBold(true);
    font.setWeight(QFont::Bold); // weight 75 of the old scale
    titleLabel->setFont(font);
    titleLayout->addWidget(titleLabel);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QLabel* arrow = SectionArrowLabel(this, Velira::VLFrames::CloseArrow());
    titleLayout->addWidget(arrow);
    // The flag, the close arrow made above and the visible contents must agree here, because later
    // presses only flip the flag and derive the rest from it.
    open = true;
    SetContentsVisible(true);
    arrow->installEventFilter(this);
    boxLayout->insertLayout(0, titleLayout);
}

void VLGroupFrame::SetContentsVisible(bool visible)
{
    for (QObject* child : children()) {
        // Labels are QFrames too and are left out, so the title's icon, text and arrow stay
        // visible while the contents are hidden. Only direct children are visited; frames deeper
        // down follow their parents.
        if (qobject_cast<QFrame*>(child) != nullptr && qobject_cast<QLabel*>(child) == nullptr)
            static_cast<QFrame*>(child)->setVisible(visible);
    }
}

bool VLGroupFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (IsSectionArrowPress(watched, event)) {
        open = !open;
        // The cast holds because the filter is installed only on the arrow label made in SetTitle.
        static_cast<QLabel*>(watched)->setPixmap(open ? Velira::VLFrames::CloseArrow() : Velira::VLFrames::OpenArrow());
        SetContentsVisible(open);
    }
    // Unlike in VLGroupBox, the press is passed on after the toggle, and no signal tells of the
    // change.
    return QFrame::eventFilter(watched, event);
}
