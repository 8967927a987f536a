#include "objects/import/kicad/TParserKicadLibrary.h"

#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>
#include <QTextStream>

namespace {

int Int(QString const& text)
{
    return text.toInt();
}

// The body style of a record: 0 and 1 are the normal body, 2 the De Morgan one, which is not read.
bool DeMorgan(QString const& convert)
{
    return Int(convert) > 1;
}

// The lines that KiCad ends every symbol library and description file with: a file without its
// own lacks whatever came after the last line it has.
QLatin1String const libraryClosing("#End Library");
QLatin1String const descriptionsClosing("#End Doc Library");

// Whether a file read up to this line ends closed: blank lines after the closing line, or its
// line end written as CRLF, change nothing.
void TakeClosing(QString const& line, QLatin1String closing, bool& closed)
{
    QString const text = line.trimmed();
    if (!text.isEmpty())
        closed = text == closing;
}

} // namespace

TParserKicadLibrary::~TParserKicadLibrary()
{
    delete library;
    delete parsed;
}

void TParserKicadLibrary::SetPackagePaths(QStringList const& paths)
{
    packagePaths = paths;
    packageNames.clear();
    packageIndex.clear();
    for (QString const& path : paths) {
        QString const name = QFileInfo(path).completeBaseName();
        if (!packageIndex.contains(name))
            packageIndex.insert(name, packageNames.size());
        packageNames.append(name);
    }
}

bool TParserKicadLibrary::ParseFile(QString const& path)
{
    delete parsed;
    parsed = nullptr;
    errorText.clear();
    QFile file(path);
    if (!TImportFunc::OpenRegularFile(file, &errorText))
        return false;
    QTextStream stream(&file);
    parsed = ParseStream(&stream, path);
    return parsed != nullptr;
}

TLibrary* TParserKicadLibrary::TakeLibrary()
{
    TLibrary* result = parsed;
    parsed = nullptr;
    return result;
}

TLibrary* TParserKicadLibrary::ParseStream(QTextStream* stream, QString const& path)
{
    errorText.clear();
    if (!stream)
        return nullptr;
    QString line;
    // A first line too long to read gives its reason: a file without line breaks is no library.
    if (!TImportFunc::ReadLine(*stream, line, errorText) || !line.contains(QLatin1String("EESchema")))
        return nullptr;
    delete library;
    library = new TLibrary(QString());
    component = nullptr;
    lineNumber = 1;
    definitionLine = 0;
    definitionHead.clear();
    missing = QSet<QString>(missingFootprints.cbegin(), missingFootprints.cend());
    bool closed = false;
    while (errorText.isEmpty() && TImportFunc::ReadLine(*stream, line, errorText)) {
        ++lineNumber;
        TakeClosing(line, libraryClosing, closed);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // A file cut between the two characters of a line end leaves the first on its last line.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Library files are UTF-8 whatever the stream's codec: its bytes are decoded again.
        line = QString::fromUtf8(line.toLocal8Bit().constData());
        QStringList const t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (t.isEmpty())
            continue;
        // The record word alone decides: "F10" is a named field, not the value field "F1".
        QString const& word = t.first();
        if (word == QLatin1String("DEF")) {
            definitionLine = lineNumber;
            // A reason names the symbol, it does not quote a line of any length.
            definitionHead = t.mid(0, 2).join(QLatin1Char(' ')).left(64);
            CreateComponent(t);
        } else if (word == QLatin1String("ENDDEF")) {
            definitionLine = 0;
            FinishComponent();
        } else if (!component)
            continue;
        else if (word == QLatin1String("F0"))
            MkAttr(t, Selvane::SchRefDes, QStringLiteral("<RefDes>"));
        else if (word == QLatin1String("F1"))
            MkAttr(t, Selvane::SchValue, QStringLiteral("<Value>"));
        else if (word == QLatin1String("F2"))
            AddPackage(t);
        else if (word == QLatin1String("X"))
            MkPin(t);
        else if (word == QLatin1String("P"))
            MkPolygon(t);
        else if (word == QLatin1String("S"))
            MkRect(t);
        else if (word == QLatin1String("C"))
            MkEllipse(t);
        else if (word == QLatin1String("T"))
            MkText(t);
        else if (word.startsWith(QLatin1String("ALIAS")))
            AddAliases(t);
        else if (word == QLatin1String("A"))
            MkArc(t);
    }
    // A file that ends inside a definition lacks the rest of that symbol and whatever followed it.
    if (errorText.isEmpty() && definitionLine > 0)
        errorText = TImportFunc::CutShort(lineNumber, definitionHead, definitionLine);
    // One that ends between definitions lacks the ones after the last it has.
    if (errorText.isEmpty() && !closed)
        errorText = TImportFunc::CutShortBeforeClosing(lineNumber, libraryClosing);
    if (errorText.isEmpty())
        ReadDescriptions(path);
    if (!errorText.isEmpty()) {
        component = nullptr;
        delete library;
        library = nullptr;
        return nullptr;
    }
    TLibrary* result = library;
    library = nullptr;
    return result;
}

