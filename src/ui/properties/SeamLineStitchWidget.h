#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <vector>

class TopStitchStylePropertySelectorWidget;
template <typename T, typename V>
class VLCheckboxT;

namespace Velira {
class Element;
class SeamLineStitchPair;
class ThickParametricLine;
} // namespace Velira

// The page of the stitches sewn along seams: their name, topstitch style, the band flags (extend
// start and end, flip, curved) and the seam side that shows the stitches, for every selected pair at
// once, each edit one undo step.
class SeamLineStitchWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit SeamLineStitchWidget(QWidget* parent);
    ~SeamLineStitchWidget() override;

    // Keeps the seam-line stitch pairs of the list; none hides the page.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    static void SetStitchStyleDirection(Velira::SeamLineStitchPair& pair, int value);
    static int GetStitchStyleDirection(const Velira::SeamLineStitchPair& pair);
    static QStringList StitchStyleDirectionItems();

    TopStitchStylePropertySelectorWidget* selector = nullptr;
    VLCheckboxT<Velira::SeamLineStitchPair, bool>* flipRow = nullptr;
};

// The same page for the topstitch lines drawn on pattern pieces, without the seam side.
class DecorStitchWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit DecorStitchWidget(QWidget* parent);
    ~DecorStitchWidget() override;

    // Keeps the topstitch lines of the list; none hides the page.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    TopStitchStylePropertySelectorWidget* selector = nullptr;
    VLCheckboxT<Velira::ThickParametricLine, bool>* flipRow = nullptr;
};

// The form both stitch-line pages share: the scroll area, a frameless page, no rows yet.
template <typename Page>
void SetupStitchPageForm(Page* page);
