/*
 * Accepts a text only when every character passes Allowed, so a single other character rejects the
 * whole edit; the empty text is accepted.
 */
#include "application/dialogs/TNameValidator.h"

namespace {

bool Allowed(QChar c)
{
    const ushort u = c.unicode();
    // Beyond ASCII only letters count, so accented and non-Latin letters pass while other symbols
    // do not.
    if (u > 127)
        return c.isLetter();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    // '%' to ':' takes in the digits and % & ' ( ) * + , - . /
    if (u >= '%' && u <= ':')
        return true;
    return u == ' ' || u == '_' || u == '!';
}

} // namespace

TNameValidator::TNameValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State TNameValidator::validate(QString& text, int& pos) const
{
    for (QChar c : qAsConst(text)) {
        if (!Allowed(c))
            return Invalid;
    }
    return Acceptable;
}
