/*
 * Builds a strip 36 pixels high that holds a single label inside a frame, with no behaviour of its
 * own after construction.
 */
#include "ui/librarybrowser/FinderStatus.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using Velira::g_colorAndStyleSheet;

FinderStatus::FinderStatus(QWidget* parent) : QWidget(parent)
{
    text = QString();
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frame = new QFrame(this);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label keeps its own copy of the text, so a later change to the text member does not show
    // until the label is given the new text as well.
    label = new QLabel(text, frame);
    label->setObjectName(QStringLiteral("FinderStatusFileNameLabel"));
    label->setContentsMargins(2, 0, 2, 0);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frameLayout->addWidget(label);
    setMinimumWidth(184);
    setFixedHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // arg replaces the lowest-numbered marker still left, so with no %1 in the string the first
    // call fills %2 with the font and the second fills %3 with the colour.
    setStyleSheet(QStringLiteral("QLabel#FinderStatusFileNameLabel {border-top: none; border-top-width: 0px; "
                                 "border-left: none; border-left-width: 0px;border-bottom-width: 0px; border-style: "
                                 "solid;font: %2; color: %3;}")
                      .arg(g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE)
                      .arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
}

FinderStatus::~FinderStatus() = default;
