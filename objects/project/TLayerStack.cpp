/*
 * Models the board layer stack as a flat list of cells, seven per row: the top mask row, the
 * signal and dielectric rows, then the bottom mask row. Via spans live in three parallel lists
 * (names, positions, enabled flags), and each name joins two copper layer keys with "-". After
 * reading, the through span is at index 0. A stack comes from a file through Parse and FromXml, or
 * from Default. ToXml writes only the inner rows and numbers the via spans by copper position, so
 * reading can rebuild the masks and names.
 */
#include "objects/project/TLayerStack.h"

#include "application/DiagnosticLog.h"
#include "graphics/base/TXmlFunc.h"
#include "objects/TTextDocument.h"
#include "workspace/layers/LayerName.h"

#include <QFile>
#include <QTextStream>

using Selvane::Layer;

namespace {

const QString maskType = QStringLiteral("Mask");
const QString etchType = QStringLiteral("Etch");
const QString signalType = QStringLiteral("Signal");
const QString copperConductivity = QStringLiteral("59500000");

// Copper layer names are stored data: they never follow the interface language.
QString CopperName(Layer layer)
{
    return Selvane::LayerKey(layer);
}

QStringList TopMaskRow()
{
    // Cells follow the order FromXml builds: type, name, material, conductivity, permittivity,
    // thickness, and a last empty cell.
    return {maskType, QStringLiteral("Top_Mask"), QStringLiteral("Green"), QString(), QStringLiteral("4.3"),
            QStringLiteral("0.01"), QString()};
}

QStringList BottomMaskRow()
{
    return {maskType, QStringLiteral("Bot_Mask"), QStringLiteral("Green"), QString(), QStringLiteral("4.3"),
            QStringLiteral("0.01"), QString()};
}

QStringList CopperRow(Layer layer)
{
    return {etchType, CopperName(layer), QStringLiteral("Cooper"), copperConductivity, QString(),
            QStringLiteral("0.018"), QString()};
}

// The layer of one side of a `via` line's `layers` value, tested in this order, so that with two
// copper layers "2" is the bottom; LayerNone for anything else.
Layer SpanLayer(QStringRef const& number, int layers)
{
    // With 4 copper layers, "1" is Top, "4" Bottom, "2" Inner1 and "3" Inner2.
    if (number == QLatin1String("1"))
        return Selvane::Top;
    if (number == QString::number(layers))
        return Selvane::Bottom;
    for (int inner = 2; inner <= 7; ++inner)
        if (number == QString::number(inner))
            return Layer(Selvane::Inner1 + inner - 2);
    return Selvane::LayerNone;
}

// The number a `via` line gives a copper layer name; empty for another name.
QString SpanNumber(QString const& name, int layers)
{
    // The reverse of SpanLayer: with 4 layers Bottom is "4" and the second inner layer is "3".
    if (name == CopperName(Selvane::Top))
        return QStringLiteral("1");
    if (name == CopperName(Selvane::Bottom))
        return QString::number(layers);
    for (int layer = Selvane::Inner1; layer <= Selvane::Inner6; ++layer)
        if (name == CopperName(Layer(layer)))
            return QString::number(layer - Selvane::Inner1 + 2);
    return QString();
}

// An attribute as written, or `absent` when the line does not have it.
QString Optional(QList<QStringRef> const& params, char const* name, QString const& absent)
{
    return TXmlFunc::XmlStrRef(params, name).isNull() ? absent : TXmlFunc::XmlStr(params, name);
}

// Writes the attribute unless its value is `absent`, what reading gives a line without it.
void WriteUnlessRead(QTextStream& stream, QString const& name, QString const& value, QString const& absent)
{
    if (value != absent)
        stream << TXmlFunc::StrToXml(name, value);
}

} // namespace

TLayerStack::TLayerStack(QString const& path)
{
    if (path.isEmpty())
        Default();
    else
        Parse(path);
}

QString TLayerStack::TopBottom()
{
    return CopperName(Selvane::Top) + QLatin1Char('-') + CopperName(Selvane::Bottom);
}

void TLayerStack::Default()
{
    name = QStringLiteral("Current");
    description = QStringLiteral("Standart dual-layer PCB");
    etchCount = 2;
    rowWidth = 7;
    valid = true;
    // Five rows: top mask, top copper, a 1.5 FR-4 core, bottom copper and bottom mask, with one
    // enabled through span at position 0.
    rows = TopMaskRow() + CopperRow(Selvane::Top)
         + QStringList{QStringLiteral("Core"), QString(), QStringLiteral("FR-4"), QString(), QStringLiteral("4.3"),
                       QStringLiteral("1.5"), QString()}
         + CopperRow(Selvane::Bottom) + BottomMaskRow();
    viaNames = QStringList{TopBottom()};
    viaPositions = QList<unsigned char>{0};
    viaEnabled = QList<bool>{true};
}

