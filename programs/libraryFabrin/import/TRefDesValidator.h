// Lets the import's RefDes prefix field take Latin letters only; an empty prefix is allowed.
#pragma once

#include <QRegExpValidator>

class TRefDesValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    explicit TRefDesValidator(QObject* parent = nullptr);
};
