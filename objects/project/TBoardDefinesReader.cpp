#include "objects/project/TBoardDefinesReader.h"

#include "graphics/board/TGraphicsMeanderItem.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/project/TDefinesPrimitive.h"
#include "objects/project/TSheetDefinesReader.h"

#include <QDebug>
#include <QProgressDialog>

namespace {

auto const Begins = &TDefinesPrimitive::Begins;

} // namespace

TBoardDefinesReader::TBoardDefinesReader(TLibrary const* library, int format, float ringMm)
    : library(library)
    , format(format)
    , ringMm(ringMm)
{
}

QList<TGraphicsItem*> TBoardDefinesReader::Read(QStringList const& itemLines, QProgressDialog* progress)
{
    // With no lines the result is an empty list, and the dialog is never touched.
    if (itemLines.isEmpty())
        return {};
    if (progress)
        progress->setMaximum(itemLines.size());
    lines = &itemLines;
    index = 0;
    // The index is a member, so the nested readers can move past the child lines they consume, and
    // this loop resumes after them.
    while (index < lines->size()) {
        QString line = lines->at(index++);
        // The dialog moves only on every 100th line, so with 250 lines the last value it shows is
        // 200.
        if (progress && index % 100 == 0)
            progress->setValue(index);
        if (Begins(line, "<package ")) {
            ReadPackage(line);
        } else if (Begins(line, "<tie ")) {
            auto* tie = new TGraphicsNetTiePcbItem(nullptr);
            tie->FromXml(line, *lines, index);
            result << tie;
            // A net tie takes the next slot after the packages and ties read so far. This matches
            // the numbering that rpad ids use.
            packageSlots << tie;
        } else if (Begins(line, "<fragment") && !line.endsWith(QLatin1String("s>"))) {
            ReadFragment();
        } else if (Begins(line, "<via ")) {
            auto* via = new TGraphicsViaItem(nullptr);
            via->FromXml(line, *lines, index);
            result << via;
        } else if (Begins(line, "<pad ")) {
            auto* pad = new TGraphicsPadItem(nullptr);
            pad->FromXml(line, *lines, index);
            result << pad;
        } else if (Begins(line, "<pour")) {
            auto* pour = new TGraphicsPourItem(nullptr);
            pour->FromXml(line, *lines, index);
            if (pour->layer != 0)
                result << pour;
            else
                delete pour; // its layer was not read
        } else if (TGraphicsItem* item = TDefinesPrimitive::Read(TDefinesPrimitive::Board, line, *lines, index, format)) {
            result << item;
        }
    }
    // The pointer to the caller's list is not kept past the call.
    lines = nullptr;
    return result;
}

void TBoardDefinesReader::ReadPackage(QString& line)
{
    const int first = index - 1;
    const QString name = XmlStr(XmlParams(&line), "name");
    // Without a library, every package is treated as missing.
    TPackage const* libraryPackage = library ? library->FindPackage(name) : nullptr;
    auto* package = new TGraphicsPackageItem(nullptr);
    package->packageName = name;
    // The library drawings are set before FromXml, so the package already has its pads when its
    // own lines are read.
    if (libraryPackage)
        package->SetGraphicsItems(libraryPackage->items, true);
    // Its own reader takes the pad override lines, so that none of them reads as a free pad.
    package->FromXml(line, *lines, index);
    if (!libraryPackage) {
        // Without its library drawings the package keeps its lines, to write them back as they were.
        package->Keep(lines->mid(first, index - first));
        // The warning is given once per name, however many packages use it, and missing keeps the
        // order in which names are first met.
        if (!missing.contains(name)) {
            missing << name;
            qWarning() << "Package missing from the library cache:" << name;
        }
    }
    result << package;
    packageSlots << package;
}

TGraphicsPadItem* TBoardDefinesReader::StandInPad(TGraphicsPackageItem* package, QString const& number)
{
    // It holds the joint only: no copper, drill or mask of its own.
    auto* pad = new TGraphicsPadItem(package);
    pad->number = number;
    pad->SetSize(0, 0);
    pad->drill = 0;
    pad->maskEnabled = false;
    // The pad is registered so that Place can later move it to the trace end that names it.
    standIns.Add(pad);
    return pad;
}

