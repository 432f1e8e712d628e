/*
 * Reads a COLLADA document through the DOM library and turns it into a transformer tree with
 * shapes, materials, skins and motion. Load runs the passes in a fixed order and shares their
 * results through tables keyed by document elements. CreateTransformer first builds the bare tree
 * and fills nodeMap, and CreateNodeInstances later walks the same nodes to hang shapes and skins
 * on it. Between the two, HoldsUsableLengths decides whether the document is refused, while the
 * tree can still be deleted whole. Both walks use one static NodeWalk, which stops loops and
 * runaway instancing. The DOM and the tables are emptied when Load ends, and the tree stays in
 * root.
 */
#include "engine/interchange/ColladaLoader.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Logger.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaPictures.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>

namespace Velira {

namespace ColladaLoaderDetail {

using namespace ColladaDom;

// A document whose nodes instance each other deeper than any skeleton, or more often than any
// scene holds nodes, is taken for damaged: each instance copies the instanced tree, so a few
// nodes instancing the next twice over would make more nodes than memory holds.
constexpr int kMaxInstanceDepth = 256;
// This is 1,048,576 nodes. A chain of twenty nodes, each instancing the next twice, already makes
// 2^20 - 1 of them, just inside the limit.
constexpr std::size_t kMaxNodes = 1u << 20;

// The units a scene can be measured in, in metres: from a micrometre to 100 km. A document that
// claims another is damaged: its lengths could not be held in millimetres, or would all be zero.
constexpr float kSmallestUnit = 1e-6f;
// Load compares its final unitScale with both limits, after the caller's scale has been multiplied
// in.
constexpr float kLargestUnit = 1e5f;

// The context must match the one in the QT_TRANSLATE_NOOP marks below: the marks only make the
// texts known to Qt's translation tools, and the lookup happens here at run time.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ColladaLoader", text);
}

void Progress(const char* text, int percentage)
{
    VLProgressManager::SetProgress(Tr(text), std::min(percentage, 100));
}

// The nodes being made or visited, to keep instances from looping back to an ancestor.
struct NodeWalk
{
    // Holds the elements on the path from a top node down to the current one. An element leaves it
    // once its subtree is finished, so two siblings may instance the same node while a node may
    // not instance its own ancestor.
    std::set<daeElement*> open;
    // Counts each node entered during the walk and never goes down, so it bounds the total work
    // where the size of the open set bounds only the depth.
    std::size_t made = 0;
};

// One walk is shared by all loaders. Each of the two passes replaces it with an empty one before
// its first node, and the passes must not run on two threads at once.
NodeWalk& CurrentWalk()
{
    static NodeWalk walk;
    return walk;
}

// Falls back from the element's own name to its type name and then to an empty string, so the
// result can go straight to a %s in a log line.
const char* ElementName(daeElement* element)
{
    if (const char* name = element->getElementName())
        return name;
    return element->getTypeName() != nullptr ? element->getTypeName() : "";
}

} // namespace ColladaLoaderDetail

using namespace ColladaLoaderDetail;

ColladaLoader::ColladaLoader()
{
    SendDomMessagesToLogger();
    dom = std::make_unique<DAE>(nullptr, nullptr, "1.4.1");
}

ColladaLoader::~ColladaLoader()
{
    // The tables refer to elements owned by the DOM, so they are emptied before it goes. The tree
    // in root is not deleted here and outlives the loader.
    ClearTables();
    dom.reset();
}

// Clearing drops only the references to transformers and does not delete them: the nodes belong to
// the tree under root. Anything that still needs a table, such as the geometry optimization in
// Load, has to run before this.
void ColladaLoader::ClearTables()
{
    sourceMap.clear();
    sourceIndexMap.clear();
    geometryMap.clear();
    nodeMap.clear();
    controllerMap.clear();
    materialMap.clear();
    currentInstanceEffect = nullptr;
    currentEffect = nullptr;
    madeNodes.clear();
    skinSources.clear();
}

