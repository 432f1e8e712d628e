/*
 * Builds the about box in one pass: a picture area with three centred text labels, a row with OK
 * below it, and a title bar on top. The labels are made empty and filled at the end from the tail
 * of the information text. The picture is painted by a style sheet on the widget that holds the
 * labels, so the text lies over it. The order matters where the window title is concerned, since
 * it is set twice with different texts.
 */
#include "ui/dialogs/DialogAbout.h"

#include "ui/widgets/TitleBar.h"

#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace DialogAboutDetail {

// A label centred in its own row between two spacers.
QLabel* AddCentredLabel(QWidget* parent, QVBoxLayout* column, const char* layoutName, const char* name)
{
    // The row and its spacers need no parent here: addLayout hands the row to the column, and the
    // row owns the spacers added to it. The label belongs to the given parent widget.
    auto* row = new QHBoxLayout();
    row->setObjectName(QLatin1String(layoutName));
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    return label;
}

} // namespace DialogAboutDetail

DialogAbout::DialogAbout(QWidget* parent, const QString& titleSuffix, const QString& information) : VLDialog(parent)
{
    namespace D = DialogAboutDetail;
    setObjectName(QStringLiteral("DialogAbout"));
    resize(630, 470);
    setMinimumSize(540, 470);
    setWindowTitle(tr("About"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(5);

    widget_about = new QWidget(this);
    widget_about->setObjectName(QStringLiteral("widget_about"));
    widget_about->setFixedSize(630, 400);
    auto* column = new QVBoxLayout(widget_about);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // An empty label keeps the text off the picture's upper part.
    label_4 = D::AddCentredLabel(widget_about, column, "horizontalLayout_5", "label_4");
    label_4->setFixedHeight(130);
    label = D::AddCentredLabel(widget_about, column, "horizontalLayout_2", "label");
    label_2 = D::AddCentredLabel(widget_about, column, "horizontalLayout_3", "label_2");
    label_3 = D::AddCentredLabel(widget_about, column, "horizontalLayout_4", "label_3");
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(widget_about, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    oKButton = new QPushButton(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png")),
                               tr("OK"), this);
    oKButton->setObjectName(QStringLiteral("oKButton"));
    oKButton->setMinimumSize(73, 29);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(oKButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 1, 0);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // windowTitle() is read while it still holds the short text set near the top, so this has to
    // stay ahead of the second setWindowTitle.
    titleBar = new TitleBar(this, windowTitle(), true, true);
    grid->setMenuBar(titleBar);

    // "a\nb\nc\n" splits into four parts, the last one empty; dropping that leaves three. An empty
    // text splits into one empty part and so ends up with no lines.
    QStringList lines = information.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // The test keeps n - 3 from going negative. With five lines the labels get those at indices 2,
    // 3 and 4.
    if (lines.size() >= 3) {
        const qsizetype n = lines.size();
        label->setText(lines[n - 3]);
        label_2->setText(lines[n - 2]);
        label_3->setText(lines[n - 1]);
    }
    // The title bar keeps its short caption; the window's own title names the product.
    setWindowTitle(tr("About ") + titleSuffix);
    // The selector matches by object name, so the border image stays off the labels inside the
    // widget. Renaming the widget means changing the selector too.
    widget_about->setStyleSheet(
        QStringLiteral("QWidget#widget_about {border-image : "
                       "url(:VeliraRuzivodi/Resources/Popup/about.png) 1; border-width: 1px;}"));
    connect(oKButton, &QPushButton::clicked, this, &QWidget::close);
    InstallSpinBoxFilters();
}

} // namespace Velira
