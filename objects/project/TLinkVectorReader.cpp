/*
 * Every reader advances the one cursor `next`, so the groups must be read in the order they stand
 * in the vector. Positions go through Section, which checks them against the sections list. The
 * reader holds references to the vector and the list, so both must outlive it.
 */
#include "objects/project/TLinkVectorReader.h"

#include "application/DiagnosticLog.h"
#include "graphics/schematic/TGraphicsSectionItem.h"

TLinkVectorReader::TLinkVectorReader(QVector<int> const& vector, QList<TGraphicsSectionItem*> const& sections)
    : vector(vector)
    , sections(sections)
{
}

bool TLinkVectorReader::Next(int& value)
{
    // Once `next` reaches the size it stays there, so every later read also returns false.
    if (next >= vector.size())
        return false;
    value = vector.at(next++);
    return true;
}

bool TLinkVectorReader::Group(int expected, char const* message)
{
    int count = 0;
    if (!Next(count))
        return false;
    if (count == expected)
        return true;
    qCDebug(lcDiagnostic) << message;
    return false;
}

TGraphicsSectionItem* TLinkVectorReader::Section(int position) const
{
    return position >= 0 && position < sections.size() ? sections.at(position) : nullptr;
}

bool TLinkVectorReader::Pair(TGraphicsItem* item, TGraphicsSectionItem** linked, int type)
{
    int position = 0;
    int end = 0;
    if (!Next(position) || !Next(end))
        return false;
    // A null item skips the lookup, but both numbers are still read, so the cursor lands on the
    // next pair.
    TGraphicsSectionItem* section = item ? Section(position) : nullptr;
    if (section && type != 0 && section->type() != type)
        section = nullptr;
    // Both ends of one section never hold the same item.
    const bool joined = section && section->LinkOnce(item, end == 1);
    // The out-parameter is cleared when nothing joined, so the caller never keeps an earlier
    // section.
    if (linked)
        *linked = joined ? section : nullptr;
    return true;
}

bool TLinkVectorReader::Pairs(TGraphicsItem* item)
{
    int count = 0;
    if (!Next(count))
        return false;
    // A count of zero or below reads no pairs.
    for (int i = 0; i < count; ++i)
        if (!Pair(item))
            return false;
    return true;
}

bool TLinkVectorReader::Chains()
{
    int count = 0;
    if (!Next(count))
        return false;
    for (int i = 0; i < count; ++i) {
        int first = 0;
        int second = 0;
        if (!Next(first) || !Next(second))
            return false;
        TGraphicsSectionItem* a = Section(first);
        TGraphicsSectionItem* b = Section(second);
        // Skips a section paired with itself, a b already on a's first end, and an a already on
        // b's last end.
        if (a && b && a != b && a->link1 != b && b->link2 != a)
            a->LinkToLast(b);
    }
    return true;
}
