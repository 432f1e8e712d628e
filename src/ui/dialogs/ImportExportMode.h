#pragma once

namespace Velira {

// The mode in which a command opens the mesh import and export options dialog: it selects the
// dialog's title, the options shown, the object type preset and the group under which the choices
// are remembered (named as the enumerator; EXPORT_OBJ_SELECTED shares EXPORT_OBJ's). 0 to 15 are
// imports, 16 to 22 exports; 4 and 9 are not used.
enum ImportExportMode : int
{
    IMPORT_COLLADA_AVATAR = 0,
    IMPORT_OBJ_AVATAR = 1,
    IMPORT_COLLADA_ENVIRONMENT = 2,
    IMPORT_OBJ_ENVIRONMENT = 3,
    IMPORT_OBJ_MORPH_TARGET = 5,
    IMPORT_OBJ_TO_GARMENT = 6,
    IMPORT_COLLADA_ANY = 7,
    IMPORT_OBJ_ANY = 8,
    IMPORT_MAYACACHE = 10,
    IMPORT_POINTCACHE = 11,
    IMPORT_MDDCACHE = 12,
    IMPORT_STL_ANY = 13,
    IMPORT_STL_AVATAR = 14,
    IMPORT_FBX = 15,
    EXPORT_FBX = 16,
    EXPORT_OBJ = 17,
    EXPORT_OBJ_ANIMATION = 18,
    EXPORT_MAYACACHE = 19,
    EXPORT_POINTCACHE = 20,
    EXPORT_MDDCACHE = 21,
    EXPORT_OBJ_SELECTED = 22,
};

} // namespace Velira
