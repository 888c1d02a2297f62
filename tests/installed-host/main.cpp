// SPDX-License-Identifier: LGPL-2.1-or-later
// A host of its own: its frame, its application interface, its command
// target and the main toolbar with the package's sample pictures. With
// --check it prints what it loaded and exits at once, non-zero when the
// settings, the translation or the toolbar's icons are missing.
#include <PanelForge/host/izbapplication.h>
#include <PanelForge/host/izbcommandtarget.h>
#include <PanelForge/platform/treeitem.h>
#include <PanelForge/platform/treemodel.h>
#include <PanelForge/startup_widget/ovmmaintoolbar.h>
#include <PanelForge/zbframe.h>

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

// The library's own frame keeps nothing: the host's frame decides what to
// store and names the edition, its vendor folder, the translations and the
// pictures.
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
    // The pictures are the package's sample folder, not <application
    // folder>/images/, until the host draws its own.
    QVariant getParameters(QString key) override
    {
        const QString pictures = QStringLiteral(PANELFORGE_PICTURES "/");
        if (key == QLatin1String("imageDir"))
            return pictures;
        if (key == QLatin1String("toolsDir"))
            return pictures + QStringLiteral("generalTool/");
        if (key == QLatin1String("otherDir"))
            return pictures + QStringLiteral("other/");
        return ZBFrame::getParameters(key);
    }
};

// Where the widgets' commands end: a real host runs them on its document.
class HostCommands : public IZBCommandTarget
{
public:
    bool processCommand(QString commandId, QVariantMap) override
    {
        QTextStream(stdout) << "command " << commandId << "\n";
        return true;
    }
};

// What every widget asks for its settings and commands; this host has no
// module manager (items) or window (canvases).
class HostApplication : public IZBApplication
{
public:
    explicit HostApplication(IZBFrame *frame) : m_frame(frame) {}
    IZBFrame *getFrame() override { return m_frame; }
    IZBModuleManager *getModuleManager() override { return nullptr; }
    IZBWindow *getWindow() override { return nullptr; }
    IZBCommandTarget *getCommandTarget() override { return &m_commands; }

private:
    IZBFrame *m_frame;
    HostCommands m_commands;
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
    // widgets): building reads the frame's settings through it, and the
    // icons from the frame's "imageDir".
    OVMMainToolbar toolbar(nullptr, QStringLiteral("ID_MODE_TEACHING"));
    toolbar.setIZBApplication(&host);
    toolbar.initWidget();
    QObject::connect(&toolbar, &OVMMainToolbar::signalClickButton, [&host](const QString &id, const QVariantMap &params) {
        host.getCommandTarget()->processCommand(id, params);
    });
    // The pen button sends the pen box command while a pen is the active
    // module, else the last pen: an empty identifier until the host says.
    emit toolbar.signalsUpdateBtnModuleState(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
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
        // A toolbar button carries its command in "XMLData"; one without
        // its picture shows only its text.
        int buttons = 0;
        int icons = 0;
        for (const QToolButton *button : toolbar.findChildren<QToolButton *>()) {
            if (button->property("XMLData").toMap().value(QStringLiteral("ID")).toString().isEmpty())
                continue;
            ++buttons;
            icons += button->icon().isNull() ? 0 : 1;
        }
        QTextStream(stdout) << "settings file: " << file << "\nID_SLIDE_NEXT: " << next
                            << "\nanimation model: " << (modelOk ? "ok" : "broken") << "\ntoolbar icons: " << icons
                            << " of " << buttons << " found\n";
        const bool iconsOk = buttons > 0 && icons == buttons;
        result = QFileInfo::exists(file) && next != QLatin1String("ID_SLIDE_NEXT") && modelOk && iconsOk ? 0 : 1;
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    const int code = app.exec();
    frame.saveSettingToXML();
    ZBFrame::m_pIApp = nullptr;
    return result ? result : code;
}

#include "main.moc"
