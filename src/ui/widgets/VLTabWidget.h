#pragma once

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

// The close button on each page tab of a tab widget with a "+" tab.
class CloseButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CloseButton(QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The inner tab widget. With SetupPlusTab it ends in a disabled "+" tab whose button asks the owner
// for a new page; InsertTab puts pages before it, each with its own close button.
class VLQTabWidgetEdit : public QTabWidget
{
    Q_OBJECT
public:
    explicit VLQTabWidgetEdit(QWidget* parent = nullptr);

    void SetupPlusTab();
    void InsertTab(QWidget* widget, const QString& label);

    QLabel* hintLabel = nullptr;
    QPushButton* plusButton = nullptr;

signals:
    void PlusButtonClicked();
};

// The tab widget of the widget family, in a borderless frame. The plain form starts with one page;
// the "+" form starts with the "+" tab alone and closes pages by their close buttons. TabClosed is
// emitted while the closed page still exists, then the page is deleted.
class VLTabWidget : public QWidget
{
    Q_OBJECT
public:
    VLTabWidget(QWidget* page, const QString& title);
    // The "+" form.
    VLTabWidget();

    void AddTab(QWidget* widget, const QString& label);
    // Makes a tab current without emitting this widget's currentChanged.
    void SetCurrentIndex(int index);

    VLQTabWidgetEdit* tabs = nullptr;
    QVBoxLayout* baseLayout = nullptr;
    bool hasPlusTab = false;

signals:
    void currentChanged(int index);
    void TabClosed(int index);

public slots:
    void tabCloseRequested(int index);

private:
    void Build();
    void Connect();
    void Disconnect();

    QMetaObject::Connection currentConnection;
    QMetaObject::Connection closeConnection;
};
