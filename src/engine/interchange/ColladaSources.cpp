/*
 * Turns the sources of a COLLADA document into engine data and connects the DOM's messages to the
 * engine's log. Both readers start at a source's common technique, take the element count from its
 * accessor and compare that count with the array before copying anything. ReadDomSource accepts
 * float, name, integer and boolean arrays and sorts the values into the list that fits their kind,
 * while CreateSource accepts floats alone and builds a Source for a shape. The small helpers for
 * URIs and text also serve the skin code, which resolves its references and joint names through
 * them.
 */
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/scene/shape/Source.h"

#include <dae/daeErrorHandler.h>

#include <memory>

namespace Velira {

namespace ColladaDom {

namespace {

// Messages go through "%s" and not as the format itself, so a percent sign in a file name or URI
// is printed as it stands. A null message prints an empty line.
class LoggerErrorHandler : public daeErrorHandler
{
public:
    void handleError(daeString message) override { Logger::Print("%s\n", message != nullptr ? message : ""); }
    void handleWarning(daeString message) override { Logger::Print("%s\n", message != nullptr ? message : ""); }
};

} // namespace

void SendDomMessagesToLogger()
{
    // The DOM keeps the pointer it is given, so the handler has to outlive this call; being
    // static, it is also built just once however often this runs.
    static LoggerErrorHandler handler;
    daeErrorHandler::setErrorHandler(&handler);
}

daeElement* ResolveUriElement(const daeURI& uri)
{
    // Resolving changes the URI object, which the DOM's getters hand out as const.
    auto& target = const_cast<daeURI&>(uri);
    const daeURI::ResolveState state = target.getState();
    // Resolution is attempted only from these two states; in any other the URI is left alone and
    // the answer is whatever element it already holds, which may be null.
    if (state == daeURI::uri_loaded || state == daeURI::uri_pending)
        target.resolveElement();
    return target.getElement();
}

QString IdToQString(const char* text)
{
    // Null text gives a null string. The decoding is the local 8-bit one, and BindSkinJoints turns
    // joint names back with toLocal8Bit before it searches for them, so the two must change
    // together.
    return text != nullptr ? QString::fromLocal8Bit(text) : QString();
}

namespace {

// How many floats one element of a float source of the kind holds.
std::size_t FloatsPerElement(std::int32_t kind)
{
    switch (kind) {
    case DomSourceReader::Float1:
        return 1;
    case DomSourceReader::Float2:
        return 2;
    case DomSourceReader::Float3:
        return 3;
    case DomSourceReader::Float4:
        return 4;
    case DomSourceReader::Float4x4:
        return 16;
    default:
        // Zero is no usable width: ReadDomSource divides by the result and so turns away None
        // first.
        return 0;
    }
}

// The inverse of FloatsPerElement: strides 1 to 4 and 16 have a kind, and one such as 9 gives
// None.
std::int32_t FloatKindOfStride(domUint stride)
{
    switch (stride) {
    case 1:
        return DomSourceReader::Float1;
    case 2:
        return DomSourceReader::Float2;
    case 3:
        return DomSourceReader::Float3;
    case 4:
        return DomSourceReader::Float4;
    case 16:
        return DomSourceReader::Float4x4;
    default:
        return DomSourceReader::None;
    }
}

// The accessor's count as an element count: a count no array of this process could hold is taken
// for what it is, more than the array holds.
std::uint32_t CountOf(const domAccessor& accessor)
{
    const domUint count = accessor.getCount();
    // A plain cast would wrap: 4294967297 would become 1 and pass the array checks. Held at
    // 4294967295, it still fails them for a shorter array.
    return count > 0xffffffffu ? 0xffffffffu : static_cast<std::uint32_t>(count);
}

} // namespace

// The kind is set only once the count has passed its check, so a refused source comes back with
// its kind unset and its lists empty.
DomSourceReader ReadDomSource(domSource* source)
{
    DomSourceReader reader;
    if (source == nullptr)
        return reader;
    const domSource::domTechnique_commonRef technique = source->getTechnique_common();
    if (technique == nullptr || technique->getAccessor() == nullptr) {
        Logger::Print("   Warning: IntDaeSource::createFrom: Unable to find COMMON technique");
        return reader;
    }
    const domAccessor& accessor = *technique->getAccessor();
    // Set before the checks, so a refused source still carries the count it claimed: test the kind
    // before using the count as a list size.
    reader.count = CountOf(accessor);
    const domParam_Array& params = accessor.getParam_array();
    const QByteArray paramType = params.getCount() > 0 && params[0]->getType() != nullptr ? params[0]->getType() : "";
    const std::size_t count = reader.count;

    // An accessor that claims more elements than its array holds would be read past the array: the
    // source gives no elements then.
    if (const domFloat_arrayRef floats = source->getFloat_array()) {
        const domUint stride = accessor.getStride();
        const std::int32_t kind = FloatKindOfStride(stride);
        if (kind == DomSourceReader::None) {
            Logger::Print("   Unsupported stride: %d", static_cast<int>(stride));
            return reader;
        }
        const domListOfFloats& values = floats->getValue();
        const std::size_t width = FloatsPerElement(kind);
        // Ten values of width 3 hold three whole elements, so a count of 4 is refused. Dividing
        // the array's size, not multiplying the count, leaves nothing to overflow.
        if (count > values.getCount() / width) {
            Logger::Print("   Accessor count beyond its array: %u\n", reader.count);
            return reader;
        }
        reader.kind = kind;
        const auto value = [&values](std::size_t i) { return static_cast<float>(values[i]); };
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = i * width;
            switch (kind) {
            case DomSourceReader::Float1:
                reader.floats.push_back(value(at));
                break;
            case DomSourceReader::Float2:
                reader.pairs.push_back({value(at), value(at + 1)});
                break;
            case DomSourceReader::Float3:
                reader.triples.push_back({value(at), value(at + 1), value(at + 2)});
                break;
            case DomSourceReader::Float4:
                reader.quads.push_back({value(at), value(at + 1), value(at + 2), value(at + 3)});
                break;
            default: {
                // Written row by row: value 4r + c is row r, column c.
                Matrix4 matrix;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        matrix(r, c) = value(at + static_cast<std::size_t>(4 * r + c));
                reader.matrices.push_back(matrix);
                break;
            }
            }
        }
    } else if (const domName_arrayRef names = source->getName_array()) {
        const domListOfNames& values = names->getValue();
        if (count > values.getCount()) {
            Logger::Print("   Accessor count beyond its array: %u\n", reader.count);
            return reader;
        }
        reader.kind = DomSourceReader::Names;
        for (std::size_t i = 0; i < count; ++i)
            reader.names.push_back(IdToQString(values[i]));
    } else if (const domInt_arrayRef ints = source->getInt_array()) {
        const domListOfInts& values = ints->getValue();
        if (count > values.getCount()) {
            Logger::Print("   Accessor count beyond its array: %u\n", reader.count);
            return reader;
        }
        reader.kind = DomSourceReader::Ints;
        // Only the low 32 bits are kept, read as signed: 4294967295 becomes -1.
        for (std::size_t i = 0; i < count; ++i)
            reader.ints.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(values[i] & 0xffffffff)));
    } else if (const domBool_arrayRef bools = source->getBool_array()) {
        const domListOfBools& values = bools->getValue();
        if (count > values.getCount()) {
            Logger::Print("   Accessor count beyond its array: %u\n", reader.count);
            return reader;
        }
        reader.kind = DomSourceReader::Bools;
        for (std::size_t i = 0; i < count; ++i)
            reader.bools.push_back(values[i]);
    } else {
        Logger::Print("   array type (%s) not supported\n", paramType.constData());
    }
    return reader;
}

