#pragma once

#include <cstdint>

namespace Velira {

// The import settings an avatar's model file was read with: its scale, whether the scale was
// chosen automatically, the axis each model axis goes to (0 X, 1 Y, 2 Z) and whether each axis is
// inverted. The avatar and project files keep them so that the model can be read again the same
// way; this class only holds them and applies none. The setters store their argument unchanged.
class ModelParameter
{
public:
    virtual ~ModelParameter() = default;

    virtual void SetScale(float value) { scale = value; }
    virtual float GetScale() const { return scale; }
    virtual void SetAutoScale(bool value) { autoScale = value; }
    virtual bool IsAutoScale() const { return autoScale; }
    virtual void SetXAxis(int32_t value) { xAxis = value; }
    virtual int32_t GetXAxis() const { return xAxis; }
    virtual void SetYAxis(int32_t value) { yAxis = value; }
    virtual int32_t GetYAxis() const { return yAxis; }
    virtual void SetZAxis(int32_t value) { zAxis = value; }
    virtual int32_t GetZAxis() const { return zAxis; }
    virtual void SetInvertX(bool value) { invertX = value; }
    virtual bool IsInvertX() const { return invertX; }
    virtual void SetInvertY(bool value) { invertY = value; }
    virtual bool IsInvertY() const { return invertY; }
    virtual void SetInvertZ(bool value) { invertZ = value; }
    virtual bool IsInvertZ() const { return invertZ; }

protected:
    float scale = 1.0f;
    bool autoScale = false;
    int32_t xAxis = 0;
    int32_t yAxis = 1;
    int32_t zAxis = 2;
    bool invertX = false;
    bool invertY = false;
    bool invertZ = false;
};

} // namespace Velira
