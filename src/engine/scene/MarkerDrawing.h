#pragma once

struct GLUquadric;

namespace Velira {

class glShader;

// The GL resources the markers of arrangement points, wind sources and lights share. The element
// library makes them once it has a GL context and registers them here; 0 and null until then.
struct SharedMarkerResources
{
    static inline GLUquadric* quadric = nullptr;
    // A display list holding a sphere of radius 1.
    static inline unsigned int unitSphereList = 0;
};

// The registered quadric, or one of our own while none is registered. Drawing code sets it back
// to smooth normals after use.
GLUquadric* MarkerQuadric();

// Lit, untextured drawing of a marker in a 3D draw pass: pushes the enable bits, switches
// texturing off on unit 0 and, with a shader program in use, tells it to light and that no texture
// is bound. EndMarkerPass pops the bits and sets the shader's lighting switch again.
void BeginMarkerPass(glShader* shader);
void EndMarkerPass(glShader* shader);
// The front and back material of the marker (RGBA each).
void SetMarkerMaterial(const float* ambient, const float* diffuse, const float* specular);
// A sphere of the given radius: the shared unit sphere scaled, or a quadric sphere of 20 x 20.
void DrawMarkerSphere(float radius);
// Whether the display list can be replayed now: it exists, and the context is not in the selection
// mode of a picking pass, where Mesa (22.3) crashes replaying a list of a quadric sphere. Callers
// draw the sphere themselves when it cannot.
bool CanCallMarkerList(unsigned int list);

} // namespace Velira