// Returns true only when root holds a tree; each failure shows the user a message and returns
// false. The order of the passes matters: the transformer tree must exist before CreateVisualScene
// looks its nodes up, and the length check must come before shapes and skins are registered with
// the library.
bool ColladaLoader::Load(const QString& path, bool rigidSkins, float scale, bool keepGeometry)
{
    // Everything a former load left in these members is reset, so one loader can read several
    // documents in turn. An earlier tree is only let go here, not deleted.
    root = nullptr;
    bodyAnimation = nullptr;
    this->path = path;
    sketchUp = false;
    unitGiven = false;
    unitScale = 1.0f;
    // The values follow the order of the format's up axes, 0 for X, 1 for Y and 2 for Z, so a
    // document that names none is taken as Y up and is not turned.
    upAxis = 1;
    GetFolderOfFile(path, folder);
    // A document that cannot be read says why, in the user's terms.
    const auto fail = [this](const char* log, const char* reason) {
        // Used only before the tree is built, while root is still null, so there are no nodes to
        // delete.
        dom->clear();
        ClearTables();
        Logger::Print("%s", log);
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ColladaLoader", "Failed to load the COLLADA file.")) + QLatin1Char('\n') +
                    Tr(reason));
        return false;
    };

    // A damaged document (lengths beyond any scene) is refused whole,
    // before anything in the library points into its tree.
    const auto refuse = [this](const char* log) {
        dom->clear();
        ClearTables();
        Logger::Print("%s", log);
        // The tables are already empty here, so none of them keeps a pointer to the nodes being
        // deleted. When the unit itself is refused, root is still null and this is skipped.
        if (root != nullptr) {
            root->DeleteChildrenRecursive();
            delete root;
            root = nullptr;
        }
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ColladaLoader", "Failed to load. Corrupted file.")));
        return false;
    };

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Reading COLLADA File"), 2);
    Logger::Print("Start Collada File (%s) Loading\n", path.toLocal8Bit().constData());
    // The document is read through Qt and handed to the DOM with its address, so that files under
    // paths of any script load; references to other documents resolve against that address.
    QFile file(path);
    // Stays empty when the file cannot be opened, so an unreadable file and an empty one take the
    // same path and give the same reason below.
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = WithWindowsPictureNamesAsUris(file.readAll());
    // The address is percent-encoded, so a space in the path becomes %20 and letters beyond ASCII
    // become plain ASCII escapes.
    const std::string address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString();
    auto* collada = text.isEmpty() ? nullptr : As<domCOLLADA>(OpenDocument(*dom, address, text));
    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Reading COLLADA File"), 20);
    if (collada == nullptr)
        return fail(
            "Load failed in COLLADA DOM\n",
            text.isEmpty()
                ? QT_TRANSLATE_NOOP("ColladaLoader", "The file is empty or cannot be read.")
                : QT_TRANSLATE_NOOP("ColladaLoader", "Its XML is cut short or not well formed: the file is damaged."));

    const domCOLLADA::domSceneRef scene = collada->getScene();
    if (scene == nullptr || scene->getInstance_visual_scene() == nullptr)
        return fail("No scene found! \n", QT_TRANSLATE_NOOP("ColladaLoader", "It holds no scene."));

    if (const domAssetRef asset = collada->getAsset()) {
        const domAsset::domContributor_Array& contributors = asset->getContributor_array();
        for (std::size_t i = 0; i < contributors.getCount(); ++i) {
            const domAsset::domContributor::domAuthoring_toolRef tool = contributors[i]->getAuthoring_tool();
            const char* name = tool != nullptr ? tool->getValue() : nullptr;
            // The 15 characters are exactly the length of the name, so whatever follows it, such
            // as a version number, still matches.
            if (name != nullptr && std::strncmp(name, "Google SketchUp", 15) == 0)
                sketchUp = true;
        }
        if (const domAsset::domUnitRef unit = asset->getUnit(); unit != nullptr) {
            // A unit of no length (meter="0", negative or not a number) names none; the format's
            // own unit, the metre, stands for it rather than the caller's scale alone, which would
            // bring a file written in metres in a thousand times too small.
            unitGiven = true;
            const double meter = unit->getMeter();
            // With meter="0" and a scale of 1 this gives 1.0, and so 1000 mm per unit. Treating
            // the unit as absent would give 0.001, or 1 mm per unit.
            unitScale = meter > 0.0 && std::isfinite(meter) ? static_cast<float>(meter) : 1.0f;
        }
        if (const domAsset::domUp_axisRef up = asset->getUp_axis())
            upAxis = static_cast<int>(up->getValue());
    }
    // A document that names its unit comes in at the size it gives times the caller's scale (the
    // import's unit: 1 for millimetres keeps the size, so every unit chosen still acts); for one
    // that names none the scale is the millimetres per unit.
    unitScale = unitGiven ? unitScale * scale : scale / 1000.0f;
    // Written as a negated range test so that a scale that is not a number is refused too: every
    // comparison with it is false.
    if (!(unitScale >= kSmallestUnit && unitScale <= kLargestUnit))
        return refuse("Unit beyond any length a scene is measured in\n");

    auto* visualScene = As<domVisual_scene>(ResolveUriElement(scene->getInstance_visual_scene()->getUrl()));
    if (visualScene == nullptr)
        return fail("Unable to locate visual scene!",
                    QT_TRANSLATE_NOOP("ColladaLoader", "Its scene names a visual scene the file does not hold."));

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Loading Materials"), 40);
    const domLibrary_materials_Array& materialLibraries = collada->getLibrary_materials_array();
    for (std::size_t l = 0; l < materialLibraries.getCount(); ++l) {
        const domMaterial_Array& materials = materialLibraries[l]->getMaterial_array();
        const std::size_t n = materials.getCount();
        for (std::size_t j = 0; j < n; ++j) {
            // Materials take the bar from 40 towards 50: with n = 5, j = 2 shows 44. Each library
            // starts again from 40.
            Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Loading Materials"),
                     static_cast<int>(40 + 10 * static_cast<float>(j) / static_cast<float>(n)));
            CreateMaterial(materials[j]);
        }
    }

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Loading Shapes"), 50);
    const domLibrary_geometries_Array& geometryLibraries = collada->getLibrary_geometries_array();
    for (std::size_t l = 0; l < geometryLibraries.getCount(); ++l) {
        const domGeometry_Array& geometries = geometryLibraries[l]->getGeometry_array();
        for (std::size_t g = 0; g < geometries.getCount(); ++g)
            CreateShape(*this, geometries[g]);
    }

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Loading Transformers"), 55);
    // All transformers and joints are made before any controller or skin is handled, so a skin can
    // be bound to joints that come later in the document.
    root = CreateTransformerHierarchy(visualScene);

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Loading Controllers"), 60);
    const domLibrary_controllers_Array& controllerLibraries = collada->getLibrary_controllers_array();
    for (std::size_t l = 0; l < controllerLibraries.getCount(); ++l) {
        const domController_Array& controllers = controllerLibraries[l]->getController_array();
        for (std::size_t c = 0; c < controllers.getCount(); ++c)
            CreateController(controllers[c]);
    }

    // The last point at which the whole document can be refused. It comes after the controllers,
    // so their bind matrices are checked too, and before CreateVisualScene puts shapes into the
    // library.
    if (!HoldsUsableLengths())
        return refuse(" Lengths beyond any scene\n");

    // The motion goes on the time line only over a tree that stays: a refused document's nodes
    // are deleted, and a document without nodes gives nothing to move.
    const domLibrary_animations_Array& animationLibraries = collada->getLibrary_animations_array();
    if (root != nullptr && animationLibraries.getCount() > 0 &&
        animationLibraries[0]->getAnimation_array().getCount() > 0)
        CreateBodyAnimation(collada);

    Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Constructing Scene Graph"), 70);
    CreateVisualScene(visualScene);

    if (root != nullptr) {
        // The document's up axis turns onto the program's Y at the root; nothing below it changes.
        Matrix4 turn;
        // A quarter turn back about X carries Z onto Y, and the quarter turn about Z in the other
        // branch carries X onto Y.
        if (upAxis == 2)
            RotationMatrix4FromAxisAngle(turn, -1.5707964f, vec3(1, 0, 0));
        else if (upAxis == 0)
            RotationMatrix4FromAxisAngle(turn, 1.5707964f, vec3(0, 0, 1));
        if (upAxis == 0 || upAxis == 2)
            root->SetLocalTransform(root->local * turn);
        // By now CreateVisualScene has recorded the node of each skin it placed, and the root has
        // its final turn.
        PlaceSkins();
        if (rigidSkins)
            AddRigidSkins();
    }

    // With keepGeometry set, the shapes stay as they were read, polygons included. The loop needs
    // geometryMap, so it has to run before the tables are cleared.
    if (!keepGeometry) {
        Progress(QT_TRANSLATE_NOOP("ColladaLoader", "Optimizing Geometry"), 0);
        for (const auto& [geometry, shape] : geometryMap) {
            shape->OptimizeGeometry(true);
            for (IndexedMesh* mesh : shape->meshes)
                mesh->Triangulate();
        }
    }

    if (bodyAnimation != nullptr)
        AddHoldAnimations(*bodyAnimation);

    dom->clear();
    ClearTables();
    // A scene without nodes gets this far with root still null, and counts as a failure.
    if (root != nullptr)
        return true;
    ShowMessage(Tr(QT_TRANSLATE_NOOP("ColladaLoader", "Failed to load the COLLADA file.")));
    return false;
}

