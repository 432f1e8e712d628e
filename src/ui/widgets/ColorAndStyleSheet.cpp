/*
 * Fills the theme's fields from built-in values, lays the values of a style XML over them and
 * writes them out as XML again. Two tables pair a text field's XML key with a pointer to the
 * member and its default, so resetting, loading and writing walk the same entries. The icon sizes,
 * the icon spacing and the two grid levels are not in the tables and are handled by name in all
 * three places. Because the constructor sets the defaults first, a loaded file need hold no more
 * than the values it changes.
 */
#include "ui/widgets/ColorAndStyleSheet.h"

#include "engine/core/ThemeGridBrightness.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamWriter>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cmath>
#include <cstdint>

namespace Velira {

namespace {

// The text fields with their keys and built-in values, in the order of the class.
struct TextField
{
    // Doubles as the XML tag; the comparison with it is case-sensitive.
    const char* key;
    // A pointer to member, so that the same entry works for whichever object the method runs on.
    QString ColorAndStyleSheet::*field;
    const char* value;
};

// The # operator makes the key out of the member's name, so the two cannot drift apart. Renaming a
// member therefore renames its XML tag too, and a file with the old tag no longer sets it.
#define VL_TEXT(name, value)                                                                                           \
    {                                                                                                                  \
#name, &ColorAndStyleSheet::name, value                                                                        \
    }
// A text field without an entry here would start empty, be ignored on load and be absent from the
// written XML. The order matters only for the order of the elements ToStyleSheetXml writes.
const TextField kTextFields[] = {
    VL_TEXT(ToolButtonSpacingValue, "5px"),
    VL_TEXT(VL_FONT_BASE_NORMAL_SIZE, "11px"),
    VL_TEXT(VL_FONT_BASE_STRENGTH_SIZE, "11px"),
    VL_TEXT(VL_FONT_MENU_NORMAL_SIZE, "12px"),
    VL_TEXT(VL_FONT_TITLE_STRENGTH_SIZE, "12px"),
    VL_TEXT(VL_MARGIN_SUBITEM_LEFT_SIZE, "5"),
    VL_TEXT(VL_MARGIN_SUBITEM_RIGHT_SIZE, "5"),
    VL_TEXT(VL_FONT_TITLE_NORMAL_COLOR, "#FFFFFF"),
    VL_TEXT(VL_FONT_TAB_NORMAL_COLOR, "#4A4A4C"),
    VL_TEXT(VL_FONT_LIST_NORMAL_COLOR, "#949499"),
    VL_TEXT(VL_FONT_LIST_DISABLED_COLOR, "#4A4A4C"),
    VL_TEXT(VL_FONT_LIST_SELECTED_COLOR, "#FFFFFF"),
    VL_TEXT(VL_FONT_LIST_READONLY_COLOR, "#4A4A4C"),
    VL_TEXT(VL_FONT_BUTTON_NORMAL_COLOR, "#949499"),
    VL_TEXT(VL_FONT_SMALLBUTTON_NORMAL_COLOR, "#949499"),
    VL_TEXT(VL_FONT_MENU_SELECTED_COLOR, "#E89F0C"),
    VL_TEXT(VL_FONT_INPUTBOX_ERROR_COLOR, "#FB4747"),
    VL_TEXT(VL_FONT_DOCK_OVER_COLOR, "#FFFFFF"),
    VL_TEXT(VL_BG_BASE_1DEPTH_COLOR, "#252526"),
    VL_TEXT(VL_BG_BASE_2DEPTH_COLOR, "#252526"),
    VL_TEXT(VL_BG_BASE_3DEPTH_COLOR, "#19191a"),
    VL_TEXT(VL_BG_BASE_4DEPTH_COLOR, "#363638"),
    VL_TEXT(VL_BG_POPUP_3DEPTH_COLOR, "#19191a"),
    VL_TEXT(VL_BG_TOOLBAR_NORMAL_COLOR, "#252526"),
    VL_TEXT(VL_BG_INPUTBOX_NORMAL_COLOR, "#363638"),
    VL_TEXT(VL_BG_INPUTBOX_FABRICNAME_COLOR, "#363638"),
    VL_TEXT(VL_BORDER_TOOLBAR_TOP_1DEPTH_COLOR, "#313133"),
    VL_TEXT(VL_BORDER_TOOLBAR_BOTTOM_1DEPTH_COLOR, "#141414"),
    VL_TEXT(VL_BORDER_BASE_NORMAL_COLOR, "#0c0c0d"),
    VL_TEXT(VL_BORDER_TOP_1DEPTH_COLOR, "#313133"),
    VL_TEXT(VL_BORDER_BOTTOM_1DEPTH_COLOR, "#141414"),
    VL_TEXT(VL_BORDER_TOP_POPUP_COLOR, "#313133"),
    VL_TEXT(VL_BORDER_BOTTOM_POPUP_COLOR, "#141414"),
    VL_TEXT(VL_BG_TAB_SELECTED_COLOR, "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #39393b, stop: 0.49 "
                                      "#252526, stop: 0.50 #252526, stop: 1 #545425252657)"),
    VL_TEXT(VL_BORDER_TAB_TOP_COLOR, "#4a4a4c"),
    VL_TEXT(VL_BORDER_TAB_BOTTOM_COLOR, "#252526"),
    VL_TEXT(VL_BORDER_TAB_LEFT_COLOR, "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #434345, stop: 1 #313133)"),
    VL_TEXT(VL_BG_TAB_POPUP_NORMAL_COLOR,
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #0c0c0d, stop: 1 #19191a)"),
    VL_TEXT(VL_BORDER_TAB_POPUP_TOP_NORMAL_COLOR, "#252526"),
    VL_TEXT(VL_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR, "#252526"),
    VL_TEXT(VL_BG_TAB_POPUP_SELECTED_COLOR, "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #39393b, stop: "
                                            "0.49 #252526, stop: 0.50 #252526, stop: 1 #252526)"),
    VL_TEXT(VL_BORDER_TAB_POPUP_TOP_SELECTED_COLOR, "#4a4a4c"),
    VL_TEXT(VL_BORDER_TAB_POPUP_BOTTOM_SELECTED_COLOR, "#252526"),
    VL_TEXT(VL_BORDER_TAB_POPUP_LEFT_SELECTED_COLOR,
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #434345, stop: 1 #313133)"),
    VL_TEXT(VL_HIGHLIGHT_LIST_COLOR, "#363638"),
    VL_TEXT(VL_HIGHLIGHT_TREE_LIST_COLOR, "#363638"),
    VL_TEXT(VL_HIGHLIGHT_PROPERTY_COLOR, "#FFFFFF"),
    VL_TEXT(VL_HIGHLIGHT_THUMBNAIL_LIST_COLOR, "#363638"),
    VL_TEXT(VL_HIGHLIGHT_GROUP_COLOR, "#40BFFF"),
    VL_TEXT(VL_HIGHLIGHT_GROUP_2DEPTH_COLOR, "#FFFFFF"),
    VL_TEXT(VL_VIDEO_CAPTURE_HIGHLIGHT_COLOR, "#FFFFFF"),
};
#undef VL_TEXT

// The two line images carry their value in "Path".
const TextField kPathFields[] = {
    {"VL_LINE_BASE_IMG_PATH", &ColorAndStyleSheet::VL_LINE_BASE_IMG_PATH,
     ":VeliraRuzivodi/Resources/Common/img_line.png"},
    {"VL_LINE_REVERSE_IMG_PATH", &ColorAndStyleSheet::VL_LINE_REVERSE_IMG_PATH,
     ":VeliraRuzivodi/Resources/Common/img_line2.png"},
};

// The low 8 bits of the decimal value truncated toward zero; 0 for a value that is no number or
// too large to truncate.
std::uint8_t ToGreyLevel(const QString& text)
{
    // Text that is no number gives 0 here.
    const float value = text.toFloat();
    // The negated comparison also catches NaN, for which every comparison is false. The bound lies
    // just under 2^63, about 9.22e18, above which the conversion to int64 below would be
    // undefined.
    if (!(std::fabs(value) < 9.2e18f))
        return 0;
    // Going through int64 makes the narrowing wrap modulo 256: "60.9" gives 60, "300" gives 44 and
    // "-1" gives 255.
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(value));
}

// An attribute that is missing or no whole number reads as 0, so an element with just a Width sets
// the height to 0 rather than keeping the former one.
QSizeF ReadSize(const QDomElement& element)
{
    return QSizeF(element.attribute(QStringLiteral("Width")).toInt(),
                  element.attribute(QStringLiteral("Height")).toInt());
}

} // namespace

ColorAndStyleSheet::ColorAndStyleSheet()
{
    // Makes an object usable before a file is read, or when none can be.
    SetDefaultValues();
}

ColorAndStyleSheet::~ColorAndStyleSheet() = default;

void ColorAndStyleSheet::SetDefaultValues()
{
    ToolButtonIconSize = QSizeF(36, 30);
    BaseIconSize = QSizeF(28, 28);
    BaseIconSpacingValue = 1.0f;
    for (const TextField& entry : kTextFields)
        this->*entry.field = QString::fromLatin1(entry.value);
    for (const TextField& entry : kPathFields)
        this->*entry.field = QString::fromLatin1(entry.value);
    // Sets the fields alone. ThemeGridBrightness gets its values from a successful
    // LoadStyleSheetFile, not from here.
    VL_GRID_SLIDER_VALUE = 60;
    VL_CENTER_GRID_SLIDER_VALUE = 120;
}

bool ColorAndStyleSheet::LoadStyleSheetFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    // The whole tree is built before the first field is touched, which is why a damaged file
    // leaves the values as they were. The true asks for namespace processing.
    if (!document.setContent(&file, true))
        return false;
    file.close();

