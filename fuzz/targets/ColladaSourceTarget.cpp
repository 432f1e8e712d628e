/*
 * Walks every element of an in-memory COLLADA document and, for each source element, runs three
 * stages: the parsed reader is checked for consistency, a mesh source is built and read to its
 * end, and the reader is fed to fresh animation channels. The document object lives for the whole
 * run, because the walk holds plain pointers into its tree. A broken expectation is reported
 * through OracleFailed. The return value tells whether the input held a source at all.
 */
#include "FuzzTarget.h"

#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/scene/shape/Source.h"

#include <memory>
#include <string>

using namespace Velira;

namespace VeliraFuzz {

namespace ColladaSourceTarget {
namespace {

constexpr const char* kTarget = "collada_source";

// The elements of each kind a reader holds: exactly count of its own kind, none of the others.
void CheckReader(const DomSourceReader& reader)
{
    // The order must follow the kind enumerators, since a kind is looked up at index kind - 1. A
    // reader whose kind lies outside the looped range is expected to hold nothing in any list.
    const std::size_t held[] = {reader.names.size(),  reader.bools.size(),   reader.ints.size(),
                                reader.floats.size(), reader.pairs.size(),   reader.triples.size(),
                                reader.quads.size(),  reader.matrices.size()};
    for (int kind = DomSourceReader::Names; kind <= DomSourceReader::Float4x4; ++kind) {
        const std::size_t expected = kind == reader.kind ? reader.count : 0;
        if (held[kind - 1] != expected)
            OracleFailed(kTarget, "a reader does not hold count elements of its own kind alone");
    }
}

// The input is a COLLADA document; every <source> in it is read as the geometry and animation
// readers read sources, and the result fed to a channel keyed once per element.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ColladaDom::SendDomMessagesToLogger();
    DAE dom(nullptr, nullptr, "1.4.1");
    daeElement* document = ColladaDom::OpenDocument(dom, "file:///velira-fuzz/input.dae", text);
    if (document == nullptr)
        return false;
    bool any = false;
    // An explicit stack replaces recursion, so deeply nested input does not deepen the call stack
    // of this walk.
    std::vector<daeElement*> pending{document};
    while (!pending.empty()) {
        daeElement* element = pending.back();
        pending.pop_back();
        daeTArray<daeSmartRef<daeElement>> children = element->getChildren();
        for (std::size_t i = 0; i < children.getCount(); ++i)
            pending.push_back(children[i]);
        // The children are already pushed by now, so skipping an element of another type still
        // visits what lies below it.
        auto* source = ColladaDom::As<ColladaDom::domSource>(element);
        if (source == nullptr)
            continue;
        // Set before anything is read: a document counts as accepted even when no mesh source can
        // be made from its source elements.
        any = true;
        const DomSourceReader reader = ColladaDom::ReadDomSource(source);
        CheckReader(reader);
        if (const std::unique_ptr<Source> made{ColladaDom::CreateSource(source)}) {
            if (made->GetCount() == 0 || made->GetComponentCount() < 1 || made->GetComponentCount() > 4)
                OracleFailed(kTarget, "a source of no elements or of another width was made");
            const float* values = made->GetData();
            // Reading every value touches the whole extent the source claims: 2 elements of 3
            // components read values[0] to values[5]. The cast widens the count before the
            // multiplication.
            float sum = 0.0f;
            for (std::size_t v = 0; v < static_cast<std::size_t>(made->GetCount()) * made->GetComponentCount(); ++v)
                sum += values[v];
            (void)sum;
            made->ConvertToTwoComponents();
        }
        for (const uint32_t kind :
             {uint32_t(TransformerAnimation::Translation), uint32_t(TransformerAnimation::MatrixElement)}) {
            TransformerAnimation channel;
            channel.kind = kind;
            channel.component = TransformerAnimation::Element;
            channel.elementColumn = 3;
            // The keys must exist before the poses are set. The cap bounds the memory for large
            // counts: 70000 elements meet only 65536 keys.
            channel.AddIdentityKeys(std::min<std::uint32_t>(reader.count, 1u << 16));
            // The same reader goes in under each semantic, whatever its kind, so names also arrive
            // as INPUT and numbers as INTERPOLATION.
            for (const char* semantic : {"INPUT", "OUTPUT", "INTERPOLATION"})
                channel.SetKeyPose(QString::fromLatin1(semantic), reader, 10.0f);
        }
    }
    return any;
}

// Nothing in the program writes animation sources: the seeds are the inputs of a sampler and the
// arrays of a mesh as COLLADA writers lay them out (times, translations, matrices, interpolation
// names, positions, integer and boolean arrays).
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The accessor points at "#a", so each array passed in must carry that id, and its length
    // should be count times stride, as in 2 * 3 = 6.
    const auto source = [](const QByteArray& array, int count, int stride) {
        return "<?xml version=\"1.0\"?>\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" "
               "version=\"1.4.1\">\n<library_animations><animation id=\"anim\">\n<source id=\"s\">\n  " +
               array + "\n  <technique_common>\n    <accessor source=\"#a\" count=\"" + QByteArray::number(count) +
               "\" stride=\"" + QByteArray::number(stride) +
               "\">\n      <param name=\"X\" type=\"float\"/>\n    </accessor>\n  </technique_common>\n</source>\n"
               "</animation></library_animations></COLLADA>\n";
    };
    seeds.push_back(source("<float_array id=\"a\" count=\"3\">0 0.041667 0.083333</float_array>", 3, 1));
    seeds.push_back(source("<float_array id=\"a\" count=\"6\">1.5 2 -3 4 5e-1 6</float_array>", 2, 3));
    seeds.push_back(source("<float_array id=\"a\" count=\"16\">1 0 0 7 0 1 0 8 0 0 1 9 0 0 0 1</float_array>", 1, 16));
    seeds.push_back(source("<Name_array id=\"a\" count=\"3\">LINEAR STEP BEZIER</Name_array>", 3, 1));
    // The last value is 2^32 + 1, which does not fit in 32 bits.
    seeds.push_back(source("<int_array id=\"a\" count=\"3\">1 -2 4294967297</int_array>", 3, 1));
    seeds.push_back(source("<bool_array id=\"a\" count=\"2\">true false</bool_array>", 2, 1));
    // The reference names "s", the id of the source around it, so it has an element to resolve to.
    seeds.push_back(source("<IDREF_array id=\"a\" count=\"1\">s</IDREF_array>", 1, 1));
}

} // namespace
} // namespace ColladaSourceTarget

const Target kColladaSource = {ColladaSourceTarget::kTarget, ColladaSourceTarget::Run, ColladaSourceTarget::WriteSeeds};

} // namespace VeliraFuzz
