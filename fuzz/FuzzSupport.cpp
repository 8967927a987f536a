#include "fuzz/FuzzSupport.h"

#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryBinaryFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// Readers report every file they read through the debug channel; a fuzzer runs millions.
void QuietHandler(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

QTemporaryDir* scratch = nullptr;

} // namespace

void FuzzSupport::Initialize()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    scratch = new QTemporaryDir;
    Require(scratch->isValid(), "a scratch folder");
}

QString FuzzSupport::ScratchFile(QString const& name, uint8_t const* data, size_t size)
{
    const QString path = scratch->filePath(name);
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a writable scratch file");
    Require(file.write(reinterpret_cast<char const*>(data), qint64(size)) == qint64(size),
            "the scratch file written whole");
    return path;
}

void FuzzSupport::Require(bool condition, char const* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz finding: expected %s\n", what);
    std::abort();
}

void FuzzSupport::WriteBack(TLibrary& library)
{
    QString text;
    QTextStream textStream(&text);
    library.SaveToStreamXml(textStream, QStringList());
    textStream.flush();
    Require(textStream.status() == QTextStream::Ok, "the text form written");

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream binary(&buffer);
    binary.setVersion(TLibraryBinaryFile::StreamVersion);
    library.SaveToStream(binary);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Initialize();
    return 0;
}
