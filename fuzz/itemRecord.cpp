// Fuzz target: a run of item records as the older binary files hold them (type id, class block,
// common tail), read through TGraphicsItemRecord's table; each item read is written back.
#include "fuzz/FuzzSupport.h"

#include "graphics/base/TGraphicsItem.h"

#include <QBuffer>
#include <QDataStream>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<char const*>(data), int(size));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(17);
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        TGraphicsItem* read = nullptr;
        in >> &read;
        std::unique_ptr<TGraphicsItem> item(read);
        FuzzSupport::Require(!item || in.status() == QDataStream::Ok, "no item from a failed record");
        if (!item)
            break;
        item->boundingRect();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(17);
        out << item.get();
    }
    return 0;
}
