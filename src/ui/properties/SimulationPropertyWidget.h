#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

namespace Velira {
class MainFrameBase;
}

// The page of the active simulation settings: one row per setting, each edit one undo step on the
// pattern editor, a Preset row that copies a library preset into the settings, and Open and Save
// buttons for .smp files. The simulation copies the active settings at every step, so an edit
// takes effect at the next one.
class SimulationPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    // mainWindow: the window whose simulation-quality actions follow the preset name and whose 3D
    // timer stops while a file dialog is open (not owned; may be null).
    SimulationPropertyWidget(QWidget* parent, QWidget* mainWindow);

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // On the first target when it is a settings object; the page is bound again either way.
    void SaveSmpFile(const QString& path);
    void LoadSmpFile(const QString& path);

signals:
    // The bound settings took the preset of the name; the animation editor's quality follows it.
    void PresetNameApplied(const QString& name);

public slots:
    void OnSimulationOpen();
    void OnSimulationSave();

private:
    void SetupPage();
    void CreateTitleBar();
    void CreateControls();
    void OpenOrSaveSmp(bool open);
    Velira::MainFrameBase* Frame() const;

    QWidget* mainWindow = nullptr;
};
