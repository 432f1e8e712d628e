// Opening a COLLADA document: the text is checked before the DOM sees it.
#include "engine/interchange/ColladaDom.h"

#include <QtCore/QXmlStreamReader>

namespace Velira {

namespace ColladaDom {

namespace {

// Far deeper than any scene's node tree: the DOM builds and walks its tree level by level.
constexpr int kMaxDocumentDepth = 256;

// Well-formed XML, its root a COLLADA element, nested at most kMaxDocumentDepth levels. The DOM's
// parser recovers from text that is not well-formed, and on some such text (a stray element left
// open among bytes no XML allows) it runs for minutes with its memory growing; the same document
// once well-formed reads at once.
bool IsSoundDocument(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    bool root = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth == 0) {
                if (root || reader.name() != QLatin1String("COLLADA"))
                    return false;
                root = true;
            }
            if (++depth > kMaxDocumentDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return root && !reader.hasError();
}

} // namespace

daeElement* OpenDocument(DAE& dom, const std::string& address, const QByteArray& text)
{
    if (!IsSoundDocument(text))
        return nullptr;
    const std::string terminated(text.constData(), static_cast<std::size_t>(text.size()));
    return dom.openFromMemory(address, terminated.c_str());
}

} // namespace ColladaDom

} // namespace Velira
