#pragma once

#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;

namespace Ui {

// The narrowest the text box of the line gets, whatever its text.
inline constexpr int kLeastTextWidth = 83;

// The form of the caption-and-text line.
class VLEditor
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLineEdit* lineEdit = nullptr;
    QVBoxLayout* VerticalNotifier = nullptr;
    QLabel* labelNone = nullptr;
    QLabel* labelEdit = nullptr;
};

} // namespace Ui

// A caption and a text, used for names in the property pages. The text looks like a label until it
// takes the focus, then like an input box. Escape brings back the text it had when it took the
// focus, Return moves the focus on, and a finished edit is reported once through editingFinished().
class VLEditor : public QWidget
{
    Q_OBJECT
public:
    VLEditor(const QString& caption, QWidget* parent);
    ~VLEditor() override;

    // Puts a text in without reporting an edit; the start of the text stays visible.
    void SetText(const QString& text);
    // Turns the line into a display for good: no rename icon, no editing, no restyling.
    void SetReadOnly();

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::VLEditor ui;

signals:
    void editingFinished();

public slots:
    // Re-emits the line edit's finished edit as the widget's own; while it is delivered the line
    // edit's signal is disconnected, so a listener that moves the focus cannot cause a second one.
    virtual void OnEditingFinished();

protected:
    // The text box as wide as its text (never below Ui::kLeastTextWidth); the row's layout gives it
    // that width where the row has room.
    void FitToText();
    // Connects (or disconnects) the line edit's editingFinished() to OnEditingFinished.
    void ConnectLineEdit(bool connectIt);

private:
    QString rememberedText;
};
