/*
 * Writes the open garment to an autosave file at intervals and works out which rendering features
 * the graphics device offers. Both jobs keep their results in the state returned by GetState: the
 * time of the last autosave and an array of capability flags. CheckGraphicsCapabilities has to
 * fill those flags before one of the four support queries is called, because the queries assert
 * that this has happened. An autosave borrows the normal garment writer, so it saves and restores
 * the file path and undo position around the write.
 */
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/undo/Editor2D.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileDevice>
#include <QtCore/QStandardPaths>

namespace Velira {

namespace detail_library {
double MillisecondsSinceSystemStart();
} // namespace detail_library

namespace {

// The values index graphicsCapabilities, so that array needs an entry for each. The last one is no
// device feature but the slot that tells whether the other four have been filled in.
enum Capability
{
    kShader,
    kShadowMap,
    kNormalMap,
    kVertexBuffer,
    kCapabilitiesKnown,
};

// The undo stack whose saved position the garment's modified state is measured against.
Editor2D* UndoStack()
{
    return dynamic_cast<Editor2D*>(Services::Get<IFabricUndoStack>());
}

bool KnownCapability(Capability which)
{
    const auto& flags = Library::GetState().graphicsCapabilities;
    vlAssert(flags[kCapabilitiesKnown]);
    return flags[which];
}

} // namespace

QString Library::GetAutosaveFolder()
{
    return GetAutosaveFolderPath();
}

void Library::Autosave()
{
    MainFrameBase* frame = GetMainFrame();
    if (frame == nullptr)
        return;
    State& state = GetState();
    const double now = detail_library::MillisecondsSinceSystemStart();
    // The comparison is strict: a call exactly kAutosaveInterval after the last autosave still
    // returns without writing.
    if (now - state.lastAutosaveTime <= kAutosaveInterval)
        return;

    const QString folder = GetAutosaveFolder();
    // No separator is added here, so the folder string has to end in one.
    const QString path = folder + QStringLiteral("autosave.zpac");
    const QString thumbnailPath = ReplaceFileSuffix(path, QStringLiteral("png"));

    FileRecord& garmentFile = GetCurrentFile(CurrentFile::Garment);
    const QString garmentPath = garmentFile.path;
    // The record carries the autosave path only during the write. The garment's own path is put
    // back afterwards, or the garment would go on under the name of the autosave file.
    garmentFile.SetFile(path);
    Editor2D* stack = UndoStack();
    // An autosave must not move the position that the modified state is measured against, so it is
    // kept here and put back after the write. The -1 is never stored, since the restore has the
    // same null test.
    const int savedPosition = stack != nullptr ? stack->savedStackPos : -1;

    // The garment's writers put a complete file in place of the last autosave or leave it as it
    // was, as for every save; the members inside are named after the autosave file.
    frame->WriteGarmentFile(path, thumbnailPath);

    if (stack != nullptr)
        stack->savedStackPos = savedPosition;
    garmentFile.SetFile(garmentPath);
    // The clock is read again so that the interval runs from the end of the write: a write of 3000
    // ms does not shorten the pause that follows.
    state.lastAutosaveTime = detail_library::MillisecondsSinceSystemStart();
}

void Library::CheckGraphicsCapabilities(IGraphicsDeviceProbe& device)
{
    auto& flags = GetState().graphicsCapabilities;
    if (flags[kCapabilitiesKnown])
        return;
    flags[kShader] = device.LoadsShaderPrograms();
    const bool framebuffers = device.HasExtension("GL_ARB_framebuffer_object");
    // Without the framebuffer extension the flag becomes false and the device is not asked to
    // create anything.
    flags[kShadowMap] = framebuffers && device.CreatesShadowFramebuffer();
    GraphicOptions& options = GraphicOptions::Get();
    flags[kNormalMap] = framebuffers && device.CreatesNormalMapTarget(options.samples);
    flags[kVertexBuffer] = device.HasExtension("GL_ARB_vertex_buffer_object") &&
                           !device.GetVendor().contains(QLatin1String("intel"), Qt::CaseInsensitive);

    struct Switch
    {
        int capability;
        bool GraphicOptions::*option;
        const char* message;
    };
    static const Switch switches[] = {
        {kShader, &GraphicOptions::useShader,
         QT_TRANSLATE_NOOP("Library", "Shader is not supported on the current graphic device.")},
        {kShadowMap, &GraphicOptions::viewShadow,
         QT_TRANSLATE_NOOP("Library", "Shadow map is not supported on the current graphic device.")},
        {kNormalMap, &GraphicOptions::useNormalBump,
         QT_TRANSLATE_NOOP("Library", "Normal map is not supported on the current graphic device.")},
        {kVertexBuffer, &GraphicOptions::useVBOs,
         QT_TRANSLATE_NOOP("Library", "Vertex buffer is not supported on the current graphic device.")},
    };
    // A missing feature has its option switched off and is reported; for a present one the option
    // keeps its value, even if that is off.
    for (const Switch& entry : switches) {
        if (flags[std::size_t(entry.capability)])
            continue;
        options.*entry.option = false;
        ShowMessage(QCoreApplication::translate("Library", entry.message));
    }
    // Set once the other flags are filled, so a later call returns early and repeats no message.
    flags[kCapabilitiesKnown] = true;
}

bool Library::IsShaderSupported()
{
    return KnownCapability(kShader);
}

bool Library::IsShadowMapSupported()
{
    return KnownCapability(kShadowMap);
}

bool Library::IsNormalMapSupported()
{
    return KnownCapability(kNormalMap);
}

bool Library::IsVertexBufferSupported()
{
    return KnownCapability(kVertexBuffer);
}

} // namespace Velira
