// Shared by the tests that draw with the application's vector fonts: loads them once per run.
// As in the programs the fonts live until the process ends; a pointer kept here holds them, so
// that the leak check of the command tests finds them still reachable and reports only real leaks.
#pragma once

#include "application/TApplication.h"

#include <QVector>

class TCharSet;

namespace ApplicationFonts {

// False when no font could be loaded.
inline bool Load()
{
    static QVector<TCharSet*> const* kept = nullptr;
    if (kept)
        return true;
    TApplication* app = TApplication::Instance();
    if (!app || !app->LoadFonts())
        return false;
    kept = new QVector<TCharSet*>(app->charSets);
    return true;
}

} // namespace ApplicationFonts
