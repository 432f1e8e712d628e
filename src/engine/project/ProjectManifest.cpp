/*
 * Reads the manifest text in one forward pass, without searching for a field: from version 2 on,
 * each field must stand where its version puts it. ManifestScanner keeps the cursor and matches
 * keywords, numbers and text, while ManifestFields adds the version's separators and text ends and
 * records the name of a field that failed. Parse tries the unnumbered version 1 form first, starts
 * again from the first byte for the numbered form, and then follows the field order of that
 * version. Values go into the manifest object as they are read, so a parse that fails halfway
 * leaves the earlier ones filled in.
 */
#include "engine/project/ProjectManifest.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Velira {

namespace {

// Line ends count as blanks, so a blank in a keyword crosses them too, and the "\n" separator of
// versions 2 to 4 also passes over empty lines and indents.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Formatted scanning over the manifest bytes, directive by directive: a blank in a keyword skips
// any run of blanks, every other keyword character must match, and text values stop at their stop
// characters and never grow past ProjectManifest::kMaxTextBytes.
class ManifestScanner
{
public:
    explicit ManifestScanner(const QByteArray& text) : data(text.constData()), size(text.size()) {}

    // The keyword's characters, as far as they match; false at the first that does not.
    bool Keyword(const char* keyword)
    {
        // A blank in the keyword also matches no blank at all, so "Avatar link: " accepts
        // "Avatarlink:1". On a mismatch the characters matched so far stay consumed: "pose: "
        // against "post" leaves the cursor on the final 't'.
        for (const char* k = keyword; *k != '\0'; ++k) {
            if (IsBlank(*k)) {
                SkipBlanks();
            } else if (pos < size && data[pos] == *k) {
                ++pos;
            } else {
                return false;
            }
        }
        return true;
    }

    bool Int(std::int32_t& value) { return Number(value); }

    bool Float(float& value) { return Number(value); }

    bool Flag(bool& flag)
    {
        std::int32_t value = 0;
        if (!Int(value))
            return false;
        // Any number but 0 counts as true, so 2 and -1 set the flag just as 1 does.
        flag = value != 0;
        return true;
    }

    // Bytes up to the first of stops (or the end); at least one, at most kMaxTextBytes.
    bool Text(QString& value, const char* stops)
    {
        const qsizetype start = pos;
        // A zero byte ends the text even where stops does not list it. The cursor moves before the
        // length is checked, so a refused text has already been passed.
        while (pos < size && std::strchr(stops, data[pos]) == nullptr && data[pos] != '\0')
            ++pos;
        const qsizetype length = pos - start;
        if (length == 0 || length > ProjectManifest::kMaxTextBytes)
            return false;
        // The limit holds for the text as it is used again: a byte the local encoding cannot read
        // becomes a replacement character of three bytes.
        const QString decoded = QString::fromLocal8Bit(data + start, length);
        // For example, 700 unreadable bytes pass the first check, but in UTF-8 they come back as
        // 700 replacement characters of 2100 bytes, which is over 2047.
        if (decoded.toLocal8Bit().size() > ProjectManifest::kMaxTextBytes)
            return false;
        value = decoded;
        return true;
    }

    // A blank-separated word.
    bool Word(QString& value)
    {
        // Text does not skip leading blanks: it would stop on the first one and refuse the value
        // as empty.
        SkipBlanks();
        return Text(value, " \t\n\r\v\f");
    }

private:
    void SkipBlanks()
    {
        while (pos < size && IsBlank(data[pos]))
            ++pos;
    }

    template <typename T>
    bool Number(T& value)
    {
        SkipBlanks();
        qsizetype at = pos;
        // std::from_chars takes no leading plus sign, so it is stepped over here. "+7" gives 7,
        // while "+-7" is refused, because from_chars would accept the minus that follows.
        if (at < size && data[at] == '+') {
            ++at;
            if (at < size && data[at] == '-')
                return false;
        }
        T parsed{};
        const auto [end, error] = std::from_chars(data + at, data + size, parsed);
        // A number out of range for T fails like a missing one, and value keeps what it had.
        // Reading stops at the first character that does not belong: an Int takes 1 from "1.5" and
        // leaves the cursor on the point.
        if (error != std::errc())
            return false;
        value = parsed;
        pos = end - data;
        return true;
    }

