// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBFRAME_H
#define ZBFRAME_H

#include <PanelForge/host/izbframe.h>
#include <PanelForge/panelforge_export.h>

#include <QFileSystemWatcher>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class IZBApplication;
class IZBCanvas;
class QTimer;
class QTranslator;

// Button and font metrics chosen by the width of the available desktop.
struct PANELFORGE_EXPORT FrameMetrics
{
    QSize buttonSize;
    QSize buttonPlus;
    QString buttonDir;
    int fontHeight = 0;
    QString lineShape;
};

// The host-facing settings store. The host derives its own frame from it,
// fills the protected fields it owns and overrides setParameters so that
// written and loaded settings are kept.
class PANELFORGE_EXPORT ZBFrame : public QObject, public IZBFrame
{
    Q_OBJECT
    Q_INTERFACES(IZBFrame)
public:
    ZBFrame();
    ~ZBFrame() override;

    QObject *getObject() override;
    void setParameters(QString key, QVariant value) override;
    QVariant getParameters(QString key) override;

    virtual void switchQM(const QString &lang);

    void userNewSetting(QString unused);
    // Both return false, with a warning in the log, when the file could
    // not be written; the old file is then kept.
    bool saveSettingToXML();
    bool createXML(QString path);
    void getSettingFromXML();

    // The three width bands: 3840 or more, 1920 or more, the rest.
    static FrameMetrics metricsForWidth(int availableWidth);

    static IZBApplication *m_pIApp;

Q_SIGNALS:
    void sigChangeCanvases(QVector<IZBCanvas *> canvases, QObject *obj);
    void sigStateChanged(QString strState, QVariant strSource, QVariant strNew);
    void sigCanvasesSizeChanged(QVariant value);
    void signalCheckDevice();

public Q_SLOTS:
    virtual void sltDeviceCommand(QString strID, QVariantMap param);
    virtual void sltDeviceLinked(bool isLinked);
    virtual void slotAfterStart();
    virtual void slotTimerOut_CheckDevice();
    // The companion program's photo folder changed: its newest photo goes
    // onto the current slide.
    void sltThreeVideoPaint(QString path);

protected:
    // Applies the metrics of a desktop of the given width.
    void applyMetrics(int availableWidth);
    QString settingsFilePath();
    QString dataFolder(const QString &tail) const;
    QString applicationFolder(const QString &tail) const;

    QString m_strMainDirSuffix;
    QString m_strAppName;
    QString m_strVendorDir;
    QMap<QString, QVariant> FrameSettings;
    QString m_strPreMode;
    QString m_strFrameMode;
    QString m_strFrameUser;
    bool m_bDeviceLink = true;
    QSize m_sizeButton;
    QSize m_sizeButtonPlus;
    QString m_strButtonDir;
    int m_nFontHeight = 0;
    QVariant m_varOpenOrSaveDir;
    QString m_strLanguage;
    QTranslator *m_pAppTranslator = nullptr;
    QTranslator *m_pQtTranslator = nullptr;
    QString m_strTranslator;
    QTimer *m_pCheckTimer = nullptr;
    QFileSystemWatcher m_photoWatcher;

private:
    void removeTemporaryFolder();
    void installTranslators();
    void watchCompanionPhotos();
    // `value` when it is of the type the frame's metric `key` has (a
    // number text for the font height is taken as its number); invalid,
    // with one warning per key, when not.
    QVariant checkedMetric(const QString &key, const QVariant &value);

    // Codes already reported as falling back to English.
    QSet<QString> m_fallbackLanguages;
    // Metric keys already reported as holding a value of the wrong type.
    QSet<QString> m_refusedMetrics;
};

#endif
