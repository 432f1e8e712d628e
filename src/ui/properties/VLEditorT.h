#pragma once

#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLEditor.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// What every text control shares whatever it binds to.
namespace EditorSteps {

// The looks of a bound text control: captions never mark differing texts, the line edit is
// read-only unless the control is editable, and it shows the first text (the row hides without one).
void ShowBound(VLEditor& editor, const VLSubPropertyItemT& item, const std::vector<QString>& texts);
// An edit is only written while the main window exists: it is what rebuilds the object trees.
bool HasMainFrame();
// Tells the user why a typed text is not taken.
void Refuse(const QString& why);
// The main window's object trees rebuilt, with the element selected in the tree that holds it.
void RefreshObjectTrees(Velira::Element* element);

} // namespace EditorSteps

// The text control bound to one text of the selected elements of class T (names, displays of
// computed values): it shows the first bound element's text and, when it has a setter, writes a
// finished edit into every bound element and its twin with one undo step, after which the object
// trees show the new text. Built from a getter alone it is a display: nothing typed is written,
// and a finished edit shows the bound text again.
template <typename T, typename V>
class VLEditorT : public VLEditor, public VLSubPropertyItemT
{
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, V)>;

    VLEditorT(Setter set, Getter get, const QString& caption, QWidget* parent)
        : VLEditor(caption, parent), getter(std::move(get)), setter(std::move(set)), ownerPage(parent)
    {}
    VLEditorT(Getter get, const QString& caption, QWidget* parent)
        : VLEditorT(Setter(), std::move(get), caption, parent)
    {}

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        ConnectLineEdit(false);
        targetElements = elements;
        std::vector<QString> texts;
        for (const V& value : CollectValues<T, V>(targetElements, getter))
            texts.push_back(QString(value));
        EditorSteps::ShowBound(*this, *this, texts);
        ConnectLineEdit(true);
    }

    // Every finished edit (Return or the focus leaving) is written unless the refusal finds a reason
    // against the text (then the user is told and the row shows the bound text again) or every
    // bound element holds the text already: an edit that changes nothing is no undo step.
    void OnEditingFinished() override
    {
        // A display writes nothing: what was typed into it gives way to the bound text at once, so
        // that the row never shows a text the element does not hold.
        if (!setter) {
            SetTargetElements(targetElements);
            return;
        }
        ConnectLineEdit(false);
        const QString why = refusal && setter ? refusal(ui.lineEdit->text()) : QString();
        const std::vector<V> held = CollectValues<T, V>(targetElements, getter);
        const V typed(ui.lineEdit->text());
        const bool unchanged =
            !held.empty() && std::all_of(held.begin(), held.end(), [&typed](const V& value) { return value == typed; });
        if (unchanged && why.isEmpty()) {
            ConnectLineEdit(true);
            return;
        }
        if (!why.isEmpty()) {
            EditorSteps::Refuse(why);
            SetTargetElements(targetElements);
        } else if (setter && EditorSteps::HasMainFrame()) {
            ApplyToTargets<T, V>(getter, setter, V(ui.lineEdit->text()), recordUndo, syncLevel);
            // A copy: the trees' refresh may bind the page again.
            const std::vector<Velira::Element*> bound = targetElements;
            EditorSteps::RefreshObjectTrees(bound.empty() ? nullptr : bound.front());
        }
        ConnectLineEdit(true);
    }

    Getter getter;
    Setter setter;
    // Why a typed text cannot be written; empty, or no refusal, lets every text through.
    std::function<QString(const QString&)> refusal;
    bool recordUndo = true;
    // The 2D-to-3D synchronisation level of the edit's undo record.
    int syncLevel = 0;
    // The page the control was built for. Not owned.
    QWidget* ownerPage = nullptr;
};
