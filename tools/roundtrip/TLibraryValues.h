// The values a library holds, gathered from its objects (not from its file) so that a library
// read back from a saved file can be compared with the one that was saved: texts exactly (those
// of attributes under the quote rule), sizes and places within the rounding of the file's
// numbers.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class TGraphicsItem;
class TLibrary;

class TLibraryValues
{
public:
    explicit TLibraryValues(TLibrary const& library);

    // Empty when both hold the same values, else where they first differ and how.
    static QString FirstDifference(TLibraryValues const& written, TLibraryValues const& read);

private:
    // The file keeps millimetres to three decimals (half a thousandth is about 0.006 scene
    // units); outlines built from rounded numbers may move a little more.
    static constexpr double placeTolerance = 0.05;

    // One value, under the path of the element and item it belongs to.
    struct Value
    {
        QString where;
        QString text;
        QVector<double> numbers;
        double tolerance = 0;
    };

    // Element text, compared as it is.
    void AddText(QString const& where, QString const& text);
    // An attribute's text, compared under the file's quote rule.
    void AddAttribute(QString const& where, QString text);
    void AddNumbers(QString const& where, QVector<double> const& numbers, double tolerance = placeTolerance);
    void AddItems(QString const& where, QList<TGraphicsItem*> const& items);

    QVector<Value> values;
};
