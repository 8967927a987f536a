// Limits the characters of a library object's name: letters, digits and a few harmless signs.
#pragma once

#include "application/ApplicationExport.h"

#include <QValidator>

class APPLICATION_EXPORT TNameValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TNameValidator(QObject* parent = nullptr);

    State validate(QString& text, int& pos) const override;
};