// Tells whether the points, node transforms and skin matrices are all finite and within the
// scene's bound. It reads geometryMap, madeNodes and skinSources, so it has to run after the
// passes that fill them and before ClearTables.
bool ColladaLoader::HoldsUsableLengths()
{
    // The bound is tested on the translation alone, so this covers the rest of the matrix, such as
    // a scale factor too large for a float.
    const auto finite = [](const Matrix4& m) {
        return std::all_of(std::begin(m.m), std::end(m.m), [](float v) { return std::isfinite(v); });
    };
    const auto usable = [&finite](const Matrix4& m) { return finite(m) && IsWithinBound(m.GetTranslation()); };
    for (const auto& [geometry, shape] : geometryMap) {
        const float* points = shape->GetPositionData();
        // Three floats per vertex. The count is widened first, so the multiplication is done in
        // size_t.
        const std::size_t count = std::size_t{shape->GetVertexCount()} * 3;
        // A shape without position data has nothing to test and passes.
        if (points != nullptr && !std::all_of(points, points + count, [](float v) { return IsWithinBound(v); }))
            return false;
    }
    if (root != nullptr) {
        // World transforms are worked out afresh here because lengths add up down the tree: each
        // local translation may be within the bound while their sum is not.
        root->UpdateWorldRecursive(Matrix4());
        // madeNodes has an entry for each transformer made, even when several come from one
        // instanced element, whereas nodeMap has one entry per element.
        for (const auto& [element, node] : madeNodes) {
            if (!usable(node->local) || !usable(node->world))
                return false;
        }
    }
    // A skin without inverse bind matrices passes on its bind shape alone, since all_of is true
    // for an empty range.
    for (const auto& [skin, source] : skinSources) {
        if (!usable(source.bindShape) || !std::all_of(source.inverseBinds.begin(), source.inverseBinds.end(), usable))
            return false;
    }
    return true;
}

