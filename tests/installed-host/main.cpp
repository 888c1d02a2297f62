// A host outside the tree: its own frame and application interface, built
// from the installed headers only. It loads (or creates) the settings file,
// reads settings back and switches to Chinese with the installed
// translations (their folder is the first argument); it exits non-zero
// when anything is off.
#include <host/izbapplication.h>
#include <host/izbcanvas.h>
#include <host/izbcommandtarget.h>
#include <host/izbdispatcher.h>
#include <host/izbframe.h>
#include <host/izbmodulemanager.h>
#include <host/izbpresentation.h>
#include <host/izbprimitiveitem.h>
#include <host/izbslide.h>
#include <host/izbwindow.h>
#include <host/zbeditproperty.h>
#include <host/zbwindowdelegate.h>
#include <zbframe.h>

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

class HostFrame : public ZBFrame
{
    Q_OBJECT
public:
    explicit HostFrame(const QString &translations)
    {
        m_strAppName = QStringLiteral("Lumora");
        m_strVendorDir = QStringLiteral("InstalledHost");
        m_strTranslator = translations;
    }
    void setParameters(QString key, QVariant value) override { FrameSettings.insert(key, value); }
};

class HostApplication : public IZBApplication
{
public:
    explicit HostApplication(IZBFrame *frame)
        : m_frame(frame)
    {
    }
    IZBFrame *getFrame() override { return m_frame; }
    IZBModuleManager *getModuleManager() override { return nullptr; }
    IZBWindow *getWindow() override { return nullptr; }
    IZBCommandTarget *getCommandTarget() override { return nullptr; }

private:
    IZBFrame *m_frame;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString translations = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);
    {
        HostFrame frame(translations);
        frame.userNewSetting(QString());
        frame.setParameters(QStringLiteral("frameFont"), QStringLiteral("Noto Sans"));
        frame.saveSettingToXML();
    }
    HostFrame frame(translations);
    HostApplication host(&frame);
    ZBFrame::m_pIApp = &host;
    frame.userNewSetting(QString());
    IZBFrame *settings = qobject_cast<IZBFrame *>(ZBFrame::m_pIApp->getFrame()->getObject());
    const QString file = settings->getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("Lumora.xml");
    const QString font = settings->getParameters(QStringLiteral("frameFont")).toString();
    const QString language = settings->getParameters(QStringLiteral("frameLanguage")).toString();
    frame.switchQM(language);
    const QString next = QObject::tr("ID_SLIDE_NEXT");
    out << "settings file: " << file << "\nframeFont: " << font << "\nframeLanguage: " << language
        << "\nID_SLIDE_NEXT: " << next << "\n";
    const bool ok = QFileInfo::exists(file) && font == QLatin1String("Noto Sans") && language == QLatin1String("zh_CN")
        && next == QString::fromUtf8("下一页");
    ZBFrame::m_pIApp = nullptr;
    return ok ? 0 : 1;
}

#include "main.moc"
