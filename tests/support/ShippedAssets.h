#pragma once

#include <QtCore/QString>

namespace VeliraTest {

// The asset folder the program ships (the repository's data/Assets, in the asset folder's own
// layout), ending with "/".
QString ShippedAssetsFolder();

// Fills the asset folder of the running test (GetAssetFolderPath, inside the test's sandbox) as
// the run command fills a user's: the default sub-folders are made and every shipped file is
// copied in where no file of that name is yet; what is there already stays. False when a folder
// could not be made or a file not copied. A start-up test then starts on the shipped assets: the
// appearance files, the palette, the pictures, the avatars and the default project.
bool InstallShippedAssets();

} // namespace VeliraTest
