// The board of a project. Until its layer stack, rules and items are modelled it keeps the body
// of its file (".kbo") as read and writes it back unchanged; a new board writes an empty body.
#pragma once

#include "objects/library/TObject.h"

class QTextStream;
class TProject;

class OBJECTS_EXPORT TBoard : public TObject
{
    Q_OBJECT

public:
    // The name never shows: the node reads "PCB".
    explicit TBoard(QString const& name);
    TBoard(TBoard const& other);
    TBoard& operator=(TBoard const& other);
    ~TBoard() override;

    // Writes the board file; false, with the reason in `error`, when it could not be written whole.
    bool ToXml(QString const& path, QString* error = nullptr);
    void ToXml(QTextStream& stream) const;
    // Reads the board file; false when it cannot be opened, does not begin as a board or has no
    // `</pcb>` line.
    bool FromXml(QString const& path);

    void UpdateIcon();
    QString IconPath() const;

    // The owning project, not owned.
    TProject* project = nullptr;
    // Everything after the two leading lines, from the `pcb` line on.
    QString body;
};
