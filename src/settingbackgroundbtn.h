// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGBACKGROUNDBTN_H
#define SETTINGBACKGROUNDBTN_H

#include <QToolButton>

// A button of the slide background page: a palette colour, a ready-made
// picture or a notebook background, with what it stands for.
class SettingBackgroundBtn : public QToolButton
{
public:
    enum Kind { PaletteColor = 0, Picture = 1, Notebook = 2 };

    // `id` is the colour (palette), the thumbnail name (picture) or the
    // notebook identifier; empty for a placeholder. The page's layouts adopt
    // the button, so `parent` is not used.
    SettingBackgroundBtn(int type, QString id, QString imageDir, QWidget *parent = nullptr);

    int type() const { return m_nType; }
    QString id() const { return m_strID; }

private:
    int m_nType;
    QString m_strID;
};

#endif
