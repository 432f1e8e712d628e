#include "ui/widgets/Swatches.h"

#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleBase.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"

using namespace Velira;

QPixmap MaterialSwatch(Material* material)
{
    if (material == nullptr)
        return QPixmap();
    if (material->GetThumbnail() == nullptr)
        material->UpdateThumbnail(false);
    const QPixmap* thumbnail = material->GetThumbnail();
    return thumbnail != nullptr ? *thumbnail : QPixmap();
}

QPixmap FabricSwatch(Fabric& fabric)
{
    return MaterialSwatch(fabric.GetMaterial(0));
}

QPixmap ButtonStyleSwatch(ButtonStyleBase& style)
{
    if (!style.thumbnail.isNull())
        return QPixmap::fromImage(style.thumbnail);
    Material* front = nullptr;
    const Fabric* own = nullptr;
    if (auto* hole = dynamic_cast<ButtonHoleStyle*>(&style))
        own = hole->printTexture != nullptr ? hole->GetFabric() : nullptr;
    else
        own = dynamic_cast<const Fabric*>(style.fabric);
    const int colorway = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    if (own != nullptr && colorway >= 0 && colorway < own->GetColorwayEntryCount())
        if (const Material2D* sets = own->GetMaterial2D(colorway))
            front = sets->m_Front;
    if (front == nullptr)
        front = style.GetMaterial(0);
    return MaterialSwatch(front);
}
