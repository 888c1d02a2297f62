// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbframe.h"

#include "common/framekeys.h"
#include "common/languagecode.h"
#include "common/savefile.h"
#include "companionphoto.h"
#include "host/hostmetatypes.h"
#include "host/izbapplication.h"
#include "host/izbmodulemanager.h"
#include "panelforgelog.h"
#include "platform/companionregistry.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRectF>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

// Answers lookups of frame values by key, keeps the settings and their XML file, switches the
// translators and turns new companion photos into image items. getParameters asks FrameSettings
// first and falls back to members and computed folders, so a stored entry can replace a built-in
// value. Settings are written straight from that map but read back through setParameters, which in
// this class drops them; an override has to store them. The application pointer is static, shared
// by all frames and null at first, so it is checked before use.
IZBApplication *ZBFrame::m_pIApp = nullptr;

ZBFrame::ZBFrame()
    : QObject(nullptr)
{
    PanelForge::registerHostMetaTypes();

    m_strPreMode = QString::fromLatin1("");
    m_bDeviceLink = true;
    m_varOpenOrSaveDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    // Neither translator has a parent, so the destructor has to delete both.
    m_pAppTranslator = new QTranslator;
    m_pQtTranslator = new QTranslator;

    // These defaults are what getParameters returns until something replaces them, and what
    // createXML writes when there is no settings file yet.
    FrameSettings.insert(QStringLiteral("frameLanguage"), QStringLiteral("zh_CN"));
    FrameSettings.insert(QStringLiteral("frameProportion"), QStringLiteral("16:9"));
    FrameSettings.insert(QStringLiteral("frameChangeType"), QStringLiteral("Adapt"));
    FrameSettings.insert(QStringLiteral("frameFont"), QStringLiteral("Microsoft YaHei"));
    FrameSettings.insert(QStringLiteral("frameFontSize"), QStringLiteral("28"));
    FrameSettings.insert(QStringLiteral("frameDrawPenColor"), QStringLiteral("#333333"));
    FrameSettings.insert(QStringLiteral("frameDrawPaintPenColor"), QStringLiteral("#213faf"));
    FrameSettings.insert(QStringLiteral("frameDrawPaintColor"), QStringLiteral("#213faf"));
    FrameSettings.insert(QStringLiteral("frameDrawCurtain"), QStringLiteral("#333333"));
    FrameSettings.insert(QStringLiteral("frameAutoSave"), QStringLiteral("0"));
    FrameSettings.insert(QStringLiteral("frameAutoSaveTime"), QStringLiteral("15"));
    FrameSettings.insert(QStringLiteral("frameSlideBackColor"), QStringLiteral("#e3e3e3"));
    FrameSettings.insert(QStringLiteral("ID_SYSTEM_SETUP_K1"), QStringLiteral("ID_TOOL_SPOTLIGHT"));
    FrameSettings.insert(QStringLiteral("frameShorts"), QStringLiteral(""));
    // The one default stored as a bool. It is written to the settings file as the text "false" and
    // read back as a string, so readers should convert it rather than test its type.
    FrameSettings.insert(QStringLiteral("frameOpenGesture"), false);
    FrameSettings.insert(QStringLiteral("frameOpenCurtain"), QStringLiteral("1"));
    FrameSettings.insert(QStringLiteral("frameSubject"), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    FrameSettings.insert(QStringLiteral("frameShowPageNumber"), QStringLiteral("0"));

    // The index -1 selects the default screen.
    const QRectF available = QApplication::desktop()->availableGeometry(-1);
    applyMetrics(int(available.width()));
    watchCompanionPhotos();

    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &ZBFrame::slotTimerOut_CheckDevice);
}

ZBFrame::~ZBFrame()
{
    removeTemporaryFolder();
    // Deleting a translator also removes it from the application.
    delete m_pAppTranslator;
    delete m_pQtTranslator;
}

// Tests the widths from the largest down, so each branch needs only a lower bound: 3840 gives
// 64x64 buttons, 2560 gives 48x48 with font height 14, and 1919 falls through to 32x32.
FrameMetrics ZBFrame::metricsForWidth(int availableWidth)
{
    FrameMetrics m;
    // Shared by the three width classes, so 32x32 buttons use this folder name too.
    m.buttonDir = QStringLiteral("64_64");
    if (availableWidth >= 3840) {
        m.buttonSize = QSize(64, 64);
        m.buttonPlus = QSize(16, 32);
        m.fontHeight = 16;
        m.lineShape = QStringLiteral("3");
    } else if (availableWidth >= 1920) {
        m.buttonSize = QSize(48, 48);
        m.buttonPlus = QSize(14, 28);
        m.fontHeight = 14;
        m.lineShape = QStringLiteral("5");
    } else {
        m.buttonSize = QSize(32, 32);
        m.buttonPlus = QSize(20, 24);
        m.fontHeight = 12;
        m.lineShape = QStringLiteral("7");
    }
    return m;
}

