#pragma once

#include <QtCore/QString>

namespace Velira {

class SeamAllowanceProperty;
class SeamLinePair;
class Texture;

// What a seam needs of the library: its default seam allowance, the first entry of the library's
// seam-allowance list. The library module implements it and registers itself.
class ISeamAllowanceLibrary
{
public:
    virtual ~ISeamAllowanceLibrary() = default;

    // The first entry of the list; nullptr when the list is empty or its first entry is none.
    virtual SeamAllowanceProperty* GetDefaultSeamAllowance() const = 0;

    // ---- Textures of the seam-allowance bands ---------------------------------------------------
    // The library's texture of the image file (loaded once, found in folder when moved); none when
    // the image cannot be had.
    virtual Texture* LoadTexture(const QString& /*path*/, const QString& /*folder*/) { return nullptr; }
    // Deletes the textures and images nothing refers to any more.
    virtual void PurgeUnreferencedTextures() {}
    // ---------------------------------------------------------------------------------------------

    // ---- Seam-line pairs read from garment files ---------------------------------------------------
    // Takes the pair into the library's store of seam-line pairs, which owns it, with one reference.
    // False when the library keeps no pairs; the reader then does not read any.
    virtual bool KeepSeamLinePair(SeamLinePair* /*pair*/) { return false; }
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
