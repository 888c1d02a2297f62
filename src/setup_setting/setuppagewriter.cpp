// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setuppagewriter.h"

#include "common/framekeys.h"
#include "setup_setting/setupbasicpage.h"
#include "setup_setting/setuplinepopup.h"
#include "setup_setting/setupsettings.h"
#include "setup_setting/setupstyles.h"

#include <QCheckBox>

#include <limits>

// Carries choices made on the basic page into the settings, and updates the page where a choice
// changes its look. Handlers that concern a check box read its state from the page, while list and
// text choices arrive as arguments and are checked before they are written. Both pointers are only
// borrowed, so the page and the settings must outlive the writer.
SetupPageWriter::SetupPageWriter(SetupBasicPage *page, const SetupSettings *settings)
    : m_pPage(page)
    , m_pSettings(settings)
{
}

void SetupPageWriter::lineChosen(const QString &name) const
{
    const int width = SetupLinePopup::widthOf(name);
    m_pPage->linePopup()->markWidth(width);
    // An unknown name gives 0: the marks are cleared above, but the stored width stays.
    if (width > 0)
        m_pSettings->writeLineWidth(width);
}

void SetupPageWriter::deleteGestureClicked(const QObject *sender) const
{
    // The cast gives null for a null sender or another kind of object, so both end at the return.
    const auto *box = qobject_cast<const QCheckBox *>(sender);
    if (!box || box->property("ID").toString() != QLatin1String("ID_SYSTEM_SETUP_OPENDELETE"))
        return;
    m_pSettings->writeFlag(PanelForge::FrameKeys::OpenGesture, m_pPage->deleteGestureBox()->isChecked());
}

void SetupPageWriter::autoSaveClicked() const
{
    const bool on = m_pPage->autoSaveBox()->isChecked();
    m_pSettings->writeSwitch(PanelForge::FrameKeys::AutoSave, on);
    m_pPage->setMinutesEnabled(on);
}

void SetupPageWriter::pageNumberClicked() const
{
    m_pSettings->writeSwitch(PanelForge::FrameKeys::ShowPageNumber, m_pPage->pageNumberBox()->isChecked());
}

QString SetupPageWriter::languageChosen(const QStringList &codes, int index) const
{
    if (index < 0 || index >= codes.size())
        return QString();
    m_pSettings->writeText(PanelForge::FrameKeys::Language, codes.at(index));
    return codes.at(index);
}

void SetupPageWriter::fontSizeChosen(const QString &text) const
{
    m_pSettings->writeNumber(PanelForge::FrameKeys::FontSize, text, 1, 200);
}

void SetupPageWriter::minutesChosen(const QString &text) const
{
    // Only the lower limit rejects here; a number too large for an int already fails the
    // conversion.
    m_pSettings->writeNumber(PanelForge::FrameKeys::AutoSaveTime, text, 1, std::numeric_limits<int>::max());
}

void SetupPageWriter::loadBackground(const std::function<void(int, bool)> &mark) const
{
    const QString background = m_pSettings->text(PanelForge::FrameKeys::SlideBackColor);
    for (int n = 0; n < 3; ++n) {
        // The match is by exact text. For "#1f482a", n is 1 and the calls are mark(0, false),
        // mark(1, true), mark(2, false); any other colour leaves the marks untouched.
        if (background == QLatin1String(PanelForge::SetupStyle::backgroundColors[n])) {
            for (int i = 0; i < 3; ++i)
                mark(i, i == n);
        }
    }
}
