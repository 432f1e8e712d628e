#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <array>
#include <cstdio>

namespace Velira {

class PuckeringProperty;

// A named seam-allowance preset. What it gives the garment is its puckering (type 47), from which
// the seam-allowance bands take their side, sizes and texture. Presets are ".SAP" files, read only.
class SeamAllowanceProperty : public Element
{
public:
    SeamAllowanceProperty();
    SeamAllowanceProperty(const SeamAllowanceProperty&) = delete;
    SeamAllowanceProperty& operator=(const SeamAllowanceProperty&) = delete;
    ~SeamAllowanceProperty() override;

    // Type 46 and the defaults, without puckering.
    void InitializeDefaults();
    // An empty name, the other defaults, the puckering deleted.
    void Clear();

    // False when the record is damaged.
    bool Read(FILE* file, const QString& folder, unsigned int version);
    // Reads the preset whole or not at all: a damaged record leaves the property as it was.
    bool LoadFromFile(const QString& path) override;

    QString m_Name = QStringLiteral("None");
    qint32 m_Face = 1;
    QString m_ExtraText;
    std::array<qint32, 5> m_ExtraValues{0, 3, 0, 0, 0};
    PuckeringProperty* m_Puckering = nullptr; // owned
    float m_ExtraA = 5.f;
    float m_ExtraB = 0.3f;
    bool m_ExtraFlag = false;

private:
    // The record's values and puckering of source, read aside.
    void TakeRecord(const SeamAllowanceProperty& source);
};

} // namespace Velira
