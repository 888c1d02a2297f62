#ifndef FUZZAPPLICATION_H
#define FUZZAPPLICATION_H

#include <QApplication>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every resource fuzz target shares: one offscreen application for
// the widgets, its all-users folder inside the system's temporary folder,
// and the inputs a target turns away.
namespace FuzzApplication {

inline void ensure()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("ALLUSERSPROFILE")) {
        const QString profile = QDir::tempPath() + QStringLiteral("/panelforge-fuzz");
        QDir().mkpath(profile);
        qputenv("ALLUSERSPROFILE", profile.toLocal8Bit());
    }
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The input as text. Paths into the system's device and process folders
// are turned away (false): reading a file there can block, which would
// look like a hang of our own code.
inline bool text(const uint8_t *data, size_t size, QString *out)
{
    *out = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const char *folder : {"/dev/", "/proc/", "/sys/"}) {
        if (out->contains(QLatin1String(folder)))
            return false;
    }
    return true;
}

} // namespace FuzzApplication

#endif
