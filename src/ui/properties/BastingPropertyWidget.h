#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

template <typename T, typename V>
class VLDoubleSpinboxT;

namespace Velira {
class Basting;
}

// The page of bastings (tacks between pattern points and tacks on the avatar): their thread length
// in the display unit, which the cloth's tack springs take at the next simulation step.
class BastingPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit BastingPropertyWidget(QWidget* parent = nullptr);

    // An empty list hides the page; otherwise the thread length of the bastings among the elements.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLDoubleSpinboxT<Velira::Basting, float>* GetThreadLengthControl() const { return threadLength; }

private:
    VLDoubleSpinboxT<Velira::Basting, float>* threadLength = nullptr;
};
