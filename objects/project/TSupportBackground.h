// The background image setting of a schematic or a board: the image file, whether it is shown,
// and its size, `a` value and offset, written as the document's `background` line.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class OBJECTS_EXPORT TSupportBackground
{
public:
    TSupportBackground() = default;

    // Takes another document's setting; w, h and a pass through single precision, as a file
    // stores them.
    void CopyBackground(TSupportBackground const& other);
    // The `background` line with its line feed; empty while no file is set.
    QString BackgroundToXml() const;
    // Reads a `background` line; missing numbers read as 0, and only en="n" hides the image.
    void BackgroundFromXml(QString& line);

    bool en = true;
    QString file;
    double w = 100.0;
    double h = 100.0;
    double a = 60.0;
    double x = 0.0;
    double y = 0.0;
};
