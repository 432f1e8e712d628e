#include "ui/properties/FabricSelectorWidget.h"

#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/SymmetricElement.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

using namespace Velira;

FabricSelectorWidget::FabricSelectorWidget(QWidget* parent, int mode) : QWidget(parent), mode(mode)
{
    setObjectName(QStringLiteral("FabricSelector"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 2, 0, 2);
    caption = new QLabel(tr("Fabric"), this);
    caption->setObjectName(QStringLiteral("label"));
    combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("fabricComboBox"));
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->addWidget(caption);
    line->addWidget(combo, 1);
    // Only the user's choice assigns: refilling the list never does.
    connect(combo, &QComboBox::activated, this, &FabricSelectorWidget::OnActivated);
}

FabricSelectorWidget::~FabricSelectorWidget() = default;

std::vector<FabricShape2D*> FabricSelectorWidget::CollectShapes(bool withTwins) const
{
    std::vector<FabricShape2D*> shapes;
    auto add = [&shapes](Element* element) {
        auto* shape = dynamic_cast<FabricShape2D*>(element);
        if (shape == nullptr || shape->hasNoFabric || shape->isPrintTexture || shape->isButton ||
            shape->isFabricBorrowed || !shape->HasFabric())
            return;
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
            shapes.push_back(shape);
    };
    for (Element* element : targetElements) {
        add(element);
        if (!withTwins)
            continue;
        if (auto* symmetric = dynamic_cast<SymmetricElement*>(element))
            add(symmetric->GetTwin());
    }
    return shapes;
}

void FabricSelectorWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = SortedTargets(elements);
    const std::vector<FabricShape2D*> shapes = CollectShapes(false);
    if (shapes.empty()) {
        hide();
        return;
    }
    listedFabrics.assign(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end());
    bool differing = false;
    for (FabricShape2D* shape : shapes)
        differing = differing || shape->GetFabric() != shapes.front()->GetFabric();
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (Fabric* fabric : listedFabrics)
            combo->addItem(fabric != nullptr ? fabric->GetName() : QString());
        const auto at = std::find(listedFabrics.begin(), listedFabrics.end(), shapes.front()->GetFabric());
        combo->setCurrentIndex(at == listedFabrics.end() ? -1 : int(at - listedFabrics.begin()));
    }
    const QString colour =
        differing ? g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR : g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR;
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    show();
}

void FabricSelectorWidget::OnActivated(int index)
{
    if (index < 0 || std::size_t(index) >= listedFabrics.size() || listedFabrics[std::size_t(index)] == nullptr)
        return;
    const std::vector<FabricShape2D*> shapes = CollectShapes(true);
    if (shapes.empty())
        return;
    Library::AssignFabricToShapes(listedFabrics[std::size_t(index)], shapes);
    VLSubPropertyItemT::RedrawViews();
    SetTargetElements(std::vector<Element*>(targetElements));
}
