// Shared by the tests of backups: a project of every kind of sheet item and every kind of board
// item on a four-layer board, with a keepout, a pour and a trace on the inner layers, and lines
// in the forms an older program wrote (a pour without its clearance to pours, an indented text),
// written to a folder as a save writes it.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "objects/project/TLayerStack.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SheetFixture.h"

#include <QDir>
#include <QTextStream>

namespace FourLayerProject {

// The stack element of a four-layer board, as a board file holds it.
inline QString StackElement()
{
    return QStringLiteral("<stack format=\"1\" layers=\"4\" topbottom=\"n\">\n"
                          "<layer type=\"Signal\" thickness=\"0.035\" material=\"Cooper\"/>\n"
                          "<layer type=\"Prepreg\" thickness=\"0.2104\" material=\"7628\" permittivity=\"4.4\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.0152\" material=\"Cooper\"/>\n"
                          "<layer type=\"Core\" thickness=\"1.065\" material=\"FR-4\" permittivity=\"4.6\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.0152\" material=\"Cooper\"/>\n"
                          "<layer type=\"Prepreg\" thickness=\"0.2104\" material=\"7628\" permittivity=\"4.4\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.035\" material=\"Cooper\"/>\n"
                          "<via layers=\"1-2\" pos=\"1\" en=\"y\"/>\n"
                          "</stack>\n");
}

// The stack element of a four-layer board whose rows have a type and a thickness only, as a board
// written by hand or by another program has it; it is what a save writes for that stack.
inline QString StackWithoutMaterials()
{
    return QStringLiteral("<stack format=\"1\" layers=\"4\">\n"
                          "<description>\n"
                          "Four layers, no materials\n"
                          "</description>\n"
                          "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                          "<layer type=\"Prepreg\" thickness=\"0.2104\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.0152\"/>\n"
                          "<layer type=\"Core\" thickness=\"1.065\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.0152\"/>\n"
                          "<layer type=\"Prepreg\" thickness=\"0.2104\"/>\n"
                          "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                          "<via layers=\"2-3\" pos=\"1\" en=\"y\"/>\n"
                          "</stack>\n");
}

// The keepout on both sides and the inner layers, as the board lines hold it.
inline QString InnerKeepout()
{
    return QStringLiteral("<keepout layers=\"t12b\">");
}

// A pour of an older file on the first inner layer: it has no clearance to other pours, and a
// pour writes one.
inline QStringList OlderPour()
{
    return {QStringLiteral("<pour layer=\"69\" net=\"GND\" toetch=\"0.2\" toborder=\"0.3\" tl=\"0.2\" ti=\"0.3\">"),
            QStringLiteral("<point x=\"60\" y=\"60\"/>"), QStringLiteral("<point x=\"90\" y=\"60\"/>"),
            QStringLiteral("<point x=\"90\" y=\"90\"/>"), QStringLiteral("</pour>")};
}

// The item lines of the board: every kind of item, and on the inner layers a keepout, a pour and
// a trace between two vias.
inline QStringList BoardLines()
{
    using namespace BoardFixture;
    Board board;
    Items made;
    MakeFixture(board, made.list);
    FromLines<TGraphicsKeepoutItem>({InnerKeepout(), "<point x=\"100\" y=\"100\"/>", "<point x=\"110\" y=\"100\"/>",
                                     "<point x=\"110\" y=\"110\"/>", "</keepout>"},
                                    made.list);
    FromLines<TGraphicsPourItem>({"<pour layer=\"70\" net=\"GND\">", "<point x=\"120\" y=\"0\"/>",
                                  "<point x=\"150\" y=\"0\"/>", "<point x=\"150\" y=\"30\"/>", "</pour>"},
                                 made.list);
    auto* from = new TGraphicsViaItem(nullptr);
    from->setPos(100 * mm, 0);
    auto* to = new TGraphicsViaItem(nullptr);
    to->setPos(110 * mm, 0);
    made.list << from << to;
    TGraphicsWireItem* inner = Trace({100, 0}, {110, 0}, made.list);
    inner->SetLayer(Selvane::Inner1);
    inner->LinkToFirst(from);
    inner->LinkToLast(to);
    return board.Write(made.list) + OlderPour();
}

// The definition lines of a sheet of every kind of item.
inline QStringList SheetLines()
{
    SheetFixture::Sheet sheet;
    Items made;
    SheetFixture::MakeFixture(sheet, made.list);
    return sheet.Write(made.list);
}

// Writes "<folder>/<name>.kpr" with its schematic of two sheets (every kind of item; a port and
// an indented text of an older file) and its four-layer board with the given stack element, reads
// it back and saves it, so that its files are as a save writes them. The project's path, empty
// when it could not be written.
inline QString Write(QString const& folder, QString const& name, QString const& stackElement = StackElement())
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".kpr"));
    {
        TProject project(path);
        ProjectGenerator::MakeComponent(*project.cacheLibrary, QStringLiteral("DD"), 6, true);
        ProjectGenerator::BoardPackage(project, 4);
        project.CreateSchPage(QStringLiteral("A"), QSize(297, 210))->defines = SheetLines();
        project.CreateSchPage(QStringLiteral("Power"), QSize(297, 210))->defines =
            QStringList{QStringLiteral("<port name=\"GND\" x=\"10\" y=\"10\" symbol=\"10\"/>"),
                        QStringLiteral("  <text x=\"0\" y=\"0\">indented line</text>")};
        TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
        QString stack = stackElement;
        QTextStream stream(&stack);
        QString first = stream.readLine();
        if (!board->layerStack->FromXml(first, &stream))
            return QString();
        board->itemLines = BoardLines();
        if (!project.SaveProject(true, false))
            return QString();
    }
    TProject project(path);
    return !project.LoadFailed() && project.SaveProject(true, false) ? path : QString();
}

// As Write, with the stack of StackWithoutMaterials, which the board file holds as given whatever
// the saves made of it. The project's path, empty when it could not be written.
inline QString WriteWithoutMaterials(QString const& folder, QString const& name)
{
    const QString path = Write(folder, name, StackWithoutMaterials());
    const QString boardPath = QDir(folder).filePath(name + QStringLiteral(".kbo"));
    QByteArray board = ReadAll(boardPath);
    const int from = board.indexOf("<stack ");
    const int to = board.indexOf("</stack>\n", from);
    if (path.isEmpty() || from < 0 || to < 0)
        return QString();
    board.replace(from, to + int(qstrlen("</stack>\n")) - from, StackWithoutMaterials().toUtf8());
    return WriteAll(boardPath, board) ? path : QString();
}

} // namespace FourLayerProject
