#pragma once

#include "engine/scene/ColorAndStyle.h"

#include <QtCore/QByteArray>
#include <QtCore/QXmlStreamWriter>

#include <cmath>
#include <variant>

namespace VeliraTest {

// The appearance store as a style file: one element per key under the root, each with its current
// value in the file's own syntax (colours on the 0 to 255 scale, rounded; percentages as whole
// numbers). The program only reads these files; tests and fuzz seeds write them with this.
inline QByteArray WriteStyleFile()
{
    using Velira::ColorAndStyle;
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Style"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    const auto whole = [](float value) { return QString::number(std::lround(value)); };
    const auto real = [](float value) { return QString::number(value, 'g', 9); };
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys()) {
        xml.writeStartElement(QLatin1String(key.name));
        switch (key.kind) {
        case ColorAndStyle::Kind::Colour:
        case ColorAndStyle::Kind::RealColour: {
            const Velira::vec4& c = *std::get<Velira::vec4*>(key.value);
            const bool scaled = key.kind == ColorAndStyle::Kind::Colour;
            const float parts[] = {c.x, c.y, c.z, c.w};
            const char* names[] = {"R", "G", "B", "A"};
            for (int i = 0; i < 4; ++i)
                xml.writeAttribute(QLatin1String(names[i]), scaled ? whole(parts[i] * 255.f) : real(parts[i]));
            break;
        }
        case ColorAndStyle::Kind::Real:
            xml.writeAttribute(QStringLiteral("Value"), real(*std::get<float*>(key.value)));
            break;
        case ColorAndStyle::Kind::Percentage:
            xml.writeAttribute(QStringLiteral("Value"), whole(*std::get<float*>(key.value) * 100.f));
            break;
        case ColorAndStyle::Kind::WholeNumber:
            xml.writeAttribute(QStringLiteral("Value"), QString::number(*std::get<std::int32_t*>(key.value)));
            break;
        case ColorAndStyle::Kind::Flag:
            xml.writeAttribute(QStringLiteral("Value"), *std::get<bool*>(key.value) ? "1" : "0");
            break;
        case ColorAndStyle::Kind::Size: {
            const Velira::vec2& size = *std::get<Velira::vec2*>(key.value);
            xml.writeAttribute(QStringLiteral("Width"), whole(size.x));
            xml.writeAttribute(QStringLiteral("Height"), whole(size.y));
            break;
        }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace VeliraTest
