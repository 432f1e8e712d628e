#include "FuzzTarget.h"

#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/interchange/DomSourceReader.h"

using namespace Velira;

namespace VeliraFuzz {

namespace ColladaSourceTarget {
namespace {

constexpr const char* kTarget = "collada_source";

std::size_t FloatsPerEntry(int kind)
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
        return 0;
    }
}

// An accepted source holds exactly its entries, and every sampler input of a channel keyed once
// per entry takes it without reaching past them.
bool Run(const std::uint8_t* data, std::size_t size)
{
    DomSourceReader source;
    if (!source.Read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return false;
    const std::size_t width = FloatsPerEntry(source.kind);
    if (source.kind == DomSourceReader::Names) {
        if (std::size_t(source.names.size()) != source.entryCount || !source.values.empty())
            OracleFailed(kTarget, "an accepted name source does not hold one name per entry");
    } else if (width == 0 || source.values.size() != width * source.entryCount) {
        OracleFailed(kTarget, "an accepted float source does not hold count x stride values");
    }
    if (source.vectors.size() != (source.kind == DomSourceReader::Float3 ? source.entryCount : 0u))
        OracleFailed(kTarget, "the vectors of an accepted source are not its entries");
    if (source.matrices.size() != (source.kind == DomSourceReader::Float4x4 ? source.entryCount : 0u))
        OracleFailed(kTarget, "the matrices of an accepted source are not its entries");
    for (const uint32_t kind :
         {uint32_t(TransformerAnimation::Translation), uint32_t(TransformerAnimation::MatrixElement)}) {
        TransformerAnimation channel;
        channel.kind = kind;
        channel.component = TransformerAnimation::Element;
        channel.elementColumn = 3;
        channel.AddIdentityKeys(std::min<std::uint32_t>(source.entryCount, 1u << 16));
        for (const char* semantic : {"INPUT", "OUTPUT", "INTERPOLATION"})
            channel.SetKeyPose(QString::fromLatin1(semantic), source, 10.0f);
    }
    return true;
}

// Nothing in the program writes animation sources: the seeds are the inputs of a sampler as
// COLLADA writers lay them out (times, translations, matrices, interpolation names).
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const auto source = [](const QByteArray& array, int count, int stride) {
        return "<source id=\"s\">\n  " + array + "\n  <technique_common>\n    <accessor source=\"#a\" count=\"" +
               QByteArray::number(count) + "\" stride=\"" + QByteArray::number(stride) +
               "\">\n      <param name=\"X\" type=\"float\"/>\n    </accessor>\n  </technique_common>\n</source>\n";
    };
    seeds.push_back(source("<float_array id=\"a\" count=\"3\">0 0.041667 0.083333</float_array>", 3, 1));
    seeds.push_back(source("<float_array id=\"a\" count=\"6\">1.5 2 -3 4 5e-1 6</float_array>", 2, 3));
    seeds.push_back(source("<float_array id=\"a\" count=\"16\">1 0 0 7 0 1 0 8 0 0 1 9 0 0 0 1</float_array>", 1, 16));
    seeds.push_back(source("<Name_array id=\"a\" count=\"3\">LINEAR STEP BEZIER</Name_array>", 3, 1));
}

} // namespace
} // namespace ColladaSourceTarget

const Target kColladaSource = {ColladaSourceTarget::kTarget, ColladaSourceTarget::Run, ColladaSourceTarget::WriteSeeds};

} // namespace VeliraFuzz
