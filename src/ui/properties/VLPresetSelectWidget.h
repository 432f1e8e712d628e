#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace Velira {
class Element;
} // namespace Velira

// The popup grid of the stored style presets of one kind (1 button styles, 0 buttonhole styles);
// a click on a preset gives its look to every selected style of the kind, as one undo step.
class VLPresetListWidget : public QWidget
{
    Q_OBJECT
public:
    VLPresetListWidget(QWidget* parent, int kind);

    // Reads the preset folder again (a file added meanwhile is listed), then hides.
    void RefillPresets();
    // A focus-out of the list closes the popup.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QListWidget* GetList() const { return presetList; }
    bool IsShownFlag() const { return shown; }
    void SetShownFlag(bool value) { shown = value; }

public slots:
    void OnClickItem(QListWidgetItem* item);

private:
    QListWidget* presetList = nullptr;
    int kind = 1;
    QWidget* owner = nullptr;
    bool shown = false;
};

// The "Shape" row of the button style page: the first selected style's thumbnail and a drop-down
// button that opens the preset popup right-aligned with the button, below it or, where the screen
// ends, above it.
class VLPresetSelectWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    VLPresetSelectWidget(QWidget* parent, int kind);
    ~VLPresetSelectWidget() override;

    // Shows the first style's thumbnail; an empty list keeps the one shown.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    VLPresetListWidget* GetPopup() const { return popup; }
    QToolButton* GetToolButton() const { return toolButton; }
    QLabel* GetThumbnailLabel() const { return thumbnailLabel; }

public slots:
    void OnToolButton();

private:
    int kind = 1;
    QWidget* owner = nullptr;
    VLPresetListWidget* popup = nullptr;
    QLabel* thumbnailLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QToolButton* toolButton = nullptr;
};
