#pragma once

#include <QtWidgets/QListWidget>

class DialogAvatarEditor;
class QMouseEvent;

// The avatar thumbnails of the avatar editor's style page. A press on a thumbnail selects it and
// hands it at once to the editor, which loads that avatar; the list's own press handling (drags,
// current item, click signals) never runs, and a double click does nothing more.
//
// Every item has no text, one icon, the kind of avatar it belongs to as its status tip and the
// file it names, relative to the asset folder, as its whats-this ("none" for no hair or shoes).
// The hair and shoes lists share the helpers below.
class AvatarListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit AvatarListWidget(QWidget* parent = nullptr);
    ~AvatarListWidget() override;

    // Adds the built-in avatars and applies the list's settings.
    void FillItems();

    // One picker item; an icon without a folder is one of the popup pictures.
    static void AddPickerItem(QListWidget& list, const QString& icon, const QString& kindTag, const QString& itemPath);
    // The settings the three picker lists share, then their object name and icon size.
    static void ApplyPickerSettings(QListWidget& list, const QString& objectName, QSize iconSize);
    // Selects the item at the position as the list's only selected item; none over empty space.
    static QListWidgetItem* SelectItemAt(QListWidget& list, const QPoint& position);
    // The editor's hand cursor over a thumbnail, its saved default cursor elsewhere.
    static void ShowCursorAt(QListWidget& list, const DialogAvatarEditor* dialog, const QPoint& position);

    DialogAvatarEditor* dialog = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
