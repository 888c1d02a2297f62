// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Keeps one help page for the host window: the page is a window of its
// own, so the host deletes it. The demo's build puts "version.ini" and the
// manuals beside the program, where both pages and the frame look.
class HelpPageHost : public QObject
{
public:
    HelpPageHost(DemoWindow &window, std::unique_ptr<HelpAboutPage> page, const QString &name)
        : QObject(&window)
        , m_page(std::move(page))
    {
        setObjectName(name);
        m_page->setIZBApplication(window.app());
        m_page->init({{QStringLiteral("ExePath"), QCoreApplication::applicationDirPath()}});
        m_page->retranslateUi();
    }

    void showPage()
    {
        m_page->show();
        // The card page fits its manual text to the button's width: once
        // laid out, the button has the room the whole text needs.
        m_page->retranslateUi();
        m_page->raise();
        m_page->activateWindow();
    }

private:
    std::unique_ptr<HelpAboutPage> m_page;
};

template<typename Page>
void openHelpPage(DemoWindow &window, const QString &name)
{
    auto *host = static_cast<HelpPageHost *>(window.findChild<QObject *>(name));
    if (!host)
        host = new HelpPageHost(window, std::make_unique<Page>(&window), name);
    host->showPage();
}

} // namespace

static const DemoRegistration help({QStringLiteral("help"), QStringLiteral("Help and about page"),
                                    [](DemoWindow &window) { openHelpPage<MainMenuHelps>(window, QStringLiteral("helpHost")); }});
static const DemoRegistration helpTitleBar({QStringLiteral("help2"), QStringLiteral("Help and about page, title bar"),
                                            [](DemoWindow &window) {
                                                openHelpPage<MainMenuHelps_I>(window, QStringLiteral("helpHostTitleBar"));
                                            }});
