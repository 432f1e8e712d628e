#pragma once

#include <QtWidgets/QListWidget>

class DialogAvatarEditor;
class QMouseEvent;

// The hair thumbnails of the avatar editor's style page: a press selects one and has the editor
// load it onto the avatar (or remove the hair, for a "none" item). See AvatarListWidget.
class HairListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HairListWidget(QWidget* parent = nullptr);
    ~HairListWidget() override;

    // Adds the built-in hair styles and applies the list's settings.
    void FillItems();

    DialogAvatarEditor* dialog = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
