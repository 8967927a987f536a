// Brings the packages and symbols of a freshly imported library to the suite's conventions before
// it is written: drawing moved to a fixed place, pins on the 2.5 mm grid, RefDes and value texts,
// courtyard and assembly drawing where missing, symbol line width, RefDes prefix.
#pragma once

#include <QList>
#include <QString>

class TGraphicsItem;
class TLibrary;

class TImportPostProcess
{
public:
    // Where every drawing's top-left corner is put: (30 mm, 20 mm) in scene units.
    static constexpr double PlaceX = 354.33070866141736;
    static constexpr double PlaceY = 236.2204724409449;
    // The gap between the drawing and a new value text: 4 mm.
    static constexpr double ValueGap = 47.24409448818898;

    bool setRefDes = false;
    QString refDes;
    // Symbol line width in millimetres; used only with `fixedWidth`.
    bool fixedWidth = false;
    double width = 0.35;
    bool addAssembly = true;
    bool addCourtyard = true;
    bool autoPosition = false;

    // Moves the items of one package or symbol part and returns the placeholder texts it made,
    // which the caller appends to the object's items and owns from then on.
    QList<TGraphicsItem*> FindRefdesAndValue(QList<TGraphicsItem*>& items, bool package) const;
    void TestPackages(TLibrary* library) const;
    // Also drops the components that have no part.
    void TestComponents(TLibrary* library) const;
};
