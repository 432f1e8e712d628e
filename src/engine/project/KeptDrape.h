#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class ClothController;
class Pattern;

// The garment's drape, taken when the keeper is made and put back when it goes: the animation
// exports move the garment through a recording's frames to write them, and the garment the user
// sees must stand as it stood before. Nothing without a cloth controller.
class KeptDrape
{
public:
    KeptDrape();
    ~KeptDrape();
    KeptDrape(const KeptDrape&) = delete;
    KeptDrape& operator=(const KeptDrape&) = delete;

private:
    ClothController* cloth = nullptr;
    std::vector<Pattern*> patterns;
    std::vector<quint32> vertexCounts;
    std::vector<std::vector<float>> positions;
};

} // namespace Velira
