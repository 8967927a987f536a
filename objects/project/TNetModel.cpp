#include "objects/project/TNetModel.h"

TNetModel::TNetModel()
    : TKeptElement({QStringLiteral("<netmodel nextnet=\"0\">"), QStringLiteral("</netmodel>")})
{
}

bool TNetModel::FromXml(QString& line, QTextStream* stream)
{
    return Read(line, stream, [](QString const& next) { return next.startsWith(QLatin1String("<net")); });
}
