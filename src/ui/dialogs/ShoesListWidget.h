#pragma once

#include <QtWidgets/QListWidget>

class DialogAvatarEditor;
class QMouseEvent;

// The shoes thumbnails of the avatar editor's style page: a press selects one and has the editor
// put that pair on the avatar (or remove the shoes, for a "none" item). See AvatarListWidget.
class ShoesListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ShoesListWidget(QWidget* parent = nullptr);
    ~ShoesListWidget() override;

    // Adds the built-in shoes and applies the list's settings.
    void FillItems();

    DialogAvatarEditor* dialog = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