    // The root's tag name is not compared with anything, so any root element is taken.
    const QDomElement root = document.documentElement();
    // The root's "Version" is read and has no effect.
    static_cast<void>(root.attribute(QStringLiteral("Version")).toFloat());
    // Elements are applied in document order; when a key occurs twice, the later one stays.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A comment or a text node gives a null element, whose empty tag name the test below
        // skips.
        const QDomElement element = node.toElement();
        const QString key = element.tagName();
        if (key.isEmpty())
            continue;
        // A missing attribute reads as empty text: a text field then becomes empty and a grid
        // level 0.
        const QString value = element.attribute(QStringLiteral("Value"));
        if (key == QLatin1String("ToolButtonIconSize")) {
            ToolButtonIconSize = ReadSize(element);
        } else if (key == QLatin1String("BaseIconSize")) {
            BaseIconSize = ReadSize(element);
        } else if (key == QLatin1String("BaseIconSpacingValue")) {
            // A spacing that is no number keeps the one before: layouts add it up.
            const float spacing = value.toFloat();
            if (std::isfinite(spacing))
                BaseIconSpacingValue = spacing;
        } else if (key == QLatin1String("VL_GRID_SLIDER_VALUE")) {
            VL_GRID_SLIDER_VALUE = ToGreyLevel(value);
        } else if (key == QLatin1String("VL_CENTER_GRID_SLIDER_VALUE")) {
            VL_CENTER_GRID_SLIDER_VALUE = ToGreyLevel(value);
        } else {
            // Set once a key has matched a path entry, so that the text table is not applied to it
            // as well. A key in neither table is ignored without an error.
            bool found = false;
            for (const TextField& entry : kPathFields) {
                if (key == QLatin1String(entry.key)) {
                    this->*entry.field = element.attribute(QStringLiteral("Path"));
                    found = true;
                }
            }
            for (const TextField& entry : kTextFields) {
                if (!found && key == QLatin1String(entry.key)) {
                    this->*entry.field = value;
                    found = true;
                }
            }
        }
    }
    // The 3D view starts its grid with these grey levels.
    ThemeGridBrightness::grid = VL_GRID_SLIDER_VALUE;
    ThemeGridBrightness::axis = VL_CENTER_GRID_SLIDER_VALUE;
    // True means that the XML was read, not that a key was recognised.
    return true;
}

