#pragma once

#include <QtWidgets/QFrame>

class QCheckBox;

// The dialogs' styled panels and collapsible sections. Forms create them as promoted frames and
// name them; each class ignores that name and keeps the fixed one its style sheet selects.

// The outer panel of a dialog.
class VLOutterFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLOutterFrame(QWidget* parent = nullptr);
    void setObjectName(const QString&) {}
};

// A section panel inside the outer panel.
class VLSubFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLSubFrame(QWidget* parent = nullptr);
    void setObjectName(const QString&) {}
};

// A panel inside a section.
class VLSubInnerFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLSubInnerFrame(QWidget* parent = nullptr);
    void setObjectName(const QString&) {}
};

// A collapsible section whose title is a check box. Closed at first: its frame children show only
// while it is open.
class VLGroupBox : public QFrame
{
    Q_OBJECT
public:
    explicit VLGroupBox(QWidget* parent = nullptr);
    void setObjectName(const QString&) {}

    // Builds the title line into the box's layout (a box layout; nothing otherwise) and takes the
    // title as the box's name, by which its dialog tells the boxes apart.
    void SetTitle(const QString& title);
    void SetOpen(bool open);
    bool IsOpen() const { return open; }
    QCheckBox* TitleCheckBox() const { return titleCheckBox; }

signals:
    void ChangeCheckStatus(int state);
    void ChangeVisibleStatus(bool open);

public slots:
    void OnChangeCheckStatus(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool open = false;
    QCheckBox* titleCheckBox = nullptr;
};

// A collapsible section whose title is an icon and a bold label; open once its title is set.
class VLGroupFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VLGroupFrame(QWidget* parent = nullptr);
    void setObjectName(const QString&) {}

    void SetTitle(const QString& title);
    // Shows or hides the contents without touching the arrow or the open flag.
    void SetContentsVisible(bool visible);
    bool IsOpen() const { return open; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool open = false;
};

namespace Velira::VLFrames {
// The section arrows: the picture shown while a section is closed (it opens on a click) and while
// it is open.
QPixmap OpenArrow();
QPixmap CloseArrow();
} // namespace Velira::VLFrames
