// A text row: the committed text in a TLineEdit and a "Show" box that sets may offer.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class QCheckBox;
class TLineEdit;

class PROPERTIES_EXPORT TPropertyText : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertyText(QString const& caption, QString const& text, bool highlightEmpty);

    TLineEdit* lineEdit = nullptr;
    QCheckBox* checkBox = nullptr;

signals:
    void sigTextChanged(QString const& text);
    // Only the user's clicks; a set's own setChecked is not signalled.
    void sigVisibleChanged(bool visible);
    void sigTextEdited(QString const& text);
};