// Returns null when the scene has no nodes. Otherwise the document's top nodes become children of
// one added root, which gives Load a single place for the up-axis turn.
AvatarRoot* ColladaLoader::CreateTransformerHierarchy(daeElement* visualScene)
{
    Logger::Print("#Start Transformer Hierarchy Creation\n");
    const domNode_Array& nodes = static_cast<domVisual_scene*>(visualScene)->getNode_array();
    if (nodes.getCount() == 0) {
        Logger::Print("#Nodes not found in Visual Scene\n");
        return nullptr;
    }
    auto* made = new AvatarRoot(QStringLiteral("Collada Root"));
    CurrentWalk() = NodeWalk();
    for (std::size_t i = 0; i < nodes.getCount(); ++i) {
        if (Transformer3D* node = CreateTransformer(nodes[i]))
            made->AddChild(node);
    }
    Logger::Print("#Finish Transformer Hierarchy Creation\n");
    return made;
}

// Makes the transformer for one node and, by recursion, for its child nodes and the nodes it
// instances. Returns null once a limit is reached, so callers must test the result before adding
// it as a child.
Transformer3D* ColladaLoader::CreateTransformer(daeElement* element)
{
    auto* node = static_cast<domNode*>(element);
    NodeWalk& walk = CurrentWalk();
    // Tested before the element is put into the open set, so this early return leaves nothing to
    // take out again.
    if (walk.open.size() >= static_cast<std::size_t>(kMaxInstanceDepth) || walk.made >= kMaxNodes) {
        Logger::Print(" Node tree deeper or larger than any scene\n");
        return nullptr;
    }
    ++walk.made;
    // Must be matched by the erase at the end of the method, or later siblings could no longer
    // instance this node.
    walk.open.insert(element);

    Transformer3D* made = node->getType() == NODETYPE_JOINT ? new Joint() : new Transformer3D();
    madeNodes.emplace_back(element, made);
    // The name comes from the first of name, id and sid that is not empty, and failing those is
    // made from the transformer's own id.
    QString name = IdToQString(node->getName());
    if (name.isEmpty())
        name = IdToQString(node->getId());
    if (name.isEmpty())
        name = IdToQString(node->getSid());
    if (name.isEmpty())
        name = QStringLiteral("noName_%1").arg(made->id);
    made->name = name;

    // Millimetres per document unit: a unitScale of 0.0254 gives 25.4, so a translation of 10
    // becomes 254.
    const float lengthScale = unitScale * 1000.0f;
    const daeElementRefArray& children = node->getContents();
    for (std::size_t i = 0; i < children.getCount(); ++i) {
        daeElement* child = children[i];
        Matrix4 component;
        // Stays false for child nodes, skews and data of the wrong size, so only a complete
        // transform element changes the node.
        bool accepted = false;
        if (auto* translate = As<domTranslate>(child)) {
            const domFloat3& v = translate->getValue();
            if (v.getCount() == 3) {
                component = Matrix4::Translation(
                    vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])) * lengthScale);
                accepted = true;
            } else {
                Logger::Print("Data is wrong size for translate\n");
            }
        } else if (auto* rotate = As<domRotate>(child)) {
            const domFloat4& v = rotate->getValue();
            if (v.getCount() == 4) {
                // COLLADA gives the axis first and then the angle in degrees, which is turned into
                // radians here: 90 becomes about 1.5708.
                RotationMatrix4FromAxisAngle(
                    component, static_cast<float>(v[3]) * 3.1415927f / 180.0f,
                    vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])));
                accepted = true;
            } else {
                Logger::Print("Data is wrong size for rotate\n");
            }
        } else if (auto* scale = As<domScale>(child)) {
            const domFloat3& v = scale->getValue();
            if (v.getCount() == 3) {
                // Only the diagonal is set, which relies on a new Matrix4 being the identity.
                // Scale factors are ratios, so lengthScale does not apply.
                component(0, 0) = static_cast<float>(v[0]);
                component(1, 1) = static_cast<float>(v[1]);
                component(2, 2) = static_cast<float>(v[2]);
                accepted = true;
            } else {
                Logger::Print("Data is wrong size for scale\n");
            }
        } else if (auto* matrix = As<domMatrix>(child)) {
            const domFloat4x4& v = matrix->getValue();
            if (v.getCount() == 16) {
                // COLLADA writes the matrix row by row, so the value at 4 * r + c belongs to row r
                // and column c.
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        component(r, c) = static_cast<float>(v[static_cast<std::size_t>(4 * r + c)]);
                // Only the translation is a length; scaling the other elements as well would
                // resize the node's contents a second time.
                component[12] *= lengthScale;
                component[13] *= lengthScale;
                component[14] *= lengthScale;
                accepted = true;
            }
        } else if (As<domSkew>(child) != nullptr) {
            Logger::Print("Skew matrix not supported yet\n");
        } else if (auto* instance = As<domInstance_node>(child)) {
            auto* target = As<domNode>(ResolveUriElement(instance->getUrl()));
            // An instance of a node that is still open would recurse without end. If A instances B
            // and B instances A, the open set is {A, B} when A comes up again, and that instance
            // is left out.
            if (target == nullptr || walk.open.count(target) > 0) {
                Logger::Print(" Failed to locate instance node\n");
            } else if (Transformer3D* copy = CreateTransformer(target)) {
                made->AddChild(copy);
            }
        } else if (auto* inner = As<domNode>(child)) {
            if (Transformer3D* below = CreateTransformer(inner))
                made->AddChild(below);
        }
        if (accepted) {
            // The single component is kept beside the combined matrix, so the two calls belong
            // together.
            made->PushTransform(component);
            // Components multiply on the right in document order: a translate T followed by a
            // rotate R gives T * R, so the rotation acts on the contents before the translation
            // does.
            made->SetLocalTransform(made->local * component);
        }
    }
    nodeMap[element] = made;
    walk.open.erase(element);
    return made;
}

