#pragma once

#include <QtWidgets/QLabel>

// A label that reports a press of any mouse button as a click. The press goes no further: a label
// inside a dialog does not start the dialog's own handling of it.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

public slots:
    // Does nothing; clicked() is always connected to it, so the signal has a receiver of its own.
    void labelClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