int TLayerStack::RowCount() const
{
    // Integer division drops a trailing incomplete row, and a width of 0 gives no rows instead of
    // a division by zero.
    return rowWidth == 0 ? 0 : rows.size() / rowWidth;
}

QString TLayerStack::Cell(int row, Column column) const
{
    // An out-of-range row or column gives an empty text.
    if (row < 0 || row >= RowCount() || int(column) >= int(rowWidth))
        return QString();
    return rows.at(row * rowWidth + column);
}

void TLayerStack::ToXml(QTextStream& stream) const
{
    stream << "<stack format=\"1\"";
    // Two layers are not written, because FromXml reads a missing count as 2.
    if (etchCount != 2)
        stream << TXmlFunc::IntToXml(QStringLiteral("layers"), etchCount);
    // The first span is never written as a `via` line; a disabled through span is kept here.
    if (!viaNames.isEmpty() && viaNames.first() == TopBottom() && !viaEnabled.value(0, true))
        stream << TXmlFunc::StrToXml(QStringLiteral("topbottom"), QStringLiteral("n"));
    stream << ">\n<description>\n";
    if (!description.isEmpty())
        stream << TXmlFunc::TextToXml(description) << '\n';
    stream << "</description>\n";

    // The first and last rows, the masks, are skipped; FromXml adds them back itself.
    for (int row = 1; row + 1 < RowCount(); ++row) {
        // Etch rows are written as "Signal", the type FromXml turns back into an etch row.
        const QString type = Cell(row, ColType) == etchType ? signalType : Cell(row, ColType);
        stream << "<layer" << TXmlFunc::StrToXml(QStringLiteral("type"), type)
               << TXmlFunc::StrToXml(QStringLiteral("thickness"), Cell(row, ColThickness));
        // The material data go only where reading the line without them would not give them back,
        // so that a line of type and thickness alone is written as it was read.
        WriteUnlessRead(stream, QStringLiteral("material"), Cell(row, ColMaterial), QString());
        // A signal row that has copper's conductivity omits it, since reading supplies that value.
        WriteUnlessRead(stream, QStringLiteral("conductivity"), Cell(row, ColConductivity),
                        type == signalType ? copperConductivity : QString());
        WriteUnlessRead(stream, QStringLiteral("permittivity"), Cell(row, ColPermittivity), QString());
        stream << "/>\n";
    }

    // Index 0 is skipped, and a span whose sides are not two copper layer names is dropped without
    // notice.
    for (int i = 1; i < viaNames.size(); ++i) {
        const QStringList sides = viaNames.at(i).split(QLatin1Char('-'));
        if (sides.size() != 2)
            continue;
        const QString first = SpanNumber(sides.at(0), etchCount);
        const QString second = SpanNumber(sides.at(1), etchCount);
        if (first.isEmpty() || second.isEmpty())
            continue;
        stream << "<via" << TXmlFunc::StrToXml(QStringLiteral("layers"), first + QLatin1Char('-') + second)
               << TXmlFunc::IntToXml(QStringLiteral("pos"), viaPositions.value(i, 0));
        // The "en" attribute appears only when the span is enabled; reading treats its absence as
        // disabled.
        if (viaEnabled.value(i, false))
            stream << TXmlFunc::StrToXml(QStringLiteral("en"), QStringLiteral("y"));
        stream << "/>\n";
    }
    stream << "</stack>\n";
}

