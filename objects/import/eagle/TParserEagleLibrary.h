// Reader of an Eagle XML library (".lbr"): a SAX handler that turns its packages, symbols and
// device sets into the packages, parts and components of a new library.
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QXmlDefaultHandler>

// Qt's SAX classes are deprecated in 5.15 but are still the reader this import is built on.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class QIODevice;
class TComponent;
class TGraphicsItem;
class TGraphicsLinkedTextItem;
class TLibrary;
class TPart;

class OBJECTS_EXPORT TParserEagleLibrary : public QXmlDefaultHandler
{
public:
    // What one Eagle device contributes to the components made at the end of the library.
    struct EagleDevice {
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
    ~TParserEagleLibrary() override;

    // The library the import will write to `path`; call once before the parse.
    void CreateLibrary(QString const& path);
    // Hands the library over after a successful parse (null otherwise); the caller owns it.
    TLibrary* TakeLibrary();
    // Parses a whole file with Qt's SAX reader; false with the error text on failure.
    bool ParseFile(QString const& fileName);
    // The same over an open device.
    bool Parse(QIODevice* device);

    bool startElement(QString const& namespaceURI, QString const& localName, QString const& qName,
                      QXmlAttributes const& attributes) override;
    bool endElement(QString const& namespaceURI, QString const& localName, QString const& qName) override;
    bool characters(QString const& text) override;
    bool warning(QXmlParseException const& exception) override;
    bool fatalError(QXmlParseException const& exception) override;
    QString errorString() const override;

    // Deletes the library unless it is kept, then everything collected on the way.
    void ParserReset(bool keepLibrary);

    // Attribute readers shared by every element.
    static QString XmlAttr(QXmlAttributes const& attributes, QString const& name);
    bool XmlValReal(double& out, QXmlAttributes const& attributes, QString const& name) const;
    static int XmlRot(QXmlAttributes const& attributes);
    static Selvane::Layer XmlLayer(QXmlAttributes const& attributes);
    static double XmlLineWidth(Selvane::Layer layer);
    static QString XmlDescription(QString text);

    TLibrary* library = nullptr;
    bool success = false;
    QString errorText;

private:
    void XmlPackageSymbolIn(QXmlAttributes const& attributes, bool symbol);
    void XmlPackageOut();
    void XmlSymbolOut();
    TGraphicsItem* XmlLine(QXmlAttributes const& attributes);
    TGraphicsItem* XmlRect(QXmlAttributes const& attributes);
    TGraphicsItem* XmlEllipse(QXmlAttributes const& attributes);
    TGraphicsItem* XmlHole(QXmlAttributes const& attributes);
    TGraphicsItem* XmlPad(QXmlAttributes const& attributes, bool smd);
    TGraphicsItem* XmlPin(QXmlAttributes const& attributes);
    void XmlPolygon(QXmlAttributes const& attributes);
    void XmlVertex(QXmlAttributes const& attributes);
    void XmlPolygonOut();
    void XmlTextIn(QXmlAttributes const& attributes);
    void XmlTextOut();
    void XmlDeviceSetIn(QXmlAttributes const& attributes);
    void XmlGate(QXmlAttributes const& attributes);
    void XmlDeviceIn(QXmlAttributes const& attributes);
    void XmlConnect(QXmlAttributes const& attributes);
    void XmlDeviceOut();
    void CreateComponents();
    // A device repeating the previous component's gates and connects: an alias or one more package.
    void RepeatDevice(TComponent* component, EagleDevice const* previous, EagleDevice const* device);
    // The component's assignation for the package, its pins numbered by pad names.
    void AssignPackage(TComponent* component, QString const& package, QStringList const& pads);
    // Reading several required coordinates at once: false when any is missing or not a number.
    bool XmlValReals(QXmlAttributes const& attributes, QStringList const& names, QList<double*> const& out) const;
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
    QString textSize;
    int textAlign = 0;
    int textRotation = 0;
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
    // Elements open around the current one. Qt's SAX reader descends one call per level, so a
    // file nested deeper than any Eagle library is refused before it exhausts the stack.
    int depth = 0;
};

QT_WARNING_POP
