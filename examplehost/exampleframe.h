// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEFRAME_H
#define EXAMPLEFRAME_H

#include "zbframe.h"

// The host's frame: it fills the fields the library leaves to the host and
// keeps every written or loaded setting with the type it was given.
class ExampleFrame : public ZBFrame
{
    Q_OBJECT
public:
    explicit ExampleFrame(const QString &appName = QStringLiteral("Lumora"));

    void setParameters(QString key, QVariant value) override;
    // Also answers the keys only the host knows: "OfficeType" (the kind of
    // office document shown, empty: none; a test stores another), "imageLib" and
    // "experiment" (the roots of the image library and the experiments).
    QVariant getParameters(QString key) override;

    void setAppName(const QString &name) { m_strAppName = name; }
    void setVendorDir(const QString &dir) { m_strVendorDir = dir; }
    void setMainDirSuffix(const QString &suffix) { m_strMainDirSuffix = suffix; }
    void setTranslationDir(const QString &dir) { m_strTranslator = dir; }
    void setFrameMode(const QString &mode);
    // Tells the listeners of sigStateChanged whether OpenGL is usable
    // ("frameSupportOpgl"). This host's scenes draw with the software
    // backend, so transitions work: it reports support by default.
    void reportOpenGLSupport(bool supported = true);
    void setFrameUser(const QString &user) { m_strFrameUser = user; }
    // Stands in for a desktop of another width.
    void setDesktopWidth(int width) { applyMetrics(width); }

    QString language() const { return m_strLanguage; }
    QMap<QString, QVariant> settings() const { return FrameSettings; }
    // Every setParameters call, in order (key, value).
    QVector<QPair<QString, QVariant>> writes() const { return m_writes; }

Q_SIGNALS:
    void parameterWritten(const QString &key, const QVariant &value);

private:
    QVector<QPair<QString, QVariant>> m_writes;
    QVariant m_openGLSupport;
};

#endif