    const char* data;
    qsizetype size;
    qsizetype pos = 0;
};

// The field reading shared by every version: the separator after a field, the form of text values
// and the message name of a field that fails.
class ManifestFields
{
public:
    // The scanner is shared by reference, so Parse can also use it directly between fields and
    // both move one cursor. The version is copied, so it must be known before this object is made.
    ManifestFields(ManifestScanner& scanner, int version, QString& failedField)
        : in(scanner), version(version), failedField(failedField)
    {}

    // A mismatching separator ends its own match only: the next field starts where it stopped.
    void Separator() { in.Keyword(version >= 5 ? "|^^|" : "\n"); }

    bool Fail(const char* field)
    {
        failedField = QString::fromLatin1(field);
        return false;
    }

    // A required field: its keyword, the values read, then its separator.
    template <typename Read>
    bool Field(const char* keyword, const char* field, Read&& read)
    {
        // The keyword is matched first because read starts at the cursor it leaves. A wrong
        // keyword and an unreadable value are reported under the same name.
        if (!in.Keyword(keyword) || !read())
            return Fail(field);
        Separator();
        return true;
    }

    bool Flag(const char* keyword, bool& flag, const char* field)
    {
        return Field(keyword, field, [&] { return in.Flag(flag); });
    }

    bool Int(const char* keyword, std::int32_t& value, const char* field)
    {
        return Field(keyword, field, [&] { return in.Int(value); });
    }

    // Versions 5 and later end a text value at '|' or '^', versions 2 to 4 at the line end.
    bool TextValue(QString& value) { return in.Text(value, version >= 5 ? "|^" : "\n"); }

    // One entry of a version 9 list: " value|^^|".
    bool Entry(QString& value)
    {
        // A failure here sets no failedField: the version 9 lists take it as their end, not as a
        // refusal of the manifest.
        if (!in.Keyword(" ") || !TextValue(value))
            return false;
        Separator();
        return true;
    }

    bool Text(const char* keyword, QString& value, const char* field)
    {
        return Field(keyword, field, [&] { return TextValue(value); });
    }

    bool ModelParameterValues(ModelParameter& parameter)
    {
        float scale = 1.0f;
        std::array<std::int32_t, 7> values{};
        if (!in.Float(scale))
            return false;
        for (std::int32_t& value : values) {
            if (!in.Int(value))
                return false;
        }
        // Nothing is stored until all eight numbers are read, so a short line leaves the parameter
        // unchanged. "1 0 0 1 2 0 0 1" means scale 1, no auto scale, axes 0, 1 and 2, and only Z
        // inverted.
        parameter.SetScale(scale);
        parameter.SetAutoScale(values[0] != 0);
        parameter.SetXAxis(values[1]);
        parameter.SetYAxis(values[2]);
        parameter.SetZAxis(values[3]);
        parameter.SetInvertX(values[4] != 0);
        parameter.SetInvertY(values[5] != 0);
        parameter.SetInvertZ(values[6] != 0);
        return true;
    }

    bool ModelParameterLine(const char* keyword, ModelParameter& parameter, const char* field)
    {
        return Field(keyword, field, [&] { return ModelParameterValues(parameter); });
    }

    bool AnimationParameterLine(ProjectManifest::AnimationSettings& settings)
    {
        // The line is collected in a local copy, so a failure leaves the caller's settings whole.
        // Once ok is false, the remaining steps consume nothing more.
        ProjectManifest::AnimationSettings read;
        std::array<bool, 4> flags{};
        bool ok = in.Keyword("AnimationParameter: ") && in.Float(read.scale);
        for (std::int32_t& axis : read.axes)
            ok = ok && in.Int(axis);
        for (bool& flag : flags)
            ok = ok && in.Flag(flag);
        ok = ok && in.Float(read.framesPerSecond);
        // A version 2 line holds nine numbers and keeps the default time scale of 1; from version
        // 3 on a tenth one gives it.
        if (version >= 3)
            ok = ok && in.Float(read.timeScale);
        if (!ok)
            return Fail("AnimationParameter");
        read.invert = {flags[0], flags[1], flags[2]};
        read.transition = flags[3];
        settings = read;
        Separator();
        return true;
    }

