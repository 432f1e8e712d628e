// The sizes of the avatar size file: the current body, the length and width definitions, the body
// space and the body segments of an avatar, in a saved-file container of kind 4.
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <memory>

namespace Velira {

namespace AvatarRootSizeFileDetail {

// The version written; files of a later one came from a newer program.
constexpr uint32_t kWrittenVersion = 2;

QString Tr(const char* text)
{
    return QCoreApplication::translate("AvatarRoot", text);
}

bool ReadLengthDefinition(FILE* stream, BodyLengthDefinition& definition, uint32_t jointLimit, bool limitJoints)
{
    QString name;
    uint32_t count = 0;
    if (!ReadString(stream, name) || !BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, 4))
        return false;
    std::vector<int32_t> joints;
    joints.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t joint = 0;
        if (!BinaryRecord::Read(stream, joint))
            return false;
        // A joint the avatar's skin does not have is dropped.
        if (!limitJoints || joint < jointLimit)
            joints.push_back(static_cast<int32_t>(joint));
    }
    bool pivot = false;
    float minimum = 0.0f;
    float maximum = 0.0f;
    if (!BinaryRecord::ReadFlag(stream, pivot) || !BinaryRecord::Read(stream, minimum) ||
        !BinaryRecord::Read(stream, maximum))
        return false;
    definition.name = name;
    definition.joints = std::move(joints);
    definition.pivotMode = pivot;
    definition.min = minimum;
    definition.max = maximum;
    return true;
}

void WriteLengthDefinition(FILE* stream, const BodyLengthDefinition& definition)
{
    WriteString(stream, definition.name);
    BinaryRecord::Write(stream, static_cast<uint32_t>(definition.joints.size()));
    for (const int32_t joint : definition.joints)
        BinaryRecord::Write(stream, static_cast<uint32_t>(joint));
    BinaryRecord::WriteFlag(stream, definition.pivotMode);
    BinaryRecord::Write(stream, definition.min);
    BinaryRecord::Write(stream, definition.max);
}

// Every sized record takes at least these many bytes: the bounds of the counts read.
constexpr quint64 kMinLengthDefinitionBytes = 4 + 4 + 1 + 8;
constexpr quint64 kMinWidthDefinitionBytes = 4 + 8;
constexpr quint64 kMinBodyBytes = 4 * 5;
constexpr quint64 kMinSegmentBytes = 4 * 6;

} // namespace AvatarRootSizeFileDetail

void AvatarRoot::WriteAvatarSizeContent(FILE* stream) const
{
    namespace detail = AvatarRootSizeFileDetail;
    const SkinController* skin = mainSkinController;
    BinaryRecord::Write(stream, detail::kWrittenVersion);
    WriteString(stream, avatarId.isEmpty() ? QStringLiteral("NULL") : avatarId);
    BinaryRecord::Write(stream, skin != nullptr ? skin->vertexCount : 0u);
    BinaryRecord::Write(stream, skin != nullptr ? skin->triangleCount : 0u);
    WriteString(stream, skin != nullptr ? skin->name : QString());
    const bool standard = body.lengths.size() >= static_cast<size_t>(Body::kStandardLengthCount) &&
                          body.widths.size() >= static_cast<size_t>(Body::kStandardWidthCount);
    BinaryRecord::Write(stream, standard ? body.GetTotalHeight() : 0.0f);
    BinaryRecord::Write(stream, standard ? body.GetWaistWidth() : 0.0f);
    body.Write(stream);
    BinaryRecord::Write(stream, static_cast<uint32_t>(lengthDefinitions.size()));
    for (const BodyLengthDefinition& definition : lengthDefinitions)
        detail::WriteLengthDefinition(stream, definition);
    BinaryRecord::Write(stream, static_cast<uint32_t>(widthDefinitions.size()));
    for (const BodyWidthDefinition& definition : widthDefinitions) {
        WriteString(stream, definition.name);
        BinaryRecord::Write(stream, definition.min);
        BinaryRecord::Write(stream, definition.max);
    }
    // A rectangle of rows x (sample bodies of the first row).
    const auto rows = static_cast<uint32_t>(bodySpace.size());
    const auto columns = rows > 0 ? static_cast<uint32_t>(bodySpace.front().size()) : 0u;
    BinaryRecord::Write(stream, rows);
    BinaryRecord::Write(stream, columns);
    for (const std::vector<Body>& row : bodySpace) {
        for (uint32_t c = 0; c < columns; ++c)
            (c < row.size() ? row[c] : Body()).Write(stream);
    }
    BinaryRecord::Write(stream, static_cast<uint32_t>(segments.size()));
    for (const BodySegment& segment : segments)
        segment.Write(stream);
}

