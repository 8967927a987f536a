// Base of every document shown in a navigator tree (libraries, components, parts, packages and
// the project documents): a Qt object with the attribute helpers, one navigator node and a description.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"

#include <QObject>
#include <QString>
#include <QTreeWidgetItem>

class QTextStream;

class OBJECTS_EXPORT TObject : public QObject, public TXmlFunc
{
    Q_OBJECT

public:
    // The node shows the name in column 0; kind word, tool tip and icon are the subclasses'.
    explicit TObject(QString const& name);
    ~TObject() override;

    // The `description` element of a document file, escaped so that it reads back whole;
    // nothing while the description is empty.
    void DescriptionToXml(QTextStream& stream) const;
    // Reads the element opened on `line` (trimmed); false when the stream ends before it closes.
    bool DescriptionFromXml(QString& line, QTextStream* stream);

    // Declared first so that it is destroyed last, after the description and after the member
    // nodes of subclasses have detached themselves from it.
    QTreeWidgetItem treeItem;
    QString description;
    // An editor shows the object; the object is the active one of its editor (or the active
    // project or library of its program).
    bool open = false;
    bool active = false;
};
