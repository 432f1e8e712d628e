// The content of a pattern interchange file as the editor holds it.
#include "engine/editor/PatternEditor.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PacxWriting.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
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

void PatternEditor::TakeOverPacxAvatar(const AvatarElement& element)
{
    if (element.avatarName.isEmpty())
        return;
    MainFrameBase* frame = GetMainFrame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view != nullptr && element.path != Library::GetCurrentFile(Library::CurrentFile::Avatar).path)
        view->LoadAvatar(element.path, false);
    const Avatar& avatar = Library::GetAvatar();
    if (AvatarRoot* root = avatar.GetAvatarNode() != nullptr ? avatar.GetCurrentAvatarRoot() : nullptr) {
        std::map<QString, float> measures;
        for (const auto& [name, value] : element.measures)
            measures[name] = value;
        root->ApplyAvatarElement(measures);
    }
    Library::ReattachPansByName();
    // The avatar editor's size page shows the sizes the file brought.
    if (frame != nullptr)
        frame->RefreshAvatarEditor();
}

namespace {

QString Number(float value)
{
    return QString::number(double(value), 'g', 6);
}

// A placed button: its style by name, its angle and thread, and each layer it goes through.
void WritePacxButton(QXmlStreamWriter& writer, const ButtonHead& button, const std::vector<Pattern*>& written,
                     PacxWriting& writing)
{
    writer.writeStartElement(QStringLiteral("Button"));
    const ButtonHeadStyle* style = button.GetHeadStyle();
    writer.writeAttribute(QStringLiteral("Style"), writing.Text(style != nullptr ? style->GetName() : QString()));
    writer.writeAttribute(QStringLiteral("Angle"), QString::number(button.GetAngle()));
    writer.writeAttribute(QStringLiteral("ThreadLength"), Number(button.GetThreadLength()));
    for (const ButtonPlacementPoint& placement : button.placements) {
        const Pattern* on = placement.point.pattern;
        if (!placement.inUse || std::find(written.begin(), written.end(), on) == written.end())
            continue;
        writer.writeEmptyElement(QStringLiteral("Placement"));
        writer.writeAttribute(QStringLiteral("PatternGID"), QString::number(writing.IdOf(*on)));
        writer.writeAttribute(QStringLiteral("X"), Number(placement.point.position.x));
        writer.writeAttribute(QStringLiteral("Y"), Number(placement.point.position.y));
        writer.writeAttribute(QStringLiteral("Side"), QString::number(placement.side));
    }
    writer.writeEndElement();
}

// The piece a side of a seam lies on, when the file holds it and the side names both its lines.
const Pattern* WrittenPieceOf(const SeamLine& seam, const std::vector<Pattern*>& written)
{
    const auto* piece = dynamic_cast<const Pattern*>(seam.shape);
    if (piece == nullptr && seam.shape != nullptr)
        piece = seam.shape->GetPattern();
    if (piece == nullptr || seam.startLine == nullptr || seam.endLine == nullptr ||
        std::find(written.begin(), written.end(), piece) == written.end())
        return nullptr;
    return piece;
}

// One side of a seam: its piece, its internal shape when it lies on one, and where it starts and
// ends on which lines. Direction is set for a side that runs against its lines.
void WritePacxSeamLine(QXmlStreamWriter& writer, const SeamLine& seam, const Pattern& piece, const PacxWriting& writing)
{
    writer.writeEmptyElement(QStringLiteral("SeamLine"));
    writer.writeAttribute(QStringLiteral("PatternGID"), QString::number(writing.IdOf(piece)));
    if (seam.shape != &piece)
        writer.writeAttribute(QStringLiteral("InternalShapeGID"), QString::number(writing.IdOf(*seam.shape)));
    writer.writeAttribute(QStringLiteral("StartLineGID"), QString::number(writing.IdOf(*seam.startLine)));
    writer.writeAttribute(QStringLiteral("StartPosition"), Number(seam.startPosition));
    writer.writeAttribute(QStringLiteral("EndLineGID"), QString::number(writing.IdOf(*seam.endLine)));
    writer.writeAttribute(QStringLiteral("EndPosition"), Number(seam.endPosition));
    writer.writeAttribute(QStringLiteral("Direction"),
                          seam.isForward ? QStringLiteral("false") : QStringLiteral("true"));
}

// A seam between two pieces the file holds, with its fold: the fold value v comes from the angle a
// as sin((a - 180) / 360 pi).
void WritePacxSeam(QXmlStreamWriter& writer, const SeamLinePair& pair, const std::vector<Pattern*>& written,
                   const PacxWriting& writing)
{
    const Pattern* first = WrittenPieceOf(pair.first, written);
    const Pattern* second = WrittenPieceOf(pair.second, written);
    if (first == nullptr || second == nullptr)
        return;
    writer.writeStartElement(QStringLiteral("SeamLinePair"));
    const float fold = std::asin(std::clamp(pair.foldValue, -1.f, 1.f));
    writer.writeAttribute(QStringLiteral("FoldAngle"), Number(fold * 360.f / std::numbers::pi_v<float> + 180.f));
    WritePacxSeamLine(writer, pair.first, *first, writing);
    WritePacxSeamLine(writer, pair.second, *second, writing);
    writer.writeEndElement();
}

} // namespace

bool PatternEditor::WritePacxContent(QXmlStreamWriter& writer, QStringList* replacedTexts)
{
    Library::GetEditorRoot().RenumberChildren();
    // The pieces the file holds: buttons are written as buttons, and the strips of pipings belong to
    // their pipings, which the file does not hold.
    std::vector<Pattern*> written;
    std::vector<const ButtonHead*> buttons;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || dynamic_cast<PipingPattern*>(pattern) != nullptr)
            continue;
        if (const auto* button = dynamic_cast<const ButtonHead*>(pattern))
            buttons.push_back(button);
        else
            written.push_back(pattern);
    }
    PacxWriting writing(m_SizeNames, m_CurrentSize);
    writing.Number(written);
    writer.writeAttribute(QStringLiteral("CurrentSize"), writing.Text(writing.CurrentSizeName()));
    // An attribute of this program's own: the plain form's one "M" list reads as the size "M"
    // otherwise, and the garment opened again would have a size it never had.
    if (!writing.Graded())
        writer.writeAttribute(QStringLiteral("Graded"), QStringLiteral("false"));

    const QString body = QFileInfo(Library::GetCurrentFile(Library::CurrentFile::Avatar).path).fileName();
    const Avatar& avatar = Library::GetAvatar();
    if (const AvatarRoot* root = avatar.GetAvatarNode() != nullptr ? avatar.GetCurrentAvatarRoot() : nullptr)
        root->WriteAvatarElement(writer, PacxAvatarTypeName(body));
    for (Pattern* pattern : written)
        pattern->WritePacx(writer, writing);
    for (const ButtonHead* button : buttons)
        WritePacxButton(writer, *button, written, writing);
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            WritePacxSeam(writer, *pair, written, writing);
    }
    PatternList pieces;
    pieces.assign(written.begin(), written.end());
    pieces.WritePacxFabricList(writer, writing);
    if (replacedTexts != nullptr)
        *replacedTexts = writing.ReplacedTexts();
    return true;
}

} // namespace Velira
