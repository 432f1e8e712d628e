#include "engine/interchange/ColladaPictures.h"

#include "engine/core/util/PathHelpers.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>

#include <algorithm>
#include <cctype>
#include <vector>

namespace Velira {

namespace ColladaPicturesDetail {

// One <init_from> element's file reference: where its text starts and ends in the document.
struct Reference
{
    qsizetype start = 0;
    qsizetype end = 0;
};

// The text of every <init_from> element of an <image>, skipping a <ref> that wraps it. The
// <init_from> of a sampler's <surface> names an image element, not a file, and is left out.
std::vector<Reference> References(const QByteArray& text)
{
    static const QByteArray open = "<init_from>";
    static const QByteArray ref = "<ref>";
    std::vector<Reference> references;
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
        const qsizetype image = text.lastIndexOf("<image", at);
        if (image < 0 || image < text.lastIndexOf("</image>", at) || image < text.lastIndexOf("<surface", at)) {
            at += open.size();
            continue;
        }
        qsizetype start = at + open.size();
        while (start < text.size() && QChar::isSpace(uchar(text[start])))
            ++start;
        if (text.mid(start, ref.size()) == ref)
            start += ref.size();
        const qsizetype end = text.indexOf('<', start);
        if (end < 0)
            break;
        references.push_back({start, end});
        at = end;
    }
    return references;
}

// The file name an <init_from> text names: its last path segment, unescaped and trimmed.
QString FileNameOf(const QByteArray& reference)
{
    const QString decoded = QUrl::fromPercentEncoding(reference.trimmed());
    const qsizetype slash = std::max(decoded.lastIndexOf(QLatin1Char('/')), decoded.lastIndexOf(QLatin1Char('\\')));
    return decoded.mid(slash + 1).trimmed();
}

// A name of a picture written on Windows: its folders separated by backslashes, or a drive letter
// first.
bool IsWindowsName(const QByteArray& reference)
{
    const QByteArray name = reference.trimmed();
    return name.contains('\\') || (name.size() >= 2 && std::isalpha(uchar(name[0])) && name[1] == ':');
}

// The same name as a URI: folders separated by slashes, spaces escaped, and an absolute name (a drive
// letter first) a file URI, so that the document's picture is a file the reader looks for, beside
// the document when it is not where the name says.
QByteArray AsUri(const QByteArray& reference)
{
    QByteArray uri = ToForwardSlashes(QString::fromUtf8(reference.trimmed())).toUtf8().replace(' ', "%20");
    if (uri.size() >= 2 && std::isalpha(uchar(uri[0])) && uri[1] == ':')
        uri.prepend("file:///");
    return uri;
}

bool ReadAll(const QString& path, QByteArray& text, QString* cause)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (cause != nullptr)
            *cause = file.errorString();
        return false;
    }
    text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (cause != nullptr)
            *cause = file.errorString();
        return false;
    }
    return true;
}

} // namespace ColladaPicturesDetail

using namespace ColladaPicturesDetail;

QStringList ColladaPictureNames(const QString& path)
{
    QByteArray text;
    if (!ReadAll(path, text, nullptr))
        return {};
    QStringList names;
    for (const Reference& reference : References(text)) {
        const QString name = FileNameOf(text.mid(reference.start, reference.end - reference.start));
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

QByteArray WithWindowsPictureNamesAsUris(const QByteArray& text)
{
    QByteArray out;
    qsizetype copied = 0;
    for (const Reference& reference : References(text)) {
        const QByteArray named = text.mid(reference.start, reference.end - reference.start);
        if (!IsWindowsName(named))
            continue;
        if (out.isEmpty())
            out.reserve(text.size());
        out += text.mid(copied, reference.start - copied);
        out += AsUri(named);
        copied = reference.end;
    }
    if (copied == 0)
        return text;
    out += text.mid(copied);
    return out;
}

bool CopyColladaRenamingPictures(const QString& from, const QString& to, const std::map<QString, QString>& renamed,
                                 QString* cause)
{
    QByteArray text;
    if (!ReadAll(from, text, cause))
        return false;
    QByteArray copy;
    copy.reserve(text.size());
    qsizetype copied = 0;
    for (const Reference& reference : References(text)) {
        const auto found = renamed.find(FileNameOf(text.mid(reference.start, reference.end - reference.start)));
        if (found == renamed.end())
            continue;
        copy += text.mid(copied, reference.start - copied);
        copy += QUrl::toPercentEncoding(found->second);
        copied = reference.end;
    }
    copy += text.mid(copied);
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(copy) != copy.size() || !out.commit()) {
        if (cause != nullptr)
            *cause = out.errorString();
        return false;
    }
    return true;
}

} // namespace Velira