void ZBFrame::applyMetrics(int availableWidth)
{
    const FrameMetrics m = metricsForWidth(availableWidth);
    m_sizeButton = m.buttonSize;
    m_sizeButtonPlus = m.buttonPlus;
    m_strButtonDir = m.buttonDir;
    m_nFontHeight = m.fontHeight;
    // The line shape goes into the settings map and is therefore saved with it. The sizes stay in
    // members, where they serve as the fallback when a stored metric is refused.
    FrameSettings.insert(QStringLiteral("frameDrawLineShape"), m.lineShape);
}

QObject *ZBFrame::getObject()
{
    return this;
}

void ZBFrame::setParameters(QString key, QVariant value)
{
    // The plain frame keeps nothing; the host's frame decides what to store.
    Q_UNUSED(key)
    Q_UNUSED(value)
}

QString ZBFrame::dataFolder(const QString &tail) const
{
    // If the variable is not set, the base is empty and the path starts at the root.
    const QString base = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ALLUSERSPROFILE"));
    const QString path = base + QLatin1Char('/') + m_strVendorDir + QLatin1Char('/') + m_strAppName + tail;
    QDir dir(path);
    // Merely asking for one of these folders creates it, parents included. The path is returned
    // whether or not that worked.
    if (!dir.exists())
        dir.mkpath(path);
    return path;
}

QString ZBFrame::applicationFolder(const QString &tail) const
{
    // No separators are added, so m_strMainDirSuffix must bring its own slash at both ends: tails
    // such as "images/" start without one.
    return QCoreApplication::applicationDirPath() + m_strMainDirSuffix + tail;
}

QVariant ZBFrame::getParameters(QString key)
{
    const auto stored = FrameSettings.constFind(key);
    if (stored != FrameSettings.constEnd()) {
        const QVariant metric = checkedMetric(key, stored.value());
        // A refused metric comes back invalid and falls through to the members below, so the
        // caller still gets a usable size.
        if (metric.isValid())
            return metric;
    }

    if (key == QLatin1String("AppName"))
        return m_strAppName;
    if (key == QLatin1String("tempDir"))
        return dataFolder(QStringLiteral("/temp/"));
    if (key == QLatin1String("configDir"))
        return dataFolder(QStringLiteral("/config/"));
    if (key == QLatin1String("AutoSaveDir"))
        return dataFolder(QStringLiteral("/AutoSave/"));
    if (key == QLatin1String("helpDir"))
        return QCoreApplication::applicationDirPath();
    if (key == QLatin1String("mainDir"))
        return applicationFolder(QString());
    // Has no closing slash, unlike the image folders below; a caller must add one before a file
    // name.
    if (key == QLatin1String("subject"))
        return applicationFolder(QStringLiteral("subjects"));
    if (key == QLatin1String("imageDir"))
        return applicationFolder(QStringLiteral("images/"));
    if (key == QLatin1String("toolsDir"))
        return applicationFolder(QStringLiteral("images/generalTool/"));
    if (key == QLatin1String("otherDir"))
        return applicationFolder(QStringLiteral("images/other/"));
    if (key == QLatin1String("externsDir"))
        return applicationFolder(QStringLiteral("externs/"));
    if (key == QLatin1String("DeviceLink"))
        return m_bDeviceLink;
    if (key == QLatin1String("frameMode"))
        return m_strFrameMode;
    if (key == QLatin1String("frame_PreMode"))
        return m_strPreMode;
    if (key == QLatin1String("frameUser"))
        return m_strFrameUser;
    if (key == QLatin1String("frameButtonSize"))
        return m_sizeButton;
    if (key == QLatin1String("frameButtonDir"))
        return m_strButtonDir;
    if (key == QLatin1String("frameFontHeight") || key == QLatin1String("frameButtonFont"))
        return m_nFontHeight;
    if (key == QLatin1String("frameButtonPlus"))
        return m_sizeButtonPlus;
    if (key == QLatin1String("frameOpenOrSaveDir"))
        return m_varOpenOrSaveDir;
    // An unknown key gives an invalid QVariant, which converts to an empty string or zero.
    return QVariant();
}

