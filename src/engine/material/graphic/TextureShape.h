#pragma once

#include "engine/pattern/shape/Shape2D.h"

#include <vector>

namespace Velira {

class Pattern;
class Texture;

// A shape drawn inside a pattern piece that carries a texture image (element type 25): the piece's
// texture shapes are its children and travel with it. The shape holds one reference to its texture;
// a copy carries the outline only.
class TextureShape : public Shape2D
{
public:
    // The corners (window coordinates) as the outline, owned by the piece, with the texture (none when
    // it did not load).
    TextureShape(const std::vector<vec2>& corners, Pattern* owner, Texture* texture);
    // The outline of source for the piece owner, without a texture.
    TextureShape(const Shape2D& source, Pattern& owner);
    ~TextureShape() override;
    TextureShape(const TextureShape&) = delete;
    TextureShape& operator=(const TextureShape&) = delete;

    Texture* GetTexture() const { return texture; }

private:
    Texture* texture = nullptr; // counted reference
};

} // namespace Velira
