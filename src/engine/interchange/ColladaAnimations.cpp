/*
 * Turns the animations of a COLLADA document into one body motion. CreateBodyAnimation walks the
 * animation libraries, CreateAnimation follows nested animations, and CreateTransformerAnimation
 * makes a keyed channel from a DOM channel by resolving its target, finding the node in nodeMap
 * and reading the sampler's inputs. The node pass must have filled nodeMap before, since a target
 * whose parent is not in it gives no channel. A channel that cannot be made is dropped and the
 * others go on. AddHoldAnimations works on a body that has its channels and gives the nodes
 * without one a constant pose over its time span.
 */
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaLoader.h"

#include <dae/daeSIDResolver.h>
#include <dom/domAnimation.h>
#include <dom/domChannel.h>
#include <dom/domSampler.h>

#include <QtCore/QFileInfo>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace Velira {

namespace ColladaAnimationsDetail {

using namespace ColladaDom;

// Animations nest no deeper in any file a program writes; the limit keeps a crafted file's
// nesting from exhausting the stack.
constexpr int kMaxAnimationDepth = 64;

// Tests the type alone, whatever the number of values. A target of another type, such as a skew or
// a lookat, gives no channel.
bool IsTransformElement(daeElement* element)
{
    return As<domTranslate>(element) != nullptr || As<domRotate>(element) != nullptr ||
           As<domScale>(element) != nullptr || As<domMatrix>(element) != nullptr;
}

// Whether the node pass took the element as one of the node's transform components: only those
// of their full size become one.
bool IsComponent(daeElement* element)
{
    // A rotate needs its axis and its angle, four values; one with three is no component and takes
    // no slot.
    if (auto* translate = As<domTranslate>(element))
        return translate->getValue().getCount() == 3;
    if (auto* rotate = As<domRotate>(element))
        return rotate->getValue().getCount() == 4;
    if (auto* scale = As<domScale>(element))
        return scale->getValue().getCount() == 3;
    if (auto* matrix = As<domMatrix>(element))
        return matrix->getValue().getCount() == 16;
    return false;
}

// The number of elements the reader's array holds for its kind.
std::size_t HeldElements(const DomSourceReader& reader)
{
    // Compared with the count the reader claims before keys are made. A kind not listed here holds
    // 0 elements, so a claimed count above 0 is refused for it.
    switch (reader.kind) {
    case DomSourceReader::Names:
        return reader.names.size();
    case DomSourceReader::Float1:
        return reader.floats.size();
    case DomSourceReader::Float3:
        return reader.triples.size();
    case DomSourceReader::Float4x4:
        return reader.matrices.size();
    default:
        return 0;
    }
}

} // namespace ColladaAnimationsDetail

using namespace ColladaAnimationsDetail;

void ColladaLoader::CreateBodyAnimation(daeElement* colladaElement)
{
    auto* collada = As<domCOLLADA>(colladaElement);
    if (collada == nullptr)
        return;
    auto body = std::make_unique<ArticulatedBodyAnimation>(QFileInfo(path).fileName());
    const domLibrary_animations_Array& libraries = collada->getLibrary_animations_array();
    for (std::size_t l = 0; l < libraries.getCount(); ++l) {
        const domAnimation_Array& animations = libraries[l]->getAnimation_array();
        for (std::size_t a = 0; a < animations.getCount(); ++a)
            CreateAnimation(animations[a], *body);
    }
    // A plain pointer taken before ownership moves on: below, the body goes either to motion or,
    // through release(), to the time line.
    bodyAnimation = body.get();
    // Without any key the motion has no start: it then starts where the time line does.
    const float start = body->channels.empty() ? 0.0f : -body->startTime;
    // The start cancels the motion's own offset: a startTime of 0.5 gives a start of -0.5, which
    // puts that time at 0. A caller that asked for the motion gets it with this start, and the
    // main time line stays as it was.
    if (motionForCaller) {
        motion = std::move(body);
        motionStart = start;
        return;
    }
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.AddAnimation(body.release(), start, true);
    // Done after AddAnimation, so that the rangeStart read here is the one in force with the new
    // motion.
    timeLine.currentTime = timeLine.rangeStart;
}

