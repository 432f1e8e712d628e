#pragma once

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

// The spin boxes of the dialog forms: Qt's, without a context menu.
class VLCustomSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit VLCustomSpinBox(QWidget* parent) : QSpinBox(parent) { setContextMenuPolicy(Qt::NoContextMenu); }
};

class VLCustomDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit VLCustomDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
    }
};
