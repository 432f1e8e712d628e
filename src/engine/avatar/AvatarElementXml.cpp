// The "Avatar" element of the pattern interchange XML: the current body's sizes in centimetres.
#include "engine/avatar/AvatarRoot.h"

#include <QtCore/QXmlStreamWriter>

#include <array>

namespace Velira {

namespace AvatarElementXmlDetail {

// The lengths the element carries, by attribute, in the element's order.
struct LengthAttribute
{
    const char* name;
    // Indexes body.lengths unchecked. The guards in both methods only ensure kStandardLengthCount
    // entries, so an index here has to stay below that count.
    int index;
};
// Writing and applying share this table, so an attribute renamed here is no longer found in
// elements written under the old name, and its length is then skipped as absent.
constexpr std::array<LengthAttribute, 8> kLengths = {{{"HeightToNeck", Body::kToNeck},
                                                      {"HeightToWaist", Body::kToWaist},
                                                      {"HeightToHip", Body::kToHip},
                                                      {"KneeToHeight", Body::kToKnee},
                                                      {"NeckLength", Body::kNeckLength},
                                                      {"ShoulderLength", Body::kShoulderWidth},
                                                      {"ArmLength", Body::kLeftArmLength},
                                                      {"UpperArmLength", Body::kLeftUpperArmLength}}};
// Girths and widths 0 to 16.
constexpr std::array<const char*, Body::kStandardWidthCount> kWidths = {
    "HeadWidth",  "NeckWidth",  "UpperChestWidth", "UpperBackWidth", "ChestWidth", "WaistWidth",
    "HipWidth",   "BicepWidth", "ElbowWidth",      "ForearmWidth",   "WristWidth", "HandWidth",
    "ThighWidth", "KneeWidth",  "CalfWidth",       "AnkleWidth",     "FootWidth"};

QString Centimetres(float millimetres)
{
    // Six significant digits without trailing zeros: 1755 mm becomes "175.5" and 1700 mm becomes
    // "170".
    return QString::number(static_cast<double>(millimetres) / 10.0, 'g', 6);
}

} // namespace AvatarElementXmlDetail

void AvatarRoot::WriteAvatarElement(QXmlStreamWriter& writer, const QString& avatarName) const
{
    namespace detail = AvatarElementXmlDetail;
    // Checked before the element is opened, so a body with too few sizes adds nothing to the XML,
    // not even an empty element.
    if (body.widths.size() < static_cast<size_t>(Body::kStandardWidthCount) ||
        body.lengths.size() < static_cast<size_t>(Body::kStandardLengthCount))
        return;
    writer.writeStartElement(QStringLiteral("Avatar"));
    writer.writeAttribute(QStringLiteral("AvatarName"), avatarName);
    writer.writeAttribute(QStringLiteral("Path"), QString());
    for (const detail::LengthAttribute& length : detail::kLengths)
        writer.writeAttribute(QLatin1String(length.name),
                              detail::Centimetres(body.lengths[static_cast<size_t>(length.index)]));
    // The position in kWidths is also the index into body.widths: "WaistWidth", at position 5,
    // takes widths[5]. Reordering the names would attach them to other sizes.
    for (size_t i = 0; i < detail::kWidths.size(); ++i)
        writer.writeAttribute(QLatin1String(detail::kWidths[i]), detail::Centimetres(body.widths[i]));
    writer.writeEndElement();
}

// Takes centimetres by attribute name and stores millimetres, so 175.5 becomes 1755. Names outside
// the two tables are ignored, and a size without a value stays as it is.
void AvatarRoot::ApplyAvatarElement(const std::map<QString, float>& values)
{
    namespace detail = AvatarElementXmlDetail;
    if (body.widths.size() < static_cast<size_t>(Body::kStandardWidthCount) ||
        body.lengths.size() < static_cast<size_t>(Body::kStandardLengthCount))
        return;
    // An absent attribute reads as 0, which both loops below take as "leave this size alone"; a
    // given 0 therefore has the same effect.
    const auto value = [&values](const char* name) {
        const auto found = values.find(QLatin1String(name));
        return found != values.end() ? found->second : 0.0f;
    };
    for (const detail::LengthAttribute& length : detail::kLengths) {
        const float centimetres = value(length.name);
        if (centimetres == 0.0f)
            continue;
        // The two arm lengths go through the body's setters instead of being stored by index like
        // the other lengths.
        if (length.index == Body::kLeftArmLength)
            body.SetArmLength(centimetres * 10.0f);
        else if (length.index == Body::kLeftUpperArmLength)
            body.SetUpperArmLength(centimetres * 10.0f);
        else
            body.lengths[static_cast<size_t>(length.index)] = centimetres * 10.0f;
    }
    for (size_t i = 0; i < detail::kWidths.size(); ++i) {
        const float centimetres = value(detail::kWidths[i]);
        if (centimetres != 0.0f)
            body.widths[i] = centimetres * 10.0f;
    }
    // Runs once, after the lengths and widths are all in place, and also when no value was
    // applied.
    RebuildBody();
}

} // namespace Velira
