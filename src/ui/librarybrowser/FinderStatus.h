#pragma once

#include <QtWidgets/QWidget>

class QLabel;

// The status bar at the left of the browser's status row: it keeps the row's free width for one
// line in the list font and colour.
class FinderStatus : public QWidget
{
    Q_OBJECT
public:
    explicit FinderStatus(QWidget* parent);
    ~FinderStatus() override;

    QString text;
    QLabel* label = nullptr;
};
