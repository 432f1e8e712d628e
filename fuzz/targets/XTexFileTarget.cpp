/*
 * Loads fuzz input as an .xtex material file and checks the record that results. Run first puts
 * the bytes on disk, because the loader takes a path, and then follows one of two branches: a
 * refused file must leave the record without a file path, an accepted one must name the path it
 * came from and keep its image paths under the textures folder. The whole input is the file, with
 * no selector byte, so the seeds are plain XML.
 */
#include "FuzzTarget.h"

#include "engine/material/XTexMaterial.h"

using namespace Velira;

namespace VeliraFuzz {

namespace XTexFileTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("xtex_file");
    const QString path = FreshWorkFolder() + QStringLiteral("scan.xtex");
    if (!WriteBytes(path, data, size))
        return false;
    XTexMaterial material;
    // A file that is no XML document (the empty input among them) is refused and names nothing.
    if (!material.Load(path)) {
        // A failed load must not leave the record half claimed: a path set here would make it look
        // as if it came from that file.
        if (!material.m_FilePath.isEmpty())
            OracleFailed("xtex_file", "a refused file was taken as the record's file");
        return false;
    }
    if (material.m_FilePath != path)
        OracleFailed("xtex_file", "the record does not name the file it read");
    // Every image the file names lies in the textures folder beside it.
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/textures/");
    // An image that is not named stays empty and passes. The prefix ends in a slash, so for a file
    // /w/scan.xtex the path /w/textures/a.png matches but /w/textures2/a.png does not.
    for (const QString* image : {&material.m_ColorPath, &material.m_ColorCombinedPath, &material.m_SpecularPath,
                                 &material.m_NormalPath, &material.m_DisplacementPath, &material.m_AlphaPath}) {
        if (!image->isEmpty() && !image->startsWith(folder))
            OracleFailed("xtex_file", "an image path leaves the textures folder's prefix");
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The format is written by outside scanning tools only: laid out as they write it.
    seeds.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<material name=\"Denim\">\n"
                    "  <size><width>12.5</width><height>8</height></size>\n  <parameters>\n    <textures>\n"
                    "      <color>denim_col.png</color><color_combined>denim_cmb.png</color_combined>\n"
                    "      <specular>denim_spec.png</specular><normal>denim_nrm.png</normal>\n"
                    "      <displacement>denim_disp.png</displacement><alpha>denim_a.png</alpha>\n"
                    "    </textures>\n    <shading>\n"
                    "      <roughness>0.5</roughness><bump>2.0</bump><disp_height>0.25</disp_height>\n"
                    "      <color_diffuse>0.5,0.25,1</color_diffuse><color_specular>0.1,0.2,0.3</color_specular>\n"
                    "      <color_emissive>0,0,0</color_emissive><refraction>1.5</refraction>\n"
                    "      <anisotropy>0.3</anisotropy><fresnel>0.7</fresnel>\n"
                    "      <subsurface_scattering>0.125</subsurface_scattering>\n    </shading>\n"
                    "  </parameters>\n</material>\n");
    // The sparse counterpart of the seed above: another root element, no XML declaration, no
    // height, an empty colour entry, a negative bump and a diffuse colour with two components
    // instead of three.
    seeds.push_back("<scan><size><width>30</width></size><parameters><textures><color></color>"
                    "<normal>n.png</normal></textures><shading><bump>-3</bump><color_diffuse>1,1</color_diffuse>"
                    "</shading></parameters></scan>");
}

} // namespace
} // namespace XTexFileTarget

// Run and WriteSeeds sit in an unnamed namespace, so other source files reach them only through
// this entry. A const at namespace scope is itself local to its source file unless an extern
// declaration comes before it.
const Target kXTexFile = {"xtex_file", XTexFileTarget::Run, XTexFileTarget::WriteSeeds};

} // namespace VeliraFuzz
