#include "objects/project/TBoard.h"

#include "objects/TDocumentSaver.h"
#include "objects/TTextDocument.h"
#include "objects/project/TThemeIcon.h"

#include <QFile>
#include <QTextStream>

TBoard::TBoard(QString const& name)
    : TObject(name)
    , body(QStringLiteral("<pcb format=\"1\">\n</pcb>\n"))
{
    treeItem.setData(0, Qt::UserRole, QStringLiteral("Board"));
    treeItem.setText(0, tr("PCB"));
}

TBoard::TBoard(TBoard const& other)
    : TBoard(other.treeItem.text(0))
{
    *this = other;
}

TBoard& TBoard::operator=(TBoard const& other)
{
    if (this == &other)
        return *this;
    treeItem.setText(0, tr("PCB"));
    project = other.project;
    description = other.description;
    open = other.open;
    active = other.active;
    body = other.body;
    return *this;
}

TBoard::~TBoard() = default;

bool TBoard::ToXml(QString const& path, QString* error)
{
    return TDocumentSaver::SaveText(path, [this](QTextStream& stream) { ToXml(stream); }, error);
}

void TBoard::ToXml(QTextStream& stream) const
{
    TTextDocument::WriteLeadingLines(stream);
    stream << body;
}

bool TBoard::FromXml(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    if (lines.size() < 3 || !lines.at(0).startsWith(QLatin1String("<?xml "))
        || !lines.at(1).startsWith(QLatin1String("<selvane_veva")) || !lines.at(2).startsWith(QLatin1String("<pcb ")))
        return false;
    bool closed = false;
    for (int i = 2; i < lines.size() && !closed; ++i)
        closed = lines.at(i).startsWith(QLatin1String("</pcb>"));
    if (!closed)
        return false;
    body = text.mid(lines.at(2).position());
    return true;
}

QString TBoard::IconPath() const
{
    if (active)
        return TThemeIcon::ActivePath();
    return TThemeIcon::Path(open ? QStringLiteral("boardOpenedItem") : QStringLiteral("boardClosedItem"));
}

void TBoard::UpdateIcon()
{
    treeItem.setIcon(0, QIcon(IconPath()));
}
