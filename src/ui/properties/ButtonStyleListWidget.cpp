/*
 * Feeds a name list with the library's shown styles of one kind, chosen at construction, and gives
 * a row back as a style of its own type.
 */
#include "ui/properties/ButtonStyleListWidget.h"

#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/library/Library.h"

ButtonStyleListWidget::ButtonStyleListWidget(Kind listKind, QWidget* parent) : VLElementNameList(parent), kind(listKind)
{
    setObjectName(kind == ButtonHeads ? QStringLiteral("buttonStyleList") : QStringLiteral("buttonHoleStyleList"));
}

// Collects the styles afresh at each call, in the library's order, as plain elements the base list
// can take.
std::vector<Velira::Element*> ButtonStyleListWidget::Source() const
{
    std::vector<Velira::Element*> styles;
    if (kind == ButtonHeads)
        styles.assign(Velira::Library::ShownButtonStyles().begin(), Velira::Library::ShownButtonStyles().end());
    else
        styles.assign(Velira::Library::ShownButtonHoleStyles().begin(), Velira::Library::ShownButtonHoleStyles().end());
    return styles;
}

Velira::ButtonHeadStyle* ButtonStyleListWidget::GetButtonStyle(int row) const
{
    // The cast gives null for a null element too, so no separate test is needed.
    return dynamic_cast<Velira::ButtonHeadStyle*>(ElementAt(row));
}

Velira::ButtonHoleStyle* ButtonStyleListWidget::GetButtonHoleStyle(int row) const
{
    return dynamic_cast<Velira::ButtonHoleStyle*>(ElementAt(row));
}
