// Creates a frame of its own, loads (or creates) the settings file and
// reads settings back; exits non-zero when anything is off.
#include <zbframe.h>

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

class HostFrame : public ZBFrame
{
    Q_OBJECT
public:
    HostFrame()
    {
        m_strAppName = QStringLiteral("Lumora");
        m_strVendorDir = QStringLiteral("InstalledHost");
    }
    void setParameters(QString key, QVariant value) override { FrameSettings.insert(key, value); }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    {
        HostFrame frame;
        frame.userNewSetting(QString());
        frame.setParameters(QStringLiteral("frameFont"), QStringLiteral("Noto Sans"));
        frame.saveSettingToXML();
    }
    HostFrame frame;
    frame.userNewSetting(QString());
    const QString file = frame.getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("Lumora.xml");
    const QString font = frame.getParameters(QStringLiteral("frameFont")).toString();
    const QString language = frame.getParameters(QStringLiteral("frameLanguage")).toString();
    out << "settings file: " << file << "\nframeFont: " << font << "\nframeLanguage: " << language << "\n";
    return QFileInfo::exists(file) && font == QLatin1String("Noto Sans") && language == QLatin1String("zh_CN") ? 0 : 1;
}

#include "main.moc"
