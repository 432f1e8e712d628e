#include "engine/renderlink/RenderProperties.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

// The value after key at the start of line; false when the line is another record.
bool ValueOf(const QByteArray& line, const char* key, QByteArray& value)
{
    if (!line.startsWith(key))
        return false;
    value = line.mid(qsizetype(qstrlen(key))).trimmed();
    return true;
}

} // namespace

RenderProperties::RenderProperties()
{
    name = QStringLiteral("Custom");
}

RenderProperties& RenderProperties::operator=(const RenderProperties& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    orientation = other.orientation;
    width = other.width;
    height = other.height;
    unit = other.unit;
    resolution = other.resolution;
    return *this;
}

bool RenderProperties::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return ParseRecord(file.readAll(), QFileInfo(path).fileName());
}

bool RenderProperties::ParseRecord(const QByteArray& text, const QString& fileName)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    lines.removeAll(QByteArray());
    QByteArray value;
    qsizetype next = 0;
    auto take = [&](const char* key) { return next < lines.size() && ValueOf(lines[next++], key, value); };

    bool ok = false;
    if (!take("Version:"))
        return false;
    const int version = value.toInt(&ok);
    if (!ok || version < 1)
        return false;
    RenderProperties read = *this;
    if (version > 1) {
        if (!take("RP_Name:"))
            return false;
        read.name = QString::fromUtf8(value);
    } else {
        read.name = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
    }
    if (!take("Width:"))
        return false;
    read.width = value.toFloat(&ok);
    if (!ok || !std::isfinite(read.width))
        return false;
    if (!take("Height:"))
        return false;
    read.height = value.toFloat(&ok);
    if (!ok || !std::isfinite(read.height))
        return false;
    if (!take("Unit:"))
        return false;
    read.unit = value.toInt(&ok);
    if (!ok)
        return false;
    *this = read;
    return true;
}

QByteArray RenderProperties::ToRecord() const
{
    QByteArray record;
    record += "Version: " + QByteArray::number(kVersion) + '\n';
    record += "RP_Name: " + name.toUtf8() + '\n';
    record += "Width: " + QByteArray::number(double(width), 'g', 9) + '\n';
    record += "Height: " + QByteArray::number(double(height), 'g', 9) + '\n';
    record += "Unit: " + QByteArray::number(unit) + '\n';
    return record;
}

} // namespace Velira
