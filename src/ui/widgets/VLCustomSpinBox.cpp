#include "ui/widgets/VLCustomSpinBox.h"

// The spin boxes are defined in their header; this file gives them their meta-objects.
