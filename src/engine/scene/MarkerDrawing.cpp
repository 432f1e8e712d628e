/*
 * Prepares fixed-function OpenGL state for markers and draws marker spheres, from a shared display
 * list when it may be called and through a GLU quadric otherwise. BeginMarkerPass pushes the
 * attribute stack and EndMarkerPass pops it, so calls must be paired; materials set in between
 * stay in force afterwards.
 */
#include <GL/glew.h>

#include "engine/scene/MarkerDrawing.h"

#include "engine/scene/gl/ShaderSupport.h"
#include "platform/shader/glShader.h"

#include <GL/glu.h>
#include <memory>

namespace Velira {

namespace MarkerDrawingDetail {

struct QuadricDeleter
{
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

void SetUseLight(glShader* shader)
{
    // glUniform1i writes to the program currently bound, hence the IsInUse test.
    if (shader != nullptr && ShadersEnabled && shader->IsInUse())
        glUniform1i(shader->GetUniformLocation("bUseLight"), 1);
}

} // namespace MarkerDrawingDetail

GLUquadric* MarkerQuadric()
{
    if (SharedMarkerResources::quadric != nullptr)
        return SharedMarkerResources::quadric;
    // A quadric is plain client-side state, so one made here serves any context.
    static const std::unique_ptr<GLUquadric, MarkerDrawingDetail::QuadricDeleter> own(gluNewQuadric());
    return own.get();
}

void BeginMarkerPass(glShader* shader)
{
    glPushAttrib(GL_ENABLE_BIT);
    // The disable below affects the active unit only; GL_ENABLE_BIT does not save the unit
    // selection, so unit 0 stays active after the pass.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (shader != nullptr && ShadersEnabled && shader->IsInUse()) {
        MarkerDrawingDetail::SetUseLight(shader);
        SetShaderTextureRoles(shader, 0, nullptr);
    }
}

void EndMarkerPass(glShader* shader)
{
    glPopAttrib();
    MarkerDrawingDetail::SetUseLight(shader);
}

void SetMarkerMaterial(const float* ambient, const float* diffuse, const float* specular)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
}

bool CanCallMarkerList(unsigned int list)
{
    if (list == 0)
        return false;
    // In selection or feedback mode the answer is false, and DrawMarkerSphere tessellates through
    // GLU instead.
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    return renderMode == GL_RENDER;
}

void DrawMarkerSphere(float radius)
{
    if (CanCallMarkerList(SharedMarkerResources::unitSphereList)) {
        // A radius of 3 scales the unit list threefold; the pop keeps that from later drawing.
        glPushMatrix();
        glScalef(radius, radius, radius);
        glCallList(SharedMarkerResources::unitSphereList);
        glPopMatrix();
    } else {
        gluSphere(MarkerQuadric(), radius, 20, 20);
    }
}

} // namespace Velira
