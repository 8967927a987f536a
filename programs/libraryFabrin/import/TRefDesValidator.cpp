/*
 * Accepts letters A–Z in either case, any number of them.
 */
#include "programs/libraryFabrin/import/TRefDesValidator.h"

TRefDesValidator::TRefDesValidator(QObject* parent)
    : QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z]*"), Qt::CaseSensitive), parent)
{
}
