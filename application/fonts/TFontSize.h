// Font sizes are shown in points (0.3528 mm) and kept as pixel sizes in scene units: 12 points
// are 50 pixels and 50 pixels 12 points; a pixel size is the whole part of the exact one.
#pragma once

#include <cmath>

namespace TFontSize {

inline int PixelsFromPoints(int points)
{
    return int(points * 0.3528 * 11.811023622047244);
}

// Halves go up, as the size lists show them.
inline int PointsFromPixels(int pixels)
{
    return int(std::floor(double(float(pixels)) / 4.166929133858268 + 0.5));
}

} // namespace TFontSize
