// Property rows as a page builds them: a header control behind the arrow column, nested rows that
// open and close by their arrows, check-box and colour headers that drive the open state.
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLEditColor.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLPropertyWidget.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;
using namespace WidgetShots;

namespace {

// A property control with the part of it a row knows, as the typed controls are built.
class BoundControl : public VLPropertyWidget, public VLPropertyRowControl
{
public:
    explicit BoundControl(const QString& name) : VLPropertyWidget(nullptr)
    {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(name, this));
        setFixedHeight(19);
    }
};

// Which of the arrow column's labels and the sub-item area are shown (hidden flags, so that the
// row need not be on screen): none, close, open, area.
struct Looks
{
    bool none, close, open, area;
    bool operator==(const Looks&) const = default;
};

Looks LooksOf(const VLPropertyItem& row)
{
    return {!row.ui.lbNone->isHidden(), !row.ui.lbClose->isHidden(), !row.ui.lbOpen->isHidden(),
            !row.ui.childFrame->isHidden()};
}

void PrintTo(const Looks& looks, std::ostream* out)
{
    *out << "none " << looks.none << " close " << looks.close << " open " << looks.open << " area " << looks.area;
}

constexpr Looks kLeaf{true, false, false, false};
constexpr Looks kClosed{false, true, false, false};
constexpr Looks kOpen{false, false, true, true};

VLPropertyItem* Row(QWidget* control)
{
    auto* row = new VLPropertyItem(control);
    row->AddItem(control);
    return row;
}

TEST(PropertyItem, ArrowsOpenAndCloseNestedRows)
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget {background: #2b2b2b; color: #e0e0e0;}"));
    auto* layout = new QVBoxLayout(&page);
    layout->setSpacing(0);
    auto* header = new BoundControl(QStringLiteral("Fabric"));
    VLPropertyItem* row = Row(header);
    EXPECT_EQ(header->ownerItem, row);
    EXPECT_EQ(LooksOf(*row), kLeaf);
    row->ShowSubItem(true); // nothing nested yet: nothing changes
    EXPECT_EQ(LooksOf(*row), kLeaf);

    // Nested before the row is on screen: the closed arrow shows and the item loses its left margin.
    VLPropertyItem* child = Row(new BoundControl(QStringLiteral("Thickness")));
    row->AddSubItem(child, 7, 3);
    EXPECT_EQ(LooksOf(*row), kClosed);
    auto* firstLayout = static_cast<QVBoxLayout*>(row->ui.subSetLayout->itemAt(0)->layout());
    EXPECT_EQ(firstLayout->contentsMargins(), QMargins(0, 0, 3, 0));
    layout->addWidget(row);
    page.move(80, 80);
    page.resize(260, 120);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Nested into a row already showing its closed arrow: the theme's margins stay.
    row->AddSubItem(Row(new BoundControl(QStringLiteral("Density"))));
    auto* secondLayout = static_cast<QVBoxLayout*>(row->ui.subSetLayout->itemAt(1)->layout());
    EXPECT_EQ(secondLayout->contentsMargins().left(), g_colorAndStyleSheet.VL_MARGIN_SUBITEM_LEFT_SIZE.toInt());

    QTest::mouseClick(row->ui.lbClose, Qt::LeftButton);
    EXPECT_EQ(LooksOf(*row), kOpen);
    EXPECT_TRUE(row->rememberedOpen);
    EXPECT_TRUE(child->isVisible());
    const QImage open = Grab(&page, QStringLiteral("property-rows"));
    EXPECT_EQ(open.size(), page.size());
    // The nested caption and the open arrow are drawn.
    EXPECT_GT(DistinctColours(open, AreaIn(&page, child)), 2);
    EXPECT_GT(DistinctColours(open, AreaIn(&page, row->ui.lbOpen)), 2);
    // The nested row sits indented by the arrow column under the header control.
    EXPECT_EQ(child->mapTo(&page, QPoint(0, 0)).x() - row->mapTo(&page, QPoint(0, 0)).x(), 19);

    QTest::mouseClick(row->ui.lbOpen, Qt::LeftButton);
    EXPECT_EQ(LooksOf(*row), kClosed);
    EXPECT_FALSE(row->rememberedOpen);
    EXPECT_FALSE(child->isVisible());

    // A disabled row ignores its arrows.
    row->setEnabled(false);
    QTest::mouseClick(row->ui.lbClose, Qt::LeftButton);
    EXPECT_EQ(LooksOf(*row), kClosed);
    row->setEnabled(true);

    row->OpenSubItem();
    EXPECT_EQ(LooksOf(*row), kOpen);
}

TEST(PropertyItem, CheckBoxHeaderDrivesTheOpenState)
{
    auto* checkBox = new BoundControl(QStringLiteral("VLCheckbox"));
    std::unique_ptr<VLPropertyItem> row(Row(checkBox));
    row->AddSubItem(new QLabel(QStringLiteral("Width")), 5, 4);
    EXPECT_EQ(LooksOf(*row), kLeaf); // the unchecked check-box state
    auto* nested = static_cast<QVBoxLayout*>(row->ui.subSetLayout->itemAt(0)->layout());
    EXPECT_EQ(nested->contentsMargins(), QMargins(0, 0, 4, 0));

    emit checkBox->CheckTriggered(true);
    EXPECT_EQ(LooksOf(*row), kOpen);
    emit checkBox->CheckTriggered(false);
    EXPECT_EQ(LooksOf(*row), kLeaf);
    emit checkBox->CheckTriggered(true);

    // The open arrow closes it like any row; the next check change brings the check-box looks back.
    row->show();
    QTest::mouseClick(row->ui.lbOpen, Qt::LeftButton);
    EXPECT_EQ(LooksOf(*row), kClosed);
    emit checkBox->CheckTriggered(true);
    EXPECT_EQ(LooksOf(*row), kOpen);
    emit checkBox->SubItemTriggered(false);
    EXPECT_EQ(LooksOf(*row), kClosed);
}

TEST(PropertyItem, ColourHeaderOpensByItsSignalAndFixedHeadersKeepTheirArrows)
{
    auto* swatch = new VLEditColor(QStringLiteral("Colour"), nullptr);
    std::unique_ptr<VLPropertyItem> row(Row(swatch));
    row->AddSubItem(new QLabel(QStringLiteral("Opacity")));
    emit swatch->ColorSubItemShow(true);
    EXPECT_EQ(LooksOf(*row), kOpen);
    emit swatch->ColorSubItemShow(false);
    EXPECT_EQ(LooksOf(*row), kClosed);

    // A fixed header switches only the sub-item area.
    std::unique_ptr<VLPropertyItem> fixed(new VLPropertyItem(nullptr));
    fixed->fixedHeader = true;
    fixed->ui.lbNone->hide();
    fixed->AddSubItem(new QLabel(QStringLiteral("Inner")));
    const Looks hidden{false, false, false, false};
    EXPECT_EQ(LooksOf(*fixed), hidden);
    fixed->ShowSubItem(true);
    EXPECT_EQ(LooksOf(*fixed), (Looks{false, false, false, true}));
    fixed->ShowSubItem(false);
    EXPECT_EQ(LooksOf(*fixed), hidden);
}

} // namespace