QByteArray ColorAndStyleSheet::ToStyleSheetXml() const
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("StyleSheet"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    // writeEmptyElement leaves the tag open, so the attributes written next still belong to it;
    // the writer closes it when the next element or the end follows.
    const auto size = [&writer](const char* key, const QSizeF& value) {
        writer.writeEmptyElement(QLatin1String(key));
        // Cut to a whole number because ReadSize uses toInt, which would turn a text such as
        // "36.5" into 0.
        writer.writeAttribute(QStringLiteral("Width"), QString::number(int(value.width())));
        writer.writeAttribute(QStringLiteral("Height"), QString::number(int(value.height())));
    };
    const auto value = [&writer](const char* key, const QString& shown) {
        writer.writeEmptyElement(QLatin1String(key));
        writer.writeAttribute(QStringLiteral("Value"), shown);
    };
    size("ToolButtonIconSize", ToolButtonIconSize);
    size("BaseIconSize", BaseIconSize);
    // Nine significant digits are enough for a float to come back from text as exactly the same
    // value.
    value("BaseIconSpacingValue", QString::number(double(BaseIconSpacingValue), 'g', 9));
    for (const TextField& entry : kPathFields) {
        writer.writeEmptyElement(QLatin1String(entry.key));
        writer.writeAttribute(QStringLiteral("Path"), this->*entry.field);
    }
    for (const TextField& entry : kTextFields)
        value(entry.key, this->*entry.field);
    // number() takes the 8-bit value as an integer, so 60 is written as "60" and ToGreyLevel reads
    // 60 back.
    value("VL_GRID_SLIDER_VALUE", QString::number(VL_GRID_SLIDER_VALUE));
    value("VL_CENTER_GRID_SLIDER_VALUE", QString::number(VL_CENTER_GRID_SLIDER_VALUE));
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// Defined after the tables above, which its constructor reads.
ColorAndStyleSheet g_colorAndStyleSheet;

// The parts are joined without a separator, so the asset folder path has to end in one.
QString GetStyleSheetFilePath()
{
    return GetAssetFolderPath() + QStringLiteral("Preferences/styleSheet.xml");
}

} // namespace Velira
