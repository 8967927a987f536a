// Properties of board packages: their names shown read-only, the locks of their linked texts,
// the side (also flipped by the side hotkey) and, for a single package, its position.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TPropertySet.h"

#include <QList>

class TBoard;
class TGraphicsPackageItem;
class TPropertyCheck2;
class TPropertyLayer;
class TPropertySize;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForPackage : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForPackage(QList<TGraphicsItem*> items, TBoard* board);

    // Flips the packages when the key is the one the hotkey list gives the side tool.
    void KeyPress(QString const& key) override;
    // Millimetres, Y up; only a set of exactly one package moves it, always through a command.
    void MovePkg(double x, double y);

    // The library name as the panel shows it: the part before the first at-sign.
    static QString ShownPackageName(QString const& packageName);

    TBoard* board;
    QList<TGraphicsPackageItem*> packages;
    TPropertyText* refDesRow = nullptr;
    TPropertyText* valueRow = nullptr;
    TPropertyText* packageRow = nullptr;
    TPropertyCheck2* lockRow = nullptr;
    TPropertyLayer* sideRow = nullptr;
    TPropertySize* positionRow = nullptr;

signals:
    void sigAttr();
    // For the editor windows to connect to; not emitted by the set.
    void sigMove(double x, double y, QString const& refDes);

public slots:
    void SetRefDes(QString const& refDes);
    void SetValue(QString const& value);
    void SetPackage(QString const& packageName);
    void SetLockRefDes(bool locked);
    void SetLockValue(bool locked);
    void SetSide(Selvane::Layer side);
    void SetX(double x);
    void SetY(double y);

private:
    // The text is a TCmdLinkedTextLock::Text.
    void SetLock(int text, bool locked);
    TPropertyText* ReadOnlyText(QString const& caption, QString const& text, bool shown);
};
