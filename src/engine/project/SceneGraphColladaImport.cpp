/*
 * Loads a Collada model under a scene node and puts the motion read with it on the main time line.
 * LoadColladaModel gets both from the reader service; given a parent and a root, it attaches the
 * tree, updates the skins and hands the motion to PlaceColladaMotion. That method empties the
 * motion it is given, so calling it again with the same one does nothing.
 */
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QCoreApplication>

namespace Velira {

Transformer3D* SceneGraph::LoadColladaModel(Transformer3D* parent, const QString& path, bool makeSkinControllers,
                                            float scale, bool keepGeometry)
{
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    ColladaMotion motion;
    Transformer3D* root = readers != nullptr
                              ? readers->ReadColladaModel(path, makeSkinControllers, scale, keepGeometry, &motion)
                              : nullptr;
    if (parent != nullptr && root != nullptr) {
        parent->AddChild(root);
        // The loop covers the whole library, so skins loaded earlier are updated too.
        for (Controller* controller : Library::Controllers()) {
            if (auto* skin = dynamic_cast<SkinController*>(controller))
                skin->UpdateSkinning(true, 0.0333f);
        }
        PlaceColladaMotion(motion, true);
    }
    // Progress also ends at 100 when reading failed; the null root tells the caller.
    VLProgressManager::SetProgress(QCoreApplication::translate("Velira::SceneGraph", "Complete"), 100);
    return root;
}

void SceneGraph::PlaceColladaMotion(ColladaMotion& motion, bool ofSceneProp)
{
    if (motion.animation == nullptr)
        return;
    AnimationController& timeLine = Library::GetMainTimeLine();
    Animation* added = motion.animation.release();
    if (auto* moves = dynamic_cast<ArticulatedBodyAnimation*>(added))
        moves->ofSceneProp = ofSceneProp;
    timeLine.AddAnimation(added, motion.start, true);
    timeLine.currentTime = timeLine.rangeStart;
    // The file's nodes stand as its tool left them, often at the motion's last frame: they are put
    // where the motion has them at the time the ruler shows.
    AnimationPass pass;
    // ApplyAtTime gets the time since the motion's start: ruler at 2, start at 0.5, applied at
    // 1.5.
    added->ApplyAtTime(timeLine.currentTime - motion.start, 0.0f, pass);
    added->ResetTarget();
}

} // namespace Velira
