// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LANGUAGECODE_H
#define LANGUAGECODE_H

#include <QString>

namespace PanelForge {

// True for a non-empty code of letters, digits, '_' and '-': a language
// code from the settings file that may become part of a file name without
// reaching outside its folder.
bool isPlainLanguageCode(const QString &lang);

}

#endif
