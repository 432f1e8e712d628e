#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"

#include <QtCore/QStringList>

namespace Velira {

namespace detail_library_naming {

struct NamingKind
{
    QString prefix;
    QString defaultName;
    std::vector<const Element*> entries; // button kinds: the shown style list
    bool fabrics = false;
};

template <typename Styles>
std::vector<const Element*> ShownEntries(const Styles& styles)
{
    return std::vector<const Element*>(styles.begin(), styles.end());
}

// The kind's prefix, default name and shown list; false for a kind that gets no generated names.
bool FindKind(int kind, NamingKind& out)
{
    switch (kind) {
    case ElementType::Fabric:
        out = {QStringLiteral("FABRIC"), QStringLiteral("Default_Fabric"), {}, true};
        return true;
    case ElementType::ButtonHeadStyle:
        out = {QStringLiteral("Button"), QStringLiteral("Default_Button"), ShownEntries(Library::ShownButtonStyles()),
               false};
        return true;
    case ElementType::ButtonHoleStyle:
        out = {QStringLiteral("Buttonhole"), QStringLiteral("Default_Buttonhole"),
               ShownEntries(Library::ShownButtonHoleStyles()), false};
        return true;
    default:
        return false;
    }
}

// Whether the kind's shown list holds anything, hidden entries included.
bool HasEntries(const NamingKind& kind)
{
    return kind.fabrics ? !Library::GetShownFabrics().empty() : !kind.entries.empty();
}

// The names of the visible entries of the kind's shown list, in list order.
QStringList VisibleNames(const NamingKind& kind)
{
    QStringList names;
    if (kind.fabrics) {
        for (const Fabric* fabric : Library::GetShownFabrics())
            if (fabric != nullptr && fabric->IsVisible())
                names.push_back(fabric->GetName());
    } else {
        for (const Element* element : kind.entries)
            if (element != nullptr && element->IsVisible())
                names.push_back(element->GetName());
    }
    return names;
}

// The text between the first and the second "_" of text (to the end without a second one); empty
// without any "_".
QString NumberAfterFirstUnderscore(const QString& text)
{
    const int first = text.indexOf(QLatin1Char('_'));
    if (first < 0)
        return {};
    const int second = text.indexOf(QLatin1Char('_'), first + 1);
    return second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
}

// Raises highest to the decimal number of text when it parses and is larger.
void RaiseToNumber(const QString& text, int& highest)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok && number > highest)
        highest = number;
}

} // namespace detail_library_naming

using namespace detail_library_naming;

QString Library::MakeNewElementName(int kindCode)
{
    NamingKind kind;
    if (!FindKind(kindCode, kind))
        return {};
    if (!HasEntries(kind))
        return kind.defaultName;
    int highest = 0;
    for (const QString& name : VisibleNames(kind)) {
        if (name.section(QLatin1Char('_'), 0, 0) == kind.prefix)
            RaiseToNumber(NumberAfterFirstUnderscore(name), highest);
    }
    return kind.prefix + QLatin1Char('_') + QString::number(highest + 1);
}

QString Library::MakeCopyBaseName(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return name;
    bool numbered = false;
    parts.last().toInt(&numbered, 10);
    if (!numbered || parts.size() == 1 ||
        parts[parts.size() - 2].compare(QLatin1String("Copy"), Qt::CaseInsensitive) != 0)
        return name + QStringLiteral("_Copy");
    // Sections are counted in the name as written, empty ones included.
    return name.section(QLatin1Char('_'), 0, int(parts.size()) - 2);
}

QString Library::MakeUniqueName(int kindCode, const QString& name)
{
    const QString base = MakeCopyBaseName(name);
    int highest = 0;
    NamingKind kind;
    if (FindKind(kindCode, kind)) {
        for (const QString& entry : VisibleNames(kind)) {
            // The text after the first occurrence of the base, up to the next one.
            const int at = entry.indexOf(base);
            if (at < 0)
                continue;
            const int start = at + int(base.size());
            const int next = entry.indexOf(base, start);
            const QString tail = next < 0 ? entry.mid(start) : entry.mid(start, next - start);
            if (!tail.isEmpty())
                RaiseToNumber(NumberAfterFirstUnderscore(tail), highest);
        }
    }
    return base + QLatin1Char('_') + QString::number(highest + 1);
}

} // namespace Velira