// The second pass over the same nodes, and it relies on nodeMap from CreateTransformerHierarchy.
// The walk is started afresh, because the count left by the first pass would use up the node
// limit.
void ColladaLoader::CreateVisualScene(daeElement* visualScene)
{
    Logger::Print("#Start Visual Scene Creation\n");
    const domNode_Array& nodes = static_cast<domVisual_scene*>(visualScene)->getNode_array();
    if (nodes.getCount() == 0) {
        Logger::Print("#Nodes not found in Visual Scene\n");
        return;
    }
    CurrentWalk() = NodeWalk();
    for (std::size_t i = 0; i < nodes.getCount(); ++i)
        CreateNodeInstances(nodes[i]);
    Logger::Print("#Finish Visual Scene Creation\n");
}

// Adds the shapes and skins of one node to the transformer made for it, then goes on into child
// and instanced nodes. It follows the same limits and loop test as CreateTransformer; a node that
// was never given a transformer is logged and skipped with everything below it.
void ColladaLoader::CreateNodeInstances(daeElement* element)
{
    const auto found = nodeMap.find(element);
    if (found == nodeMap.end()) {
        Logger::Print("Transformer not found in TransforerMap\n");
        return;
    }
    NodeWalk& walk = CurrentWalk();
    if (walk.open.size() >= static_cast<std::size_t>(kMaxInstanceDepth) || walk.made >= kMaxNodes)
        return;
    ++walk.made;
    walk.open.insert(element);
    Transformer3D* node = found->second;
    // Taken from the name attribute alone, without the fallbacks used for the transformer, so a
    // node without a name gives "_Shape".
    const QString shapeName = QString::fromLocal8Bit(static_cast<domNode*>(element)->getName() != nullptr
                                                         ? static_cast<domNode*>(element)->getName()
                                                         : "") +
                              QStringLiteral("_Shape");
    const daeElementRefArray& children = static_cast<domNode*>(element)->getContents();
    for (std::size_t i = 0; i < children.getCount(); ++i) {
        daeElement* child = children[i];
        // Transforms were applied when the tree was built. They are passed over here so that they
        // do not reach the log line for unsupported elements.
        if (As<domTranslate>(child) != nullptr || As<domRotate>(child) != nullptr || As<domScale>(child) != nullptr ||
            As<domMatrix>(child) != nullptr || As<domSkew>(child) != nullptr) {
            continue;
        } else if (auto* geometry = As<domInstance_geometry>(child)) {
            if (Shape* shape = FindGeometryInstance(*this, geometry)) {
                // Each instance gets its own MatShape around the shape it finds, so instances can
                // carry different materials.
                auto* matShape = new MatShape(shape, {});
                matShape->name = shapeName;
                if (geometry->getBind_material() != nullptr)
                    BindMaterials(geometry->getBind_material(), *matShape);
                node->AddSceneObject(matShape);
                Library::MaterialShapes().push_back(matShape);
            }
        } else if (auto* instance = As<domInstance_controller>(child)) {
            SkinController* skin = FindControllerInstance(*this, instance, controllerMap);
            // The lookup comes before the null test, which is harmless because the iterator is
            // read only after both the skin and the entry have been checked.
            const auto source = skinSources.find(skin);
            // A skin deforms one mesh in one place: a second instance of it is passed over.
            if (skin == nullptr || source == skinSources.end() || source->second.node != nullptr)
                continue;
            auto* matShape = new MatShape(source->second.shape, {});
            matShape->name = shapeName;
            if (instance->getBind_material() != nullptr)
                BindMaterials(instance->getBind_material(), *matShape);
            node->AddController(skin);
            node->AddSceneObject(matShape);
            Library::MaterialShapes().push_back(matShape);
            // Marks the skin as placed, so the test above passes over later instances and the
            // first one in walk order keeps it.
            source->second.node = node;
            BindSkinJoints(skin, instance);
        } else if (auto* instanceNode = As<domInstance_node>(child)) {
            auto* target = As<domNode>(ResolveUriElement(instanceNode->getUrl()));
            if (target == nullptr || walk.open.count(target) > 0)
                Logger::Print(" Failed to locate instance node\n");
            else
                CreateNodeInstances(target);
        } else if (As<domNode>(child) != nullptr) {
            CreateNodeInstances(child);
        } else {
            // Other content, such as lights and cameras, is only logged, and the rest of the node
            // still loads.
            Logger::Print(" Unsupported element type: %s in COLLADA scene!\n", ElementName(child));
        }
    }
    // Closes the node so that a later sibling may instance it again.
    walk.open.erase(element);
}

} // namespace Velira
