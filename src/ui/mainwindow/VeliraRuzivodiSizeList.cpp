// The graded sizes' box of the change-size tool bar: filled from the pattern editor's size names,
// and the user's choice switching the patterns to that size.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/widgets/VLToolBar.h"

#include <QtWidgets/QComboBox>

#include <algorithm>

using namespace Velira;

namespace {

// Where the names of a merged garment differ from those shown, both stay visible.
QStringList MergedSizeNames(const QStringList& shown, const QStringList& added)
{
    const bool addedLonger = added.size() > shown.size();
    QStringList merged = addedLonger ? added : shown;
    const QStringList& other = addedLonger ? shown : added;
    for (qsizetype i = 0; i < std::min(shown.size(), added.size()); ++i)
        if (shown[i] != added[i])
            merged[i] = merged[i] + QLatin1Char(';') + other[i];
    return merged;
}

} // namespace

void VeliraRuzivodi::CreateSizeList()
{
    auto* bar = dummyWin2 != nullptr ? dummyWin2->findChild<VLToolBar*>(QStringLiteral("ChangeSize ToolBar")) : nullptr;
    if (bar == nullptr)
        return;
    sizeComboBox = new QComboBox(bar);
    sizeComboBox->setObjectName(QStringLiteral("sizeComboBox"));
    sizeComboBox->setToolTip(tr("Change Size"));
    // Wide enough for "None" and a merged name such as "L;M" in the tool bar's style.
    sizeComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sizeComboBox->setMinimumContentsLength(6);
    sizeComboBox->addItem(QStringLiteral("None"), QString());
    bar->insertWidget(bar->rightCapAction, sizeComboBox);
    connect(sizeComboBox, &QComboBox::currentIndexChanged, this, &VeliraRuzivodi::OnChangeSize);
}

bool VeliraRuzivodi::RefreshSizeList(const QStringList& sizes, int option)
{
    if (sizeComboBox == nullptr)
        return false;
    // Names without a size leave a merged box as it is; a garment of its own without sizes shows
    // none.
    if (sizes.isEmpty() && option != 0)
        return true;
    QStringList names = sizes.isEmpty() ? QStringList{QStringLiteral("None")} : sizes;
    if (option != 0 && sizeComboBox->count() >= 2) {
        QStringList shown;
        for (int i = 0; i < sizeComboBox->count(); ++i)
            shown << sizeComboBox->itemText(i);
        names = MergedSizeNames(shown, sizes);
    }
    disconnect(sizeComboBox, &QComboBox::currentIndexChanged, this, &VeliraRuzivodi::OnChangeSize);
    sizeComboBox->clear();
    sizeComboBox->addItems(names);
    if (PatternEditor* editor = Library::GetPatternEditor();
        editor != nullptr && editor->m_CurrentSize >= 0 && editor->m_CurrentSize < sizeComboBox->count())
        sizeComboBox->setCurrentIndex(editor->m_CurrentSize);
    connect(sizeComboBox, &QComboBox::currentIndexChanged, this, &VeliraRuzivodi::OnChangeSize);
    return true;
}

void VeliraRuzivodi::FollowEditorSize(const PatternEditor& editor)
{
    if (sizeComboBox == nullptr)
        return;
    const bool graded =
        !editor.m_SizeNames.isEmpty() && std::any_of(editor.patterns.begin(), editor.patterns.end(),
                                                     [](const Pattern* pattern) { return pattern != nullptr; });
    const QString none = QStringLiteral("None");
    const bool showsNone = sizeComboBox->count() == 1 && sizeComboBox->itemText(0) == none;
    // Runs on every tick of the 3D window: the box is touched only where it differs.
    const bool clear = !graded && sizeComboBox->currentText() != none;
    // Graded pieces given back (the undo of their deletion) bring their sizes back into a box that
    // showed none meanwhile: only an index, the box would stay at "None" with no size to choose. A
    // piece drawn since, without sizes of its own, brings none.
    const bool refill = graded && showsNone &&
                        std::any_of(editor.patterns.begin(), editor.patterns.end(), [&editor](const Pattern* pattern) {
                            return pattern != nullptr && pattern->m_PointList.HasSizePosition(editor.m_CurrentSize);
                        });
    const bool moveIndex = graded && editor.m_CurrentSize >= 0 &&
                           (refill || (editor.m_CurrentSize < sizeComboBox->count() &&
                                       sizeComboBox->currentIndex() != editor.m_CurrentSize));
    if (!clear && !refill && !moveIndex)
        return;
    disconnect(sizeComboBox, &QComboBox::currentIndexChanged, this, &VeliraRuzivodi::OnChangeSize);
    if (clear) {
        sizeComboBox->clear();
        sizeComboBox->addItem(none, QString());
    }
    if (refill) {
        sizeComboBox->clear();
        sizeComboBox->addItems(editor.m_SizeNames);
    }
    if (moveIndex && editor.m_CurrentSize < sizeComboBox->count())
        sizeComboBox->setCurrentIndex(editor.m_CurrentSize);
    connect(sizeComboBox, &QComboBox::currentIndexChanged, this, &VeliraRuzivodi::OnChangeSize);
}

void VeliraRuzivodi::UpdateGradingSizeList(const QStringList& sizes)
{
    RefreshSizeList(sizes, 0);
}

void VeliraRuzivodi::OnChangeSize(int index)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr || index < 0)
        return;
    editor->ChangeSize(index, true);
    Redraw2DView();
    Redraw3DView();
}
