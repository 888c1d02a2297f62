// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

// Sets up the process that a fuzz target runs in and turns its input into files or text.
// startApplication comes first: it makes the private folder whose path g_workFolder keeps and
// workFolder hands out. A folder that mkdtemp cannot make, or a failed file write, aborts the
// process, while text reports unwanted input by returning false.
QString g_workFolder;

void ignoreMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

namespace Fuzz {

void startApplication()
{
    // The environment is set before the QApplication is built, because Qt chooses its platform
    // plugin during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char pattern[] = "/tmp/panelforge-fuzz-XXXXXX";
    const char *base = ::mkdtemp(pattern);
    if (!base)
        std::abort();
    g_workFolder = QString::fromLocal8Bit(base) + QLatin1Char('/');
    QDir().mkpath(g_workFolder + QStringLiteral("allusers"));
    QDir().mkpath(g_workFolder + QStringLiteral("tmp"));
    qputenv("ALLUSERSPROFILE", (g_workFolder + QStringLiteral("allusers")).toLocal8Bit());
    qputenv("TMPDIR", (g_workFolder + QStringLiteral("tmp")).toLocal8Bit());
    qInstallMessageHandler(ignoreMessage);
    // Never deleted: libFuzzer ends the process with exit(), after which
    // Qt's own statics may already be gone.
    static int argc = 1;
    static char name[] = "panelforge-fuzz";
    // QApplication keeps using argc and argv after its constructor returns, so both need static
    // storage.
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app)
}

QString workFolder()
{
    return g_workFolder;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

bool text(const uint8_t *data, size_t size, QString *out)
{
    *out = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    // The folder name matches anywhere in the text, so "/home/dev/a" is refused too.
    for (const char *folder : {"/dev/", "/proc/", "/sys/"}) {
        if (out->contains(QLatin1String(folder)))
            return false;
    }
    return true;
}

} // namespace Fuzz
