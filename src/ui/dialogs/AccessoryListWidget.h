#pragma once

#include <QtWidgets/QListWidget>

class DialogAvatarEditor;
class QMouseEvent;

// The hair or the shoes thumbnails of the avatar editor's style page: a press selects one and has
// the editor put it on the avatar (or take the hair or shoes off, for a "none" item). See
// AvatarListWidget.
class AccessoryListWidget : public QListWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        Hair,
        Shoes,
    };

    explicit AccessoryListWidget(Kind kind, QWidget* parent = nullptr);
    ~AccessoryListWidget() override;

    // Adds the built-in hair styles or shoes and applies the list's settings.
    void FillItems();

    DialogAvatarEditor* dialog = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Kind kind;
};
