#pragma once

#include "engine/project/AccessoryMetaFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace VeliraTest {

// A static mesh in millimetres whose only top-level node carries the name: a hair or shoe model.
inline QByteArray AccessoryModel(const char* nodeName)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="millimetre" meter="0.001"/><up_axis>Y_UP</up_axis></asset>
  <library_geometries>
    <geometry id="cap" name="cap">
      <mesh>
        <source id="cap-positions">
          <float_array id="cap-positions-array" count="9">0 2 0 1 2 0 0 2 1</float_array>
          <technique_common>
            <accessor source="#cap-positions-array" count="3" stride="3">
              <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
            </accessor>
          </technique_common>
        </source>
        <vertices id="cap-vertices"><input semantic="POSITION" source="#cap-positions"/></vertices>
        <triangles count="1"><input semantic="VERTEX" source="#cap-vertices" offset="0"/><p>0 1 2</p></triangles>
      </mesh>
    </geometry>
  </library_geometries>
  <library_visual_scenes>
    <visual_scene id="scene">
      <node id="%1" name="%1"><instance_geometry url="#cap"/></node>
    </visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>
)")
        .arg(QLatin1String(nodeName))
        .toUtf8();
}

// The meta file of a hair accessory that fits every avatar, made on a body of two joints, six
// vertices and four triangles, whose model is "hair.dae".
inline Velira::AccessoryMetaFile HairAccessoryMeta()
{
    Velira::AccessoryMetaFile meta;
    meta.category = Velira::AccessoryMetaFile::kHair;
    meta.modelName = QStringLiteral("hair.dae");
    meta.avatarIds = {QStringLiteral("ALL")};
    meta.jointCount = 2;
    meta.vertexCount = 6;
    meta.triangleCount = 4;
    return meta;
}

} // namespace VeliraTest
