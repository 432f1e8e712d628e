#pragma once

namespace Velira {

// Type codes carried by Element::type. The numbers are fixed: code all over the program compares
// them, and gaps are carried by no kind.
namespace ElementType {
inline constexpr int Plain = 0; // Element and every kind that sets no code of its own
inline constexpr int PatternEditor = 1;
inline constexpr int SketchEditor = 2;
inline constexpr int Transformer = 3; // and every tree node that sets no code of its own
inline constexpr int Joint = 4;
inline constexpr int SkinController = 7;
inline constexpr int ClothController = 8;
inline constexpr int AnimationController = 10;
inline constexpr int WindController = 11;
inline constexpr int Light = 13;
inline constexpr int Camera = 14;
inline constexpr int PatternOutline = 15; // Pattern and the kinds built on it
inline constexpr int InternalShape = 17;  // Shape2D that is not a pattern outline
inline constexpr int SeamLinePair = 20;
inline constexpr int Shape = 21; // Shape and ClothShape
inline constexpr int MatShape = 22;
inline constexpr int MatMesh = 23;
inline constexpr int PrintTexture = 24; // graphics and buttonholes
inline constexpr int TextureShape = 25;
inline constexpr int SewingStyleStitchProperty = 28;
inline constexpr int ParametricLine = 29;
inline constexpr int DummyShape2D = 31;
inline constexpr int Fabric = 34;
inline constexpr int Pin = 35;
inline constexpr int Gizmo = 36;
inline constexpr int GrainLine = 37;
inline constexpr int Material = 38;
inline constexpr int FaceMaterial = 39;
inline constexpr int Pan = 40;
inline constexpr int Arrangement = 41;
inline constexpr int TopStitchStyleProperty = 42;
inline constexpr int MultiStitchProperty = 43;
inline constexpr int PuckeringProperty = 45;
inline constexpr int SeamAllowancePuckering = 47; // the puckering property a seam allowance owns
inline constexpr int SeamAllowanceProperty = 46;
inline constexpr int Piping = 48;
inline constexpr int ButtonHeadStyle = 50;
inline constexpr int ButtonHoleStyle = 51;
inline constexpr int SeamLineStitch = 53;
inline constexpr int SeamLineStitchPair = 54;
// Carried by no element: selection queries that take a type code read it as "any type".
inline constexpr int Any = 57;
} // namespace ElementType

} // namespace Velira
