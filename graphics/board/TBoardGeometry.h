// Geometry shared by the board items: how finely a copper circle is divided into chords, the
// pick margin of five view pixels, and the scene units of a millimetre.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QPolygonF>

class TWorkspace;

class GRAPHICS_EXPORT TBoardGeometry
{
public:
    TBoardGeometry() = delete;

    static constexpr double mm = 11.811023622047244;
    // Half of the 0.4 mm chord a circle is divided into, per millimetre of radius beyond 0.5 mm.
    static constexpr double halfChord = 2.362204724409449;
    static constexpr double degreesPerRadian = 57.29577951308232;
    // sin(22.5 degrees) in single precision: the octagon hulls of vias, pads and sections.
    static constexpr float octagonRatio = 0.38268343f;

    // Number of corners of a circle of the radius (scene units): always even and at least 6.
    static int CircleSteps(double radius);
    // Corners of that circle around the centre, starting at angle `from` degrees and turning by
    // `sweep` degrees in CircleSteps(radius) steps per full turn; both ends included.
    static QPolygonF Arc(QPointF const& centre, double radius, double from, double sweep);
    // Closed ring of CircleSteps(radius) corners from angle 0, or from 360 downwards when reversed;
    // the first corner is repeated at the end.
    static QPolygonF Circle(QPointF const& centre, double radius, bool reversed);
    // Five view pixels in scene units; 0 while the item shows in no workspace.
    static double PickMargin(TWorkspace const* workspace);
    // Scene length as millimetres with exactly three decimals, trailing zeros kept (Gerber texts).
    static QString Mm3(double v);
};
