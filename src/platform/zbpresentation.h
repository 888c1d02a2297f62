// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPRESENTATION_H
#define ZBPRESENTATION_H

#include <PanelForge/host/izbpresentation.h>
#include <PanelForge/panelforge_export.h>

#include <QObject>

// The presentation class of the document library: an object carrying the
// presentation interface, which a canvas binds to show it. Each kind of
// document derives from it.
class PANELFORGE_EXPORT ZBPresentation : public QObject, public IZBPresentation
{
    Q_OBJECT
public:
    explicit ZBPresentation(QObject *parent = nullptr);
};

#endif
