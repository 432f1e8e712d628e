#pragma once

#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLEditColor.h"

#include <QtGui/QColor>

#include <functional>
#include <utility>
#include <vector>

// The colour swatch bound to one colour of the selected elements of class T (the materials of a
// face): it shows the first bound element's colour, unmarked when the elements differ. While its
// colour dialog is open every colour the dialog shows is written into the elements (and their twins)
// at once, without undo; OK puts the elements back as they were before the dialog and then writes
// the chosen colour as one undo step, so that undo returns to those colours; Cancel only puts them
// back, so that a cancelled dialog changes nothing.
template <typename T>
class VLEditColorT : public Velira::VLEditColor, public VLSubPropertyItemT
{
public:
    using Getter = std::function<QColor(const T&)>;
    using Setter = std::function<void(T&, QColor)>;

    VLEditColorT(Setter set, Getter get, const QString& caption, int colorKind, QWidget* parent)
        : Velira::VLEditColor(caption, colorKind, parent), getter(std::move(get)), setter(std::move(set))
    {}
    // The swatch without a palette kind of its own.
    VLEditColorT(Setter set, Getter get, const QString& caption, QWidget* parent)
        : Velira::VLEditColor(caption, parent), getter(std::move(get)), setter(std::move(set))
    {}

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        targetElements = elements;
        const std::vector<QColor> colours = CollectValues<T, QColor>(targetElements, getter);
        if (!colours.empty())
            SetColor(colours.front());
    }

    // Takes what the setter changes of an element beyond the colour the getter gives (an element
    // that keeps its colours finer than the getter's whole levels, or derives others from it) and
    // returns what gives that back exactly. Without it the colours go back through the setter.
    using StateKeeper = std::function<std::function<void()>(T&)>;

    Getter getter;
    Setter setter;
    StateKeeper keepState;
    bool recordUndo = true;
    // Bound again after every edit and every cancelled dialog; not owned.
    VLSubPropertyItemT* dependentItem = nullptr;

protected:
    void OnDoubleClicked(QColor colour) override
    {
        accepted = false;
        if (openDialog != nullptr)
            return;
        KeepOriginals();
        RunColourDialog(colour);
    }
    // The previews are undone: every bound element gets its colour from before the dialog back.
    void OnColourDialogCancelled(QColor colour) override
    {
        RestoreOriginalColors();
        SetColor(colour);
        RebindDependent();
    }

    void OnChangedColor(QColor colour) override
    {
        bool undo = false;
        if (openDialog != nullptr && accepted) {
            // The step's old values are the colours from before the dialog, not the last preview.
            RestoreOriginalColors();
            undo = recordUndo;
        }
        // A swatch bound to no element of its class has nothing to write.
        if (!CollectValues<T, QColor>(targetElements, getter).empty())
            ApplyToTargets<T, QColor>(getter, setter, colour, undo, 0);
        SetColor(colour);
        RebindDependent();
    }

private:
    struct Original
    {
        T* element;
        QColor colour;
        std::function<void()> restore;
    };
    // Every element the previews write, as ApplyToTargets finds them, with its colour and state.
    void KeepOriginals()
    {
        originals.clear();
        std::vector<T*> targets;
        CollectTargets(targetElements, targets, includeTwins);
        for (T* element : targets)
            originals.push_back({element, getter(*element), keepState ? keepState(*element) : nullptr});
    }
    // The colours through the setter, which tells the elements' users, then each element's state as
    // it was taken.
    void RestoreOriginalColors()
    {
        for (const Original& original : originals)
            setter(*original.element, original.colour);
        for (const Original& original : originals)
            if (original.restore)
                original.restore();
    }
    void RebindDependent()
    {
        if (dependentItem != nullptr)
            dependentItem->SetTargetElements(std::vector<Velira::Element*>(targetElements));
    }

    std::vector<Original> originals;
};
