/*
 * Supplies a complete rigged model as constant text, with no input, shared state or file access,
 * so each call returns the same bytes. The parts of the document find one another by id: the scene
 * shows the visual scene, whose Body node instances the skin controller, which in turn wraps the
 * strip geometry and names the joints of the Armature node. Renaming an id therefore means
 * changing each reference to it as well.
 */
#pragma once

#include <QtCore/QByteArray>

namespace VeliraTest {

// A skinned two-bone strip as a COLLADA 1.4 document: six positions in three rows at heights 0, 1
// and 2 (two triangles between each pair of rows), a joint "Root" at the origin with a child joint
// "Tip" at height 1. The bottom row follows Root alone, the middle row each joint by half, the top
// row Tip alone.
inline QByteArray ColladaStrip()
{
    // The XML declaration must be the very first characters, so no line break may follow the
    // opening parenthesis. Counts must match their arrays: 6 positions of 3 floats make 18, 2
    // matrices of 16 make 32. The vcount entries sum to 8 influences, so v holds 8 pairs of joint
    // index and weight index. Vertex 2 takes the pairs 0 1 and 1 1, which is weight 0.5 on Root
    // and 0.5 on Tip; vertex 4 takes 1 0, weight 1 on Tip. Matrices are written row by row: Tip's
    // inverse bind has -1 as its Y translation, undoing the node's translate of 0 1 0, so the rest
    // pose leaves the strip undeformed.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="meter" meter="1"/><up_axis>Y_UP</up_axis></asset>
  <library_geometries>
    <geometry id="strip" name="strip">
      <mesh>
        <source id="strip-positions">
          <float_array id="strip-positions-array" count="18">0 0 0 1 0 0 0 1 0 1 1 0 0 2 0 1 2 0</float_array>
          <technique_common>
            <accessor source="#strip-positions-array" count="6" stride="3">
              <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
            </accessor>
          </technique_common>
        </source>
        <vertices id="strip-vertices"><input semantic="POSITION" source="#strip-positions"/></vertices>
        <triangles count="4">
          <input semantic="VERTEX" source="#strip-vertices" offset="0"/>
          <p>0 1 3 0 3 2 2 3 5 2 5 4</p>
        </triangles>
      </mesh>
    </geometry>
  </library_geometries>
  <library_controllers>
    <controller id="strip-skin">
      <skin source="#strip">
        <bind_shape_matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>
        <source id="strip-joints">
          <Name_array id="strip-joints-array" count="2">Root Tip</Name_array>
          <technique_common>
            <accessor source="#strip-joints-array" count="2" stride="1"><param name="JOINT" type="name"/></accessor>
          </technique_common>
        </source>
        <source id="strip-binds">
          <float_array id="strip-binds-array" count="32">1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 0 0 0 0 1 0 -1 0 0 1 0 0 0 0 1</float_array>
          <technique_common>
            <accessor source="#strip-binds-array" count="2" stride="16"><param name="TRANSFORM" type="float4x4"/></accessor>
          </technique_common>
        </source>
        <source id="strip-weights">
          <float_array id="strip-weights-array" count="2">1 0.5</float_array>
          <technique_common>
            <accessor source="#strip-weights-array" count="2" stride="1"><param name="WEIGHT" type="float"/></accessor>
          </technique_common>
        </source>
        <joints>
          <input semantic="JOINT" source="#strip-joints"/>
          <input semantic="INV_BIND_MATRIX" source="#strip-binds"/>
        </joints>
        <vertex_weights count="6">
          <input semantic="JOINT" source="#strip-joints" offset="0"/>
          <input semantic="WEIGHT" source="#strip-weights" offset="1"/>
          <vcount>1 1 2 2 1 1</vcount>
          <v>0 0 0 0 0 1 1 1 0 1 1 1 1 0 1 0</v>
        </vertex_weights>
      </skin>
    </controller>
  </library_controllers>
  <library_visual_scenes>
    <visual_scene id="scene">
      <node id="Armature" name="Armature">
        <node id="Root" sid="Root" name="Root" type="JOINT">
          <matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</matrix>
          <node id="Tip" sid="Tip" name="Tip" type="JOINT"><translate>0 1 0</translate></node>
        </node>
      </node>
      <node id="Body" name="Body">
        <instance_controller url="#strip-skin"><skeleton>#Root</skeleton></instance_controller>
      </node>
    </visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>
)";
}

} // namespace VeliraTest
