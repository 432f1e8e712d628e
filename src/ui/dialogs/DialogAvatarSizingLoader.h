#pragma once

#include "ui/dialogs/Ui_DialogAvatarSizingLoader.h"
#include "ui/widgets/VLDialog.h"

class QShowEvent;

namespace Velira {
class AvatarRoot;
class Body;
class MainFrameBase;
class TitleBar;
struct BodyLengthDefinition;
struct BodyWidthDefinition;
class BodySegment;
} // namespace Velira

// The avatar size loader: the authoring tool for the size data of the edited avatar (the avatar
// the editor works on). It builds the body space from COLLADA body files, names the sample bodies
// and types their lengths and widths, sets the ranges and the joints each length moves, loads the
// body segments, and saves and loads the whole as an avatar size file. It keeps no copy: every
// widget shows a field of the edited avatar and every edit writes straight into it, without undo
// and without re-fitting the avatar (the avatar editor does that). Lengths are millimetres.
//
// The body table shows body-space row r in table row (rows - 1 - r), so that the shortest bodies
// lie at the bottom. Refreshes cut the connections of the widgets they fill first, so that values
// shown never run an editing slot.
class DialogAvatarSizingLoader : public VLDialog, public Ui::DialogAvatarSizingLoader
{
    Q_OBJECT
public:
    // mainWindow suspends and resumes the 3D view's timer around the file dialogs.
    DialogAvatarSizingLoader(QWidget* parent, Velira::MainFrameBase* mainWindow);
    ~DialogAvatarSizingLoader() override;

    void ConnectSignals();
    void DisconnectSignals();
    // The range at the current row of its list, or none.
    Velira::BodyLengthDefinition* GetSelectedLengthRange() const;
    Velira::BodyWidthDefinition* GetSelectedWidthRange() const;
    Velira::BodySegment* GetSelectedSegment() const;
    // The body-space body of the body table's current cell, or none; row and column get its place.
    Velira::Body* GetSelectedBody(int* row = nullptr, int* column = nullptr) const;

    Velira::MainFrameBase* mainWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;

public slots:
    void OnLoadBody();
    void OnCreateBodyMatrix();
    void OnSetCurrentBody();
    void OnUpdateUI();
    void OnUpdateBodyMatrix();
    void OnUpdateBody();
    void OnUpdateMeasurementList();
    void OnUpdateBodyLength();
    void OnUpdateBodyFatness();
    void OnSetBodyName();
    void OnSetFixFirstJoint();
    void OnAddJointIndex();
    void OnDeleteJointIndex();
    void OnLoadBodySegment();
    void OnUpdateBodySegmentList();
    void OnUpdateBodySegment();
    void OnSetJointIndex0();
    void OnSetJointIndex1();
    void OnSetFatnessIndex();
    void OnSetBodySkinController();
    void OnSetLengthValue();
    void OnSetFatnessValue();
    void OnSetLengthMin();
    void OnSetLengthMax();
    void OnSetFatnessMin();
    void OnSetFatnessMax();
    void OnSave();
    void OnLoad();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Asks for a file to open, starting in the remembered folder, which the chosen file's folder
    // replaces; empty when the user cancels.
    QString AskOpenFile(const QString& caption, const QString& filter);
    // A list of names to choose from; the chosen row, or -1 when the user cancels or chose none.
    int ChooseRow(const QStringList& names, QWidget* parent, QString* chosenText = nullptr);
    // One segment joint index chosen from the main skin controller's joints.
    void ChooseSegmentJoint(bool second);
    // One value cell of a value table edited: the body's length (or width) at the cell's row.
    void SetBodyValue(bool length);
    // The value tables for one body.
    void ShowBodyValues(const Velira::Body& body, bool widths);
};