void TBoardDefinesReader::ReadFragment()
{
    // A reference that names nothing keeps its place, so that later link numbers stay right.
    QList<TGraphicsItem*> targets;
    QList<TGraphicsJunctionItem*> junctions;
    TGraphicsWireItem* previous = nullptr;
    // Position turns a link text into an index below the target count, or a negative value. With 3
    // targets, a link of 5 gives no item.
    auto target = [&targets](QStringRef const& link) -> TGraphicsItem* {
        const int k = TSheetDefinesReader::Position(link, targets.size());
        return k >= 0 ? targets.at(k) : nullptr;
    };
    while (index < lines->size()) {
        QString next = lines->at(index++);
        // The closing line ends the fragment; without one, the loop stops at the end of the lines.
        if (Begins(next, "</fragment"))
            break;
        if (Begins(next, "<rpad")) {
            const QList<QStringRef> params = XmlParams(&next);
            // The id counts the package and net-tie lines read so far. An id that is out of range
            // leaves owner null.
            const int id = TSheetDefinesReader::Position(XmlStrRef(params, "id"), packageSlots.size());
            const QString number = XmlStr(params, "num");
            TGraphicsItem* owner = id >= 0 ? packageSlots.at(id) : nullptr;
            TGraphicsPadItem* pad = nullptr;
            if (owner && owner->type() == Selvane::ItemPackage) {
                auto* package = static_cast<TGraphicsPackageItem*>(owner);
                pad = number.isEmpty() ? nullptr : package->PadItem(number);
                if (!pad && !number.isEmpty() && !package->keptLines.isEmpty())
                    pad = StandInPad(package, number);
            } else if (owner && owner->type() == Selvane::ItemNetTiePcb) {
                auto* tie = static_cast<TGraphicsNetTiePcbItem*>(owner);
                // A net tie answers only to the numbers 1 and 2.
                pad = number == QLatin1String("1") ? tie->pad1 : number == QLatin1String("2") ? tie->pad2 : nullptr;
            }
            // A null pad is still appended, so the positions of later targets keep matching the
            // writer's order.
            targets << pad;
        } else if (Begins(next, "<pad ")) {
            auto* pad = new TGraphicsPadItem(nullptr);
            pad->FromXml(next, *lines, index);
            result << pad;
            targets << pad;
        } else if (Begins(next, "<via ")) {
            auto* via = new TGraphicsViaItem(nullptr);
            via->FromXml(next, *lines, index);
            // A via read without the via flag gets the flag and an automatic diameter: the drill
            // plus a ring on each side. With ringMm 0.2, this adds 0.4 mm, in scene units, to the
            // drill.
            if (!via->viaFlag) {
                via->viaFlag = true;
                const float diameter = via->drill + 2.0f * ringMm * float(sceneUnitsPerMm);
                via->SetSize(double(diameter), double(diameter));
            }
            result << via;
            targets << via;
        } else if (Begins(next, "<cross ")) {
            auto* junction = new TGraphicsJunctionItem(nullptr);
            // A junction draws nothing; it only holds trace ends together.
            junction->setFlag(QGraphicsItem::ItemHasNoContents);
            junction->FromXml(next, *lines, index);
            junctions << junction;
            targets << junction;
        } else if (Begins(next, "<wire")) {
            TGraphicsWireItem* wire = TGraphicsMeanderItem::IsMeanderXml(next) ? new TGraphicsMeanderItem(nullptr)
                                                                               : new TGraphicsWireItem(nullptr);
            wire->FromXml(next, *lines, index);
            result << wire;
            const QList<QStringRef> params = XmlParams(&next);
            const QStringRef link1 = XmlStrRef(params, "link1");
            const QStringRef link2 = XmlStrRef(params, "link2");
            // An absent link1 means the first end joins the trace of the previous line, whose
            // second end is moved onto this trace's position. With no previous trace, the end
            // stays free.
            if (link1.isNull()) {
                if (previous) {
                    previous->SetPoint2(wire->pos());
                    wire->LinkToFirst(previous);
                }
            } else if (TGraphicsItem* item = target(link1)) {
                standIns.Place(item, wire->Point1());
                wire->LinkOnce(item, true);
            }
            // An item that holds the first end already is no link of the last.
            if (TGraphicsItem* item = link2.isNull() ? nullptr : target(link2)) {
                standIns.Place(item, wire->Point2());
                wire->LinkOnce(item, false);
            }
            // Only a trace whose second end was left open chains to the next trace line.
            previous = link2.isNull() ? wire : nullptr;
        }
    }
    for (TGraphicsJunctionItem* junction : qAsConst(junctions)) {
        // A cross that no trace linked is dropped. A kept one takes the layer of its first linked
        // section and a diameter to match.
        if (junction->linkedSections.isEmpty()) {
            delete junction;
            continue;
        }
        junction->SetLayer(Selvane::Layer(junction->linkedSections.first()->layer));
        junction->UpdateDiameter();
        result << junction;
    }
}
