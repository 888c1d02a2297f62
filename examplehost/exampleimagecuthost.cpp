// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleimagecuthost.h"

#include "pen_shape/zbiamgecutpanel.h"

// Turns the cut panel's button ids into state: an ending id is kept as the outcome and hides the
// panel, while another id becomes the shape to cut with.
ExampleImageCutHost::ExampleImageCutHost(ZBIamgeCutPanel *panel, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_strShape(QStringLiteral("ID_MATH_2D_NormalQuadrilateral"))
{
    connect(panel, &ZBIamgeCutPanel::signalClickButton, this, &ExampleImageCutHost::onCommand);
}

QVariantMap ExampleImageCutHost::panelSpec(const QString &imageDir)
{
    return {{QStringLiteral("btnCloseIcon"), imageDir + QStringLiteral("other/ID_POPUP_CLOSE.png")},
            {QStringLiteral("TitlePanel_StyleSheet"), QStringLiteral("ZBPanelTitle{background-color: #f0f0f0;}")}};
}

void ExampleImageCutHost::onCommand(const QString &id, const QVariantMap &params)
{
    Q_UNUSED(params)
    if (id == QLatin1String("IDR_ZB_CANCEL") || id == QLatin1String("ID_ZB_COMPLETE")) {
        m_strOutcome = id;
        if (m_panel)
            m_panel->hide();
    } else {
        // Choosing a shape also clears the outcome, so a cut that had ended counts as running
        // again.
        m_strShape = id;
        m_strOutcome.clear();
    }
    // Emitted last, so a slot that reads cutShape() or outcome() sees the new state.
    emit cutCommand(id);
}
