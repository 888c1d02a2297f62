// SPDX-License-Identifier: LGPL-2.1-or-later
#include "laboratorywidget/zblaboratorynonepanel.h"

#include "common/framesetting.h"

#include <QLabel>
#include <QVBoxLayout>

// Places a single label in a vertical layout; the stretch below it takes up the spare height, so
// the text stays near the top, 80 pixels in and 75 down.
ZBLaboratoryNonePanel::ZBLaboratoryNonePanel(QWidget *parent)
    : QWidget(parent)
{
    m_pLabel = new QLabel(this);
    m_pLabel->setStyleSheet(QStringLiteral("color:#333333;font-size:14px;"));
    m_pLabel->setText(PanelForge::identifierText(QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT_NONE")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    layout->addStretch();
    layout->setContentsMargins(80, 75, 0, 0);
}
