/*
 * Turns the settings of an avatar file into keyed text records and back. Reading moves one cursor
 * forward through the text and asks for the keys in a fixed order, so Read and Write must list the
 * records in the same order. A key that does not match leaves the cursor where it is; a record
 * with an unexpected key therefore blocks the ones behind it. Values are stored as they are read,
 * so a reading that ends early leaves the fields before that point changed.
 */
#include "engine/project/AvatarMetaFile.h"

#include <QtCore/QList>

#include <algorithm>
#include <cctype>

#include <optional>

namespace Velira {

namespace AvatarMetaFileDetail {

const QByteArray kSeparator = QByteArrayLiteral("|^^|");

// Walks the records of a meta file front to back.
class RecordCursor
{
public:
    explicit RecordCursor(const QByteArray& text) : text(text) {}

    // The value of the next record when that record has this key; the cursor then moves past it.
    // Otherwise nothing, and the cursor stays.
    std::optional<QByteArray> Take(const char* key)
    {
        // Works on a copy of the position, so that a key that does not match leaves the cursor in
        // front of the same record for the next key.
        qsizetype at = position;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        // The colon is part of the comparison: without it, asking for "Model" would also match a
        // "ModelParameter" record.
        const QByteArray prefix = QByteArray(key) + ':';
        if (text.mid(at, prefix.size()) != prefix)
            return std::nullopt;
        at += prefix.size();
        // A last record without a separator runs to the end of the text.
        qsizetype end = text.indexOf(kSeparator, at);
        if (end < 0)
            end = text.size();
        // The clamp matters for that last record, where stepping over a separator would pass the
        // end of the text.
        position = std::min(end + kSeparator.size(), text.size());
        return text.mid(at, end - at).trimmed();
    }

private:
    // Held by reference: the text must outlive the cursor.
    const QByteArray& text;
    qsizetype position = 0;
};

// A name runs up to the first '|' or '^'.
QString NameValue(const QByteArray& value)
{
    // "body^1.obj" gives "body", which is why writers of member names have to keep both characters
    // out of them.
    qsizetype end = 0;
    while (end < value.size() && value[end] != '|' && value[end] != '^')
        ++end;
    return QString::fromLocal8Bit(value.left(end));
}

// The whitespace-separated numbers at the front of the value, up to the first that does not read.
template <class Number, class Convert>
QList<Number> LeadingNumbers(const QByteArray& value, Convert convert)
{
    QList<Number> numbers;
    // An empty value still yields one empty word; it fails to convert, and the list comes out
    // empty.
    for (const QByteArray& word : value.simplified().split(' ')) {
        bool ok = false;
        const Number number = convert(word, ok);
        if (!ok)
            break;
        numbers.push_back(number);
    }
    return numbers;
}

QList<int> Integers(const QByteArray& value)
{
    return LeadingNumbers<int>(value, [](const QByteArray& word, bool& ok) { return word.toInt(&ok); });
}

QList<float> Reals(const QByteArray& value)
{
    return LeadingNumbers<float>(value, [](const QByteArray& word, bool& ok) { return word.toFloat(&ok); });
}

void ReadName(RecordCursor& cursor, const char* key, QString& name)
{
    // A missing record keeps the name, but a record with an empty value sets it to empty.
    if (const auto value = cursor.Take(key))
        name = NameValue(*value);
}

} // namespace AvatarMetaFileDetail

using namespace AvatarMetaFileDetail;

AvatarMetaFile::Result AvatarMetaFile::Read(const QByteArray& text)
{
    RecordCursor cursor(text);
    // Without a readable version the field keeps its value, 0 in a new object, and the
    // version-dependent records below are not asked for.
    if (const auto value = cursor.Take("Version"); value && !Integers(*value).isEmpty())
        version = Integers(*value).front();
    if (version > kVersion)
        return Result::HigherVersion;

    // Higher versions have returned already, so this covers just the newest one. The version tests
    // have to fit what a file holds, since a record that is present but not asked for would stop
    // the cursor.
    if (version == 6) {
        ReadName(cursor, "AvatarID", avatarId);
        if (const auto value = cursor.Take("UseOldPose"); value && !Integers(*value).isEmpty())
            useOldPose = Integers(*value).front() != 0;
    }
    if (version >= 3) {
        if (const auto value = cursor.Take("ExportOBJ"); value && !Integers(*value).isEmpty())
            exportObj = Integers(*value).front() != 0;
    }

    ReadName(cursor, "Model", members[Model]);
    // The scale is split off first because it is a real number, while the options after it are
    // integers. A missing record, an empty one and an unreadable scale all end the reading here,
    // with the model name already stored.
    const auto parameter = cursor.Take("ModelParameter");
    const QList<QByteArray> words = parameter ? parameter->simplified().split(' ') : QList<QByteArray>();
    bool scaleRead = false;
    const float readScale = words.isEmpty() ? 0.0f : words.front().toFloat(&scaleRead);
    if (!scaleRead)
        return Result::NoModelParameter;
    scale = readScale;
    // For "1.000000 0 0 1 2 0 0 1" the options are 0 0 1 2 0 0 1: auto-scale off, axes 0, 1 and 2,
    // and inversion of Z alone. A short list leaves the remaining settings as they were.
    const QList<int> options = Integers(words.mid(1).join(' '));
    if (options.size() > 0)
        autoScale = options[0] != 0;
    for (int axis = 0; axis < 3 && axis + 1 < options.size(); ++axis)
        axes[std::size_t(axis)] = options[axis + 1];
    for (int axis = 0; axis < 3 && axis + 4 < options.size(); ++axis)
        invert[std::size_t(axis)] = options[axis + 4] != 0;

    if (const auto value = cursor.Take("Property")) {
        const QList<float> reals = Reals(*value);
        for (int i = 0; i < 3 && i < reals.size(); ++i)
            property[std::size_t(i)] = reals[i];
    }
    ReadName(cursor, "Size", members[Size]);
    ReadName(cursor, "Pose", members[Pose]);
    ReadName(cursor, "ArrangementBV", members[ArrangementVolume]);
    ReadName(cursor, "ArrangementPoint", members[ArrangementPoint]);
    // "Accessory: <slot> <name>", slot 0 hair, 1 left shoe, 2 right shoe.
    for (int record = 0; record < 3; ++record) {
        // The slot number, not the position of the record, picks the member, so the three may come
        // in any order and a repeated slot takes the later name.
        const auto value = cursor.Take("Accessory");
        if (!value)
            break;
        // Only the first blank splits the value, so names may hold blanks: "1 left shoe.zacs"
        // gives slot 1 and "left shoe.zacs". A record without a blank or with a slot outside 0 to
        // 2 is passed over, yet still counts as one of the three.
        const qsizetype blank = value->indexOf(' ');
        bool ok = false;
        const int slot = value->left(blank < 0 ? value->size() : blank).toInt(&ok);
        if (ok && slot >= 0 && slot < 3 && blank >= 0)
            members[std::size_t(Hair + slot)] = NameValue(value->mid(blank + 1).trimmed());
    }
    if (version >= 2)
        ReadName(cursor, "Measure", members[Measure]);
    if (version >= 5)
        ReadName(cursor, "AvatarTape", members[AvatarTape]);
    return Result::Read;
}

QByteArray AvatarMetaFile::Write() const
{
    // The local 8-bit encoding here is the one NameValue decodes with, so both sides must change
    // together.
    const auto name = [this](int member) {
        const QString& value = members[std::size_t(member)];
        return value.isEmpty() ? QByteArrayLiteral("NULL") : value.toLocal8Bit();
    };
    const auto flag = [](bool value) { return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"); };
    // Fixed notation with six decimals: 1.0 becomes "1.000000", and smaller differences are lost
    // on a round trip.
    const auto real = [](float value) { return QByteArray::number(double(value), 'f', 6); };
    QByteArray text;
    // The blank after the colon is trimmed off again by RecordCursor::Take.
    const auto record = [&text](const char* key, const QByteArray& value) {
        text += QByteArray(key) + ": " + value + kSeparator;
    };
    // Writes the constant, not the version field, because the records below are those of that
    // version, whatever version was read before.
    record("Version", QByteArray::number(kVersion));
    record("AvatarID", avatarId.toLocal8Bit());
    record("UseOldPose", flag(useOldPose));
    record("ExportOBJ", flag(exportObj));
    record("Model", name(Model));
    record("ModelParameter", real(scale) + ' ' + flag(autoScale) + ' ' + QByteArray::number(axes[0]) + ' ' +
                                 QByteArray::number(axes[1]) + ' ' + QByteArray::number(axes[2]) + ' ' +
                                 flag(invert[0]) + ' ' + flag(invert[1]) + ' ' + flag(invert[2]));
    record("Property", real(property[0]) + ' ' + real(property[1]) + ' ' + real(property[2]));
    record("Size", name(Size));
    record("Pose", name(Pose));
    record("ArrangementBV", name(ArrangementVolume));
    record("ArrangementPoint", name(ArrangementPoint));
    // Relies on Hair, LeftShoe and RightShoe standing next to each other in Member, as Read does.
    for (int slot = 0; slot < 3; ++slot)
        record("Accessory", QByteArray::number(slot) + ' ' + name(Hair + slot));
    record("Measure", name(Measure));
    record("AvatarTape", name(AvatarTape));
    return text;
}

bool AvatarMetaFile::IsSafeMemberName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("NULL"))
        return true;
    // The backslash is refused along with the slash because Windows separates folders with it. The
    // dot names are compared whole, so "..a" passes. Read does not apply this test to the names it
    // stores.
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace Velira
