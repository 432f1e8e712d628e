#pragma once

#include <QtWidgets/QWidget>

#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QSpacerItem;
class QToolButton;

namespace Velira {
class Element;
}

namespace Ui {

// The form of the texture slot: caption, thumbnail, open button and delete button.
class VLEditImage
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* baseLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lbModif = nullptr;
    QToolButton* btModif = nullptr;
    QToolButton* btDelete = nullptr;
};

} // namespace Ui

// A texture slot with a caption: the thumbnail of the texture, a button that opens an image file
// and one that deletes the texture. The typed texture controls give the virtual slots their
// meaning: they take the chosen path from ImageChanged, delete the texture and disable the slot.
class VLEditImage : public QWidget
{
    Q_OBJECT
public:
    // The slot has no parent; owner is kept for the typed controls.
    VLEditImage(const QString& caption, QWidget* owner);
    ~VLEditImage() override;

    // Shows the picture scaled into the thumbnail, or clears it for none.
    void SetThumbnail(const QPixmap* picture);

    virtual void SetEditable(bool /*editable*/) {}
    virtual void SetTargetElements(const std::vector<Velira::Element*>& /*elements*/) {}

    // A press on the thumbnail opens an image file like the open button.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::VLEditImage ui;
    QWidget* owner = nullptr;

signals:
    void ImageChanged(QString path);
    void TextureChanged();

public slots:
    virtual void OnTextureChanged(QString /*path*/) {}
    // Stops the 3D view's timer around the file dialog.
    virtual void OnPushToolButton();
    virtual void OnPushDeleteToolButton() {}
    // Asks for an image file and reports the chosen path through ImageChanged.
    void OnFileOpen();

public:
    // Where the file dialog starts: the folder of the slot's own last picture while that file is
    // there, else the folder a picture was last chosen from in one of these dialogs, else the
    // program's asset folder.
    QString StartFolder() const;
    // The picture last applied through this slot; the typed controls set it, empty for none.
    QString chosenPath;
    // The "Path" store's key of that folder.
    static constexpr const char* kLastTextureFolderKey = "LastLoadedTextureImageFilePath";
    // The file dialog's filter of image files.
    static QString ImageFileFilter();
};