double TParserKicadLibrary::Pos(QString const& mils) const
{
    double const v = TImportFunc::Mil(TImportFunc::ToDouble(mils));
    return scale ? v * TImportFunc::SymbolScale : v;
}

void TParserKicadLibrary::CreateComponent(QStringList const& t)
{
    // A definition without its end line is closed by the next one.
    FinishComponent();
    if (t.size() < 8)
        return;
    showPinNumbers = t.at(5) == QLatin1String("Y");
    showPinNames = t.at(6) == QLatin1String("Y");
    unitCount = Int(t.at(7));
    if (unitCount <= 0 || unitCount > TImportFunc::MaxParts)
        return;
    component = new TComponent(t.at(1));
    component->refDes = t.at(2);
    for (int i = 1; i <= unitCount; ++i)
        component->AddPart(new TPart(component, QStringLiteral("Part_") + QString::number(i)));
    library->AddComponent(component, false);
}

void TParserKicadLibrary::AddItemToComponent(TGraphicsItem* item, int unit)
{
    QList<TPart*> const& parts = component->parts;
    if (unit < 0 || unit > parts.size() || parts.isEmpty()) {
        delete item;
        return;
    }
    if (unit > 0) {
        parts.at(unit - 1)->items.append(item);
        return;
    }
    parts.first()->items.append(item);
    for (int i = 1; i < parts.size(); ++i)
        parts.at(i)->items.append(item->CreateCopy());
}

void TParserKicadLibrary::MkAttr(QStringList const& t, int layer, QString const& text)
{
    if (t.size() < 9)
        return;
    TGraphicsLinkedTextItem* item = TImportFunc::NewPlaceholder(text, Selvane::Layer(layer), QPointF(Pos(t.at(2)), -Pos(t.at(3))));
    if (t.at(5) == QLatin1String("V"))
        item->setRotation(-90);
    if (t.at(7) == QLatin1String("C")) {
        item->align = Qt::AlignCenter;
        item->UpdatePath(false);
    }
    AddItemToComponent(item, 0);
}

void TParserKicadLibrary::AddPackage(QStringList const& t)
{
    if (!library || t.size() < 2)
        return;
    QString f = t.at(1);
    if (f.size() > 2)
        f = f.mid(1, f.size() - 2);
    QStringList const parts = f.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    QString const name = parts.at(1);
    if (name.isEmpty())
        return;
    bool found = library->FindPackage(name);
    // A footprint found missing once is not looked for again.
    if (!found && !missing.contains(name)) {
        int const index = packageIndex.value(name, -1);
        TPackage* package = index >= 0 ? moduleReader.ParseFile(packagePaths.at(index)) : nullptr;
        // A damaged footprint, or one that is there but cannot be read, is not taken for a missing
        // one: the library would lack it unseen. One removed since its folder was listed is missing,
        // as one never there is.
        if (index >= 0 && !moduleReader.errorText.isEmpty() && !TImportFunc::NotThere(packagePaths.at(index))) {
            errorText = QCoreApplication::translate("TParserKicadLibrary", "In the footprint file \"%1\": %2")
                            .arg(QDir::toNativeSeparators(packagePaths.at(index)), moduleReader.errorText);
            return;
        }
        if (package) {
            // KiCad knows a footprint by its file's name, whatever the module line calls it.
            package->treeItem.setText(0, name);
            package->UpdateStatus();
            library->AddPackage(package, false);
            found = true;
        }
    }
    if (found) {
        if (!component->HasPackage(name))
            component->AddPackageAssignation(new TPackageAssignation(component, name));
    } else if (!missing.contains(name)) {
        missing.insert(name);
        missingFootprints.append(name);
    }
}