// Lets other keys pass unchanged and checks only the four metric keys. An invalid result tells
// getParameters to use the frame's own value.
QVariant ZBFrame::checkedMetric(const QString &key, const QVariant &value)
{
    const bool size = key == QLatin1String("frameButtonSize") || key == QLatin1String("frameButtonPlus");
    const bool height = key == QLatin1String("frameFontHeight") || key == QLatin1String("frameButtonFont");
    if (!size && !height)
        return value;
    // The widgets measure themselves with these: a value of another type,
    // as a settings file or a host may hand in, gives the frame's own.
    bool ok = false;
    // Needs a real QSize with no negative side. Text such as "48x48" is refused, as QVariant has
    // no conversion from it.
    if (size && value.userType() == QMetaType::QSize && value.toSize().isValid())
        return value;
    if (height) {
        // Accepts text as well, since settings read from the file are strings: "16" becomes the
        // int 16, while "large" fails and is refused.
        const int number = value.toInt(&ok);
        if (ok && value.userType() != QMetaType::QSize)
            return number;
    }
    // Warned about once per key, because widgets may ask for the same metric again and again.
    if (!m_refusedMetrics.contains(key)) {
        m_refusedMetrics.insert(key);
        qCWarning(lcPanelForge) << "ZBFrame: a value of the wrong type for" << key << value << "- the frame's own is used";
    }
    return QVariant();
}

void ZBFrame::sltDeviceCommand(QString strID, QVariantMap param)
{
    Q_UNUSED(strID)
    Q_UNUSED(param)
}

void ZBFrame::sltDeviceLinked(bool isLinked)
{
    Q_UNUSED(isLinked)
}

void ZBFrame::slotAfterStart()
{
}

void ZBFrame::slotTimerOut_CheckDevice()
{
}

// Companion photos

void ZBFrame::watchCompanionPhotos()
{
    const QString folder = CompanionPhoto::photoFolder(CompanionRegistry::installPath());
    connect(&m_photoWatcher, &QFileSystemWatcher::fileChanged, this, &ZBFrame::sltThreeVideoPaint);
    connect(&m_photoWatcher, &QFileSystemWatcher::directoryChanged, this, &ZBFrame::sltThreeVideoPaint);
    // A missing folder could never be reported; the watcher would only warn.
    if (QFileInfo(folder).isDir())
        m_photoWatcher.addPath(folder);
    else
        qCDebug(lcPanelForge) << "ZBFrame: no companion photo folder" << folder;
}

void ZBFrame::sltThreeVideoPaint(QString path)
{
    qCDebug(lcPanelForge) << "path============" << path;
    // The path may be that of a folder or a file, depending on which watcher signal fired. A
    // change that yields no photo ends here, before the wait.
    const QString photo = CompanionPhoto::newestPhoto(path);
    if (photo.isEmpty())
        return;
    CompanionPhoto::waitProcessingEvents(CompanionPhoto::settleTime());
    // Looked up after the wait, so no manager pointer is held across it. Without an application or
    // a manager the photo is skipped.
    IZBModuleManager *modules = m_pIApp ? m_pIApp->getModuleManager() : nullptr;
    if (!modules)
        return;
    IZBPrimitiveItem *item = nullptr;
    modules->createItem(QStringLiteral("ZBImage"), CompanionPhoto::insertRequest(photo), &item);
}

// Runs from the destructor. An empty or "." name would select the temporary location itself and
// ".." its parent, so a recursive removal would take far more than the frame's own folder.
void ZBFrame::removeTemporaryFolder()
{
    // The name becomes part of a path that is removed recursively: only a
    // plain name may select a folder, and a link is never followed.
    if (m_strAppName.isEmpty() || m_strAppName == QLatin1String(".") || m_strAppName == QLatin1String("..")
        || m_strAppName.contains(QLatin1Char('/')) || m_strAppName.contains(QLatin1Char('\\')))
        return;
    // This is the system's temporary location, not the "tempDir" folder that getParameters builds
    // below ALLUSERSPROFILE.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::TempLocation);
    if (locations.isEmpty())
        return;
    const QString path = locations.first() + QLatin1Char('/') + m_strAppName + QLatin1Char('/');
    // Built without the closing slash, because a path that ends in one can resolve to the target
    // of a link instead of the link itself.
    const QFileInfo info(locations.first() + QLatin1Char('/') + m_strAppName);
    if (info.isSymLink() || !info.isDir())
        return;
    QDir(path).removeRecursively();
}

// Settings file

QString ZBFrame::settingsFilePath()
{
    // The folder must end in a slash, as the built-in "/config/" does, or the file name would run
    // into the folder name.
    return PanelForge::frameValue(this, PanelForge::FrameKeys::ConfigDir) + m_strAppName + QStringLiteral(".xml");
}

void ZBFrame::userNewSetting(QString unused)
{
    Q_UNUSED(unused)
    const QString path = settingsFilePath();
    qCDebug(lcPanelForge) << "userNewSetting::" << path;
    // The first start finds no file and writes one from the current values; later starts load it.
    if (QFileInfo::exists(path))
        getSettingFromXML();
    else
        createXML(path);
}

