// A host of its own: its frame, its application interface and the main
// toolbar. With --check it prints what it loaded and exits at once,
// non-zero when the settings or the translation are missing.
#include <host/izbapplication.h>
#include <platform/treeitem.h>
#include <platform/treemodel.h>
#include <startup_widget/ovmmaintoolbar.h>
#include <zbframe.h>

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

// The library's own frame keeps nothing: the host's frame decides what to
// store and names the edition, its vendor folder and the translations.
class HostFrame : public ZBFrame
{
    Q_OBJECT
public:
    HostFrame()
    {
        m_strAppName = QStringLiteral("Lumora"); // or "Slatewise"
        m_strVendorDir = QStringLiteral("MyVendor");
        m_strMainDirSuffix = QStringLiteral("/");
        m_strTranslator = QStringLiteral(PANELFORGE_TRANSLATIONS);
    }
    void setParameters(QString key, QVariant value) override { FrameSettings.insert(key, value); }
};

// What every widget asks for its settings and commands; this host has no
// module manager, window or command target.
class HostApplication : public IZBApplication
{
public:
    explicit HostApplication(IZBFrame *frame) : m_frame(frame) {}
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
    // The data folders follow the all-users profile, which Linux does not
    // have: without one the host names a folder of its own.
    if (!qEnvironmentVariableIsSet("ALLUSERSPROFILE"))
        qputenv("ALLUSERSPROFILE", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toLocal8Bit());
    HostFrame frame;
    HostApplication host(&frame);
    ZBFrame::m_pIApp = &host;

    // The settings file lives in <ALLUSERSPROFILE>/MyVendor/Lumora/config/.
    frame.userNewSetting(QString()); // load the settings file, or create it
    frame.switchQM(frame.getParameters(QStringLiteral("frameLanguage")).toString());

    // The application interface comes before initWidget (init for the other
    // widgets): building reads the frame's settings through it. The pictures
    // are the host's, under its "imageDir" (<application folder>/images/).
    OVMMainToolbar toolbar(nullptr, QStringLiteral("ID_MODE_TEACHING"));
    toolbar.setIZBApplication(&host);
    toolbar.initWidget();
    QObject::connect(&toolbar, &OVMMainToolbar::signalClickButton, [](const QString &id, const QVariantMap &) {
        QTextStream(stdout) << "command " << id << "\n";
    });
    toolbar.show();

    // One animation model per slide, handed to the library as the slide's
    // "ObjTreeModel" (a QObject*).
    TreeModel slideAnimations;
    slideAnimations.insertOneObjAnimation({{"actionIndex", "1"}, {"targetID", "obj-1"}, {"activeMode", "click"}, {"valid", true}});

    int result = 0;
    if (app.arguments().contains(QStringLiteral("--check"))) {
        const QString file = frame.getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("Lumora.xml");
        const QString next = QObject::tr("ID_SLIDE_NEXT");
        QObject *handedOut = &slideAnimations;
        auto *model = qobject_cast<TreeModel *>(handedOut);
        TreeItem *animation = model ? model->getOneTreeItem_ObjAnimation(QStringLiteral("1"), true) : nullptr;
        const bool modelOk = animation && animation->data(QStringLiteral("playnumber")).toInt() == 1;
        QTextStream(stdout) << "settings file: " << file << "\nID_SLIDE_NEXT: " << next
                            << "\nanimation model: " << (modelOk ? "ok" : "broken") << "\n";
        result = QFileInfo::exists(file) && next != QLatin1String("ID_SLIDE_NEXT") && modelOk ? 0 : 1;
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    const int code = app.exec();
    frame.saveSettingToXML();
    ZBFrame::m_pIApp = nullptr;
    return result ? result : code;
}

#include "main.moc"
