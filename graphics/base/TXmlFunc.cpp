/*
 * Turns attribute values into the fixed text of the line-oriented XML and back. Writers format a
 * value, escape text with Escape and wrap it with Attribute. Readers either search one attribute
 * in the raw line (the ...FromXml methods) or cut the line once with XmlParams into name/value
 * views that the Xml... methods look up. Text read by StrFromXml, XmlTextFromStr and XmlStr passes
 * Unescape, and a number that fails to parse reads as 0.
 */
#include "graphics/base/TXmlFunc.h"

#include <QTextStream>

#include <cmath>

namespace {

// Three decimals, then trailing zeros and a bare decimal point dropped; "-0" is written as "0".
QString FormatReal(double value)
{
    // Example: 1.5 gives "1.500", then "1.5"; 100.0 gives "100.000", then "100." and then "100",
    // since the decimal point always stops the chop before the integer digits; -0.0004 rounds to
    // "-0.000" and ends as "0".
    QString text = QString::number(value, 'f', 3);
    if (text.endsWith(QLatin1Char('0'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString Attribute(QString const& name, QString const& value)
{
    return QLatin1Char(' ') + name + QLatin1String("=\"") + value + QLatin1Char('"');
}

QString CharacterReference(QChar c)
{
    return QLatin1String("&#") + QString::number(c.unicode()) + QLatin1Char(';');
}

// "&" first, so that the references made next are not escaped again. With `ends`, the white
// space at both ends becomes references (what QString::trimmed would remove).
QString Escape(QString text, bool lineBreaks, bool ends = false)
{
    if (text.contains(QLatin1Char('&')))
        text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    if (text.contains(QLatin1Char('<')))
        text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    if (lineBreaks) {
        text.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
        text.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    }
    // Example: "  ab\t" becomes "&#32;&#32;ab&#9;"; text that is all white space becomes
    // references throughout, since last stops at first.
    if (ends && !text.isEmpty() && (text.front().isSpace() || text.back().isSpace())) {
        int first = 0;
        while (first < text.size() && text.at(first).isSpace())
            ++first;
        int last = text.size();
        while (last > first && text.at(last - 1).isSpace())
            --last;
        QString escaped;
        for (int i = 0; i < first; ++i)
            escaped += CharacterReference(text.at(i));
        escaped += text.midRef(first, last - first);
        for (int i = last; i < text.size(); ++i)
            escaped += CharacterReference(text.at(i));
        text = escaped;
    }
    return text;
}

// One reference starting at text[pos] == '&'; returns its length and stores the character,
// or 0 when it is not a reference this format writes or XML defines.
int ParseReference(QString const& text, int pos, QString* out)
{
    // A name over nine characters is no reference this code reads, so the "&" stays literal.
    const int end = text.indexOf(QLatin1Char(';'), pos + 1);
    if (end < 0 || end - pos > 10)
        return 0;
    const QStringRef name = text.midRef(pos + 1, end - pos - 1);
    if (name == QLatin1String("amp"))
        *out = QStringLiteral("&");
    else if (name == QLatin1String("lt"))
        *out = QStringLiteral("<");
    else if (name == QLatin1String("gt"))
        *out = QStringLiteral(">");
    else if (name == QLatin1String("quot"))
        *out = QStringLiteral("\"");
    else if (name == QLatin1String("apos"))
        *out = QStringLiteral("'");
    else if (name.startsWith(QLatin1Char('#')) && name.size() > 1) {
        bool ok = false;
        uint code = 0;
        if (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'))
            code = name.mid(2).toUInt(&ok, 16);
        else
            code = name.mid(1).toUInt(&ok, 10);
        // Zero, code points past the Unicode range and surrogate values are refused, leaving the
        // text as it is; fromUcs4 makes a surrogate pair for codes above 0xFFFF.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        *out = QString::fromUcs4(&code, 1);
    } else {
        return 0;
    }
    // The length spans "&" to ";", e.g. 5 for "&amp;".
    return end - pos + 1;
}

// Non-numbers, infinite values and NaN read as 0.
float ToFloat(QStringRef const& value)
{
    bool ok = false;
    const float v = value.toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

double ToDouble(QString const& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

Selvane::Layer ValidLayer(int value)
{
    return value >= 1 && value <= Selvane::LayerLast ? Selvane::Layer(value) : Selvane::LayerNone;
}

} // namespace

QString TXmlFunc::StrToXml(QString const& name, QString value)
{
    // Readers end a value at the next double quote, so one inside the value would cut it short.
    value.replace(QLatin1Char('"'), QLatin1Char('\''));
    return Attribute(name, Escape(value, true));
}

QString TXmlFunc::IntToXml(QString const& name, int value)
{
    return Attribute(name, QString::number(value));
}

QString TXmlFunc::RealToXml(QString const& name, double value, bool toMm)
{
    return Attribute(name, FormatReal(toMm ? value / sceneUnitsPerMm : value));
}

QString TXmlFunc::PointToXml(QPointF const& point, QString const& suffix)
{
    // y is stored negated, and the point readers negate it back; e.g. (118.11, 59.055) with an
    // empty suffix gives ` x="10" y="-5"`.
    return Attribute(QLatin1Char('x') + suffix, FormatReal(point.x() / sceneUnitsPerMm))
         + Attribute(QLatin1Char('y') + suffix, FormatReal(-point.y() / sceneUnitsPerMm));
}

QString TXmlFunc::LayerToXml(Selvane::Layer layer)
{
    return IntToXml(QStringLiteral("layer"), int(layer));
}

QString TXmlFunc::TextToXml(QString const& text, bool keepEnds)
{
    return Escape(text, false, keepEnds);
}

QString TXmlFunc::StrFromXml(QString& line, QString const& name)
{
    const int at = line.indexOf(name + QLatin1Char('='));
    if (at < 0)
        return QString();
    // Skips the "=" and the opening quote that follow the first occurrence of `name=` in the line.
    const int start = at + name.size() + 2;
    // A present but empty or cut-off value gives an empty, non-null string; only a missing name
    // gives null.
    if (start >= line.size())
        return QLatin1String("");
    int end = line.indexOf(QLatin1Char('"'), start);
    if (end < 0)
        end = line.size();
    QString value = Unescape(line.mid(start, end - start));
    return value.isNull() ? QLatin1String("") : value;
}

int TXmlFunc::IntFromXml(QString& line, QString const& name)
{
    bool ok = false;
    const int v = StrFromXml(line, name).toInt(&ok, 10);
    return ok ? v : 0;
}

double TXmlFunc::RealFromXml(QString& line, QString const& name, bool toScene)
{
    const double v = ToDouble(StrFromXml(line, name));
    return toScene ? v * sceneUnitsPerMm : v;
}

QPointF TXmlFunc::PointFromXml(QString& line, QString const& suffix)
{
    return QPointF(RealFromXml(line, QLatin1Char('x') + suffix, true),
                   -RealFromXml(line, QLatin1Char('y') + suffix, true));
}

Selvane::Layer TXmlFunc::LayerFromXml(QString& line)
{
    return ValidLayer(IntFromXml(line, QStringLiteral("layer")));
}

QString TXmlFunc::XmlTextFromStr(QString& line, QTextStream* stream, bool trim)
{
    // Text counts on the opening line only when its closing tag follows there, e.g.
    // `<text>ab</text>` gives "ab"; otherwise anything after ">" is dropped and the text starts on
    // the next line.
    const int open = line.indexOf(QLatin1Char('>'));
    if (open >= 0) {
        const int close = line.indexOf(QLatin1String("</"), open + 1);
        if (close >= 0)
            return Unescape(line.mid(open + 1, close - open - 1));
    }
    if (!stream)
        return QString();
    QString text;
    bool first = true; // an empty first line is a line of the text too
    while (!stream->atEnd()) {
        const QString next = stream->readLine();
        // The whole closing line is left out, including any text before its "</".
        if (next.contains(QLatin1String("</"))) {
            // Trimming comes before Unescape, so blanks that TextToXml wrote as references survive
            // it.
            if (trim)
                text = text.trimmed();
            if (text.isNull())
                text = QLatin1String("");
            return Unescape(text);
        }
        if (!first)
            text += QLatin1Char('\n');
        text += next;
        first = false;
    }
    return QString();
}

QList<QStringRef> TXmlFunc::XmlParams(QString* line)
{
    // The list alternates name and value views into *line, so the line must outlive the list and
    // stay unchanged while it is read.
    QList<QStringRef> list;
    if (!line)
        return list;
    const int size = line->size();
    const QChar* data = line->constData();
    int nameStart = 0;
    int valueStart = 0;
    QStringRef name;
    bool inValue = false;
    for (int i = 0; i < size; ++i) {
        const QChar c = data[i];
        if (inValue) {
            if (c == QLatin1Char('"')) {
                list << name << line->midRef(valueStart, i - valueStart);
                inValue = false;
            }
            continue;
        }
        // A ">" outside a value ends the tag; inside a value it is kept, as Escape leaves ">"
        // unescaped.
        if (c == QLatin1Char('>'))
            break;
        if (c == QLatin1Char(' ')) {
            nameStart = i + 1;
        } else if (c == QLatin1Char('=')) {
            // Example: `<hole x="1" diam="2"/>` gives x, 1, diam, 2; "<hole" has no "=" before the
            // next blank and is not listed, and a value without a closing quote is dropped.
            if (i > nameStart) {
                name = line->midRef(nameStart, i - nameStart);
                ++i; // the opening quote
                valueStart = i + 1;
                inValue = true;
            }
        }
    }
    return list;
}

QStringRef TXmlFunc::XmlStrRef(QList<QStringRef> const& list, char const* name)
{
    const QLatin1String key(name);
    for (int i = 0; i + 1 < list.size(); i += 2)
        if (list.at(i) == key)
            return list.at(i + 1);
    return QStringRef();
}

QString TXmlFunc::XmlStr(QList<QStringRef> const& list, char const* name)
{
    const QStringRef ref = XmlStrRef(list, name);
    if (ref.isNull())
        return QString();
    QString value = Unescape(ref.toString());
    return value.isNull() ? QLatin1String("") : value;
}

int TXmlFunc::XmlInt(QList<QStringRef> const& list, char const* name)
{
    bool ok = false;
    const int v = XmlStrRef(list, name).toInt(&ok, 10);
    return ok ? v : 0;
}

float TXmlFunc::XmlFloat(QList<QStringRef> const& list, char const* name, bool toScene)
{
    const QStringRef ref = XmlStrRef(list, name);
    bool ok = false;
    const float v = ref.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0f;
    // Multiplied in double, then narrowed: "1" gives about 11.811.
    return toScene ? float(double(v) * sceneUnitsPerMm) : v;
}

QPointF TXmlFunc::XmlPoint(QList<QStringRef> const& list, char const* suffix)
{
    QString key = QLatin1Char('x') + QLatin1String(suffix ? suffix : "");
    int i = 0;
    // y is looked for only after the x entry; a point whose y comes before its x, or that lacks
    // either, reads as (0, 0).
    for (; i + 1 < list.size(); i += 2)
        if (list.at(i) == key)
            break;
    if (i + 1 >= list.size())
        return QPointF();
    const float x = ToFloat(list.at(i + 1));
    // Changing only the first character keeps the suffix: "x1" becomes "y1".
    key[0] = QLatin1Char('y');
    for (i += 2; i + 1 < list.size(); i += 2)
        if (list.at(i) == key)
            return QPointF(double(x) * sceneUnitsPerMm, -double(ToFloat(list.at(i + 1))) * sceneUnitsPerMm);
    return QPointF();
}

Selvane::Layer TXmlFunc::XmlLayer(QList<QStringRef> const& list)
{
    return ValidLayer(XmlInt(list, "layer"));
}

QString TXmlFunc::Unescape(QString const& text)
{
    int pos = text.indexOf(QLatin1Char('&'));
    if (pos < 0)
        return text;
    QString result;
    result.reserve(text.size());
    int from = 0;
    // One pass: "&amp;lt;" gives "&lt;", since the search resumes after each replaced reference.
    while (pos >= 0) {
        QString ch;
        const int length = ParseReference(text, pos, &ch);
        if (length > 0) {
            result += text.midRef(from, pos - from);
            result += ch;
            from = pos + length;
            pos = text.indexOf(QLatin1Char('&'), from);
        } else {
            pos = text.indexOf(QLatin1Char('&'), pos + 1);
        }
    }
    result += text.midRef(from);
    return result;
}