void TParserKicadLibrary::MkPin(QStringList const& t)
{
    if (t.size() < 12 || DeMorgan(t.at(10)))
        return;
    QString name = t.at(1);
    if (name == QLatin1String("~"))
        name.clear();
    else
        name.replace(QLatin1Char('~'), QLatin1Char('!'));
    double x = Pos(t.at(3));
    double y = -Pos(t.at(4));
    double const length = Pos(t.at(5));
    int rotation = 0;
    QString const& direction = t.at(6);
    if (direction == QLatin1String("R")) {
        rotation = 180;
        x += length;
    } else if (direction == QLatin1String("D")) {
        rotation = 270;
        y += length;
    } else if (direction == QLatin1String("U")) {
        rotation = 90;
        y -= length;
    } else {
        x -= length;
    }
    auto* pin = new TGraphicsPinItem();
    pin->pinLength = TGraphicsPinItem::PinMiddle;
    pin->UpdatePath();
    pin->SetName(name);
    pin->SetNumber(t.at(2));
    pin->SetNameVisible(showPinNames);
    pin->SetNumberVisible(showPinNumbers);
    pin->setPos(x, y);
    pin->setRotation(rotation);
    AddItemToComponent(pin, qMax(1, Int(t.at(9))));
}

void TParserKicadLibrary::MkRect(QStringList const& t)
{
    if (t.size() < 8 || DeMorgan(t.at(6)))
        return;
    auto* rect = new TGraphicsRectItem();
    rect->SetTopLeft(QPointF(Pos(t.at(1)), -Pos(t.at(2))));
    rect->SetBottomRight(QPointF(Pos(t.at(3)), -Pos(t.at(4))));
    rect->SetLayer(Selvane::SchPart);
    rect->SetPenWidth(float(TImportFunc::Mil(TImportFunc::ToDouble(t.at(7)))));
    AddItemToComponent(rect, Int(t.at(5)));
}

void TParserKicadLibrary::MkEllipse(QStringList const& t)
{
    if (t.size() < 7 || DeMorgan(t.at(5)))
        return;
    double const x = Pos(t.at(1));
    double const y = -Pos(t.at(2));
    double const r = Pos(t.at(3));
    auto* ellipse = new TGraphicsEllipseItem();
    ellipse->SetTopLeft(QPointF(x - r, y - r));
    ellipse->SetBottomRight(QPointF(x + r, y + r));
    ellipse->SetLayer(Selvane::SchPart);
    ellipse->SetPenWidth(float(TImportFunc::Mil(TImportFunc::ToDouble(t.at(6)))));
    AddItemToComponent(ellipse, Int(t.at(4)));
}

void TParserKicadLibrary::MkArc(QStringList const& t)
{
    if (t.size() < 9 || DeMorgan(t.at(7)))
        return;
    double const r = Pos(t.at(3));
    double const start = TImportFunc::ToDouble(t.at(4));
    double const end = TImportFunc::ToDouble(t.at(5));
    auto* arc = new TGraphicsArcItem();
    arc->setPos(Pos(t.at(1)), -Pos(t.at(2)));
    arc->SetSize(float(2 * r), float(2 * r));
    arc->SetLayer(Selvane::SchPart);
    arc->SetPenWidth(float(TImportFunc::Mil(TImportFunc::ToDouble(t.at(8)))));
    // Tenths of a degree to sixteenths.
    arc->SetStartAngle(start * 1.6);
    arc->SetSpanAngle((end - start) * 1.6);
    AddItemToComponent(arc, Int(t.at(6)));
}

void TParserKicadLibrary::MkPolygon(QStringList const& t)
{
    if (t.size() < 10 || DeMorgan(t.at(3)) || Int(t.at(1)) == 0)
        return;
    double const width = TImportFunc::Mil(TImportFunc::ToDouble(t.at(4)));
    if (width < 0)
        return;
    auto* polygon = new TGraphicsPolygonItem();
    polygon->SetLayer(Selvane::SchPart);
    polygon->SetPenWidth(float(width));
    int const last = t.size() - 1;
    for (int i = 5; i + 1 < last; i += 2)
        polygon->AddPoint(QPointF(Pos(t.at(i)), -Pos(t.at(i + 1))));
    AddItemToComponent(polygon, Int(t.at(2)));
}

void TParserKicadLibrary::MkText(QStringList const& t)
{
    // T angle x y size hidden unit convert text ...: the angle in tenths of a degree.
    if (t.size() < 9 || DeMorgan(t.at(7)))
        return;
    auto* text = new TGraphicsTextItem();
    text->setPos(Pos(t.at(2)), -Pos(t.at(3)));
    text->SetLayer(Selvane::SchPart);
    if (t.at(1) == QLatin1String("900") || t.at(1) == QLatin1String("1"))
        text->setRotation(-90);
    int const size = TImportFunc::PixelSize(TImportFunc::Mil(TImportFunc::ToDouble(t.at(4))));
    if (size > 0)
        text->font.font.setPixelSize(size);
    text->text = t.at(8);
    text->UpdatePath(false);
    AddItemToComponent(text, Int(t.at(6)));
}