    ManifestScanner& in;
    int version;
    QString& failedField;
};

QStringList SplitPropPaths(const QString& text)
{
    QStringList paths;
    // The word "NULL" stands for no prop at all, so it must not become a path.
    if (text == QLatin1String("NULL"))
        return paths;
    for (const QString& path : text.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        paths.append(path);
    return paths;
}

} // namespace

ProjectManifest::Status ProjectManifest::Parse(const QByteArray& text)
{
    ManifestScanner in(text);
    QString body;
    // The version 1 form has no version line and is recognised by its first keyword and a word
    // after it.
    if (in.Keyword("body: ") && in.Word(body)) {
        version = 1;
        in.Keyword("\n");
        avatars.append(body);
        QString skin;
        const std::pair<const char*, QString*> lines[] = {
            {"motion: ", &animation}, {"pose: ", &pose}, {"skn: ", &skin}, {"cloth: ", &garment}};
        for (const auto& [keyword, value] : lines) {
            QString word;
            // Each of these lines may be missing. The four keywords start with different letters,
            // so one that finds another's line consumes nothing, and the next keyword still sees
            // that line from its start. The "skn" word is read only to get past it.
            if (in.Keyword(keyword) && in.Word(word))
                *value = word;
            in.Keyword("\n");
        }
        return Status::Read;
    }

    in = ManifestScanner(text);
    // The numbered form starts at version 2, so a version line that says 1 or less is treated like
    // a missing one.
    if (!in.Keyword("OSW File Version: ") || !in.Int(version) || version < 2)
        return Status::NoVersion;
    if (version > kNewestVersion)
        return Status::HigherVersion;
    ManifestFields fields(in, version, failedField);
    fields.Separator();

    const bool linked = version >= 4;
    if (linked) {
        // Versions 4 and 5 start with all seven marked; for versions 6 to 9 the fill clears them
        // and the loop marks its four. Versions 1 to 3 have no link lines and leave every entry
        // false.
        linkRead.fill(version <= 5);
        for (const Link link : {AvatarLink, GarmentLink, ScenePropLink, AnimationLink})
            linkRead[link] = true;
    }
    QString avatarModel = QStringLiteral("NULL");
    QString propText = QStringLiteral("NULL");
    ModelParameter sharedPropParameter;

    if (version <= 5) {
        // The operands run left to right in the order of the file and stop at the first failure,
        // so their order is part of the format. Version 3 reads a pose line but no links; version
        // 4 reads the links and no pose.
        if ((linked && !fields.Flag("Avatar link: ", links[AvatarLink], "avatarLink")) ||
            !fields.Text("AvatarModel: ", avatarModel, "avatarModelPath") ||
            !fields.ModelParameterLine("AvatarModelParameter: ", avatarModelParameter, "AvatarModelParameter") ||
            (linked && !fields.Flag("AvatarSize link: ", links[AvatarSizeLink], "avatarSizeLink")) ||
            !fields.Text("AvatarSize: ", avatarSize, "avatarSizePath") ||
            (version <= 3 && !fields.Text("AvatarPose: ", pose, "avatarPosePath")) ||
            (linked && !fields.Flag("Cloth link: ", links[GarmentLink], "clothLink")) ||
            !fields.Text("ClothModel: ", garment, "clothModelPath") ||
            (linked && !fields.Flag("SceneProp link: ", links[ScenePropLink], "scenePropLink")) ||
            !fields.Text("ScenePropModel: ", propText, "scenePropModelPath") ||
            !fields.ModelParameterLine("ScenePropModelParameter: ", sharedPropParameter, "ScenePropModelParameter") ||
            (linked && !fields.Flag("Animation link: ", links[AnimationLink], "animationLink")) ||
            !fields.Text("Animation: ", animation, "animationPath") ||
            !fields.AnimationParameterLine(animationSettings) ||
            !fields.Text("PointCacheShapeName: ", pointCacheShapeName, "pointCacheShapeName") ||
            (linked && !fields.Flag("Pan link: ", links[ArrangementVolumeLink], "panLink")) ||
            (linked && !fields.Text("Pan: ", arrangementVolume, "panPath")) ||
            (linked && !fields.Flag("Arrangement point link: ", links[ArrangementPointLink], "arrangementLink")) ||
            (linked && !fields.Text("Arrangement point: ", arrangementPoint, "arrangementPath")))
            return Status::FieldMismatch;
        avatars.append(avatarModel);
    } else {
        if (!fields.Flag("Avatar link: ", links[AvatarLink], "avatarLink"))
            return Status::FieldMismatch;
        if (version == 9) {
            std::int32_t count = 0;
            if (!fields.Int("Avatar Count: ", count, "avatarCount"))
                return Status::AvatarEntriesMissing;
            // The count is only a promise: the entries end where the text stops holding entries.
            in.Keyword("AvatarModel:");
            // A count of 0 or less still takes one pass, because a placeholder entry follows it
            // that must be consumed but not stored. A count far above the entries cannot run on,
            // since Entry fails once the text is used up.
            for (std::int32_t i = 0; i < std::max(count, 1); ++i) {
                QString entry;
                if (!fields.Entry(entry))
                    break;
                if (count >= 1)
                    avatars.append(entry);
            }
        } else {
            if (!fields.Text("AvatarModel: ", avatarModel, "avatarModelPath"))
                return Status::AvatarEntriesMissing;
            avatars.append(avatarModel);
        }
        if (!fields.Flag("Cloth link: ", links[GarmentLink], "clothLink") ||
            !fields.Text("ClothModel: ", garment, "clothModelPath") ||
            !fields.Flag("SceneProp link: ", links[ScenePropLink], "scenePropLink"))
            return Status::FieldMismatch;
        if (version == 9) {
            std::int32_t count = 0;
            if (!fields.Int("SceneProp Count: ", count, "scenePropModelPath"))
                return Status::FieldMismatch;
            in.Keyword("ScenePropModel:");
            for (std::int32_t i = 0; i < std::max(count, 1); ++i) {
                SceneProp prop;
                if (!fields.Entry(prop.path))
                    break;
                // The placeholder of an empty list is a path alone, with no matrix or parameter
                // line to read.
                if (count < 1)
                    break;
                bool entryRead = true;
                for (float& value : prop.placement.m)
                    entryRead = entryRead && in.Float(value);
                fields.Separator();
                entryRead =
                    entryRead && in.Keyword("ScenePropModelParameter: ") && fields.ModelParameterValues(prop.parameter);
                // A prop that is cut short is not stored. Leaving the loop refuses nothing by
                // itself: the animation link is read next from wherever the cursor stopped, and
                // decides.
                if (!entryRead)
                    break;
                fields.Separator();
                sceneProps.push_back(prop);
            }
        } else if (!fields.Text("ScenePropModel: ", propText, "scenePropModelPath") ||
                   !fields.ModelParameterLine("ScenePropModelParameter: ", sharedPropParameter,
                                              "ScenePropModelParameter")) {
            return Status::FieldMismatch;
        }
        if (!fields.Flag("Animation link: ", links[AnimationLink], "animationLink") ||
            !fields.Text("Animation: ", animation, "animationPath") ||
            !fields.AnimationParameterLine(animationSettings) ||
            !fields.Text("PointCacheShapeName: ", pointCacheShapeName, "pointCacheShapeName"))
            return Status::FieldMismatch;
    }
    // Up to version 8 one line names all the props and one parameter line serves them all, so
    // "a.obj, b.obj" becomes two props with equal parameters and no placement of their own.
    // Version 9 has filled sceneProps already.
    if (version <= 8) {
        for (const QString& path : SplitPropPaths(propText))
            sceneProps.push_back({path, sharedPropParameter, Matrix4::Identity()});
    }
    return Status::Read;
}

} // namespace Velira
