#pragma once

#include <QtCore/QByteArray>

namespace ColladaTest {

// A COLLADA 1.4 document of the given asset, libraries and visual scene nodes; the scene is
// instanced unless scene is false.
inline QByteArray Document(const QByteArray& libraries, const QByteArray& nodes,
                           const QByteArray& asset = "<unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis>",
                           bool scene = true)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n<asset>" +
           asset + "</asset>\n" + libraries + "\n<library_visual_scenes><visual_scene id=\"scene\">" + nodes +
           "</visual_scene></library_visual_scenes>\n" +
           (scene ? QByteArray("<scene><instance_visual_scene url=\"#scene\"/></scene>\n") : QByteArray()) +
           "</COLLADA>\n";
}

// A float source of count elements of stride floats.
inline QByteArray FloatSource(const QByteArray& id, const QByteArray& values, int count, int stride)
{
    return "<source id=\"" + id + "\"><float_array id=\"" + id + "-array\">" + values +
           "</float_array><technique_common><accessor source=\"#" + id + "-array\" count=\"" +
           QByteArray::number(count) + "\" stride=\"" + QByteArray::number(stride) +
           "\"><param name=\"X\" type=\"float\"/></accessor></technique_common></source>";
}

// A geometry "geo" of a mesh with a position source of four corners of a unit square, a normal
// source, a texture source and a vertices element "geo-vertices", and the given primitives.
inline QByteArray SquareGeometry(const QByteArray& primitives, const QByteArray& extraSources = QByteArray(),
                                 const QByteArray& vertexInputs = QByteArray())
{
    return "<geometry id=\"geo\" name=\"geo\"><mesh>" + FloatSource("geo-positions", "0 0 0 1 0 0 1 1 0 0 1 0", 4, 3) +
           FloatSource("geo-normals", "0 0 1 0 0 -1 0 1 0 1 0 0", 4, 3) +
           FloatSource("geo-uv", "0 0 1 0 1 1 0 1", 4, 2) + extraSources +
           "<vertices id=\"geo-vertices\"><input semantic=\"POSITION\" source=\"#geo-positions\"/>" + vertexInputs +
           "</vertices>" + primitives + "</mesh></geometry>";
}

inline QByteArray Geometries(const QByteArray& geometries)
{
    return "<library_geometries>" + geometries + "</library_geometries>";
}

} // namespace ColladaTest