void TParserKicadLibrary::AddAliases(QStringList const& t)
{
    for (int i = 1; i < t.size(); ++i)
        component->AddAlias(t.at(i), QString(), QString(), QString());
}

void TParserKicadLibrary::FinishComponent()
{
    if (!component)
        return;
    QList<TGraphicsPinItem*> const pins = component->GraphicsPinItems();
    QList<TPackageAssignation*> const assignations = component->assignations;
    for (TPackageAssignation* assignation : assignations) {
        TPackage* package = library->FindPackage(assignation->package);
        if (!package) {
            component->DeletePackageAssignation(assignation->package);
            continue;
        }
        QStringList const padList = package->PadNumbers();
        QSet<QString> const pads(padList.cbegin(), padList.cend());
        QSet<QString> connected(assignation->pins.cbegin(), assignation->pins.cend());
        for (TGraphicsPinItem* pin : pins) {
            QString const number = pin->Number();
            if (number.isEmpty() || connected.contains(number) || !pads.contains(number))
                continue;
            assignation->ConnectPad(number, number);
            connected.insert(number);
        }
    }
    component = nullptr;
    QCoreApplication::processEvents();
}

void TParserKicadLibrary::ReadDescriptions(QString const& path)
{
    QString const dcm = path.left(path.size() - 4) + QStringLiteral(".dcm");
    auto const refuse = [this, &dcm](QString const& reason) {
        errorText = QCoreApplication::translate("TParserKicadLibrary", "In the description file \"%1\": %2")
                        .arg(QDir::toNativeSeparators(dcm), reason);
    };
    // Only a library without a description file has none; one that is there but cannot be read
    // (a link to nothing among them) would leave every description empty unseen.
    QFileInfo const entry(dcm);
    if (path.size() < 4 || !(entry.exists() || entry.isSymLink()))
        return;
    QFile file(dcm);
    QString reason;
    if (!TImportFunc::OpenRegularFile(file, &reason)) {
        refuse(reason);
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // The whole file is read before any description is given: one cut short gives none.
    QList<QPair<QString, QString>> entries;
    int lines = 0;
    int entryLine = 0;
    QString entryHead;
    bool closed = false;
    QString tooLong;
    // False at the end of the file or at a line too long to read, which leaves `line` empty.
    auto const readLine = [&stream, &lines, &entryLine, &entryHead, &closed, &tooLong](QString& line) {
        if (!TImportFunc::ReadLine(stream, line, tooLong))
            return false;
        ++lines;
        TakeClosing(line, descriptionsClosing, closed);
        if (line.startsWith(QLatin1String("$CMP "))) {
            entryLine = lines;
            entryHead = line.trimmed().left(64);
        } else if (line.trimmed() == QLatin1String("$ENDCMP")) {
            entryLine = 0;
        }
        return true;
    };
    QString line;
    QString next;
    while (readLine(line)) {
        if (!line.startsWith(QLatin1String("$CMP ")))
            continue;
        QString const name = line.mid(5);
        if (!readLine(next))
            next.clear();
        // Trailing blanks would not survive the library file.
        entries.append({name, next.startsWith(QLatin1String("D ")) ? next.mid(2).trimmed() : QString()});
    }
    if (!tooLong.isEmpty()) {
        refuse(tooLong);
        return;
    }
    if (!closed) {
        refuse(entryLine > 0 ? TImportFunc::CutShort(lines, entryHead, entryLine)
                             : TImportFunc::CutShortBeforeClosing(lines, descriptionsClosing));
        return;
    }
    QHash<QString, QList<TComponent*>> byName;
    QHash<QString, QList<TComponent*>> byAlias;
    for (TComponent* c : qAsConst(library->components)) {
        byName[c->Name()].append(c);
        for (QString const& alias : c->AliasNames()) {
            QList<TComponent*>& list = byAlias[alias];
            if (!list.contains(c))
                list.append(c);
        }
    }
    for (auto const& entry : qAsConst(entries)) {
        QString const& name = entry.first;
        QString const& description = entry.second;
        for (TComponent* c : byName.value(name))
            c->description = description;
        // An alias reaches a component not of that name only.
        for (TComponent* c : byAlias.value(name)) {
            QStringList alias = c->Alias(name);
            if (c->Name() != name && alias.size() == 4) {
                alias[2] = description;
                c->SetAlias(alias);
            }
        }
    }
}
