// Writers and readers of the attributes of the line-oriented XML text of libraries, projects and
// graphics items: every value is written in one fixed form and read back from a single line.
#pragma once

#include "application/Selvane.h"
#include "graphics/GraphicsExport.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringRef>

class QTextStream;

class GRAPHICS_EXPORT TXmlFunc
{
public:
    // Scene units per millimetre (300 per inch).
    static constexpr double sceneUnitsPerMm = 300.0 / 25.4;

    // Writers: each returns one attribute as ` name="value"`, beginning with a blank.
    // A double quote in a text value becomes a single quote; "&", "<" and line breaks are
    // escaped so that the value reads back whole.
    static QString StrToXml(QString const& name, QString value);
    static QString IntToXml(QString const& name, int value);
    static QString RealToXml(QString const& name, double value, bool toMm);
    static QString PointToXml(QPointF const& point, QString const& suffix);
    static QString LayerToXml(Selvane::Layer layer);
    // Element text (between an opening and a closing tag) escaped the same way, line breaks kept.
    // With `keepEnds` the blanks at either end (spaces, tabs, line breaks, any white space) are
    // written as character references, so that a reader that trims the text still keeps them.
    static QString TextToXml(QString const& text, bool keepEnds = false);

    // Line readers: look one attribute up in the raw text of a line.
    static QString StrFromXml(QString& line, QString const& name);
    static int IntFromXml(QString& line, QString const& name);
    static double RealFromXml(QString& line, QString const& name, bool toScene);
    static QPointF PointFromXml(QString& line, QString const& suffix);
    static Selvane::Layer LayerFromXml(QString& line);
    // The text of an element opened on this line, from the line itself or from the following
    // lines of the stream up to the one holding "</"; a null text when the stream ends first.
    static QString XmlTextFromStr(QString& line, QTextStream* stream, bool trim);

    // List readers: the line cut once into (name, value) views, then looked up by name.
    static QList<QStringRef> XmlParams(QString* line);
    static QString XmlStr(QList<QStringRef> const& list, char const* name);
    // The raw value as written (no unescaping); meant for short tokens such as "on".
    static QStringRef XmlStrRef(QList<QStringRef> const& list, char const* name);
    static int XmlInt(QList<QStringRef> const& list, char const* name);
    static float XmlFloat(QList<QStringRef> const& list, char const* name, bool toScene);
    static QPointF XmlPoint(QList<QStringRef> const& list, char const* suffix);
    static Selvane::Layer XmlLayer(QList<QStringRef> const& list);

    // Reverses the escaping of the writers; text without "&" is returned unchanged, and an "&"
    // that starts no known reference stays as it is, so files written before escaping read alike.
    static QString Unescape(QString const& text);
};
