// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLABORATORYNONEPANEL_H
#define ZBLABORATORYNONEPANEL_H

#include <QWidget>

class QLabel;

// The laboratory's page for a subject without experiments: one line saying
// so, translated when the page is built.
class ZBLaboratoryNonePanel : public QWidget
{
public:
    explicit ZBLaboratoryNonePanel(QWidget *parent);

    QLabel *label() const { return m_pLabel; }

private:
    QLabel *m_pLabel = nullptr;
};

#endif
