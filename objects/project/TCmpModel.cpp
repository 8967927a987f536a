#include "objects/project/TCmpModel.h"

TCmpModel::TCmpModel()
    : TKeptElement({QStringLiteral("<cmpmodel cmpid=\"0\">"), QStringLiteral("</cmpmodel>")})
{
}

bool TCmpModel::FromXml(QString& line, QTextStream* stream)
{
    return Read(line, stream, [](QString const& next) {
        return next.startsWith(QLatin1String("<cmi")) || next.startsWith(QLatin1String("  <cmi"));
    });
}
