/*
 * Holds the program's appearance values (colours, widths, sizes, thresholds) under names and lets
 * an XML file override them. One table pairs each name with a kind and a pointer to the shared
 * static value, and reset, lookup and loading all work through that table. Making a store
 * snapshots the values the first time and writes the snapshot back. Loading first parses the whole
 * text into a list of settings and only then converts and stores them, so a file that cannot be
 * read or parsed changes no value. No lock guards the values, so a load must not overlap with
 * reads from another thread.
 */
#include "engine/scene/ColorAndStyle.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QXmlStreamReader>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Velira {

namespace detail_color_and_style {

// Qt makes this a function around a local static, so the category can be used from any point of
// the program's start, and its warnings can be switched by logging rules under this name.
Q_LOGGING_CATEGORY(appearanceLog, "velira.appearance")

using Kind = ColorAndStyle::Kind;

// The table is a function-local static, so it is built on first use and is ready even when the
// store below is constructed during static initialisation. It never changes afterwards, which is
// why pointers to its entries may be kept by the name lookup and by parsed settings.
const std::vector<ColorAndStyle::Key>& Keys()
{
    // The name must match the file's element name exactly. The kind must fit the pointer: the
    // colour kinds need a vec4, Real and Percentage a float, WholeNumber a 32-bit integer, Flag a
    // bool and Size a vec2. A pointer of another type compiles but makes std::get throw when the
    // setting is applied. Mixing up Real and Percentage, or Colour and RealColour, is not even
    // caught then, since they share a pointer type; the value just comes out in the wrong scale.
    static const std::vector<ColorAndStyle::Key> keys = {
        {"SelectingColor", Kind::Colour, &ColorAndStyle::SelectingColor},
        {"SelectedColor", Kind::Colour, &ColorAndStyle::SelectedColor},
        {"SymmetricSelectedColor", Kind::Colour, &ColorAndStyle::SymmetricSelectedColor},
        {"RubberBandColor", Kind::Colour, &ColorAndStyle::RubberBandColor},
        {"PatternEditorColor", Kind::Colour, &ColorAndStyle::PatternEditorColor},
        {"PatternColor", Kind::Colour, &ColorAndStyle::PatternColor},
        {"InternalShapeColor", Kind::Colour, &ColorAndStyle::InternalShapeColor},
        {"DartColor", Kind::Colour, &ColorAndStyle::DartColor},
        {"m_Ghost2DLineWidth", Kind::Real, &ColorAndStyle::m_Ghost2DLineWidth},
        {"BaseLineColor", Kind::Colour, &ColorAndStyle::BaseLineColor},
        {"ChalkShapeColor", Kind::Colour, &ColorAndStyle::ChalkShapeColor},
        {"CurveOutlineColor", Kind::Colour, &ColorAndStyle::CurveOutlineColor},
        {"GuideColor", Kind::Colour, &ColorAndStyle::GuideColor},
        {"AddPointColor", Kind::Colour, &ColorAndStyle::AddPointColor},
        {"PrintTextureColor", Kind::Colour, &ColorAndStyle::PrintTextureColor},
        {"PinColor", Kind::Colour, &ColorAndStyle::PinColor},
        {"PatternSyncColor", Kind::Colour, &ColorAndStyle::PatternSyncColor},
        {"PatternNonSyncColor", Kind::Colour, &ColorAndStyle::PatternNonSyncColor},
        {"PatternLockColor", Kind::Colour, &ColorAndStyle::PatternLockColor},
        {"OneToNColor", Kind::Colour, &ColorAndStyle::OneToNColor},
        {"WarningColor", Kind::Colour, &ColorAndStyle::WarningColor},
        {"SelectedSketchLineColor", Kind::Colour, &ColorAndStyle::SelectedSketchLineColor},
        {"SelectedSketchPointColor", Kind::Colour, &ColorAndStyle::SelectedSketchPointColor},
        {"SelectingSketchLineColor", Kind::Colour, &ColorAndStyle::SelectingSketchLineColor},
        {"SelectingSketchPointColor", Kind::Colour, &ColorAndStyle::SelectingSketchPointColor},
        {"SketchCommentColor", Kind::Colour, &ColorAndStyle::SketchCommentColor},
        {"UVGuideColor", Kind::Colour, &ColorAndStyle::UVGuideColor},
        {"UVGuideLineWidth", Kind::Real, &ColorAndStyle::UVGuideLineWidth},
        {"PixelSizeForSeamLineSnapping", Kind::Real, &ColorAndStyle::PixelSizeForSeamLineSnapping},
        {"TraceThreshold", Kind::Real, &ColorAndStyle::TraceThreshold},
        {"VL_SMART_PANNING_SPEED", Kind::WholeNumber, &ColorAndStyle::VL_SMART_PANNING_SPEED},
        {"SEAMLINE_NORMAL_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_NORMAL_COLOR},
        {"SEAMLINE_HIGHLIGHTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_HIGHLIGHTED_COLOR},
        {"SEAMLINE_SELECTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_SELECTED_COLOR},
        {"HEM_NORMAL_COLOR", Kind::Colour, &ColorAndStyle::HEM_NORMAL_COLOR},
        {"HEM_HIGHLIGHTED_COLOR", Kind::Colour, &ColorAndStyle::HEM_HIGHLIGHTED_COLOR},
        {"HEM_SELECTED_COLOR", Kind::Colour, &ColorAndStyle::HEM_SELECTED_COLOR},
        {"DECORSTITCH_NORMAL_COLOR", Kind::Colour, &ColorAndStyle::DECORSTITCH_NORMAL_COLOR},
        {"DECORSTITCH_HIGHLIGHTED_COLOR", Kind::Colour, &ColorAndStyle::DECORSTITCH_HIGHLIGHTED_COLOR},
        {"DECORSTITCH_SELECTED_COLOR", Kind::Colour, &ColorAndStyle::DECORSTITCH_SELECTED_COLOR},
        {"SEAMLINE_STITCH_NORMAL_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_STITCH_NORMAL_COLOR},
        {"SEAMLINE_STITCH_HIGHLIGHTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_STITCH_HIGHLIGHTED_COLOR},
        {"SEAMLINE_STITCH_SELECTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMLINE_STITCH_SELECTED_COLOR},
        {"SEAMALLOWANCE_NORMAL_COLOR", Kind::Colour, &ColorAndStyle::SEAMALLOWANCE_NORMAL_COLOR},
        {"SEAMALLOWANCE_HIGHLIGHTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMALLOWANCE_HIGHLIGHTED_COLOR},
        {"SEAMALLOWANCE_SELECTED_COLOR", Kind::Colour, &ColorAndStyle::SEAMALLOWANCE_SELECTED_COLOR},
        {"DEACTIVATED_COLOR", Kind::Colour, &ColorAndStyle::DEACTIVATED_COLOR},
        {"ButtonHeadTopmostCrossColor", Kind::Colour, &ColorAndStyle::ButtonHeadTopmostCrossColor},
        {"ButtonHeadTopmostCircleColor", Kind::Colour, &ColorAndStyle::ButtonHeadTopmostCircleColor},
        {"ButtonHeadSubsequentCrossColor", Kind::Colour, &ColorAndStyle::ButtonHeadSubsequentCrossColor},
        {"ButtonHoleTopmostColor", Kind::Colour, &ColorAndStyle::ButtonHoleTopmostColor},
        {"ButtonHoleSubsequentColor", Kind::Colour, &ColorAndStyle::ButtonHoleSubsequentColor},
        {"ButtonHoleLockPositionColor", Kind::Colour, &ColorAndStyle::ButtonHoleLockPositionColor},
        {"ButtonHeadCrossLineLength", Kind::Real, &ColorAndStyle::ButtonHeadCrossLineLength},
        {"ButtonHeadCrossLineWidth", Kind::Real, &ColorAndStyle::ButtonHeadCrossLineWidth},
        {"ButtonHeadCircleLineWidth", Kind::Real, &ColorAndStyle::ButtonHeadCircleLineWidth},
        {"ButtonHoleLineWidth", Kind::Real, &ColorAndStyle::ButtonHoleLineWidth},
        {"ButtonHoleSubsequentLineLength", Kind::Real, &ColorAndStyle::ButtonHoleSubsequentLineLength},
        {"ButtonHoleLockPositionPointSize", Kind::Real, &ColorAndStyle::ButtonHoleLockPositionPointSize},
        {"ButtonHeadCursorCrossColor", Kind::Colour, &ColorAndStyle::ButtonHeadCursorCrossColor},
        {"ButtonHeadCursorLineLength", Kind::Real, &ColorAndStyle::ButtonHeadCursorLineLength},
        {"ButtonHeadCursorLineWidth", Kind::Real, &ColorAndStyle::ButtonHeadCursorLineWidth},
        {"PrintLayoutGrainLineColor", Kind::Colour, &ColorAndStyle::PrintLayoutGrainLineColor},
        {"PrintLayoutBoundaryAreaColor", Kind::Colour, &ColorAndStyle::PrintLayoutBoundaryAreaColor},
        {"PrintLayoutGridColor", Kind::Colour, &ColorAndStyle::PrintLayoutGridColor},
        {"PrintLayoutInsideAlpha", Kind::Percentage, &ColorAndStyle::PrintLayoutInsideAlpha},
        {"PrintLayoutOutsideAlpha", Kind::Percentage, &ColorAndStyle::PrintLayoutOutsideAlpha},
        {"AttachedPinColor", Kind::Colour, &ColorAndStyle::AttachedPinColor},
        {"LayerColor", Kind::Colour, &ColorAndStyle::LayerColor},
        {"SelectedLayerColor", Kind::Colour, &ColorAndStyle::SelectedLayerColor},
        {"SelectedOverlayColor", Kind::Colour, &ColorAndStyle::SelectedOverlayColor},
        {"SelectingOverlayColor", Kind::Colour, &ColorAndStyle::SelectingOverlayColor},
        {"InternalLineColor3D", Kind::Colour, &ColorAndStyle::InternalLineColor3D},
        {"InternalLineWidth3D", Kind::Real, &ColorAndStyle::InternalLineWidth3D},
        {"SeamLinePairWidth3D", Kind::Real, &ColorAndStyle::SeamLinePairWidth3D},
        {"AVATAR_SELECTED_AMBIENT", Kind::Colour, &ColorAndStyle::AVATAR_SELECTED_AMBIENT},
        {"AVATAR_SELECTED_DIFFUSE", Kind::Colour, &ColorAndStyle::AVATAR_SELECTED_DIFFUSE},
        {"FieldOfView", Kind::Real, &ColorAndStyle::FieldOfView},
        {"VelocityThresholdForStopSimulationWhenViewControl", Kind::Real,
         &ColorAndStyle::VelocityThresholdForStopSimulationWhenViewControl},
        {"FPSThresholdForStopSimulationWhenViewControl", Kind::Real,
         &ColorAndStyle::FPSThresholdForStopSimulationWhenViewControl},
        {"TackLineColor", Kind::Colour, &ColorAndStyle::TackLineColor},
        {"TackPointColor", Kind::Colour, &ColorAndStyle::TackPointColor},
        {"TackOnAvatarLineColor", Kind::Colour, &ColorAndStyle::TackOnAvatarLineColor},
        {"TackOnAvatarClothPointColor", Kind::Colour, &ColorAndStyle::TackOnAvatarClothPointColor},
        {"TackOnAvatarAvatarPointColor", Kind::Colour, &ColorAndStyle::TackOnAvatarAvatarPointColor},
        {"TackLineStippleColor", Kind::Colour, &ColorAndStyle::TackLineStippleColor},
        {"TackPointSize", Kind::Real, &ColorAndStyle::TackPointSize},
        {"TackLineWidth", Kind::Real, &ColorAndStyle::TackLineWidth},
        {"TackLineWidthSelected", Kind::Real, &ColorAndStyle::TackLineWidthSelected},
        {"AttachToAvatarTapeDefaultLineColor", Kind::Colour, &ColorAndStyle::AttachToAvatarTapeDefaultLineColor},
        {"AttachToAvatarTapeDefaultLineWidth", Kind::Real, &ColorAndStyle::AttachToAvatarTapeDefaultLineWidth},
        {"AttachToAvatarTapeClothColor", Kind::Colour, &ColorAndStyle::AttachToAvatarTapeClothColor},
        {"AttachToAvatarTapeClothLineWidth", Kind::Real, &ColorAndStyle::AttachToAvatarTapeClothLineWidth},
        {"AttachToAvatarTapeAvatarColor", Kind::Colour, &ColorAndStyle::AttachToAvatarTapeAvatarColor},
        {"AttachToAvatarTapeAvatarLineWidth", Kind::Real, &ColorAndStyle::AttachToAvatarTapeAvatarLineWidth},
        {"PipingUIBasicPointColor", Kind::Colour, &ColorAndStyle::PipingUIBasicPointColor},
        {"PipingUIBasicLineColor", Kind::Colour, &ColorAndStyle::PipingUIBasicLineColor},
        {"PipingUIBasicPointSize", Kind::Real, &ColorAndStyle::PipingUIBasicPointSize},
        {"PipingUIBasicLineWidth", Kind::Real, &ColorAndStyle::PipingUIBasicLineWidth},
        {"PipingUISelectingPointColor", Kind::Colour, &ColorAndStyle::PipingUISelectingPointColor},
        {"PipingUISelectingLineColor", Kind::Colour, &ColorAndStyle::PipingUISelectingLineColor},
        {"PipingUISelectingPointSize", Kind::Real, &ColorAndStyle::PipingUISelectingPointSize},
        {"PipingUISelectingLineWidth", Kind::Real, &ColorAndStyle::PipingUISelectingLineWidth},
        {"PipingUICreatingPointColor", Kind::Colour, &ColorAndStyle::PipingUICreatingPointColor},
        {"PipingUICreatingLineColor", Kind::Colour, &ColorAndStyle::PipingUICreatingLineColor},
        {"PipingUICreatingPointSize", Kind::Real, &ColorAndStyle::PipingUICreatingPointSize},
        {"PipingUICreatingLineWidth", Kind::Real, &ColorAndStyle::PipingUICreatingLineWidth},
        {"PipingUICreatingDisabledPointColor", Kind::Colour, &ColorAndStyle::PipingUICreatingDisabledPointColor},
        {"PipingUICreatingDisabledPointSize", Kind::Real, &ColorAndStyle::PipingUICreatingDisabledPointSize},
        {"PipingUIMouseOverPointColor", Kind::Colour, &ColorAndStyle::PipingUIMouseOverPointColor},
        {"PipingUIMouseOverLineColor", Kind::Colour, &ColorAndStyle::PipingUIMouseOverLineColor},
        {"PipingUIMouseOverPointSize", Kind::Real, &ColorAndStyle::PipingUIMouseOverPointSize},
        {"PipingUIMouseOverLineWidth", Kind::Real, &ColorAndStyle::PipingUIMouseOverLineWidth},
        {"PipingUIModifyingPointColor", Kind::Colour, &ColorAndStyle::PipingUIModifyingPointColor},
        {"PipingUIModifyingLineColor", Kind::Colour, &ColorAndStyle::PipingUIModifyingLineColor},
        {"PipingUIModifyingPointSize", Kind::Real, &ColorAndStyle::PipingUIModifyingPointSize},
        {"PipingUIModifyingLineWidth", Kind::Real, &ColorAndStyle::PipingUIModifyingLineWidth},
        {"HiddenPipingAlphaOnPipingMode", Kind::Real, &ColorAndStyle::HiddenPipingAlphaOnPipingMode},
        {"PipingAlphaOnPipingMode", Kind::Real, &ColorAndStyle::PipingAlphaOnPipingMode},
        {"PipingUITransparent", Kind::Flag, &ColorAndStyle::PipingUITransparent},
        {"ColorwaySnapShotSize", Kind::Size, &ColorAndStyle::ColorwaySnapShotSize},
        {"VL_LIGHT_SHADOW_COLOR", Kind::RealColour, &ColorAndStyle::VL_LIGHT_SHADOW_COLOR},
    };
    return keys;
}

using Value = std::variant<vec4, float, std::int32_t, bool, vec2>;

// The values as they were before anything was read: taken the first time the store is made, which
// is during static initialisation, while every value still holds its initialiser.
const std::vector<Value>& Defaults()
{
    // The lambda runs once, on the first call, so that call has to come before anything writes to
    // the values; later calls return the same snapshot whatever has been loaded since.
    static const std::vector<Value> defaults = [] {
        std::vector<Value> values;
        // Walks the table in order, so that entry i here belongs to key i; the constructor relies
        // on this pairing. The type held in each entry follows from the key's pointer.
        for (const ColorAndStyle::Key& key : Keys())
            std::visit([&values](auto* stored) { values.emplace_back(*stored); }, key.value);
        return values;
    }();
    return defaults;
}

// An element of the file that names a key, with the attributes it gave; applied only once the whole
// file has parsed.
struct Setting
{
    // Points into the static key table, so it stays valid however long the setting is kept.
    const ColorAndStyle::Key* key;
    // Kept with the setting because the XML reader moves on to the next element, and is gone
    // altogether by the time the setting is applied.
    QXmlStreamAttributes attributes;
    // Where the reader stood after the start tag; used only in the warning about an unusable
    // attribute.
    qint64 line;
};

// Blanks around a value are accepted; whole numbers are base 10 and must fit 32 bits.
std::optional<std::int32_t> WholeNumber(const QXmlStreamAttributes& attributes, const char* name)
{
    // A missing attribute and one that does not convert both come back as no value, so callers
    // treat them alike.
    if (!attributes.hasAttribute(QLatin1String(name)))
        return std::nullopt;
    bool ok = false;
    // With base 10 fixed, "010" is ten and "0x10" is refused. So are "12.5" and an empty value,
    // which leave ok false.
    const int value = attributes.value(QLatin1String(name)).trimmed().toInt(&ok, 10);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

// Reals in decimal notation with a point; infinities and NaN do not count as numbers.
std::optional<float> Real(const QXmlStreamAttributes& attributes, const char* name)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
        return std::nullopt;
    bool ok = false;
    const float value = attributes.value(QLatin1String(name)).trimmed().toFloat(&ok);
    // Qt's conversion accepts the words "inf" and "nan" and reports success for them, so ok alone
    // would let them through into sizes and colours.
    return ok && std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

// Stores every attribute of the key's kind: one that is missing or does not convert stores 0, so
// a file gives the same values whatever the store held before it (a colour written without "A" is
// transparent). Such an attribute is logged for whoever edits the file.
class SettingReader
{
public:
    // Keeps a reference, not a copy: the setting must outlive the reader. The loader meets this by
    // making a reader for one element of its list and using it within the same statement.
    explicit SettingReader(const Setting& setting) : setting(setting) {}

    // The key's kind selects both the attributes to look for and the pointer type taken from the
    // variant. Attributes are handled one by one, so a bad one does not stop the others: a colour
    // with R "255", G "x", B "0" and A "255" is stored as 1, 0, 0, 1 with one warning.
    void Apply() const
    {
        switch (setting.key->kind) {
        case Kind::Colour:
        case Kind::RealColour: {
            // Both colour kinds point to a vec4; the difference in scale between them is settled
            // in Component.
            vec4& colour = *std::get<vec4*>(setting.key->value);
            Component("R", colour.x);
            Component("G", colour.y);
            Component("B", colour.z);
            Component("A", colour.w);
            break;
        }
        // The number is stored as written, without scaling or a range check.
        case Kind::Real:
            Store(Real(setting.attributes, "Value"), "Value", *std::get<float*>(setting.key->value));
            break;
        case Kind::Percentage: {
            // Only whole percentages are accepted: "75" is stored as 0.75, while "75.5" does not
            // convert and stores 0.
            const std::optional<std::int32_t> percent = WholeNumber(setting.attributes, "Value");
            Store(percent ? std::optional<float>(static_cast<float>(*percent) * 0.01f) : std::nullopt, "Value",
                  *std::get<float*>(setting.key->value));
            break;
        }
        case Kind::WholeNumber:
            Store(WholeNumber(setting.attributes, "Value"), "Value", *std::get<std::int32_t*>(setting.key->value));
            break;
        case Kind::Flag: {
            // Flags are written as numbers: "0" is false and any other whole number true. The word
            // "true" is not a number, so it stores false and is logged.
            const std::optional<std::int32_t> flag = WholeNumber(setting.attributes, "Value");
            Store(flag ? std::optional<bool>(*flag != 0) : std::nullopt, "Value", *std::get<bool*>(setting.key->value));
            break;
        }
        case Kind::Size: {
            vec2& size = *std::get<vec2*>(setting.key->value);
            // Both pairs deduce to the same type, a name and a float pointer, which lets them form
            // one list; Width goes to x and Height to y. The part is a pointer so that Store
            // writes into the shared value itself.
            for (const auto& [name, part] : {std::pair{"Width", &size.x}, std::pair{"Height", &size.y}}) {
                const std::optional<std::int32_t> pixels = WholeNumber(setting.attributes, name);
                // Sizes are read as whole numbers but held as floats, so "640" becomes 640.0 and
                // "640.5" is refused. The explicit optional of float is needed because Store takes
                // one type for both the value read and its target.
                Store(pixels ? std::optional<float>(static_cast<float>(*pixels)) : std::nullopt, name, *part);
            }
            break;
        }
        }
    }

private:
    // Converts one colour component to the scale the store uses, which differs between the two
    // colour kinds.
    void Component(const char* name, float& component) const
    {
        // A RealColour is already written in the stored scale, so "0.5" stays 0.5. It must return
        // before the division below, which would shrink it again.
        if (setting.key->kind == Kind::RealColour) {
            Store(Real(setting.attributes, name), name, component);
            return;
        }
        // A plain Colour is written as whole levels with 255 for full: "51" gives 51 / 255 = 0.2.
        // A fraction such as "0.5" is not a whole number here and stores 0. Levels are not
        // clamped, so "510" gives 2.0.
        const std::optional<std::int32_t> level = WholeNumber(setting.attributes, name);
        Store(level ? std::optional<float>(static_cast<float>(*level) / 255.f) : std::nullopt, name, component);
    }

    // The one place where a setting is written. T is deduced from both the optional and the
    // target, so the two must agree exactly; callers convert before they call.
    template <typename T>
    void Store(const std::optional<T>& read, const char* attribute, T& stored) const
    {
        // T{} is 0 for numbers and false for a flag. Writing it even when nothing was read is what
        // removes the previous value.
        stored = read.value_or(T{});
        if (!read)
            qCWarning(appearanceLog, "line %lld: %s: attribute \"%s\" is missing or not a valid number; 0 is taken",
                      static_cast<long long>(setting.line), setting.key->name, attribute);
    }

    // Refers to the caller's setting; a reader must not be kept once the list that holds it is
    // changed or destroyed.
    const Setting& setting;
};

// Parses the whole text; the settings of the root's direct children that name keys, or the reason
// the text is not well-formed.
bool ParseSettings(const QByteArray& text, std::vector<Setting>& settings, QString& error)
{
    // The reader works out the encoding from the bytes, which is why the text is passed undecoded.
    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(true);
    // Number of elements open at the moment: 1 inside the root, 2 inside one of its children.
    int depth = 0;
    bool hasRoot = false;
    // atEnd also becomes true once the reader meets an error, so malformed text ends the loop; the
    // checks after it tell the two endings apart.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            hasRoot = true;
            ++depth;
            // Depth has already been raised for this element, so the root is 1 and its direct
            // children are 2. If the root holds PatternColor and a Group with PinColor inside,
            // PatternColor is taken at depth 2 and PinColor, at depth 3, is passed over. The
            // root's own name is not checked.
            if (depth == 2) {
                // An element that names no key is skipped without a warning, so a misspelt key
                // shows only in that its value does not change. The name is compared with any
                // prefix included, so a prefixed key does not match.
                if (const ColorAndStyle::Key* key = ColorAndStyle::FindKey(xml.qualifiedName()))
                    settings.push_back({key, xml.attributes(), xml.lineNumber()});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Must balance the increment for every element, known or not; otherwise later children
            // of the root would no longer be seen at depth 2.
            --depth;
        }
    }
    // Success needs both a clean end and a root element. When this fails, settings may already
    // hold entries found before the error, so the caller has to discard them.
    if (!xml.hasError() && hasRoot)
        return true;
    if (!xml.hasError()) {
        error = QStringLiteral("line %1: the file has no root element").arg(xml.lineNumber());
        return false;
    }
    error =
        QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
    return false;
}

} // namespace detail_color_and_style

namespace {
// The program's one store.
const ColorAndStyle theStore;
} // namespace

// Writes the snapshot back through every key. The values are shared, not held per object, so
// making another store after a load undoes what that load changed.
ColorAndStyle::ColorAndStyle()
{
    using namespace detail_color_and_style;
    // Has to be fetched before the loop writes anything, because the very first call takes the
    // snapshot from the live values.
    const std::vector<Value>& defaults = Defaults();
    const std::vector<Key>& keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The pointer's type names the alternative to take from the snapshot. It always fits,
        // since the snapshot entry was made through the same key's pointer.
        std::visit(
            [&defaults, i](auto* stored) {
                using T = std::remove_pointer_t<decltype(stored)>;
                *stored = std::get<T>(defaults[i]);
            },
            keys[i].value);
    }
}

ColorAndStyle::~ColorAndStyle() = default;

// The span views the static table, so callers may keep it; its order is the table's order.
std::span<const ColorAndStyle::Key> ColorAndStyle::GetKeys()
{
    return detail_color_and_style::Keys();
}

const ColorAndStyle::Key* ColorAndStyle::FindKey(QStringView name)
{
    // Built once from the table on first use, so a lookup does not walk all keys. The stored
    // pointers stay valid because the table is never resized.
    static const QHash<QString, const Key*> byName = [] {
        QHash<QString, const Key*> table;
        for (const Key& key : detail_color_and_style::Keys())
            table.insert(QLatin1String(key.name), &key);
        return table;
    }();
    // The match is case-sensitive and exact; an unknown name gives null, which callers must check.
    // The hash is keyed by QString, so the view is turned into one for the lookup.
    return byName.value(name.toString(), nullptr);
}

// Gives the colour as it stands now, including what a file has set. On false the caller's colour
// is left untouched, so it can be preset with a fallback.
bool ColorAndStyle::FindColor(QStringView name, vec4& colour)
{
    const Key* key = FindKey(name);
    // The kind is checked before std::get, which would throw for a key that holds no vec4:
    // "TackPointSize" exists but returns false here.
    if (key == nullptr || (key->kind != Kind::Colour && key->kind != Kind::RealColour))
        return false;
    colour = *std::get<vec4*>(key->value);
    return true;
}

// Returns true once the text is well-formed and its settings are applied, even if some attributes
// were unusable; those are only logged. Keys the file does not name keep their present values
// rather than going back to the defaults, so loading two files in turn layers the second over the
// first.
bool ColorAndStyle::LoadFromFile(const QString& path)
{
    using namespace detail_color_and_style;
    // Every failure leaves through here, so the reason is both kept for the caller and logged, and
    // the result is false. None of these exits comes after a value has been written.
    const auto fail = [&path](const QString& reason) {
        loadError = reason;
        qCWarning(appearanceLog, "appearance file \"%s\" not read: %s", qPrintable(path), qPrintable(reason));
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file given"));
    QFile file(path);
    // Text mode turns CR LF line ends into plain line feeds while reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot open the file: %1").arg(file.errorString()));
    // Refuses an oversized file by its reported size, before any of it is read into memory.
    if (file.size() > kMaxFileSize)
        return fail(QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileSize));
    // Read one byte more than allowed, so that a file that grew since its size was taken is caught.
    const QByteArray text = file.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize)
        return fail(QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileSize));

    // Local to this call, so whatever a failed parse had collected is dropped with it.
    std::vector<Setting> settings;
    QString error;
    if (!ParseSettings(text, settings, error))
        return fail(error);
    // Applied in file order, so when a key occurs twice the later element wins. It replaces the
    // earlier one whole: an attribute given only the first time ends up as 0.
    for (const Setting& setting : settings)
        SettingReader(setting).Apply();
    // Cleared only on success, so the reason for an earlier failure does not linger after a good
    // load.
    loadError.clear();
    return true;
}

} // namespace Velira
