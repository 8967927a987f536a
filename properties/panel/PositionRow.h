// The Position row of the sets that place one item: millimetres with Y pointing up.
#pragma once

#include <QPointF>

class TPropertySize;

// Preset to the scene point, whose Y points down; the caller connects and adds it.
TPropertySize* NewPositionRow(QPointF const& scene);