bool TLayerStack::FromXml(QString& line, QTextStream* stream)
{
    // valid is cleared first, so any early return leaves the stack invalid; rows and etchCount are
    // replaced only on success.
    valid = false;
    QStringList newRows = TopMaskRow();
    const QList<QStringRef> head = TXmlFunc::XmlParams(&line);
    int layers = TXmlFunc::XmlInt(head, "layers");
    if (layers == 0)
        layers = 2;
    // A missing count means 2; anything outside 2 to 8 is refused before the stream is touched.
    if (layers < 2 || layers > 8)
        return false;

    int next = Selvane::Top;
    int copperRows = 0;
    for (;;) {
        if (!stream || stream->atEnd())
            return false;
        QString current = stream->readLine();
        if (current.startsWith(QLatin1String("<layer"))) {
            const QList<QStringRef> params = TXmlFunc::XmlParams(&current);
            QString type = TXmlFunc::XmlStr(params, "type");
            QString rowName;
            QString conductivity;
            if (type == signalType) {
                type = etchType;
                // Each signal row takes the layer after the previous one, starting at Top, and the
                // last expected one is named Bottom.
                rowName = CopperName(Layer(next));
                ++copperRows;
                ++next;
                if (copperRows == layers)
                    rowName = CopperName(Selvane::Bottom);
                conductivity = copperConductivity;
            }
            // A missing conductivity on a signal row defaults to copper's; a non-signal row keeps
            // an empty name.
            newRows << type << rowName << Optional(params, "material", QString())
                    << Optional(params, "conductivity", conductivity) << Optional(params, "permittivity", QString())
                    << TXmlFunc::XmlStr(params, "thickness") << QString();
        } else if (current.startsWith(QLatin1String("<via"))) {
            const QList<QStringRef> params = TXmlFunc::XmlParams(&current);
            const QString span = TXmlFunc::XmlStr(params, "layers");
            const QVector<QStringRef> sides = span.splitRef(QLatin1Char('-'));
            if (sides.size() != 2)
                continue;
            const Layer first = SpanLayer(sides.at(0), layers);
            const Layer second = SpanLayer(sides.at(1), layers);
            // Only the low byte of pos is kept, so 257 gives 1; a position of 0, including an
            // absent one, drops the span.
            const auto position = static_cast<unsigned char>(TXmlFunc::XmlInt(params, "pos") & 0xFF);
            if (first == Selvane::LayerNone || second == Selvane::LayerNone || position == 0)
                continue;
            viaNames << CopperName(first) + QLatin1Char('-') + CopperName(second);
            viaPositions << position;
            viaEnabled << (TXmlFunc::XmlStrRef(params, "en") == QLatin1String("y"));
        } else if (current.startsWith(QLatin1String("<description>"))) {
            QStringList lines;
            for (;;) {
                if (stream->atEnd())
                    return false;
                const QString text = stream->readLine();
                // The description ends at a line beginning "</descr"; its lines are joined with
                // line feeds and then unescaped.
                if (text.startsWith(QLatin1String("</descr")))
                    break;
                lines << text;
            }
            description = TXmlFunc::Unescape(lines.join(QLatin1Char('\n')));
        } else if (current.startsWith(QLatin1String("</stack>"))) {
            break;
        }
    }
    newRows << BottomMaskRow();

    // The through span is put first when no via line named it, so a file without via lines still
    // has one enabled span.
    if (!viaNames.contains(TopBottom())) {
        viaNames.prepend(TopBottom());
        viaPositions.prepend(0);
        viaEnabled.prepend(true);
    }
    if (TXmlFunc::XmlStrRef(head, "topbottom") == QLatin1String("n"))
        SetViaEn(TopBottom(), false);

    // A signal row count that differs from the layer count fails, and the old rows are kept.
    if (copperRows != layers)
        return false;
    rowWidth = 7;
    etchCount = quint8(layers);
    rows = newRows;
    valid = true;
    return true;
}

void TLayerStack::Parse(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&file);
    // Read as UTF-8 whatever the system locale is.
    stream.setCodec("UTF-8");
    QString line;
    // FromXml runs only when ReadLeadingLines reports the opening "<stack" line.
    if (TTextDocument::ReadLeadingLines(stream, QStringLiteral("<stack"), line))
        FromXml(line, &stream);
    // A read error is only logged; the stack keeps whatever FromXml left.
    if (stream.status() != QTextStream::Ok)
        qCDebug(lcDiagnostic) << "Error read layer stack";
}

QList<Layer> TLayerStack::EtchLayers() const
{
    QList<Layer> layers{Selvane::Top};
    // With 4 etch layers this gives Top, Inner1, Inner2, Bottom; inner layers stop at Inner6.
    for (int inner = 0; inner + 2 < etchCount && Selvane::Inner1 + inner <= Selvane::Inner6; ++inner)
        layers << Layer(Selvane::Inner1 + inner);
    layers << Selvane::Bottom;
    return layers;
}

QStringList TLayerStack::ViasGroupsEnabled() const
{
    QStringList names;
    for (int i = 0; i < viaNames.size(); ++i)
        if (viaEnabled.value(i, false))
            names << viaNames.at(i);
    return names;
}

void TLayerStack::SetViaEn(QString const& span, bool enabled)
{
    const int i = viaNames.indexOf(span);
    // An unknown span, or one without a flag, is ignored.
    if (i >= 0 && i < viaEnabled.size())
        viaEnabled[i] = enabled;
}

QStringList TLayerStack::NextParam(QTextStream* stream) const
{
    // Skips blank and "#" lines; "a:b" gives ["a", "b"], and the end of the stream gives an empty
    // list.
    while (stream && !stream->atEnd()) {
        const QString line = stream->readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        return line.split(QLatin1Char(':'));
    }
    return QStringList();
}

bool operator==(TLayerStack const& a, TLayerStack const& b)
{
    // Rows, via positions and enabled flags are not compared, so stacks that differ only there
    // count as equal.
    return a.name == b.name && a.etchCount == b.etchCount && a.viaNames == b.viaNames;
}
