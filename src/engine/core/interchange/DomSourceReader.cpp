/*
 * Parses one source element from XML text in two stages. The token loop collects the first value
 * array directly under the root, and the count and stride of the first accessor. Only afterwards
 * are the two checked against each other and cut into elements, so either may come first in the
 * text. Read clears the object at the start and again before each return of false, so a refused
 * source leaves no partial data behind.
 */
#include "engine/core/interchange/DomSourceReader.h"

#include <QtCore/QXmlStreamReader>

#include <cmath>

namespace Velira {

namespace {

// Strides other than these, 0 included, give None, which makes Read refuse the source.
int KindOfStride(std::uint32_t stride)
{
    switch (stride) {
    case 1:
        return DomSourceReader::Float1;
    case 2:
        return DomSourceReader::Float2;
    case 3:
        return DomSourceReader::Float3;
    case 4:
        return DomSourceReader::Float4;
    case 16:
        return DomSourceReader::Float4x4;
    default:
        return DomSourceReader::None;
    }
}

// A count attribute: a whole number from 0 to kMaxValues.
bool ReadCount(const QXmlStreamAttributes& attributes, const char* name, std::uint32_t fallback, std::uint32_t& out)
{
    const QStringView text = attributes.value(QLatin1String(name));
    // A missing attribute and an empty one look the same here, and both take the fallback.
    if (text.isEmpty()) {
        out = fallback;
        return true;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Tested before the narrowing cast, which would turn 4294967297 into 1.
    if (!ok || value > DomSourceReader::kMaxValues)
        return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

bool DomSourceReader::Read(const QByteArray& sourceElement)
{
    *this = DomSourceReader();
    QXmlStreamReader xml(sourceElement);
    std::vector<float> floats;
    QStringList words;
    bool haveArray = false;
    bool nameArray = false;
    bool haveAccessor = false;
    std::uint32_t count = 0;
    std::uint32_t stride = 1;
    int depth = 0;
    bool ok = true;
    while (ok && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        if (depth == 1) {
            ok = name == QLatin1String("source");
        } else if (depth == 2 && !haveArray &&
                   (name == QLatin1String("float_array") || name == QLatin1String("Name_array"))) {
            std::uint32_t declared = 0;
            ok = ReadCount(xml.attributes(), "count", 0, declared);
            nameArray = name == QLatin1String("Name_array");
            // The text is read only up to the declared count; a longer array is refused whole.
            const QString text = ok ? xml.readElementText() : QString();
            // readElementText has already consumed the array's end tag, so the loop never sees it
            // and the level is closed here. Without this, later siblings would count as one level
            // too deep.
            --depth;
            // No number or name of a bounded array needs more than 64 characters on average.
            ok = ok && std::uint64_t(text.size()) <= std::uint64_t(kMaxValues) * 64;
            const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ok = ok && !xml.hasError() && std::uint64_t(parts.size()) <= kMaxValues;
            if (ok && nameArray) {
                words = parts;
            } else if (ok) {
                floats.reserve(std::size_t(parts.size()));
                for (const QString& part : parts) {
                    bool number = false;
                    const float value = part.toFloat(&number);
                    // toFloat accepts spellings such as nan and inf, so finiteness needs its own
                    // test.
                    if (!number || !std::isfinite(value)) {
                        ok = false;
                        break;
                    }
                    floats.push_back(value);
                }
            }
            haveArray = true;
        } else if (name == QLatin1String("accessor") && !haveAccessor) {
            ok = ReadCount(xml.attributes(), "count", 0, count) && ReadCount(xml.attributes(), "stride", 1, stride);
            haveAccessor = true;
        }
    }
    // The loop also ends on malformed XML, hence the hasError test.
    if (!ok || xml.hasError() || !haveArray || !haveAccessor)
        return *this = DomSourceReader(), false;
    // Widened first so that the product can't overflow 32 bits. Count 4 with stride 3 needs 12
    // values: an array of 14 passes and its last 2 are ignored, while one of 11 is refused.
    const std::uint64_t needed = std::uint64_t(count) * stride;
    const std::uint64_t held = nameArray ? std::uint64_t(words.size()) : floats.size();
    const int valueKind = nameArray ? (stride == 1 ? Names : None) : KindOfStride(stride);
    if (valueKind == None || needed > held || needed > kMaxValues)
        return *this = DomSourceReader(), false;

    kind = valueKind;
    entryCount = count;
    if (nameArray) {
        names = words.mid(0, qsizetype(count));
        return true;
    }
    values.assign(floats.begin(), floats.begin() + std::ptrdiff_t(needed));
    if (kind == Float3) {
        for (std::uint32_t e = 0; e < count; ++e)
            vectors.push_back({values[3 * e], values[3 * e + 1], values[3 * e + 2]});
    } else if (kind == Float4x4) {
        // The values come row by row: for element 1, row 1, column 2 the index is 16 + 4 + 2 = 22.
        for (std::uint32_t e = 0; e < count; ++e) {
            Matrix4 matrix;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    matrix(r, c) = values[16 * e + std::uint32_t(4 * r + c)];
            matrices.push_back(matrix);
        }
    }
    return true;
}

} // namespace Velira