bool ZBFrame::saveSettingToXML()
{
    const QString path = settingsFilePath();
    qCDebug(lcPanelForge) << "saveSettingToXML:" << path;
    return createXML(path);
}

// Builds the whole document in memory before the file is written. The result is that of saveFile,
// so false means the settings were not saved.
bool ZBFrame::createXML(QString path)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Configuration"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    root.setAttribute(QStringLiteral("CompactMode"), QStringLiteral("1"));
    doc.appendChild(root);
    for (auto it = FrameSettings.constBegin(); it != FrameSettings.constEnd(); ++it) {
        QDomElement item = doc.createElement(QStringLiteral("item"));
        // A value without a text form, such as a QSize, is written as an empty string.
        // checkedMetric would refuse that for a metric key after reloading.
        item.setAttribute(QStringLiteral("value"), it.value().toString());
        item.setAttribute(QStringLiteral("name"), it.key());
        root.appendChild(item);
    }

    // In the stream's own encoding, which the declaration then names.
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    // The stream buffers its output; without the flush, bytes could still lack the end of the
    // document.
    stream.flush();
    return PanelForge::saveFile(path, bytes);
}

// Stops quietly and keeps the current values when the file cannot be opened, is not well-formed
// XML or has another root element.
void ZBFrame::getSettingFromXML()
{
    const QString path = settingsFilePath();
    qCDebug(lcPanelForge) << "getSettingFromXML::" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument doc;
    if (!doc.setContent(&file, false)) {
        file.close();
        return;
    }
    file.close();
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Configuration"))
        return;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Comments and stray text between the items are passed over.
        if (!node.isElement())
            continue;
        const QDomElement item = node.toElement();
        // Values arrive as strings whatever type they were saved from, and a missing attribute
        // arrives as an empty one. The tag name is not checked.
        setParameters(item.attribute(QStringLiteral("name")), QVariant(item.attribute(QStringLiteral("value"))));
    }
}

// Translations

void ZBFrame::switchQM(const QString &lang)
{
    qCDebug(lcPanelForge) << "switchQM:" << lang << "m_strTranslator:" << m_strTranslator;
    // The code comes from the settings file and becomes part of a file
    // name: one that could reach outside the folder is never looked up.
    if (!PanelForge::isPlainLanguageCode(lang)) {
        qCWarning(lcPanelForge) << "switchQM: refused the language code" << lang;
        // A refused code leaves the language and both installed translators as they were.
        return;
    }
    const QString appName = PanelForge::frameValue(this, PanelForge::FrameKeys::AppName);
    // Compared without case, so "EN_us" also takes the English branch and cannot enter the
    // fallback below.
    const bool english = lang.compare(QLatin1String("en_US"), Qt::CaseInsensitive) == 0;
    // With an application name N, "fr_FR" loads N_fr_FR.qm from m_strTranslator. English skips
    // this attempt and loads its file further down.
    if (!english && !m_pAppTranslator->load(appName + QLatin1Char('_') + lang + QStringLiteral(".qm"), m_strTranslator)) {
        // Without its files a language would show the bare identifiers:
        // English reads better. Said once per code, not on every switch.
        if (!m_fallbackLanguages.contains(lang)) {
            m_fallbackLanguages.insert(lang);
            qCWarning(lcPanelForge) << "switchQM: no translation for" << lang << "in" << m_strTranslator
                                    << "- using en_US";
        }
        // Goes one level deep at most: the nested call takes the English branch, which accepts a
        // failed load. It also installs the translators, so nothing is left to do here.
        switchQM(QStringLiteral("en_US"));
        return;
    }
    if (english) {
        // English is recorded in the short form "en", while other languages keep their full code,
        // such as "zh_CN".
        m_strLanguage = QStringLiteral("en");
        // A failed load leaves the translator empty, which changes no text.
        m_pAppTranslator->load(appName + QStringLiteral("_en_US.qm"), m_strTranslator);
        m_pQtTranslator->load(QStringLiteral("qt_en.qm"), m_strTranslator);
    } else {
        m_strLanguage = lang;
        // The result is not checked: without this file the application's own texts still change
        // and Qt's texts stay untranslated.
        m_pQtTranslator->load(QStringLiteral("qt_") + lang + QStringLiteral(".qm"), m_strTranslator);
    }
    installTranslators();
}

void ZBFrame::installTranslators()
{
    // Removing first keeps the application's list from growing per switch.
    QCoreApplication::removeTranslator(m_pAppTranslator);
    QCoreApplication::removeTranslator(m_pQtTranslator);
    QCoreApplication::installTranslator(m_pAppTranslator);
    // Qt searches the most recently installed translator first, so this one is asked before the
    // application's.
    QCoreApplication::installTranslator(m_pQtTranslator);
}