// The channels of this level join the body in one call, then the nested animations follow at depth
// + 1. Past the depth limit a subtree is skipped without a message, and the channels read above it
// stay.
void ColladaLoader::CreateAnimation(daeElement* element, ArticulatedBodyAnimation& body, int depth)
{
    auto* animation = As<domAnimation>(element);
    if (animation == nullptr || depth > kMaxAnimationDepth)
        return;
    Logger::Print("Start Animation Creation (%s) \n", animation->getId() != nullptr ? animation->getId() : "");
    std::vector<std::unique_ptr<TransformerAnimation>> made;
    const domChannel_Array& channels = animation->getChannel_array();
    for (std::size_t c = 0; c < channels.getCount(); ++c) {
        if (std::unique_ptr<TransformerAnimation> channel = CreateTransformerAnimation(animation, channels[c]))
            made.push_back(std::move(channel));
    }
    if (!made.empty())
        body.AddTransformerAnimations(std::move(made));
    // Writers group the channels of one object's action in an animation of their own inside the
    // object's animation.
    const domAnimation_Array& inner = animation->getAnimation_array();
    for (std::size_t a = 0; a < inner.getCount(); ++a)
        CreateAnimation(inner[a], body, depth + 1);
}

// The target gives the node and the component's slot, the member after it gives the part of the
// component that moves, and the sampler gives the keys. Each early return frees the partly filled
// channel, so the body never gets one. The cast below does not test the type: channelElement must
// be a domChannel.
std::unique_ptr<TransformerAnimation> ColladaLoader::CreateTransformerAnimation(daeElement* /*animation*/,
                                                                                daeElement* channelElement)
{
    auto* channel = static_cast<domChannel*>(channelElement);
    auto made = std::make_unique<TransformerAnimation>();
    made->kind = TransformerAnimation::MatrixElement;
    made->component = TransformerAnimation::XYZ;
    made->interpolation = 1;
    const char* targetText = channel->getTarget();
    if (targetText == nullptr || channel->getDocument() == nullptr)
        return nullptr;
    // The element is resolved without the member: the resolver refuses a member outside the
    // element's values, which is then told as a member error below.
    const std::string address(targetText, std::strcspn(targetText, ".("));
    // For the target "arm/rotateZ.ANGLE" the address is "arm/rotateZ"; the member "ANGLE" is taken
    // from the full text further down.
    daeElement* element = daeSIDResolver(channel->getDocument()->getDomRoot(), address.c_str()).getElement();
    if (element == nullptr)
        return nullptr;
    daeElement* parent = element->getParent();
    const auto node = nodeMap.find(parent);
    if (parent == nullptr || node == nodeMap.end()) {
        Logger::Print("  Transformer not found in CreateTransformerAnimation\n");
        return nullptr;
    }
    if (!IsTransformElement(element)) {
        Logger::Print("  animation target not supported target=%s\n", targetText);
        return nullptr;
    }
    // The slot of the element among the node's transform components.
    std::uint32_t index = 0;
    // The cast relies on nodeMap having only domNode elements as keys. Counting with IsComponent
    // gives the same slots as the node pass: with the contents translate, rotate, rotate and the
    // second rotate as target, the index is 2. A rotate of the wrong size in front of it would add
    // nothing.
    const daeElementRefArray& siblings = static_cast<domNode*>(parent)->getContents();
    for (std::size_t i = 0; i < siblings.getCount() && siblings[i] != element; ++i)
        if (IsComponent(siblings[i]))
            ++index;
    made->target = node->second;
    made->channelIndex = index;
    made->kind = As<domRotate>(element) != nullptr      ? TransformerAnimation::Rotation
                 : As<domTranslate>(element) != nullptr ? TransformerAnimation::Translation
                 : As<domScale>(element) != nullptr     ? TransformerAnimation::Scale
                                                        : TransformerAnimation::MatrixElement;

    // A unitScale of 0.01 gives 10, so a translate of 5 becomes 50 mm. The same factor goes to
    // SetKeyPose with the key values.
    const float lengthScale = unitScale * 1000.0f;
    const char* dot = std::strchr(targetText, '.');
    const char* bracket = std::strchr(targetText, '(');
    // For "matrix(3)(0)" the member is "3)(0)", which is why the scan format below does not start
    // with an opening bracket.
    const QByteArray member = dot != nullptr ? QByteArray(dot + 1) : bracket != nullptr ? QByteArray(bracket + 1) : "";
    // The three values of a translate (in millimetres) or a scale, the axis of a rotate.
    const auto values = [element, lengthScale](bool axis) {
        vec3 v;
        // With axis set, a rotate gives its first three values and its angle is left out. Without
        // it a rotate matches no branch and v stays as constructed.
        if (auto* rotate = As<domRotate>(element); rotate != nullptr && axis && rotate->getValue().getCount() >= 3) {
            v = vec3(float(rotate->getValue()[0]), float(rotate->getValue()[1]), float(rotate->getValue()[2]));
        } else if (auto* translate = As<domTranslate>(element);
                   translate != nullptr && translate->getValue().getCount() == 3) {
            v = vec3(float(translate->getValue()[0]), float(translate->getValue()[1]),
                     float(translate->getValue()[2])) *
                lengthScale;
        } else if (auto* scale = As<domScale>(element); scale != nullptr && scale->getValue().getCount() == 3) {
            v = vec3(float(scale->getValue()[0]), float(scale->getValue()[1]), float(scale->getValue()[2]));
        }
        return v;
    };
    if (member.isEmpty()) {
        made->component = TransformerAnimation::XYZ;
    } else if (member == "ANGLE") {
        made->component = TransformerAnimation::Angle;
        made->baseVector = values(true);
    } else if (member == "X" || member == "Y" || member == "Z") {
        // X, Y and Z become 0, 1 and 2. One coordinate is keyed, while baseVector carries all
        // three of the element's values.
        made->component = static_cast<std::uint32_t>(member[0] - 'X');
        made->baseVector = values(false);
    } else {
        int first = -1;
        int second = -1;
        auto* matrix = As<domMatrix>(element);
        // Both indices must lie in 0 to 3, the range of a 4 x 4 matrix. An unknown member such as
        // "W" also ends here, because the scan finds no two numbers in it.
        if (matrix == nullptr || std::sscanf(member.constData(), "%d)(%d)", &first, &second) != 2 || first < 0 ||
            first > 3 || second < 0 || second > 3) {
            Logger::Print("  targetMember ()() error in CreateTransformerAnimation\n");
            return nullptr;
        }
        made->component = TransformerAnimation::Element;
        made->elementColumn = static_cast<std::uint32_t>(first);
        made->elementRow = static_cast<std::uint32_t>(second);
        const domFloat4x4& v = matrix->getValue();
        if (v.getCount() == 16) {
            // The file lists a matrix row by row, so entry (1, 3) is value 4 * 1 + 3 = 7.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    made->baseMatrix(r, c) = static_cast<float>(v[static_cast<std::size_t>(4 * r + c)]);
            // Indices 12 to 14 are the translation, the only lengths in the matrix; the rotation
            // and scale entries must keep their values.
            for (int t = 12; t < 15; ++t)
                made->baseMatrix[t] *= lengthScale;
        }
    }

    auto* sampler = As<domSampler>(ResolveUriElement(channel->getSource()));
    if (sampler == nullptr || sampler->getInput_array().getCount() == 0) {
        Logger::Print("  Input array not found in CreateTransformerAnimation\n");
        return nullptr;
    }
    const domInputLocal_Array& inputs = sampler->getInput_array();
    for (std::size_t i = 0; i < inputs.getCount(); ++i) {
        const DomSourceReader reader = ReadDomSource(As<domSource>(ResolveUriElement(inputs[i]->getSource())));
        // The first input fixes the number of keys, and the inputs after it fill those same keys.
        // The keys must therefore exist before the first SetKeyPose.
        if (i == 0) {
            // Keys are made only for the values a file holds, not for a count it merely claims.
            if (HeldElements(reader) < reader.count) {
                Logger::Print("  SetKeyPose error in CreateTransformerAnimation\n");
                return nullptr;
            }
            made->AddIdentityKeys(reader.count);
        }
        const QString semantic =
            QString::fromLatin1(inputs[i]->getSemantic() != nullptr ? inputs[i]->getSemantic() : "");
        // One refused input drops the whole channel, so none with partly set keys reaches the
        // body.
        if (!made->SetKeyPose(semantic, reader, lengthScale)) {
            Logger::Print("  SetKeyPose error in CreateTransformerAnimation\n");
            return nullptr;
        }
    }
    return made;
}

// Call it once the body has its channels: a node counts as animated when a channel targets it,
// whichever component that channel drives, and a channel added later would meet the hold made
// here.
void ColladaLoader::AddHoldAnimations(ArticulatedBodyAnimation& body)
{
    // A motion without keys has no times to hold the nodes between.
    if (root == nullptr || body.channels.empty())
        return;
    std::vector<Transformer3D*> nodes;
    root->CollectSubtree(nodes);
    std::set<const Transformer3D*> animated;
    for (const std::unique_ptr<TransformerAnimation>& channel : body.channels)
        animated.insert(channel->target);
    const float start = body.startTime;
    const float end = body.endTime;
    std::vector<std::unique_ptr<TransformerAnimation>> holds;
    for (Transformer3D* node : nodes) {
        if (animated.count(node) > 0)
            continue;
        auto hold = std::make_unique<TransformerAnimation>(node);
        // Two keys with the same pose keep the node at its present local transform over the whole
        // span. With times 0.2 and 1.4, both keys hold node->local.
        hold->keys = {KeyPose(start, node->local), KeyPose(end, node->local)};
        holds.push_back(std::move(hold));
    }
    body.AddTransformerAnimations(std::move(holds));
}

} // namespace Velira
