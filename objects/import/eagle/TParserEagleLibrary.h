// Reader of an Eagle XML library (".lbr"): reads the file with Qt's stream reader and turns its
// packages, symbols and device sets into the packages, parts and components of a new library.
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

#include <initializer_list>
#include <utility>

class QIODevice;
class QXmlStreamReader;
class TComponent;
class TGraphicsItem;
class TGraphicsLinkedTextItem;
class TLibrary;
class TPart;

class OBJECTS_EXPORT TParserEagleLibrary
{
public:
    // What one Eagle device contributes to the components made at the end of the library.
    struct EagleDevice {
        // The device set, counted in the order of the file.
        int deviceSet = 0;
        QString deviceSetName;
        QString deviceName;
        QString description;
        QString prefix;
        QString package;
        QList<QString> gateNames;
        QList<QString> gateSymbols;
        QList<quint8> gateSwapLevels;
        // Flat triples: gate, pin, pad.
        QList<QString> connects;
    };

    TParserEagleLibrary();
    ~TParserEagleLibrary();
    TParserEagleLibrary(TParserEagleLibrary const&) = delete;
    TParserEagleLibrary& operator=(TParserEagleLibrary const&) = delete;

    // The library the import will write to `path`; call once before the parse.
    void CreateLibrary(QString const& path);
    // Hands the library over after a successful parse (null otherwise); the caller owns it.
    TLibrary* TakeLibrary();
    // Parses a whole file; false with the error text on failure: "Position: Line …, Column …" and
    // the reader's message for a broken file, the reason for one that is no regular file, is too
    // large for a library or cannot be opened.
    bool ParseFile(QString const& fileName);
    // The same over an open device.
    bool Parse(QIODevice* device);

    // Deletes the library unless it is kept, then everything collected on the way.
    void ParserReset(bool keepLibrary);

    // Attribute readers shared by every element. An attribute is found by its name without a
    // prefix; values a DTD only declares as defaults are not in the file and count as missing.
    static QStringRef XmlAttr(QXmlStreamAttributes const& attributes, QLatin1String name);
    bool XmlValReal(double& out, QXmlStreamAttributes const& attributes, QLatin1String name) const;
    static int XmlRot(QXmlStreamAttributes const& attributes);
    static Selvane::Layer XmlLayer(QXmlStreamAttributes const& attributes);
    static double XmlLineWidth(Selvane::Layer layer);
    static QString XmlDescription(QString text);

    TLibrary* library = nullptr;
    bool success = false;
    QString errorText;

private:
    // Parse over the bytes of a whole file.
    bool ParseBytes(QByteArray bytes);
    // One element opened or closed; false (with the error text) stops the read.
    bool StartElement(QStringRef const& name, QXmlStreamAttributes const& attributes);
    void EndElement(QStringRef const& name);
    // The reader's error with its position; the library is dropped.
    void Fail(QXmlStreamReader const& xml);
    void XmlPackageSymbolIn(QXmlStreamAttributes const& attributes, bool symbol);
    void XmlPackageOut();
    void XmlSymbolOut();
    TGraphicsItem* XmlLine(QXmlStreamAttributes const& attributes);
    TGraphicsItem* XmlRect(QXmlStreamAttributes const& attributes);
    TGraphicsItem* XmlEllipse(QXmlStreamAttributes const& attributes);
    TGraphicsItem* XmlHole(QXmlStreamAttributes const& attributes);
    TGraphicsItem* XmlPad(QXmlStreamAttributes const& attributes, bool smd);
    TGraphicsItem* XmlPin(QXmlStreamAttributes const& attributes);
    void XmlPolygon(QXmlStreamAttributes const& attributes);
    void XmlVertex(QXmlStreamAttributes const& attributes);
    void XmlPolygonOut();
    void XmlTextIn(QXmlStreamAttributes const& attributes);
    void XmlTextOut();
    void XmlDeviceSetIn(QXmlStreamAttributes const& attributes);
    void XmlGate(QXmlStreamAttributes const& attributes);
    void XmlDeviceIn(QXmlStreamAttributes const& attributes);
    void XmlConnect(QXmlStreamAttributes const& attributes);
    void XmlDeviceOut();
    void CreateComponents();
    // Whether the device is of the earlier one's set, with its gates and connects.
    static bool Repeats(EagleDevice const* device, EagleDevice const* earlier);
    // A device repeating the previous component's gates and connects: an alias or one more package.
    void RepeatDevice(TComponent* component, EagleDevice const* previous, EagleDevice const* device);
    // The component's assignation for the package, its pins numbered by pad names.
    void AssignPackage(TComponent* component, QString const& package, QStringList const& pads);
    // Reading several required coordinates at once: false when any is missing or not a number.
    bool XmlValReals(QXmlStreamAttributes const& attributes,
                     std::initializer_list<std::pair<QLatin1String, double*>> values) const;
    // Lets the program handle its events now and then during a long import.
    void KeepResponsive();
    void ExtendBox(double x, double y);
    void MoveBox(QPointF const& offset);
    void DeleteItems();
    void AddPlaceholder(QString const& text, Selvane::Layer layer, QPointF const& pos);

    QList<TPart*> parts;
    QString currentName;
    QList<TGraphicsItem*> items;
    QVector<QPointF> vertices;
    Selvane::Layer polygonLayer = Selvane::LayerNone;
    double polygonWidth = 0;
    Selvane::Layer textLayer = Selvane::LayerNone;
    QPointF textPos;
    double textSize = 0;
    int textAlign = 0;
    int textRotation = 0;
    // Device sets begun so far, and the name and prefix of the last.
    int deviceSet = 0;
    QString deviceSetName;
    QString deviceSetPrefix;
    QList<QString> gateNames;
    QList<QString> gateSymbols;
    QList<quint8> gateSwapLevels;
    QString deviceName;
    QString devicePackage;
    QList<QString> connects;
    QList<EagleDevice*> devices;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    TGraphicsLinkedTextItem* refDesText = nullptr;
    TGraphicsLinkedTextItem* valueText = nullptr;
    QString description;
    QString characterText;
    bool symbolFlag = false;
    // Elements open around the current one; a file nested deeper than any Eagle library is
    // refused.
    int depth = 0;
    // Since the read began or the events were last handled.
    QElapsedTimer responsive;
};