void AvatarRoot::SaveAvatarSize(const QString& path) const
{
    namespace detail = AvatarRootSizeFileDetail;
    if (bodySpace.empty() || bodySpace.front().empty()) {
        ShowMessage(detail::Tr(
            QT_TRANSLATE_NOOP("AvatarRoot", "Failed to save the Avatar Size file. No Body Space data found.")));
        return;
    }
    if (mainSkinController == nullptr) {
        ShowMessage(detail::Tr(QT_TRANSLATE_NOOP(
            "AvatarRoot", "Failed to save the Avatar Size file. Main Skin Controller not specified.")));
        return;
    }
    // A save that fails keeps the file that stood at path.
    QString cause;
    if (!FileInfoHeader::WriteContentStream(
            path, FileKindNumber::AVS, [this](FILE* stream) { WriteAvatarSizeContent(stream); }, &cause)) {
        ShowSaveFailure(path, cause);
        return;
    }
    CurrentFileRecords::Instance().avatarSize.SetFile(path);
}

bool AvatarRoot::ReadAvatarSize(FILE* stream, int version, bool rebuild)
{
    namespace detail = AvatarRootSizeFileDetail;
    auto corrupted = []() {
        ShowMessage(detail::Tr(QT_TRANSLATE_NOOP("AvatarRoot", "Invalid Avatar Size data.")));
        return false;
    };
    QString skinName;
    float totalHeight = 0.0f;
    float waist = 0.0f;
    Body current;
    if (!ReadString(stream, skinName) || !BinaryRecord::Read(stream, totalHeight) ||
        !BinaryRecord::Read(stream, waist) || !current.Read(stream, version))
        return corrupted();

    uint32_t count = 0;
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, detail::kMinLengthDefinitionBytes))
        return corrupted();
    std::vector<BodyLengthDefinition> lengths(count);
    const uint32_t jointLimit = mainSkinController != nullptr ? mainSkinController->GetJointCount() : 0;
    for (BodyLengthDefinition& definition : lengths) {
        if (!detail::ReadLengthDefinition(stream, definition, jointLimit, mainSkinController != nullptr))
            return corrupted();
    }
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, detail::kMinWidthDefinitionBytes))
        return corrupted();
    std::vector<BodyWidthDefinition> widths(count);
    for (BodyWidthDefinition& definition : widths) {
        if (!ReadString(stream, definition.name) || !BinaryRecord::Read(stream, definition.min) ||
            !BinaryRecord::Read(stream, definition.max))
            return corrupted();
    }

    uint32_t rows = 0;
    uint32_t columns = 0;
    // Each count on its own as well: with the other one 0 the product bounds nothing, and a grid of
    // empty rows is allocated by its row count alone.
    if (!BinaryRecord::Read(stream, rows) || !BinaryRecord::Read(stream, columns) ||
        !BinaryRecord::Fits(stream, rows, detail::kMinBodyBytes) ||
        !BinaryRecord::Fits(stream, columns, detail::kMinBodyBytes) ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(rows) * columns, detail::kMinBodyBytes))
        return corrupted();
    std::vector<std::vector<Body>> grid(rows, std::vector<Body>(columns));
    for (std::vector<Body>& row : grid) {
        for (Body& sample : row) {
            if (!sample.Read(stream, version))
                return corrupted();
        }
    }
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, detail::kMinSegmentBytes))
        return corrupted();
    std::vector<BodySegment> readSegments(count);
    for (BodySegment& segment : readSegments) {
        if (!segment.Read(stream))
            return corrupted();
    }

    // Files of version 0 lack the neck of the first two samples of row 0.
    if (version == 0 && grid.size() > 1 && !grid[1].empty() && grid[1][0].lengths.size() > Body::kHeadLength &&
        grid[1][0].lengths[Body::kHeadLength] == 178.0f) {
        for (size_t c = 0; c < 2 && c < grid[0].size(); ++c) {
            std::vector<float>& table = grid[0][c].lengths;
            if (table.size() > Body::kToNeck)
                table[Body::kToNeck] = 1309.0f;
            if (table.size() > Body::kNeckLength)
                table[Body::kNeckLength] = 67.0f;
            if (table.size() > Body::kHeadLength)
                table[Body::kHeadLength] = 178.0f;
        }
        if (current.lengths.size() > Body::kHeadLength)
            current.lengths[Body::kHeadLength] = 178.0f;
    }

    // The validity test reads the definitions it is to judge the grid with.
    std::swap(lengthDefinitions, lengths);
    std::swap(widthDefinitions, widths);
    // A file read to refit the avatar must place every segment: one that cannot be placed would leave
    // its part of the body at the origin. The size loader reads without refitting, and its segments
    // get their joints there.
    const bool valid = HasValidBodySpace(grid) && (!rebuild || SegmentsFitBodySpace(readSegments, grid));
    std::swap(lengthDefinitions, lengths);
    std::swap(widthDefinitions, widths);
    if (!valid)
        return corrupted();

    body.Assign(current);
    lengthDefinitions = std::move(lengths);
    widthDefinitions = std::move(widths);
    bodySpace = std::move(grid);
    segments = std::move(readSegments);
    if (rebuild)
        RebuildBody();
    return true;
}

} // namespace Velira