// Stricter than ReadDomSource: an empty source, a 4x4 stride or an array of another type gives
// null, so callers must test the result.
Source* CreateSource(domSource* source)
{
    if (source == nullptr)
        return nullptr;
    const domSource::domTechnique_commonRef technique = source->getTechnique_common();
    if (technique == nullptr || technique->getAccessor() == nullptr) {
        Logger::Print("Warning: IntDaeSource::createFrom: Unable to find COMMON technique");
        return nullptr;
    }
    const domAccessor& accessor = *technique->getAccessor();
    const domUint stride = accessor.getStride();
    // This also keeps zero out of the division by stride below.
    if (stride < 1 || stride > 4) {
        Logger::Print(" Unsupported stride: ");
        return nullptr;
    }
    const domFloat_arrayRef floats = source->getFloat_array();
    if (floats == nullptr) {
        Logger::Print("No float array found\n");
        return nullptr;
    }
    const domListOfFloats& values = floats->getValue();
    const std::uint32_t count = CountOf(accessor);
    if (count == 0 || values.getCount() == 0) {
        Logger::Print("Zero Array Count\n");
        return nullptr;
    }
    // The shape reads count x stride values; a shorter array would be read past its end.
    if (count > values.getCount() / stride) {
        Logger::Print(" Accessor count beyond its array: %u\n", count);
        return nullptr;
    }
    // The whole array is copied, including values past count x stride. The buffer is given up to
    // the new Source by release, so nothing here frees it afterwards.
    auto data = std::make_unique<float[]>(values.getCount());
    for (std::size_t i = 0; i < values.getCount(); ++i)
        data[i] = static_cast<float>(values[i]);
    return new Source(static_cast<int>(stride), count, data.release());
}

} // namespace ColladaDom

} // namespace Velira
