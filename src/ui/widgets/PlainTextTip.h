#pragma once

#include <QtCore/QString>
#include <QtGui/QTextDocument>

namespace Velira {

// A tool tip that shows a name as typed. Qt draws a tip as rich text when it looks like markup, so
// only such a name is turned into its escaped paragraph; any other text stays as it is, which is
// what the lists' readers and the tips' searches compare with.
inline QString PlainTextTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace Velira
