// The content of a pattern interchange file as the editor holds it.
#include "engine/editor/PatternEditor.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PatternList.h"

#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>

#include <array>
#include <utility>

namespace Velira {

// A reader loads its own body for one of these types; any other body is "custom" and, written
// without a path, leaves the reader's avatar as it is.
QString PatternEditor::PacxAvatarTypeName(const QString& bodyFileName)
{
    static const std::array<std::pair<const char*, const char*>, 5> kBodies = {{
        {"Female_B_V0_2_7.avt", "woman_west"},
        {"Female_A_V0_2_2.avt", "woman_east"},
        {"Male_B_V0_1_6.avt", "man_west"},
        {"Male_A_V0_1_8.avt", "man_east"},
        {"Kid_A_V0_1_3.avt", "kid"},
    }};
    for (const auto& [file, type] : kBodies) {
        if (bodyFileName.compare(QLatin1String(file), Qt::CaseInsensitive) == 0)
            return QLatin1String(type);
    }
    return QStringLiteral("custom");
}

bool PatternEditor::WritePacxContent(QXmlStreamWriter& writer)
{
    Library::GetEditorRoot().RenumberChildren();
    const QString body = QFileInfo(Library::GetCurrentFile(Library::CurrentFile::Avatar).path).fileName();
    const Avatar& avatar = Library::GetAvatar();
    if (const AvatarRoot* root = avatar.GetAvatarNode() != nullptr ? avatar.GetCurrentAvatarRoot() : nullptr)
        root->WriteAvatarElement(writer, PacxAvatarTypeName(body));
    PatternList pieces;
    pieces.assign(patterns.begin(), patterns.end());
    pieces.WritePacxPatterns(writer);
    pieces.WritePacxFabricList(writer);
    return true;
}

} // namespace Velira
